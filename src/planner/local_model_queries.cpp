// The questions the declarer engine asks of the local model, besides those
// the suit-combination planner asks too (core/view_queries.h). None of
// them changes anything but ThinksNthHighCardsGood, which may end the hand.
#include <array>

#include "core/errors.h"
#include "core/game.h"
#include "core/queries.h"
#include "core/view_queries.h"
#include "rules/types.h"
#include "planner/local_model.h"

namespace {
bool Live(const Game& g, int suit, int rank) { return g.CardLive[CardOf(suit, rank)]; }
int Holder(const Game& g, int suit, int rank) { return g.LocalHolder[rank][suit]; }

// The ranks of the suit (1..4) whose belief in the declarer's view (the
// one read for dummy too), or whose holder as the declarer knows it, passes
// the test.
template <typename Test>
unsigned ThoughtRanks(const Game& g, int suit, Test test) {
  // The result is a bit set with one bit per rank, so callers combine it with other sets by & and
  // pick ranks out of it.
  return RanksWhere(g.Thinks, g.Play.Declarer, suit, test);
}
template <typename Test>
unsigned KnownRanks(const Game& g, int suit, Test test) {
  return RanksWhere(g.KnownHolder, g.Play.Declarer, suit, test);
}

// The rank of the (n+1)-th highest card of the suit that `match` accepts; 0
// when fewer match.
template <typename Match>
int NthHighestRank(int suit, int n, Match match) {
  // Refusing the suit here means `match` is not called for strain 5, so the lambdas may index the
  // card tables without a check of their own.
  if (!IsSuit(suit)) return 0;
  if (n < 0) n = 0;
  for (int rank = 13; rank >= 1; --rank)
    if (match(rank)) {
      // With matches at 13, 11 and 4 and n = 1, the 13 lowers n to 0 and the 11 is returned.
      if (n == 0) return rank;
      --n;
    }
  return 0;
}

int TopRank(int card) { return RankOf(card); }
}  // namespace

int LowestHeld(const Game& g, int seat, int suit) {
  return IsSuit(suit) ? BottomRankOf(ModelRanks(g, seat, suit)) : 0;
}

int NextHigherHeld(const Game& g, int seat, int suit, int rank) {
  // The rank itself is excluded: from 2, 6 and 11, rank 6 gives 11, and rank 11 gives 0.
  return IsSuit(suit) ? BottomRankOf(ModelRanks(g, seat, suit) & RanksAbove(rank)) : 0;
}

int LowestHeldOrHighOut(const Game& g, int seat, int suit) {
  const int low = LowestHeld(g, seat, suit);
  return low != 0 ? low : TopRank(HighOut(g, suit));
}

int WhoHoldsCard(const Game& g, int card) {
  // An empty slot holds 0, so without this check a search for card 0 would find the first empty
  // slot and name its seat.
  if (card < 1 || card > 52) return 0;
  // CreateLocalThinks fills each list from slot 1 without gaps, so after 5 tricks a hand fits in
  // slots 1 to 8. PlayThisCard zeroes a slot without closing the gap; the lists must be rebuilt as
  // TricksPlayed grows, or cards in the higher slots drop out of this search.
  const int slots = 13 - g.Play.TricksPlayed;
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= slots; ++slot)
      if (g.HandList[slot][seat] == card) return seat;
  return 0;
}

// CreateLocalThinks writes just the slots it fills, so an entry left higher up by an earlier build
// is counted here unless the lists were emptied first.
int CountSuitInHandList(const Game& g, int seat, int suit) {
  if (!IsSuit(suit) || seat < 1 || seat > 4) return 0;
  int n = 0;
  for (int slot = 1; slot <= 13; ++slot) {
    const int card = g.HandList[slot][seat];
    if (card != 0 && SuitOf(card) == suit) ++n;
  }
  return n;
}

int HighestUnplayed(const Game& g, int suit) { return NthHighestUnplayed(g, suit, 0); }

int NthHighestUnplayed(const Game& g, int suit, int n) {
  const int rank = NthHighestRank(suit, n, [&](int r) { return Live(g, suit, r); });
  return rank == 0 ? 0 : CardOf(suit, rank);
}

