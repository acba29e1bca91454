// The planning pass: the model rebuilt from the declarer's beliefs, every
// suit analysed for long-suit winners and ruffs, the counts, the master
// hand, the game plan and the trump rounds, then the round plans of the four
// suits.
#include "planner/planning.h"

#include <algorithm>

#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"
#include "core/view_queries.h"
#include "planner/local_model.h"
#include "planner/round_plans.h"
#include "planner/suit_plans.h"
#include "planner/planner.h"
#include "suitcombo/suitcombo.h"

namespace {
// Each pass starts from nothing: InitOffensePlan clears the counts and texts and rebuilds the
// model, MakeOffensePlan adds up the suit, ruff and trump results, and PlanThePlay then plans the
// four suits in turn. The stages talk through fields of Game and its PlayPlan record, so their
// order is fixed: the counting steps add onto what the reset zeroed, and the choice of a suit's
// planner needs TimesSuitLed. A suit already led, or any suit in no trump, goes to
// UpdateWhoShouldLeadFirstForReal; the others go through CheckWhoShouldLeadFirst. HandAborted ends
// the pass after MakeOffensePlan or between suits.
int LevelOfContract(const Game& g) { return LevelOfCall(g.Auction.Contract); }

// The defenders' lengths the pass assumes in a suit: the model's count of
// the longer once a defender has shown out, else the even-ish split of the
// cards they hold (6 as 4-2, 5 as 3-2, 0 as 1-0).
struct AssumedSplit {
  int longer = 0;
  int shorter = 0;
};

AssumedSplit AssumedDefenceSplit(const Game& g, int suit) {
  const int declarer = g.Play.Declarer;
  const bool shownOut = g.SuitProfiles[suit][SeatFrom(declarer, -1)].KnownVoid ||
                        g.SuitProfiles[suit][SeatFrom(declarer, +1)].KnownVoid;
  if (shownOut) return {DefenderLength(g, suit, -1), 0};
  const int n = DefenceLength(g, suit);
  // Division truncates toward zero, so four cards give 3-1, and none give 0 / 2 + 1 = 1 and -1 / 2
  // = 0. The longer length is at least 1 on this branch, so a singleton of ours is not taken for a
  // long suit.
  return {n / 2 + 1, (n - 1) / 2};
}

// How many of the hand's trumps, from the top, rank above `theirs`.
int HighTrumps(const Game& g, int seat, int trump, int theirs) {
  int n = 0;
  while (n < 13) {
    // n is both the count so far and the zero-based index of the next trump. Ranks fall as n
    // grows, so the first one not above theirs ends the count: A, K, 10 (13, 12, 9) against the
    // queen (11) gives 2.
    const int rank = NthHighestHeld(g, seat, trump, n);
    if (rank == 0 || rank <= theirs) break;
    ++n;
  }
  return n;
}

void ClearPassTexts(Game& g) {
  for (std::string* text :
       {&g.RuffReasons, &g.LongSuitReasons, &g.ExtraPlanReasons, &g.TrumpFinesseReasons,
        &g.ControlReasons, &g.TrumpEntryReasons, &g.MasterHandReasons, &g.TrumpRoundsReasons,
        &g.FirstLeadSuitReasons, &g.FirstLeadCardReasons})
    text->clear();
}

// The sentence of the trump rounds to draw: the intro and the count, or the
// sentence for none; then a line break.
std::string RoundsSentence(int rounds, const std::string& intro, const char* none) {
  return (rounds != 0 ? intro + Num(rounds) + " rounds.  " : std::string(none)) + kCrLf;
}

// The trump rounds and the trump finesse of a suit contract.
void PlanTrumpRounds(Game& g, const Arr<AssumedSplit, 1, 4>& split) {
  const int trump = g.Play.Trump;
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  PlayPlanRecord& plan = g.PlayPlan;
  // Needed under every plan, because it also records the drawing decision and TrumpGone; only the
  // sentences below depend on the plan.
  const int r = SettleTrumpRounds(g, true);
  if (plan.Plan == game_plan::CrossRuff) {
    g.ExtraPlanReasons = RoundsSentence(
        r,
        "This tells us how many round of trump to play out, we want to play trump until we have "
        "just what we need for ruffing or ",
        "At this point we want to save our trump for ruffs. ");
    const int ours = SuitLength(g, declarer, trump) + SuitLength(g, dummy, trump);
    if (ours > split[trump].longer + split[trump].shorter &&
        HighOut(g, trump) < HighestUnplayed(g, trump))
      return;
    // Passing false keeps the TrumpRoundsReasons that the first call wrote.
    if (g.TimesSuitLed[trump] == 0 && SettleTrumpRounds(g, false) > 0) {
      const auto finesseFrom = [&g](int hand, const char* name) {
        g.PlayPlan.TrumpFinesseHand = hand;
        g.TrumpFinesseReasons =
            std::string("We want to get to the trump finesse ASAP. We will try at the first "
                        "opportunity to get in to the ") +
            name + " to make the lead. ";
      };
      if (FindTrumpFinesse(g, declarer, trump, 1) != 0) {
        finesseFrom(declarer, "Declarer");
        return;
      }
      // Declarer's finesse comes first. Dummy is tried only while no finesse hand is recorded, and
      // with the wider gap of two only if it has no ruffs planned.
      if (plan.TrumpFinesseHand == 0 &&
          (FindTrumpFinesse(g, dummy, trump, 1) != 0 ||
           (plan.DummyRuffs == 0 && FindTrumpFinesse(g, dummy, trump, 2) != 0)))
        finesseFrom(dummy, "Dummy");
    }
  } else if (plan.Plan == game_plan::LongSuit) {
    g.ExtraPlanReasons = RoundsSentence(
        r,
        "This tells us how many round of trump to play out. In a long suit game we want to play "
        "trump until we have exhausted their trump, ",
        "Lets not play trump now.  ");
  }
}
}  // namespace

