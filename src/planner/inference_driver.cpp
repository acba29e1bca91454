// The inference driver: the first build of the declarer's and the two
// defenders' views when dummy goes down, and their revision after every
// card. PlayCard (hand/card_commit.cpp) calls UpdateThinks for every card
// it commits, and dummy's exposure calls it once with the opening leader.
#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/view_queries.h"
#include "planner/inference.h"
#include "planner/local_model.h"
#include "planner/placement_texts.h"
#include "planner/planner.h"
#include "planner/round_plans.h"

namespace {
const char* const kPlayed = "It's been played.";
// The longest reason a card is given ("Hight card points from bid.") and more.
constexpr std::size_t kReasonRoom = 31;

void MarkPlayed(Game& g, int viewer, int seat, int card) {
  ThinksOf(g, viewer, card) = -seat;
  g.KnownHolder[RankOf(card)][SuitOf(card)][viewer] = seat;
  SetThinkReason(g, card, viewer, kPlayed);
}

bool Stopped(const Game& g) { return g.HandAborted; }

// Empties the placement notes of the four suits.
void ClearPlacementNotes(Game& g) { g.PlacementNotes.fill(SuitPlacementNotes{}); }

// The consistency hook over the three views a build or a revision leaves.
// It tests nothing, so the inference goes on whatever the views hold.
void CheckViews(const Game& g) {
  for (int viewer : {g.Play.Declarer, g.DeclarerLeft, g.DeclarerRight}) CheckThinks(g, viewer);
}

// One view's first build, the declarer's or a defender's. False once the
// hand has been stopped.
bool BuildView(Game& g, int viewer) {
  const bool declarerView = viewer == g.Play.Declarer;
  PlaceHonours(g, viewer);
  TallyThinks(g, viewer);
  if (declarerView ? g.PlayPlan.DefenceLeadSuit != 0 : g.Play.LowLeadSuit != 0) RuleOfEleven(g, viewer);
  TallyThinks(g, viewer);
  PlaceFromBidding(g, viewer);
  TallyThinks(g, viewer);
  PlaceForMinPoints(g, viewer);
  TallyThinks(g, viewer);
  SetNeededLengths(g, viewer);
  if (declarerView) TallyThinks(g, viewer);
  FillNeededLength(g, viewer);
  if (Stopped(g)) return false;
  TallyThinks(g, viewer);
  FillOut(g, viewer);
  return !Stopped(g);
}

// The points the declarer expects each defender to hold. The other defender
// of one who opened or overcalled gets a share of what is left by both their
// minimums, which may be below what his own calls showed; the bidder holds
// the rest, within what he showed.
void DeclarerExpectations(Game& g) {
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const int left = g.DeclarerLeft, right = g.DeclarerRight;
  const auto& p = g.SeatProfiles;
  const int unseen = 40 - p[dummy].HighCardPoints - p[declarer].HighCardPoints;
  auto& expected = g.ExpectedPoints;
  const auto expect = [&](int bidder, int other) {
    const int h = unseen - p[bidder].ShownMinPoints - p[other].ShownMinPoints;
    if (h < 0) {
      expected[bidder][declarer] = p[bidder].ShownMinPoints;
      expected[other][declarer] = p[other].ShownMinPoints;
      return;
    }
    const int range = p[bidder].ShownMaxPoints - p[bidder].ShownMinPoints;
    const int share = range > 3 && h > 6 ? static_cast<int>(std::nearbyint(6 + range / 2.0)) : h - 1;
    expected[other][declarer] = share;
    int rest = std::max(unseen - expected[other][declarer], p[bidder].ShownMinPoints);
    if (p[bidder].ShownMaxPoints >= p[bidder].ShownMinPoints)
      rest = std::min(rest, p[bidder].ShownMaxPoints);
    expected[bidder][declarer] = rest;
  };
  const auto bid = [&](int seat) { return seat == g.Auction.Opener || seat == g.Auction.Overcaller; };
  if (bid(left)) {
    expect(left, right);
  } else if (bid(right)) {
    expect(right, left);
  } else {
    expected[left][declarer] = 13;
    expected[right][declarer] = 13;
  }
}

void DefenderExpectations(Game& g, int viewer) {
  const auto& p = g.SeatProfiles;
  const int declarer = g.Play.Declarer, partner = PartnerOf(viewer);
  const int declarerMax = p[declarer].ShownMaxPoints;
  g.ExpectedPoints[declarer][viewer] = declarerMax;
  g.ExpectedPoints[partner][viewer] =
      40 - declarerMax - p[g.Play.Dummy].HighCardPoints - p[viewer].HighCardPoints;
}

void FirstBuild(Game& g, int seat) {
  ClearRoundPlans(g);
  ClearPlacementNotes(g);
  ClearHandLists(g);
  InitThinks(g, seat);
  const int declarer = g.Play.Declarer;
  if (!BuildView(g, declarer)) return;
  DeclarerExpectations(g);
  // Only the declarer's view writes placement notes; the reasons window
  // explains the placement from them and shows the diagram as it starts.
  PlacementReasons(g);
  for (int viewer : {g.DeclarerLeft, g.DeclarerRight}) {
    g.SlotsForPartner.fill(0);
    if (!BuildView(g, viewer)) return;
    DefenderExpectations(g, viewer);
  }
  // Nothing here lets the window system dispatch events: no command can act
  // on half-built beliefs.
  PlanThePlay(g);
  if (Stopped(g)) return;
  const int lead = g.Play.CurrentTrick[seat];
  for (int v = 1; v <= 4; ++v) MarkPlayed(g, v, seat, lead);
  g.ThinksStarted = true;
  g.LeftPointsShown = g.RightPointsShown = 0;
  CheckViews(g);
}

void SaveSnapshot(Game& g, int seat, int card) {
  if (g.SnapshotsTaken == static_cast<int>(g.ThinkSnapshots.size())) g.ThinkSnapshots.emplace_back();
  const int at = g.SnapshotsTaken++;
  ThinkSnapshot& s = g.ThinkSnapshots[at];
  s.Seat = seat;
  s.Card = card;
  s.Counts = static_cast<const ThinkCounts&>(g);
  s.NotesKept = !g.ThinksStarted;
  if (s.NotesKept) s.PlacementNotes = g.PlacementNotes;
  s.KnownHolder = g.KnownHolder;
  s.Thinks = g.Thinks;
  s.ThinkFixed = g.ThinkFixed;
  s.ReasonsLogged = g.ReasonsLogged;
  g.ReasonKept = {};
  s.ThinksStarted = g.ThinksStarted;
  s.DefenderHandPlaced = g.PlayPlan.DefenderHandPlaced;
  // The generator as the snapshot before holds it, when nothing was drawn since.
  const ThinkSnapshot* before = at > 0 ? &g.ThinkSnapshots[at - 1] : nullptr;
  if (before != nullptr && before->Draws == g.RandomDraws) {
    s.RandomAt = before->RandomAt;
  } else {
    s.Random = g.Random;
    s.RandomAt = at;
  }
  s.Draws = g.RandomDraws;
}

// The blind views of a card: the two maintained views that did not see it.
struct BlindViews {
  int first, second;
};

BlindViews BlindViewsOf(const Game& g, int seat) {
  if (seat == g.Play.Declarer) return {g.DeclarerLeft, g.DeclarerRight};
  return {g.Play.Declarer, PartnerOf(seat)};
}

void ReviseBlindViews(Game& g, int seat, int card) {
  const PlayRecord& p = g.Play;
  const BlindViews blind = BlindViewsOf(g, seat);
  const int rank = RankOf(card), win = p.WinningCard, led = g.SuitLed;
  const bool trumpLed = led == p.Trump;
  const auto both = [&](void (*rule)(Game&, int, int)) {
    rule(g, blind.first, seat);
    if (!Stopped(g)) rule(g, blind.second, seat);
  };
  if (SuitOf(card) != led) {
    both(ShowedOut);
  } else if (rank >= 10 &&
             (RankOf(win) > rank || (!trumpLed && SuitOf(win) == p.Trump && IsSuit(p.Trump)))) {
    both(NoLowerCard);
  } else if (RankOf(win) >= 10 && SuitOf(win) == led && !trumpLed &&
             win != p.CurrentTrick[PartnerOf(seat)] &&
             !g.SuitProfiles[led][PartnerOf(seat)].KnownVoid && rank < RankOf(win)) {
    both(NoCardAboveWinner);
  } else {
    const BlindViews order = seat == p.Declarer ? BlindViews{g.DeclarerRight, g.DeclarerLeft} : blind;
    for (int viewer : {order.first, order.second}) {
      if (std::abs(ThinksOf(g, viewer, card)) != seat) RethinkPlayedCard(g, viewer, seat);
      if (Stopped(g)) return;
    }
  }
}

// Moves each card of the suit above the rank that the view places with the
// seat to the other hand, which gives back a card it can spare.
void MoveCardsAbove(Game& g, int viewer, int seat, int other, int suit, int rank, bool known) {
  for (int r = 13; r > rank; --r) {
    const int card = CardOf(suit, r);
    if (ThinksOf(g, viewer, card) != seat || KnownWith(g, viewer, seat, card)) continue;
    const int spare = GiveBackCard(g, viewer, other, 0, false);
    if (Stopped(g)) return;
    if (spare == 0) continue;
    TradeCards(g, viewer, seat, other, card, spare);
    if (Stopped(g)) return;
    if (known) g.KnownHolder[r][suit][viewer] = other;
  }
}

// A defender playing last to a trick the declaring side wins would have won
// it if he could.
void FourthHandRule(Game& g, int seat, int card) {
  const PlayRecord& p = g.Play;
  const int declarer = p.Declarer, partner = PartnerOf(seat);
  const int win = p.WinningCard, led = g.SuitLed, trump = p.Trump;
  if (g.SeatProfiles[seat].DeclaringSide || seat != SeatFrom(g.TrickLeader, -1)) return;
  if (win == card || win == p.CurrentTrick[partner]) return;
  const bool suitContract = IsSuit(trump);
  if (SuitOf(card) != led) {
    if (!suitContract) return;
    if (SuitOf(card) == trump && HighestThoughtOf(g, declarer, seat, trump) < RankOf(win)) {
      // He ruffed low and was beaten: the trumps above the winner are partner's.
      for (int r = RankOf(win); r <= 13; ++r)
        if (g.Thinks[r][trump][declarer] == partner) g.KnownHolder[r][trump][declarer] = partner;
      return;
    }
    // He discarded, or ruffed below a trump the view gave him: the trumps
    // that would have won are partner's. After a discard from a suit the view
    // gives him no honour in, partner gives back a small card of that suit.
    const int above = SuitOf(win) == trump ? RankOf(win) : 0;
    const int discardSuit = SuitOf(card);
    for (int r = 13; r > above; --r) {
      const int trumpCard = CardOf(trump, r);
      if (ThinksOf(g, declarer, trumpCard) != seat || KnownWith(g, declarer, seat, trumpCard)) continue;
      int back = 0;
      if (discardSuit != trump && HighestThoughtOf(g, declarer, seat, discardSuit) <= 9)
        back = LowestTradable(g, declarer, partner, discardSuit);
      if (back == 0) back = GiveBackCard(g, declarer, partner, 0, false);
      if (Stopped(g)) return;
      if (back == 0) continue;
      TradeCards(g, declarer, seat, partner, trumpCard, back);
      if (Stopped(g)) return;
      g.KnownHolder[r][trump][declarer] = partner;
    }
    return;
  }
  if (!(led == trump || SuitOf(win) != trump)) return;
  if (HighestThoughtOf(g, declarer, seat, led) > RankOf(win))
    MoveCardsAbove(g, declarer, seat, partner, led, RankOf(win), false);
  if (Stopped(g)) return;
  if (HighestThoughtOf(g, partner, seat, led) > RankOf(win))
    MoveCardsAbove(g, partner, seat, declarer, led, RankOf(win), false);
}

void PointsShown(Game& g, int seat, int card) {
  const bool left = seat == g.DeclarerLeft;
  if (!left && seat != g.DeclarerRight) return;
  int& shown = left ? g.LeftPointsShown : g.RightPointsShown;
  shown += HonourPoints(RankOf(card));
  const int declarer = g.Play.Declarer, partner = PartnerOf(seat);
  if (shown >= g.ExpectedPoints[seat][declarer]) PointsShownOut(g, declarer, seat);
  if (Stopped(g)) return;
  if (shown >= g.ExpectedPoints[seat][partner]) PointsShownOut(g, partner, seat);
}

// Once a defender's remaining cards are all known, so are his partner's.
void PlacedHandRules(Game& g, int seat) {
  if (g.SeatProfiles[seat].DeclaringSide || g.PlayPlan.DefenderHandPlaced) return;
  const int declarer = g.Play.Declarer, partner = PartnerOf(seat);
  const int left = 12 - g.Play.TricksPlayed;
  int voids = 0, fourth = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (g.SuitProfiles[suit][seat].KnownVoid)
      ++voids;
    else
      fourth = suit;
  }
  if (voids == 3) {
    const int his = ThoughtSuitLength(g, declarer, seat, fourth);
    if (his == left && his + ThoughtSuitLength(g, declarer, partner, fourth) == left)
      for (int rank = 1; rank <= 13; ++rank)
        if (!g.CardPlayed[CardOf(fourth, rank)] && g.KnownHolder[rank][fourth][declarer] == 0)
          g.KnownHolder[rank][fourth][declarer] = seat;
  }
  // The declarer's column of the two tables, read straight (the declarer is
  // checked by the first read).
  static_cast<void>(g.KnownHolder[1][1][declarer]);
  const std::size_t d = static_cast<std::size_t>(declarer - 1);
  int known = 0;
  for (std::size_t r = 0; r < 13; ++r)
    for (std::size_t s = 0; s < 4; ++s)
      known += g.KnownHolder.v[r].v[s].v[d] == seat && g.Thinks.v[r].v[s].v[d] == seat;
  if (known != left) return;
  for (int card = 1; card <= 52; ++card)
    if (ThinksOf(g, declarer, card) == partner)
      g.KnownHolder[RankOf(card)][SuitOf(card)][declarer] = partner;
  g.PlayPlan.DefenderHandPlaced = true;
}