int DefenderLength(const Game& g, int suit, int mode) {
  if (!IsSuit(suit)) return 0;
  // OurLeft and OurRight are the defenders only while OurHand is declarer or dummy. Which of the
  // two it is does not matter, as the results are symmetrical.
  const int left = SuitLength(g, g.OurLeft, suit), right = SuitLength(g, g.OurRight, suit);
  if (mode == -1) return left > right ? left : right;
  const int shorter = left < right ? left : right;
  // A modelled void that has not been shown is only a guess, so it is softened: 5 and 0 give 2.
  // The division rounds down, so 1 and 0 still give 0, as does a void that has been shown.
  if (shorter == 0 && !g.SuitProfiles[suit][g.OurLeft].KnownVoid &&
      !g.SuitProfiles[suit][g.OurRight].KnownVoid)
    return (left + right) / 2;
  return shorter;
}

bool TopIsTheirs(const Game& g, int suit) {
  const int theirs = HighOut(g, suit);
  // With no live card in the suit both sides of the comparison are 0; the first test keeps that
  // from counting as their top card.
  return theirs != 0 && HighestUnplayed(g, suit) == theirs;
}

int DefenceCardsAbove(const Game& g, int suit, int rank) {
  // A 0 therefore need not mean that our card is high. DefenceCardsBetween does not ask whose turn
  // it is.
  if (!OnDeclaringSide(g, g.Table.SeatToAct)) return 0;
  return IsSuit(suit) ? RanksIn(DefenceRanks(g, suit) & RanksAbove(rank)) : 0;
}

int DefenceCardsBetween(const Game& g, int suit, int rankA, int rankB) {
  const int lo = rankA < rankB ? rankA : rankB, hi = rankA < rankB ? rankB : rankA;
  if (!IsSuit(suit)) return 0;
  // For ranks 5 and 11 the first mask keeps 6 to 13 and the second removes 11 to 13, leaving 6 to
  // 10. Equal ranks leave nothing, and a 0 from a void hand counts everything below the other
  // rank.
  return RanksIn(DefenceRanks(g, suit) & RanksAbove(lo) & ~RanksAbove(hi - 1));
}

int NthHighestOurs(const Game& g, int suit, int n) {
  if (!IsSuit(suit)) return 0;
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  int atDeclarer = 0, atDummy = 0;
  // Merges the two hands from the top, one card a step. With 13 and 10 against 12 and 4, n = 2
  // takes 13, 12, then 10. A hand that has run out gives 0 and loses each comparison.
  for (int step = 0; step < 13; ++step) {
    const int d = NthHighestHeld(g, declarer, suit, atDeclarer);
    const int m = NthHighestHeld(g, dummy, suit, atDummy);
    if (d == 0 && m == 0) return 0;
    int taken;
    if (d > m) {
      taken = d;
      ++atDeclarer;
    } else {
      taken = m;
      ++atDummy;
    }
    if (atDeclarer + atDummy == n + 1) return taken;
  }
  return 0;
}

int LongestSideSuit(const Game& g, int seat) {
  const int trump = g.Play.Trump;
  int best = 0, bestLength = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == trump) continue;
    const int length = SuitLength(g, seat, suit);
    if (length > bestLength) {
      best = suit;
      bestLength = length;
    }
  }
  return best != 0 ? best : trump;
}

int NthHighestThought(const Game& g, int seat, int suit, int n) {
  if (!IsSuit(suit)) return 0;
  return NthTopRankOf(ThoughtRanks(g, suit, [seat](int holder) { return holder == seat; }), n);
}

int CountPlacedWith(const Game& g, int seat, int suit) {
  if (!IsSuit(suit)) return 0;
  const unsigned known = KnownRanks(g, suit, [seat](int holder) { return holder == seat; });
  if (known == 0) return 0;
  // The belief need only be positive; it is not compared with the seat again. If ranks 13, 9 and 4
  // are known to be the seat's and the belief for 9 is no longer positive, the count is 2.
  return SetSize(known & ThoughtRanks(g, suit, [](int holder) { return holder > 0; }));
}

int NthHighestPlacedOut(const Game& g, int suit, int n) {
  if (!IsSuit(suit)) return 0;
  std::array<bool, 5> out{};
  for (int seat = 1; seat <= 4; ++seat) out[static_cast<std::size_t>(seat)] = !g.SeatProfiles[seat].DeclaringSide;
  const int rank = NthTopRankOf(ThoughtRanks(g, suit, [&out](int holder) {
    // The range test must come first, because a belief may be 0 or negative and would index
    // outside the array.
    return holder >= 1 && holder <= 4 && out[static_cast<std::size_t>(holder)];
  }), n);
  return rank == 0 ? 0 : CardOf(suit, rank);
}