bool TrumpsGoneInBeliefs(const Game& g) { return LongDefenderLength(g, g.Play.Trump) == 0; }

int SpareTricksOf(const Game& g) {
  const int defenders =
      g.Auction.DeclaringSide == side::EastWest ? side::NorthSouth : side::EastWest;
  // A contract at level 4 can lose 7 - 4 = 3 tricks; with two gone, one is spare. The result is
  // negative once the contract is beaten.
  return 7 - LevelOfContract(g) - g.TricksWon[defenders];
}

void CountCompletedLeads(Game& g) {
  g.TimesSuitLed.fill(0);
  for (int trick = 1; trick <= g.Play.TricksPlayed; ++trick) {
    // The card led decides the suit of the trick, so ruffs and discards do not count for their own
    // suits.
    const int leader = g.Play.TrickLeaderSeat[trick];
    if (leader > 0) ++g.TimesSuitLed[SuitOf(g.Play.PlayedCards[trick][leader])];
  }
}

void InitOffensePlan(Game& g) {
  ResetLocalModel(g);
  g.TrumpDrawingDone = false;
  g.LeadHand = g.TrickLeader;
  g.SpareTricks = SpareTricksOf(g);
  // The tricks still to play: 12 once the first is complete.
  g.TurnRow = 13 - g.Play.TricksPlayed;
  // MakeOffensePlan adds to these two suit by suit, so a value left from the last pass would be
  // counted again.
  g.PlayPlan.DeclarerRuffs = 0;
  g.PlayPlan.DummyRuffs = 0;
  ClearPassTexts(g);
  g.TrumpGone = TrumpsGoneInBeliefs(g);
  for (int suit = 1; suit <= 4; ++suit) {
    g.CreateVoidIn[suit] = 0;
    g.KeepControls[suit] = false;
    g.CommittedKeepControls[suit] = false;
    g.RuffInShortTrumpHand[suit] = false;
    g.HoldUntilTrumpsGone[suit] = false;
    // The counting steps raise the winners and losers one at a time, and MakeOffensePlan writes
    // nothing for a suit without long cards or ruffs, so old values would survive without this
    // reset.
    g.SuitWinners[suit] = 0;
    g.SuitLosers[suit] = 0;
    g.LongSuitWinners[suit] = 0;
    g.LongSuitHand[suit] = 0;
    g.RuffHand[suit] = 0;
    g.RuffTricks[suit] = 0;
    g.PlayPlan.FearedSuits[suit] = false;
    g.PlayPlan.ShortHand[suit] = 0;
    g.CommittedSuitPlanReasons[suit].clear();
    g.FirstLeadScoreReasons[suit].clear();
    g.FirstLeadScoreMarks[suit].clear();
  }
  g.LongSuitCount = 0;
  g.TotalLosers = 0;
  CountCompletedLeads(g);
  CreateLocalThinks(g);
  g.PlanPassTricks = g.Play.TricksPlayed;
}

