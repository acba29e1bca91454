// The suit lead plans of one round, by holding: the cells of the round they
// write and the sentences that explain them; and the long-suit and
// ruff-suit plans.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "declarer_fixture.h"
#include "planner/planner.h"
#include "planner/planning.h"
#include "planner/round_plans.h"
#include "planner/suit_plans.h"

namespace {
using namespace seat;
constexpr int C = suit::Clubs, D = suit::Diamonds, H = suit::Hearts, S = suit::Spades;

enum class Planner { SuitLeads, LongSuit, RuffSuit };

struct Case {
  const char* name;
  std::array<std::string, 4> hands;  // South declares, North is dummy
  const char* contract;
  int suit;
  Planner planner;
  int onLead;  // the seat to act and on lead while planning
  // The round-1 cells: WhoShouldLead, WhoShouldNotLead, CardToLead, WhoShouldTake.
  int lead, notLead, card, take;
  bool hold;        // HoldUntilTrumpsGone
  int createVoid;   // CreateVoidIn
  const char* text; // SuitPlanReasons
  bool ruffShort = false;  // RuffInShortTrumpHand
  // Shown-out marks, (suit, seat): without them the model counts a void
  // defender as holding half the defence's cards.
  std::vector<std::pair<int, int>> shownOut = {};
};

const Case kCases[] = {
    {"NeitherOfUsHoldsTheSuit",
     {"S:AKQJ52 D:AK43 C:A32", "", "S:T9876 D:QJ5 C:KQJT4", "H:AKQJT98 S:43 D:T9 C:98"},
     "4S", H, Planner::SuitLeads, West, 5, 0, 0, 0, false, 0,
     "We are out of Hearts. The only way they are going to be lead is if they do it. "},
    {"DeclarersSingletonIsOneAwayFromGood",
     {"S:AKQJ52 H:A43 D:K C:A32", "S:643 H:T98765 D:A5 C:T9", "S:T987 H:KQJ D:432 C:KQJ", ""}, "4S", D,
     Planner::SuitLeads, West, 5, South, 0, 0, false, 0,
     "The Declarer has only one card. They both have some. The Declarers lone card is one away "
     "from good, he should not lead it. "},
    {"TwoEachWithTheirTopCard",
     {"S:AKQJ52 H:32 D:AK4 C:A2", "S:64 H:AK6 D:T98 C:T9876", "S:T987 H:54 D:QJ32 C:KQJ", ""}, "4S", H,
     Planner::SuitLeads, West, 5, 6, 0, 0, false, 0,
     "Since we think they both have some of these, and they have the highest, we do not want to "
     "lead Hearts. "},
    {"TwoEachOurAceTheirKingAndQueen",
     {"S:AKQJ52 H:32 D:AK4 C:A2", "S:64 H:K5 D:T987 C:T9876", "S:T987 H:A4 D:QJ32 C:KQJ", ""}, "4S", H,
     Planner::SuitLeads, West, 5, 6, 0, 0, false, 0,
     "Since we think they both have some of these, and we have the highest in Hearts. Since we "
     "hold the highest card in Hearts in the Dummy. They have the second highest card, and the "
     "third highest as well, we make the Ace and lose the next one, lets let them lead. "},
    {"ThreeOppositeThreeWithAShortDefenderIsHeldBack",
     {"S:AKQJ5 H:A32 D:A4 C:A32", "S:6432 H:KQJ D:QJT98 C:5", "S:T987 H:654 D:K32 C:KQ4", ""}, "4S", C,
     Planner::SuitLeads, West, 6, 0, 0, 0, true, 0,
     "We have at least six between us. We think they must follow suit. Since we hold the highest "
     "card in Clubs in the Dummy. and the second highest in the Declarer it does not matter who "
     "leads. "},
    {"DummyVoidDeclarersKingAndOneMore",
     {"S:AKQJ5 H:A32 D:K3 C:A32", "S:6432 H:KQJT987 D:AQ", "S:T987 H:654 C:KQJ654", ""}, "4S", D,
     Planner::SuitLeads, West, 5, 0, 0, 0, false, 0,
     "The Dummy is out of Diamonds. We think both of them have some. Since the Declarer has the "
     "second highest card and one to cover it lets wait for them to lead if we can. "},
    {"DeclarerVoidDummysAceGivesADiscard",
     {"S:AKQJ52 H:A32 C:AQ32", "S:643 H:KQJT987 D:KQ C:T", "S:T987 H:654 D:A432 C:KJ", ""}, "4S", D,
     Planner::SuitLeads, West, North, 0, 1, 0, false, -1,
     "The Declarer is out of Diamonds. We think both of them have some. The Dummy has the high "
     "card. This gives us a good opportunity to sluff. "},
    // With the trumps split evenly between the hands, the void hand ruffs
    // while both defenders hold the suit when declarer is the void hand
    // (no more trumps than dummy), but not when dummy is (fewer trumps than
    // declarer), nor when declarer is void and one defender is out of the
    // suit and of trumps (fewer trumps than dummy there too).
    {"DeclarerVoidBothHoldEvenTrumpsRuffs",
     {"S:AKQ H:AKQ32 C:AKQ32", "S:87 H:JT98 D:AKQJ C:JT9", "S:JT9 H:654 D:5432 C:654", ""}, "4S", D,
     Planner::SuitLeads, West, 0, 0, 0, 0, false, 0,
     "The Declarer is out of Diamonds. We think both of them have some. Since we can ruff in the "
     "hand that is short trump lets do it. ",
     true},
    {"DummyVoidBothHoldEvenTrumpsDoesNotRuff",
     {"S:JT9 H:654 D:5432 C:654", "S:87 H:JT98 D:AKQJ C:JT9", "S:AKQ H:AKQ32 C:AKQ32", ""}, "4S", D,
     Planner::SuitLeads, West, 0, 0, 0, 0, false, 0,
     "The Dummy is out of Diamonds. We think both of them have some. We dont care if the Declarer "
     "or the defense leads this, either way is o.k. "},
    {"DeclarerVoidOneOutEvenTrumpsDoesNotRuff",
     {"S:AKQJT H:AKQ C:AKQ32", "S:432 H:J D:AKQJT987 C:J", "S:98765 H:54 D:65432 C:4", ""}, "4S", D,
     Planner::SuitLeads, West, 0, 0, 0, 0, false, 0,
     "The Declarer is out of Diamonds. One of them is out. But we think the player who is out is "
     "out of trump as well. We dont care if the dummy or the defense leads this, either way is "
     "o.k. ",
     false, {{D, East}, {S, East}}},
    // The defender before the void hand is out of the suit and holds trumps
    // (his partner has shown out of trumps, so no ruff of the other is
    // feared): the suit waits for the trumps to go unless the void hand's
    // top trump beats his; the sentences are the same either way.
    {"DeclarerVoidTheDefenderBeforeRuffsBelowOurTrumps",
     {"S:AKQ H:AKQ32 C:AKQ32", "H:98 D:AKQJT9876 C:87", "S:JT9 H:654 D:5432 C:654", ""}, "4S", D,
     Planner::SuitLeads, West, 0, 0, 0, 0, false, 0,
     "The Declarer is out of Diamonds. One of them is out. Since their void is before our void, "
     "we do not what to lead this until the trump is gone. Unless we think we can over trump "
     "him. ",
     false, {{D, East}, {S, West}}},
    {"DeclarerVoidTheDefenderBeforeRuffsAboveOurTrumps",
     {"S:432 H:AKQ32 C:AKQ32", "H:98 D:AKQJT9876 C:87", "S:JT9 H:654 D:5432 C:654", ""}, "4S", D,
     Planner::SuitLeads, West, 5, 0, 0, 0, true, 0,
     "The Declarer is out of Diamonds. One of them is out. Since their void is before our void, "
     "we do not what to lead this until the trump is gone. Unless we think we can over trump "
     "him. ",
     false, {{D, East}, {S, West}}},
    {"DummyVoidTheDefenderBeforeRuffsAboveDummysTrumps",
     {"S:JT9 H:654 D:5432 C:654", "S:AKQ8765 H:JT7 C:JT9", "S:432 H:AKQ32 C:AKQ32", ""}, "4S", D,
     Planner::SuitLeads, West, 5, 0, 0, 0, true, 0,
     "The Dummy is out of Diamonds. One of them is out. Since their void is before our void, "
     "we do not what to lead this until the trump is gone. Unless we think we can over trump "
     "him. ",
     false, {{D, West}, {S, East}}},
    {"TrumpsDummyVoidDeclarerHoldsTheTopTwo",
     {"S:AK532 H:A32 D:A4 C:A32", "S:QJT9 H:T98 D:JT9 C:987", "H:KQJ54 D:KQ32 C:KQJT", ""}, "4S", S,
     Planner::SuitLeads, West, South, 0, 1, 0, false, 0,
     "They still have some trump. One of us has the highest. The dummy is out. We think they are "
     "shorter than the declarer. Since we have the top 2 trump we want to lead one of them. "},
    {"TrumpsTheyHaveNone",
     {"S:AKQJT98 H:A32 D:A4 C:A", "", "S:765432 H:K54 D:K32 C:K", ""}, "4S", S,
     Planner::SuitLeads, West, 5, 6, 0, 0, false, 0,
     "They are out of trump, we do not want to lead them. "},
    {"NoTrumpTwoRoundsLostInALongSuit",
     {"S:QJT98 H:AK2 D:AK2 C:32", "S:AK7 H:QJT D:QJT C:9876", "S:32 H:543 D:543 C:AKQJT", ""}, "3N", S,
     Planner::SuitLeads, West, 6, 0, 0, 0, false, 0,
     "We are losing the first 2 rounds in Spades Since this is a suit we want to establish, we "
     "want to get it lead. "},
    {"LongSuitLeadTowardDummysAce",
     {"S:AKQJ5 H:32 D:AK4 C:A32", "S:6432 H:KJ9 D:QJT C:JT9", "S:T987 H:AQ654 D:32 C:KQ", ""}, "4S", H,
     Planner::LongSuit, South, South, 0, 0, North, false, 0,
     "We want to establish Hearts. We think they still have some. We have the highest. We want to "
     "force them high or take this trick. Lead toward the Dummy. "},
    {"RuffSuitShortHandsAceMarksAVoid",
     {"S:AKQJ5 H:A32 D:A C:A432", "S:6432 H:KQJ D:JT9 C:QJT", "S:T987 H:654 D:KQ432 C:K", ""}, "4S", D,
     Planner::RuffSuit, West, 6, 0, 0, South, false, -1,
     "We want to Ruff in Diamonds. We think they still have some. We hold the highest card in the "
     "short side we want to take it from there. "},
};

class SuitPlan : public ::testing::TestWithParam<Case> {};

TEST_P(SuitPlan, WritesTheRoundAndSaysWhy) {
  const Case& c = GetParam();
  DeclarerPosition t(c.hands, c.contract, South);
  Game& g = t.g;
  g.TrickLeader = c.onLead;
  g.Table.SeatToAct = c.onLead;
  for (const auto& [suit, seat] : c.shownOut) g.SuitProfiles[suit][seat].KnownVoid = true;
  InitOffensePlan(g);
  MakeOffensePlan(g);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  g.TrumpDrawingDone = false;
  ClearRoundPlans(g);
  switch (c.planner) {
    case Planner::SuitLeads: PlanSuitLeads(g, c.suit); break;
    case Planner::LongSuit: PlanLongSuit(g, c.suit); break;
    case Planner::RuffSuit: PlanRuffSuit(g, c.suit); break;
  }
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(g.SuitPlanReasons[c.suit], c.text);
  EXPECT_EQ(g.WhoShouldLead[1][c.suit], c.lead);
  EXPECT_EQ(g.WhoShouldNotLead[1][c.suit], c.notLead);
  EXPECT_EQ(g.CardToLead[1][c.suit], c.card);
  EXPECT_EQ(g.WhoShouldTake[1][c.suit], c.take);
  EXPECT_EQ(g.HoldUntilTrumpsGone[c.suit], c.hold);
  EXPECT_EQ(g.CreateVoidIn[c.suit], c.createVoid);
  EXPECT_EQ(g.RuffInShortTrumpHand[c.suit], c.ruffShort);
}

INSTANTIATE_TEST_SUITE_P(Holdings, SuitPlan, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {
TEST(SuitPlanRounds, ASuitOutOfRangeEndsTheHand) {
  DeclarerPosition t({"S:AKQJ5 H:A32 D:K4 C:765", "", "S:T964 H:4 D:AQ765 C:A43", ""}, "4S",
                     South);
  PlanSuitLeads(t.g, 5);
  EXPECT_TRUE(t.g.HandAborted);
  EXPECT_EQ(t.g.LastErrorText, "PlanSuitLeads suit = 5");
}

// After the first round: the plan of the suit's second round, and a wish
// that the defenders lead trumps withdrawn while trumps are to be drawn.
TEST(SuitPlanRounds, TheSecondRoundIsPlannedInItsOwnRow) {
  DeclarerPosition t({"S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2",
                      "S:T964 H:4 D:AQ765 C:A43", "S:32 H:8765 D:T32 C:JT98"},
                     "4S", South);
  Game& g = t.g;
  t.Trick(West, "HK H4 H5 HA");
  t.Trick(South, "S5 S7 S4 S2");  // a round of trumps
  PlanThePlay(g);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(g.TimesSuitLed[S], 1);
  // The committed plan of the trumps' second round, with its text.
  EXPECT_EQ(g.CommittedSuitPlanReasons[S].rfind("They still have some trump. ", 0), 0u)
      << g.CommittedSuitPlanReasons[S];
  EXPECT_NE(g.CommittedWhoShouldLead[2][S], 5);
  // Hearts, once led, is planned round by round: dummy is void in it.
  EXPECT_EQ(g.CommittedSuitPlanReasons[H].rfind("The Dummy is out of Hearts. ", 0), 0u);
}
}  // namespace
