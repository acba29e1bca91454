// The trump lead of the declaring side, the cross-ruff counts and the switch
// to the cross-ruff, and the end game's count of winners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardplay/cross_ruff_counts.h"
#include "cardplay/end_game_counts.h"
#include "cardplay/trump_lead.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

int C(const char* name) { return ParseCard(name); }

// Four spades (or the contract given) by South, who wins West's lead of
// the five of hearts with the ace and is on lead.
Position SouthOnLead(const char* south, const char* north, const char* west,
                     const char* contract = "4S") {
  return {.hands = {south, west, north, ""}, .contract = contract, .declarer = South,
          .tricks = {"5H 2H 6H AH"}};
}

struct TrumpCase {
  const char* name;
  Position position;
  int card;
  std::string reasons;
};

TEST(TrumpLead, TheRulesInOrder) {
  const char* const west = "S:QJ H:KQJ5 D:QJT9 C:QJT";
  const std::vector<TrumpCase> cases = {
      {"no trump: nothing to lead",
       SouthOnLead("S:AK5432 H:A D:AK2 C:432", "S:9876 H:432 D:543 C:765", west, "3N"), 0, ""},
      {"five out, the top two trumps ours: high",
       SouthOnLead("S:AK543 H:A D:AK32 C:432", "S:762 H:432 D:654 C:8765",
                   "S:QJ H:KQJ5 D:QJT9 C:QJT"),
       C("AS"),
       "They have 4 or more trump and our second highest trump is higher than the highest out, "
       "our partner`s high trump is not higher than high out, so go high. "},
      {"three out, the ace and king in one hand: the drop from the top",
       SouthOnLead("S:AK5432 H:A D:AK2 C:432", "S:9876 H:432 D:543 C:765", west), C("AS"),
       "We have trump and so does the defense. We want to play for the drop and we have more high "
       "trump then our partner. "},
      {"three out, the ace and the king split: low toward the king",
       SouthOnLead("S:A5432 H:A D:AK32 C:432", "S:K9876 H:432 D:54 C:765", west), C("2S"),
       "We have trump and so does the defense. We want to play for the drop. "},
  };
  for (const TrumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, c.position);
    ASSERT_EQ(g.TrickLeader, South);
    g.DecisionReasons.Clear();
    EXPECT_EQ(TrumpLead(g), c.card);
    EXPECT_EQ(g.DecisionReasons.Text(), c.reasons);
  }
}

TEST(TrumpLead, TheLastTrumpOutIsDrawnWhenNoLoserCanBeSpared) {
  // Seven spades, twelve trumps between the hands, the deuce out.
  TestGame t;
  BuildPosition(t.g, SouthOnLead("S:AKQJT9 H:A D:AK2 C:432", "S:876543 H:432 D:543 C:7",
                                 "S:2 H:KQJ5 D:QJT9 C:QJT9", "7S"));
  EXPECT_EQ(TrumpLead(t.g), C("AS"));
}

// South wins the ace of hearts and then the ace of trumps, on which West
// shows out: every trump out is East's. South is void in clubs and dummy in
// diamonds, and each has a master trump to ruff with.
Position CrossRuffReady() {
  return {.hands = {"S:AK3 H:AKQ32 D:65432", "H:JT96 D:AKQJT9 C:AKQ", "S:QJ H:54 C:T98765432", ""},
          .contract = "4S", .declarer = South, .tricks = {"6H 4H 7H AH", "AS 9D JS 5S"}};
}

TEST(TrumpLead, UnderTheLongSuitPlanItSwitchesToTheCrossRuff) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, CrossRuffReady());
  ASSERT_EQ(g.TrickLeader, South);
  g.PlayPlan.Plan = 1;
  EXPECT_EQ(TrumpLead(g), -1);
  EXPECT_EQ(g.PlayPlan.Plan, 2);
  // The count behind it: a ruff in each hand; South's king of hearts the
  // one top winner (dummy's singleton heart leaves its ruffs to South).
  EXPECT_EQ(g.PlayPlan.DeclarerRuffs, 1);
  EXPECT_EQ(g.PlayPlan.DummyRuffs, 1);
  EXPECT_EQ(g.PlayPlan.LeaderTopWinners, 1);
  EXPECT_EQ(g.PlayPlan.LeaderTricks, 2);
  EXPECT_EQ(g.PlayPlan.PartnerTricks, 1);
  EXPECT_TRUE(g.PlayPlan.LeaderWinnerSuits[Hearts]);
  EXPECT_TRUE(g.PlayPlan.LeaderWinnerSuits[Clubs]);
  EXPECT_TRUE(g.PlayPlan.PartnerWinnerSuits[Diamonds]);
  EXPECT_EQ(g.ShortTrumpHand, North);
}

TEST(CrossRuffCounts, WithFiveTricksLeftThereIsNoSwitch) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, CrossRuffReady());
  g.PlayPlan.Plan = 1;
  g.Play.TricksPlayed = 8;  // as the switch reads the tricks left
  EXPECT_FALSE(SwitchToCrossRuff(g));
  EXPECT_EQ(g.PlayPlan.Plan, 1);
}

// South, on lead, holds A-K and two small trumps, dummy Q-J (and a third
// trump); the singleton ace of hearts opposite dummy's long hearts, and
// four small clubs opposite dummy's singleton ace.
Position ThreeShort(const char* north, const char* west, const char* east) {
  return {.hands = {"S:AK54 H:A D:K432 C:5432", west, north, east}, .contract = "4S",
          .declarer = South, .tricks = {"QD 5D 9D KD"}};
}