void MakeOffensePlan(Game& g) {
  const int trump = g.Play.Trump;
  const bool suitContract = IsSuit(trump);
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  PlayPlanRecord& plan = g.PlayPlan;

  // The trump preamble: how many of each hand's trumps stand above theirs.
  Arr<int, 1, 4> highTrumps{};
  if (suitContract) {
    const int theirs = RankOf(HighOut(g, trump));
    for (const int seat : {declarer, dummy})
      if (SuitLength(g, seat, trump) > 0) highTrumps[seat] = HighTrumps(g, seat, trump, theirs);
  }

  // Every side suit: long-suit winners and ruffs.
  Arr<AssumedSplit, 1, 4> split{};
  for (int suit = 1; suit <= 4; ++suit) {
    // Trumps get their split before the suit is skipped, because PlanTrumpRounds reads it.
    split[suit] = AssumedDefenceSplit(g, suit);
    if (suit == trump) continue;
    const int longer = split[suit].longer;
    if (SuitLength(g, declarer, suit) == SuitLength(g, dummy, suit)) {
      const int length = SuitLength(g, declarer, suit);
      if (longer < length) {
        // With 4-4 the defenders' five cards are assumed 3-2, so 4 - 3 = 1 long card wins.
        // LongSuitHand stays 0 on this path, and no ruffs are counted because neither hand runs
        // out first.
        g.LongSuitWinners[suit] = length - longer;
        ++g.LongSuitCount;
        // Neither hand is longer: the suit is marked with the hand the game
        // plan treats as its short hand (fewer dealt high-card points).
        plan.ShortHand[suit] = ShortHandOf(g, suit);
      }
      continue;
    }
    const int longHand = CountSuit(g, declarer, suit) > CountSuit(g, dummy, suit) ? declarer : dummy;
    const int shortHand = PartnerOf(longHand);
    const int L = SuitLength(g, longHand, suit), S = SuitLength(g, shortHand, suit);
    if (longer < L) {
      plan.ShortHand[suit] = shortHand;
      // A 5-2 suit leaves six cards out, assumed 4-2: 5 - 4 = 1 winner.
      g.LongSuitWinners[suit] = L - longer;
      ++g.LongSuitCount;
      g.LongSuitHand[suit] = longHand;
    }
    if (!suitContract) continue;
    const int after = SeatFrom(shortHand, +1), before = SeatFrom(shortHand, -1);
    const bool shortTrumps = SuitLength(g, shortHand, trump) > 0;
    // Either the defender after the short hand still has the suit and the short hand's best trump
    // beats that of the defender before it, or the short hand has a trump and both defenders are
    // expected to follow for as long as it does.
    const bool canRuff = (SuitLength(g, after, suit) > 0 &&
                          HighestHeld(g, shortHand, trump) > HighestHeld(g, before, trump)) ||
                         (shortTrumps && split[suit].shorter >= S);
    if (!canRuff) continue;
    g.RuffHand[suit] = shortHand;
    if (!shortTrumps) continue;
    // The suit can be led while both defenders follow, and once more for each short-hand trump
    // they cannot beat, but not more often than the long hand has cards. With L 5, a shorter
    // defender of 2 and one high trump the limit is 3, which leaves a doubleton at most 3 - 2 = 1
    // ruff.
    const int limit = std::min(L, split[suit].shorter + highTrumps[shortHand]);
    g.RuffTricks[suit] = RuffTricksInSuit(g, suit, limit, S, shortHand);
    (shortHand == dummy ? plan.DummyRuffs : plan.DeclarerRuffs) += g.RuffTricks[suit];
  }

  // The order matters from here on: CountRuffs words the ruffs just added up, KeepLastTrumpEntry
  // compares the totals of CountEntriesAndRuffs, CountWinners plays from the master hand
  // FindLongSuits settles, and PlanTrumpRounds branches on the plan ChooseGamePlan sets.
  CountRuffs(g);
  CountEntriesAndRuffs(g);
  FindLongSuits(g);
  if (suitContract) KeepLastTrumpEntry(g);
  SetOurHand(g, plan.MasterHand);
  if (suitContract)
    CountWinners(g);
  else
    CountNoTrumpWinners(g);
  ChooseGamePlan(g);
  if (!suitContract) return;
  PlanTrumpRounds(g, split);
}

void CheckWhoShouldLeadFirst(Game& g, int suit) {
  switch (BeginSuitPlan(g, suit)) {
    case SuitPlanStart::ToRuffPlan: PlanRuffSuit(g, suit); break;
    case SuitPlanStart::ToLongSuitPlan: PlanLongSuit(g, suit); break;
    case SuitPlanStart::Planned: break;
  }
  // Runs on all three paths, also when BeginSuitPlan has already planned the suit itself.
  FinishSuitPlan(g, suit);
}

void PlanThePlay(Game& g) {
  if (!g.Options.NewOffense) return;
  InitOffensePlan(g);
  MakeOffensePlan(g);
  if (g.HandAborted) return;
  const bool noTrump = !IsSuit(g.Play.Trump);
  for (int suit = 1; suit <= 4 && !g.HandAborted; ++suit) {
    if (g.TimesSuitLed[suit] != 0 || noTrump)
      UpdateWhoShouldLeadFirstForReal(g, suit);
    else
      CheckWhoShouldLeadFirst(g, suit);
  }
}