void LaterCall(Game& g, int seat) {
  const PlayRecord& p = g.Play;
  const int card = p.CurrentTrick[seat];
  if (card == 0) {
    AbortHand(g, "UpdateThinks no card of " + SeatName(seat));
    return;
  }
  SaveSnapshot(g, seat, card);
  if (seat == p.Dummy) {
    for (int v = 1; v <= 4; ++v)
      if (ThinksOf(g, v, card) != seat) {
        AbortHand(g, "UpdateThinks dummy card " + CardNumberLabel(card) + " not with dummy");
        return;
      }
    for (int v = 1; v <= 4; ++v) MarkPlayed(g, v, seat, card);
    return;
  }
  ReviseBlindViews(g, seat, card);
  if (Stopped(g)) return;
  for (int v : {p.Declarer, g.DeclarerLeft, g.DeclarerRight}) MarkPlayed(g, v, seat, card);
  FourthHandRule(g, seat, card);
  if (Stopped(g)) return;
  PointsShown(g, seat, card);
  if (Stopped(g)) return;
  PlacedHandRules(g, seat);
  CheckViews(g);
}
}  // namespace

void ResetInference(Game& g) {
  static_cast<ThinkTallies&>(g) = ThinkTallies{};
  g.SnapshotsTaken = 0;
  g.ReasonsLogged = 0;
  g.PlacementText.clear();
  g.CardPlacementText.clear();
  g.InferenceOn = g.Options.NewOffense;
  if (!g.InferenceOn) return;
  // Room for a snapshot per card and a first build's worth of reasons, and
  // in every reason for the longest one, so that the hand's cards take no
  // storage of their own.
  g.ThinkSnapshots.reserve(53);
  g.ReasonLog.reserve(512);
  for (auto& card : g.ThinkReason)
    for (std::string& reason : card)
      if (reason.capacity() < kReasonRoom) reason.reserve(kReasonRoom);
}