// This asks what is possible, not what the model says, so it can be nonzero for a suit in which
// the seat has no modelled card. PlayThisCard therefore checks SuitLength again after
// ChooseSwapSuit has used it.
int NextPossibleHeld(const Game& g, int seat, int suit, int rank) {
  if (!IsSuit(suit)) return 0;
  const unsigned live = g.LiveRanks[suit] & RanksAbove(rank);
  if (live == 0) return 0;
  return BottomRankOf(live & KnownRanks(g, suit, [seat](int known) { return known == seat || known == 0; }));
}

int NthHighestOfDefender(const Game& g, int seat, int suit, int n) {
  if (!IsSuit(suit)) return 0;
  const unsigned live = g.LiveRanks[suit];
  if (live == 0) return 0;
  const int partner = PartnerOf(seat);
  const unsigned possible = live & KnownRanks(g, suit, [seat, partner](int known) {
    return known != partner && (known == seat || known == 0);
  });
  // With fewer than n + 1 of them, the lowest.
  const int rank = NthTopRankOf(possible, n);
  // With possible ranks 12, 8 and 5, n = 1 gives 8 and n = 3 falls back to 5.
  return rank != 0 ? rank : BottomRankOf(possible);
}

bool HandIsGood(const Game& g, int seat) {
  const int trump = g.Play.Trump;
  if (!IsSuit(trump)) return true;
  const int partner = PartnerOf(seat);
  for (int suit = 1; suit <= 4; ++suit) {
    // Trumps are tested even when partner has none; a side suit partner is void in is passed over.
    if (suit != trump && SuitLength(g, partner, suit) < 1) continue;
    // With their highest at 11 and our 13 and 12 above it, two defence cards pass and three fail.
    if (OffenseCardsAbove(g, suit, TopRank(HighOut(g, suit))) < DefenceLength(g, suit))
      return false;
  }
  return true;
}

bool HandIsGoodFor(const Game& g, int seat) {
  const int trump = g.Play.Trump;
  for (int suit = 1; suit <= 4; ++suit) {
    const int b = SuitLength(g, seat, suit);
    const int defence = DefenceLength(g, suit);
    const int ours = OffenseCardsAbove(g, suit, TopRank(HighOut(g, suit)));
    if (suit == trump) {
      // The seat alone must match the defenders' trumps in number, and our side needs a higher
      // trump for each of theirs. With 4 trumps against 3, two cards above their top fail and
      // three pass. A seat without trumps passes only once TrumpGone is set.
      if (defence > b || ours < defence || (b == 0 && !g.TrumpGone)) return false;
    } else if (b > 0 || !g.TrumpGone) {
      // A suit the defenders are out of is no help while they may ruff it, so it fails until
      // TrumpGone is set.
      if (defence > 0 ? ours < defence : !g.TrumpGone) return false;
    }
  }
  return true;
}

bool ThinksNthHighCardsGood(Game& g, int suit) {
  const int seat = g.Table.SeatToAct;
  if (!OnDeclaringSide(g, seat)) {
    AbortHand(g, "thinksnthighcardsgood defense");
    return true;
  }
  if (!IsSuit(suit)) return true;
  bool good = true;
  int left = 0, right = 0;
  for (int rank = 13; rank >= 1; --rank) {
    const int holder = WhoHoldsCard(g, CardOf(suit, rank));
    // Only cards above the seat's own top card matter, so the scan ends there. A seat with none of
    // the suit has all 13 ranks scanned.
    if (holder == seat) break;
    if (holder == 0) continue;
    const int local = Holder(g, suit, rank);
    if (local == g.OurLeft) {
      good = false;
      ++left;
    } else if (local == g.OurRight) {
      good = false;
      ++right;
    }
  }
  // The lengths as the seat believes them, in its own view: dummy's places
  // few defenders' cards.
  const int ours = ThoughtSuitLength(g, seat, seat, suit);
  // Equal length is not enough: with 4 cards in the seat's hand, a defender holding a higher card
  // must be believed to have 3 or fewer.
  if (left > 0 && ThoughtSuitLength(g, seat, g.OurLeft, suit) < ours) good = true;
  if (right > 0 && ThoughtSuitLength(g, seat, g.OurRight, suit) < ours) good = true;
  return good;
}