TEST(CrossRuffCounts, RuffsArePaidForWithMasterTrumps) {
  // Dummy's third trump gives one ruff more while South has seen fewer
  // than nine clubs; without it dummy ruffs twice, as South does.
  struct Case {
    const char* name;
    Position position;
    int dummyRuffs;
  };
  const std::vector<Case> cases = {
      {"dummy with a third trump",
       ThreeShort("S:QJ2 H:65432 D:8765 C:A", "S:T98 H:KQJT D:AQJ C:KQJ", "S:763 H:987 D:T9 C:T9876"),
       3},
      {"dummy with two trumps",
       ThreeShort("S:QJ H:765432 D:8765 C:A", "S:T98 H:KQJT D:AQJ C:KQJ", "S:7632 H:98 D:T9 C:T9876"),
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, c.position);
    ASSERT_EQ(g.TrickLeader, South);
    CountCrossRuffTricks(g);
    // South ruffs hearts twice: its two master trumps, none left over.
    EXPECT_EQ(g.PlayPlan.DeclarerRuffs, 2);
    EXPECT_EQ(g.PlayPlan.LeaderTricks, 2 + g.PlayPlan.LeaderTopWinners);
    EXPECT_EQ(g.PlayPlan.DummyRuffs, c.dummyRuffs);
    EXPECT_EQ(g.PlayPlan.PartnerTricks, c.dummyRuffs + g.PlayPlan.PartnerTopWinners);
    EXPECT_EQ(g.ShortTrumpHand, North);
  }
}

TEST(CrossRuffCounts, EqualTrumpsLeaveTheShortTrumpHandAsItWas) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, SouthOnLead("S:A5432 H:A D:AK32 C:432", "S:K9876 H:432 D:54 C:765",
                               "S:QJ H:KQJ5 D:QJT9 C:QJT"));
  g.ShortTrumpHand = East;  // whatever an earlier count left
  CountCrossRuffTricks(g);
  EXPECT_EQ(g.ShortTrumpHand, East);
}

TEST(CrossRuffCounts, ShortHandsAndReadyRuffs) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, CrossRuffReady());
  PlayPlanRecord& plan = g.PlayPlan;
  // Hearts: South's king and queen are two masters, so no short hand any
  // more; diamonds, with nothing high, get back the hand short in them.
  plan.ShortHand[Hearts] = North;
  plan.ShortHand[Diamonds] = -1;
  UpdateShortSideHands(g);
  EXPECT_EQ(plan.ShortHand[Hearts], -1);
  EXPECT_EQ(plan.ShortHand[Diamonds], North);
  // Dummy is void in diamonds, South in clubs; a suit marked -1 or 0
  // never counts.
  plan.ShortHand[Clubs] = South;
  EXPECT_EQ(CountReadyRuffSuits(g), 2);
  plan.ShortHand[Clubs] = -1;
  EXPECT_EQ(CountReadyRuffSuits(g), 1);
  plan.ShortHand[Diamonds] = 0;
  EXPECT_EQ(CountReadyRuffSuits(g), 0);
}

TEST(EndGameCounts, WinnersOfBothHandsAndTheLosingSuits) {
  // South: A-5 of trumps, K-Q of hearts, A-K of diamonds; dummy: 9-8 of
  // trumps, small hearts, no diamond and seven top clubs.
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, {.hands = {"S:A5 H:AKQ D:AK32 C:5432", "S:KQJ H:JT98 D:QJT9 C:76",
                              "S:98 H:5432 C:AKQJT98", ""},
                    .contract = "4S", .declarer = South, .tricks = {"JH 2H 6H AH"}});
  ASSERT_EQ(g.Table.SeatToAct, South);
  const EndGameWinners w = CountEndGameWinnersOf(g);
  EXPECT_EQ(w.LeaderTricks, 4);    // two hearts, two diamonds; no trump counted
  EXPECT_EQ(w.PartnerTricks, 7);   // the clubs; the nine of trumps ruffs nothing
  EXPECT_TRUE(w.LeaderWinnerSuits[Hearts]);
  EXPECT_TRUE(w.LeaderWinnerSuits[Diamonds]);
  EXPECT_TRUE(w.PartnerWinnerSuits[Clubs]);
  EXPECT_FALSE(w.PartnerWinnerSuits[Spades]);  // dummy's trumps are no winners
  EXPECT_TRUE(w.LosingSuitMarks[Hearts]);
  EXPECT_FALSE(w.LosingSuitMarks[Spades]);  // South holds the ace

  CountEndGameWinners(g);
  EXPECT_EQ(g.PlayPlan.LeaderTricks, 4);
  EXPECT_EQ(g.PlayPlan.PartnerTricks, 7);
  EXPECT_TRUE(g.PlayPlan.PartnerWinnerSuits == w.PartnerWinnerSuits);
  EXPECT_TRUE(g.EndGameState.LosingSuitMarks == w.LosingSuitMarks);
  EXPECT_EQ(g.EndGameState.LeaderPartner, North);

  g.TrickLeader = South;
  ReadTrumpSituation(g);
  EXPECT_EQ(g.EndGameState.LeaderTopTrump, 13);
  EXPECT_EQ(g.EndGameState.LeaderTrumpCount, 2);
  EXPECT_EQ(g.EndGameState.PartnerTrumpCount, 2);
  EXPECT_EQ(g.EndGameState.TrumpsOut, 9);
}
}  // namespace