void SetThinkReason(Game& g, int card, int viewer, std::string_view text) {
  std::string& reason = g.ThinkReason[card][viewer];
  if (g.SnapshotsTaken > 0) {
    bool& kept = g.ReasonKept.v[static_cast<std::size_t>(card - 1)].v[static_cast<std::size_t>(viewer - 1)];
    if (!kept) {
      kept = true;
      if (g.ReasonsLogged == static_cast<int>(g.ReasonLog.size()))
        g.ReasonLog.emplace_back().Text.reserve(kReasonRoom);
      ReasonBefore& before = g.ReasonLog[static_cast<std::size_t>(g.ReasonsLogged++)];
      before.Card = card;
      before.Viewer = viewer;
      // The text written over goes to the log as it is, the log entry's
      // storage to the cell for the new text.
      before.Text.swap(reason);
    }
  }
  reason = text;
}

void UpdateThinks(Game& g, int seat) {
  if (!g.InferenceOn || !g.Play.DummyExposed || g.HandAborted) return;
  if (!g.ThinksStarted) {
    // Taking back the opening lead takes back the whole first build: the
    // beliefs are built again from the lead made anew.
    SaveSnapshot(g, seat, g.Play.CurrentTrick[seat]);
    FirstBuild(g, seat);
  } else {
    LaterCall(g, seat);
  }
}

