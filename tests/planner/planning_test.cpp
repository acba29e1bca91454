// The planning pass on full positions, with the declarer's view set to the
// true hands: the counts, the long-suit and master-hand texts, the trump
// rounds and finesse, and the game plan with its caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "declarer_fixture.h"
#include "planner/planner.h"
#include "planner/planning.h"

namespace {
using namespace seat;
constexpr int C = suit::Clubs, D = suit::Diamonds, H = suit::Hearts, S = suit::Spades;

// A planning pass with `leader` on lead and to act.
struct Planned : DeclarerPosition {
  Planned(const std::array<std::string, 4>& hands, const std::string& contract, int leader)
      : DeclarerPosition(hands, contract, South) {
    g.TrickLeader = leader;
    g.Table.SeatToAct = leader;
    Pass();
  }
  void Pass() {
    InitOffensePlan(g);
    MakeOffensePlan(g);
  }
};

// Four spades: ruffs in both hands, one long suit in dummy, and a
// cross-ruff asset (dummy, shorter in trumps, holds a heart singleton).
const std::array<std::string, 4> kCrossRuff = {
    "S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2", "S:T964 H:4 D:AQ765 C:A43",
    "S:32 H:8765 D:T32 C:JT98"};

// Four or five spades: a long heart suit in declarer's hand and ruffs of
// the minors in declarer's, more than he has trumps and dummy has entries.
const std::array<std::string, 4> kLongHearts = {"S:AKQJ2 H:AKQ432 D:2 C:2", "",
                                                "S:543 H:65 D:A543 C:A543", ""};

// Three no trump with no long suit.
const std::array<std::string, 4> kFlat = {"S:AK2 H:AK2 D:A432 C:432", "",
                                          "S:543 H:543 D:K65 C:AK65", ""};

TEST(PlanningPass, RuffsEntriesLosersAndTheTextsOfACrossRuffHand) {
  Planned t(kCrossRuff, "4S", West);
  Game& g = t.g;
  ASSERT_FALSE(g.HandAborted);
  EXPECT_EQ(g.SpareTricks, 3);
  EXPECT_EQ(g.TurnRow, 13);
  EXPECT_EQ(g.LongSuitWinners[D], 1);
  EXPECT_EQ(g.LongSuitHand[D], North);
  EXPECT_EQ(g.PlayPlan.ShortHand[D], South);
  EXPECT_EQ(g.LongSuitCount, 1);
  EXPECT_EQ(g.RuffHand[D], South);
  EXPECT_EQ(g.RuffTricks[D], 2);
  EXPECT_EQ(g.RuffHand[H], North);
  EXPECT_EQ(g.RuffTricks[H], 2);
  EXPECT_EQ(g.PlayPlan.DeclarerRuffs, 2);
  EXPECT_EQ(g.PlayPlan.DummyRuffs, 2);
  EXPECT_EQ(g.RuffReasons,
            "We have ruff tricks in both hands. The Declarer has 2 ruffs in Diamonds. \r\n"
            "The Dummy has  2 ruffs in Hearts.");
  // Entries: declarer K of diamonds, A of hearts, four trumps and two
  // diamond ruffs; dummy A of clubs, A Q of diamonds, two trumps and two
  // heart ruffs.
  EXPECT_EQ(g.DeclarerEntries.Totals.Entries, 8);
  EXPECT_EQ(g.DeclarerEntries.Totals.RuffEntries, 2);
  EXPECT_EQ(g.DeclarerEntries.Suit[S].Entries, 4);
  EXPECT_EQ(g.DeclarerEntries.Suit[D].RuffEntries, 2);
  EXPECT_EQ(g.DummyEntries.Totals.Entries, 7);
  EXPECT_EQ(g.DummyEntries.Suit[C].Entries, 1);
  EXPECT_EQ(g.DummyEntries.Suit[D].Entries, 2);
  EXPECT_EQ(g.DummyEntries.Suit[H].RuffEntries, 2);
  EXPECT_EQ(g.LongSuitReasons, "\r\nThe Dummy  has  1 longsuit winners in Diamonds. ");
  EXPECT_EQ(g.PlayPlan.MasterHand, South);
  EXPECT_EQ(g.MasterHandReasons, "South wants to be the master hand. ");
  EXPECT_EQ(g.PlayPlan.KeepTrumpEntryHand, North);
  EXPECT_EQ(g.TrumpEntryReasons, "Hang on to the last entry in trump. ");
  EXPECT_EQ(g.SuitLosers[C], 2);
  EXPECT_EQ(g.SuitLosers[D], 0);
  EXPECT_EQ(g.SuitLosers[H], 2);
  EXPECT_EQ(g.SuitLosers[S], 0);
  EXPECT_EQ(g.TotalLosers, 4);
  EXPECT_TRUE(CrossRuffSuitTest(g));
  EXPECT_EQ(g.PlayPlan.Plan, 2);
  EXPECT_EQ(g.PlayPlan.KeptPlan, 2);
  EXPECT_EQ(g.GamePlanReasons, "\r\nCross ruff look like the way to go. ");
  EXPECT_EQ(g.TrumpRoundsReasons,
            "Since Spades  is trump, and we have ruff tricks, we want to save trump for our "
            "ruffs. ");
  EXPECT_EQ(g.ExtraPlanReasons,
            "This tells us how many round of trump to play out, we want to play trump until we "
            "have just what we need for ruffing or  2 rounds.  \r\n");
  EXPECT_EQ(AskTrumpRounds(g).Rounds, 2);
  EXPECT_EQ(g.PlayPlan.TrumpFinesseHand, 0);  // our trumps are the better: no finesse
}

TEST(PlanningPass, TheRuffsAreCappedByTrumpsAndByTheEntriesBackToDummy) {
  Planned t(kLongHearts, "4S", South);
  Game& g = t.g;
  EXPECT_EQ(g.LongSuitWinners[H], 3);
  EXPECT_EQ(g.LongSuitReasons, "The Declarer has  3 longsuit winners in Hearts. \r\n");
  EXPECT_EQ(g.RuffTricks[C], 3);
  EXPECT_EQ(g.RuffTricks[D], 3);
  EXPECT_EQ(g.RuffTricks[H], 0);  // dummy's two hearts after the defenders' two
  EXPECT_EQ(g.DeclarerEntries.Totals.Entries, 11);
  EXPECT_EQ(g.DeclarerEntries.Suit[C].RuffEntries, 3);
  EXPECT_EQ(g.DummyEntries.Totals.Entries, 2);
  EXPECT_EQ(g.SuitLosers[H], 3);
  EXPECT_EQ(g.TotalLosers, 3);
  EXPECT_FALSE(CrossRuffSuitTest(g));
  EXPECT_EQ(g.RuffReasons,
            "The Declarer has  3 ruffs in Clubs and  3 ruffs in Diamonds."
            "But we only have  5 trump in the declarer and  6 ruff pontential, so we can not "
            "make all of these ruffs good."
            "But we only have  2 entries back to the Dummy, so will will not be able to use all "
            "the ruffs.");
  EXPECT_EQ(g.PlayPlan.DeclarerRuffs, 3);
  EXPECT_EQ(g.PlayPlan.Plan, 2);  // three ruffs for three long-suit winners, at the four level
  EXPECT_EQ(AskTrumpRounds(g).Rounds, 2);
}

TEST(PlanningPass, AtTheFiveLevelEqualRuffsAndWinnersGiveTheLongSuitPlan) {
  Planned t(kLongHearts, "5S", South);
  Game& g = t.g;
  EXPECT_EQ(g.PlayPlan.Plan, 1);
  EXPECT_EQ(g.GamePlanReasons, "\r\nA long suit establishment game look good to us. ");
  EXPECT_EQ(g.TrumpRoundsReasons,
            "Since Spades  is trump, and we are trying to establish longsuits we want to lead "
            "trump until they are out. ");
  EXPECT_EQ(AskTrumpRounds(g).Rounds, 3);
  EXPECT_TRUE(g.DrawTrumps);
  EXPECT_EQ(g.ExtraPlanReasons,
            "This tells us how many round of trump to play out. In a long suit game we want to "
            "play trump until we have exhausted their trump,  3 rounds.  \r\n");
}

TEST(PlanningPass, TheGamePlanNeverRisesWithinAHand) {
  Planned t(kCrossRuff, "4S", West);
  Game& g = t.g;
  g.PlayPlan.KeptPlan = 1;  // a long-suit plan chosen earlier in the hand
  t.Pass();
  EXPECT_EQ(g.PlayPlan.Plan, 1);
  EXPECT_EQ(g.PlayPlan.KeptPlan, 1);
  EXPECT_EQ(g.GamePlanReasons, "\r\nA long suit establishment game look good to us. ");
}

TEST(PlanningPass, NoTrumpWithoutLongSuitsCountsWinnersAndPlaysHighCardsAndOut) {
  Planned t(kFlat, "3N", West);
  Game& g = t.g;
  EXPECT_EQ(g.LongSuitReasons, "We do not have any longsuits. ");
  EXPECT_EQ(g.LongSuitCount, 0);
  for (int suit = 1; suit <= 4; ++suit) {
    EXPECT_EQ(g.SuitWinners[suit], 2) << suit;
    EXPECT_EQ(g.SuitLosers[suit], 0);
    EXPECT_EQ(g.RuffTricks[suit], 0);
    EXPECT_EQ(g.DeclarerEntries.Suit[suit].RuffEntries, 0);
  }
  EXPECT_EQ(g.DeclarerEntries.Totals.Entries, 5);
  EXPECT_EQ(g.DummyEntries.Totals.Entries, 3);
  // On the first pass (plan 0) the hand with more entries is master.
  EXPECT_EQ(g.PlayPlan.MasterHand, South);
  EXPECT_EQ(g.PlayPlan.Plan, 3);
  EXPECT_EQ(g.GamePlanReasons, "\r\nHigh cards and out, try the finnesses. ");
  EXPECT_EQ(g.RuffReasons, "");
  EXPECT_EQ(g.ExtraPlanReasons, "");
  EXPECT_EQ(g.TrumpRoundsReasons, "");
  EXPECT_EQ(AskTrumpRounds(g).Rounds, 0);
  EXPECT_TRUE(g.TrumpGone);
}

TEST(PlanningPass, NoTrumpLongSuitIsTheLongSuitWithMoreCardsBetweenTheHands) {
  // Diamonds 4-4 and spades 5-3 are long suits, clubs (five cards) is not.
  Planned t({"S:AKQ32 H:32 D:AK32 C:32", "", "S:654 H:654 D:QJ54 C:654", ""}, "3N", West);
  Game& g = t.g;
  EXPECT_EQ(g.LongSuitWinners[D], 1);
  EXPECT_EQ(g.LongSuitHand[D], 0);
  EXPECT_NE(g.PlayPlan.ShortHand[D], 0);
  EXPECT_EQ(g.LongSuitWinners[S], 2);
  EXPECT_EQ(g.LongSuit, D);
  EXPECT_EQ(g.PlayPlan.Plan, 1);
  EXPECT_EQ(g.LongSuitReasons, "The Declarer has  2 longsuit winners in Spades. \r\n");
}

TEST(MasterHand, MoreTrumpsMakeTheMasterWhateverThePlanElseThePlanAndEntriesDecide) {
  {
    // Declarer with five trumps to dummy's four: master, even in the high
    // cards plan with dummy holding more entries.
    Planned t(kCrossRuff, "4S", West);
    Game& g = t.g;
    g.PlayPlan.Plan = 3;
    g.DeclarerEntries.Totals.Entries = 1;
    g.DummyEntries.Totals.Entries = 5;
    FindLongSuits(g);
    EXPECT_EQ(g.PlayPlan.MasterHand, South);
  }
  {
    // Equal trump lengths (no trump): the high cards plan goes by entries.
    Planned t(kFlat, "3N", West);
    Game& g = t.g;
    g.PlayPlan.Plan = 3;
    g.DeclarerEntries.Totals.Entries = 1;
    g.DummyEntries.Totals.Entries = 5;
    FindLongSuits(g);
    EXPECT_EQ(g.PlayPlan.MasterHand, North);
    EXPECT_EQ(g.MasterHandReasons, "North wants to be the master hand. ");
    // The cross-ruff plan: the hand with more ruffs.
    g.PlayPlan.Plan = 2;
    g.PlayPlan.DummyRuffs = 0;
    g.PlayPlan.DeclarerRuffs = 1;
    FindLongSuits(g);
    EXPECT_EQ(g.PlayPlan.MasterHand, South);
  }
}

// The trump finesse from declarer or dummy, spades trumps.
struct FinesseCase {
  const char* south;
  const char* north;
  const char* contract;
  int leader;
  int rank;  // of the card to lead; 0 no finesse
};

TEST(TrumpFinesse, TheCardToLeadOrNone) {
  const FinesseCase cases[] = {
      // Dummy A Q 3 opposite 5 4 2, the king out: low toward the tenace.
      {"S:542 H:AK32 D:AK32 C:32", "S:AQ3 H:654 D:654 C:7654", "4S", South, 1},
      // From the tenace itself there is no finesse.
      {"S:542 H:AK32 D:AK32 C:32", "S:AQ3 H:654 D:654 C:7654", "4S", North, 0},
      // K Q 3 under the ace: low toward it below the five level only.
      {"S:542 H:AK32 D:AK32 C:32", "S:KQ3 H:654 D:654 C:7654", "4S", South, 1},
      {"S:542 H:AK32 D:AK32 C:32", "S:KQ3 H:654 D:654 C:7654", "5S", South, 0},
      // K J 3 under the ace and queen: the king sits right under the ace.
      {"S:542 H:AK32 D:AK32 C:32", "S:KJ3 H:654 D:654 C:7654", "4S", South, 1},
      // A K Q: nothing to finesse.
      {"S:542 H:AK32 D:AK32 C:32", "S:AKQ H:654 D:654 C:7654", "4S", South, 0},
  };
  for (const FinesseCase& c : cases) {
    Planned t({c.south, "", c.north, ""}, c.contract, West);
    EXPECT_EQ(FindTrumpFinesse(t.g, c.leader, S, 1), c.rank) << c.north << " " << c.contract;
  }
}

TEST(TrumpFinesse, TheCrossRuffPassNamesDeclarersFinesseFirst) {
  // Dummy A Q 3 opposite 5 4 2; trumps still to be drawn.
  Planned t({"S:542 H:K954 D:JT974 C:T", "", "S:AQ3 H:T86 D:AKQ2 C:K42", ""}, "4S", West);
  Game& g = t.g;
  g.PlayPlan.KeptPlan = 2;  // the cross-ruff plan chosen earlier
  t.Pass();
  ASSERT_EQ(g.PlayPlan.Plan, 2);
  ASSERT_GT(AskTrumpRounds(g).Rounds, 0);
  EXPECT_EQ(FindTrumpFinesse(g, North, S, 1), 0);
  EXPECT_EQ(g.PlayPlan.TrumpFinesseHand, South);
  EXPECT_EQ(g.TrumpFinesseReasons,
            "We want to get to the trump finesse ASAP. We will try at the first opportunity to "
            "get in to the Declarer to make the lead. ");
}

TEST(TrumpRounds, TheQuestionIsPureAndTheUpdateRecordsItsAnswer) {
  // West holds the last trump, the deuce, below ours; the ruffs counted use
  // every top trump, so only relieving him of it is left.
  Planned t({"S:AKQJT98 H:A2 D:A2 C:A2", "S:2 H:QJT9 D:QJT9 C:QJT9", "S:76543 H:K3 D:K3 C:K543",
             ""},
            "4S", South);
  Game& g = t.g;
  g.PlayPlan.Plan = 2;
  g.PlayPlan.DeclarerRuffs = 6;
  g.PlayPlan.DummyRuffs = 6;
  g.SpareTricks = 2;
  g.TrumpGone = true;
  const TrumpRoundsAnswer first = AskTrumpRounds(g);
  const TrumpRoundsAnswer second = AskTrumpRounds(g);
  EXPECT_EQ(first.Rounds, 1);
  EXPECT_TRUE(first.RelieveLastTrump);
  EXPECT_EQ(second.Rounds, first.Rounds);
  EXPECT_EQ(second.Reasons, first.Reasons);
  EXPECT_TRUE(g.TrumpGone);  // asking changed nothing
  EXPECT_EQ(SettleTrumpRounds(g, true), 1);
  EXPECT_FALSE(g.TrumpGone);
  EXPECT_EQ(g.TrumpRoundsReasons,
            "Since Spades  is trump, and we have ruff tricks, we want to save trump for our "
            "ruffs. We need to relieve them of their last trump. ");
}

TEST(TrumpRounds, TheLongSuitPlanStopsWhenOnlyTheirMasterTrumpIsLeft) {
  // East holds the ace of spades alone; two tricks to spare.
  Planned t({"S:KQJT98 H:AKQ3 D:A2 C:2", "", "S:765432 H:54 D:543 C:A5",
             "S:A H:JT98 D:KQJT C:KQJT"},
            "3S", South);
  Game& g = t.g;
  g.PlayPlan.Plan = 1;
  g.PlayPlan.KeepTrumpEntryHand = 0;
  ASSERT_GE(g.SpareTricks, 2);
  const TrumpRoundsAnswer a = AskTrumpRounds(g);
  EXPECT_EQ(a.Rounds, 0);
  EXPECT_TRUE(a.DrawingDone);
  EXPECT_EQ(a.DrawTrumps, -1);
  SettleTrumpRounds(g, false);
  EXPECT_TRUE(g.TrumpDrawingDone);
  EXPECT_FALSE(g.DrawTrumps);
}

TEST(RuffTricks, AVoidRufferStopsAtOurFirstTopCard) {
  Planned t(kCrossRuff, "4S", West);
  Game& g = t.g;
  // Hearts from dummy's point of view once it is void: the scan stops at
  // declarer's ace with one card of ours and none of theirs met, and our
  // top card is taken off the rounds the long hand can lead.
  EXPECT_EQ(RuffTricksInSuit(g, H, 3, 0, North), 2);
}

// Before the first lead no suit has been led: in a suit contract the
// suit-combination planner plans round 1 of each, except the side suits the
// game plan ruffs (cross-ruff) or sets up (long-suit establishment), which it
// hands to the ruff and long-suit plans; round 1 is committed either way,
// and the handed suit's driver reason is the line break alone.
TEST(PlanThePlay, TheGamePlanHandsItsSideSuitsToTheRuffAndLongSuitPlans) {
  // A suit the ruff or long-suit plan got: its text, and the round-1 lead
  // and take cells it wrote, committed.
  struct Handed {
    int suit;
    const char* text;
    int lead, take;
  };
  struct Case {
    const char* contract;
    int plan;
    std::vector<Handed> handed;
  };
  const Case cases[] = {
      {"4S",
       2,
       {{C, "We want to Ruff in Clubs. We think they still have some. We hold the highest card in "
            "the long side we want to take it from there. ",
         6, North},
        {D, "We want to Ruff in Diamonds. We think they still have some. We hold the highest card "
            "in the long side we want to take it from there. ",
         6, North}}},
      {"5S",
       1,
       {{H, "We want to establish Hearts. We think they still have some. We have the highest. We "
            "want to force them high or take this trick. Lead toward the Declarer. ",
         North, South}}},
  };
  for (const Case& c : cases) {
    DeclarerPosition t(kLongHearts, c.contract, South);
    Game& g = t.g;
    g.TrickLeader = South;
    g.Table.SeatToAct = South;
    PlanThePlay(g);
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
    ASSERT_EQ(g.PlayPlan.Plan, c.plan) << c.contract;
    for (int suit = 1; suit <= 4; ++suit) {
      const std::string where = std::string(c.contract) + " suit " + std::to_string(suit);
      const auto handed = std::find_if(c.handed.begin(), c.handed.end(),
                                       [suit](const Handed& h) { return h.suit == suit; });
      if (handed != c.handed.end()) {
        EXPECT_EQ(g.SuitReasons[suit], "\r\n") << where;
        EXPECT_EQ(g.SuitPlanReasons[suit], handed->text) << where;
        EXPECT_EQ(g.CommittedWhoShouldLead[1][suit], handed->lead) << where;
        EXPECT_EQ(g.CommittedWhoShouldTake[1][suit], handed->take) << where;
      } else {
        EXPECT_GT(g.SuitReasons[suit].size(), 2u) << where << ": the driver's own plan";
        EXPECT_EQ(g.SuitPlanReasons[suit], "") << where;
      }
      EXPECT_EQ(g.CommittedWhoShouldLead[1][suit], g.WhoShouldLead[1][suit]) << where;
      EXPECT_EQ(g.CommittedWhoShouldTake[1][suit], g.WhoShouldTake[1][suit]) << where;
      EXPECT_EQ(g.CommittedCardToLead[1][suit], g.CardToLead[1][suit]) << where;
    }
  }
}

TEST(PlanThePlay, WithNewOffenseOffNothingIsPlanned) {
  DeclarerPosition t(kCrossRuff, "4S", South);
  Game& g = t.g;
  g.Options.NewOffense = false;
  g.PlayPlan.Plan = 4;
  PlanThePlay(g);
  EXPECT_EQ(g.PlayPlan.Plan, 4);
  EXPECT_EQ(g.PlanPassTricks, -1);
}

TEST(PlanThePlay, AWrongHandSizeAfterTwoTricksEndsTheHandBeforeTheRoundPlans) {
  DeclarerPosition t(kCrossRuff, "4S", South);
  Game& g = t.g;
  t.Trick(West, "HK H4 H5 H2");
  t.Trick(West, "HQ S4 H6 H3");
  t.Believe("CK", East);  // West's king of clubs thought to be East's
  g.WhoShouldLead[1][C] = 3;
  PlanThePlay(g);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "createlocalthinks  10 10");
  EXPECT_EQ(g.CommittedWhoShouldLead[1][C], 0);  // not committed
}
}  // namespace