bool TakeBackThinks(Game& g, int seat, int card) {
  if (g.SnapshotsTaken == 0) return false;
  const ThinkSnapshot& s = g.ThinkSnapshots[g.SnapshotsTaken - 1];
  if (s.Seat != seat || s.Card != card) return false;
  static_cast<ThinkCounts&>(g) = s.Counts;
  if (s.NotesKept) g.PlacementNotes = s.PlacementNotes;
  g.KnownHolder = s.KnownHolder;
  g.Thinks = s.Thinks;
  g.ThinkFixed = s.ThinkFixed;
  // The reasons written over since the card, the latest first, so that a
  // cell written twice ends with its text of before the card.
  while (g.ReasonsLogged > s.ReasonsLogged) {
    ReasonBefore& before = g.ReasonLog[--g.ReasonsLogged];
    g.ThinkReason[before.Card][before.Viewer].swap(before.Text);
  }
  // The marks were those of the snapshot taken back: the snapshot now on top
  // logs a cell again at its next write, which its take-back undoes first.
  g.ReasonKept = {};
  g.ThinksStarted = s.ThinksStarted;
  g.PlayPlan.DefenderHandPlaced = s.DefenderHandPlaced;
  g.Random = g.ThinkSnapshots[s.RandomAt].Random;
  g.RandomDraws = s.Draws;
  --g.SnapshotsTaken;
  return true;
}
