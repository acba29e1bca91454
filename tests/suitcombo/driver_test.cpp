// The suit plan driver on whole positions: declarer South, dummy North, the
// defenders holding the rest.
#include <gtest/gtest.h>

#include <optional>

#include "hand/hand_resets.h"
#include "planner/local_model.h"
#include "rules/types.h"
#include "suitcombo/suitcombo.h"
#include "support/bridge_text.h"
#include "support/support.h"

namespace {

// The declarer engine's model built from declarer's view set to the true
// hands, as the planning pass builds it before it plans the suits.
void BuildModel(Game& g) {
  for (int card = 1; card <= 52; ++card) {
    const int owner = g.Table.CardOwner[card];
    g.Thinks[RankOf(card)][SuitOf(card)][g.Play.Declarer] = g.CardPlayed[card] ? -owner : owner;
  }
  ResetLocalModel(g);
  CreateLocalThinks(g);
}

// South declares, North is dummy; East and West hold the cards left over.
void SetPosition(Game& g, const std::string& south, const std::string& north, int trump) {
  DealHands(g, {south, "", north, ""});
  g.Play.Declarer = seat::South;
  g.Play.Dummy = seat::North;
  g.Play.Trump = trump;
  g.SeatProfiles[seat::South].DeclaringSide = true;
  g.SeatProfiles[seat::North].DeclaringSide = true;
  g.Table.SeatToAct = seat::South;
  BuildModel(g);
}

// Round 1 of the suit in the five working tables, and in the committed ones:
// lead, not lead, card, take, ride.
std::array<int, 5> Working(const Game& g, int suit) {
  return {g.WhoShouldLead[1][suit], g.WhoShouldNotLead[1][suit], g.CardToLead[1][suit],
          g.WhoShouldTake[1][suit], g.WhoLetsItRide[1][suit]};
}
std::array<int, 5> Committed(const Game& g, int suit) {
  return {g.CommittedWhoShouldLead[1][suit], g.CommittedWhoShouldNotLead[1][suit],
          g.CommittedCardToLead[1][suit], g.CommittedWhoShouldTake[1][suit],
          g.CommittedWhoLetsItRide[1][suit]};
}
using Cells = std::array<int, 5>;
constexpr int S = seat::South, N = seat::North, W = seat::West, E = seat::East;
constexpr int kSpades = suit::Spades, kHearts = suit::Hearts;

// The driver's analysis of the suit: LongHand, ShortHand and the top cards
// of hand 1 and hand 2 (TopCards[1][1], TopCards[1][2]).
using Analysed = std::array<int, 4>;

// One plan of spades, from BeginSuitPlan to FinishSuitPlan; the fields left
// out are not checked.
struct Case {
  const char* name;
  const char* south;
  const char* north;
  int trump;
  // Before the plan: the seat to act, and anything else the case sets.
  int toAct = S;
  void (*setUp)(Game&) = nullptr;
  SuitPlanStart start = SuitPlanStart::Planned;
  const char* reason = nullptr;  // SuitReasons[spades]
  std::optional<Cells> committed;
  std::optional<bool> drawTrumps;
  std::optional<bool> createVoid;  // CreateVoidIn[spades]
  std::optional<Analysed> analysed;
  // Further checks of the case's own.
  void (*alsoCheck)(const Game&) = nullptr;
};

// The trump plan's sentences when our long hand holds more trumps than the
// defenders together.
constexpr const char* kMoreTrumps = "\r\nWe have more trump in our long side then they do total. ";
const std::string kMustLose =
    std::string(kMoreTrumps) + "We should be able to exhaust their trump, but we are going to lose ";
const std::string kLoseTwo = kMustLose + " 2 for sure, lets let them lead. ";
const std::string kLoseNone = kMustLose + " 0 for sure, lets let them lead. ";
const std::string kExhaust = std::string(kMoreTrumps) + "We should be able to exhaust their trump. ";
const std::string kJustDoIt = kExhaust + "We do not care who leads, just do it. ";
// The defenders hold A K 5 4 3 over our Q J T 9 8 7 and 6 2.
constexpr const char* kLoseSouth = "S:QJT987 H:AK D:AK2 C:A2";
constexpr const char* kLoseNorth = "S:62 H:QJT D:QJT9 C:QJT9";
// Dummy void in trumps (for the hand without trumps that must not lead them).
constexpr const char* kVoidNorth = "S:- H:QJT9 D:AQJT C:KQJ32";
// A K x x x x opposite a doubleton (six-two, rule 9): the defenders lead.
constexpr const char* kSixTwoSouth = "S:AK5432 H:AKQ D:AK C:32";
constexpr const char* kSixTwoNorth = "S:76 H:JT9 D:JT98 C:JT98";

const Case kCases[] = {
    {.name = "DefendersVoidInTrumpsAndBothHandsHoldingThem",
     .south = "S:AKQJ6 H:AKQ D:AK2 C:32",
     .north = "S:T9875432 H:J2 D:3 C:AK",
     .trump = kSpades,
     .reason = kJustDoIt.c_str(),
     .committed = Cells{6, 0, 0, 0, 0},
     .drawTrumps = true,
     .analysed = Analysed{N, S, 9, 13}},
    {.name = "WithOneHandVoidAndTheDefendersVoidNothingIsPlanned",
     .south = "S:AKQJT98765432",
     .north = "S:- H:AKQJ D:AKQJ C:AKQJT",
     .trump = kSpades,
     .reason = kExhaust.c_str(),
     .committed = Cells{0, 0, 0, 0, 0},
     .drawTrumps = false},
    // A hand without trumps is never the one to lead them: the other hand
    // leads and is no longer the one not to lead; the rest of the plan is its
    // case's own, DrawTrumps and the taker included.
    // Four of our trumps above their ten: the void hand would lead toward the
    // long one, and this case does not draw trumps.
    {.name = "TheHandWithTheTrumpsLeadsThemAboveTheirTop",
     .south = "S:AKQJ654 H:AK2 D:K2 C:A",
     .north = kVoidNorth,
     .trump = kSpades,
     .committed = Cells{S, 0, 1, S, 0},
     .drawTrumps = false},
    // Only the ace above their king: lead high at the ace, toward the long
    // hand, which is then not the one not to lead; DrawTrumps stays.
    {.name = "TheHandWithTheTrumpsLeadsThemHighAtTheAce",
     .south = "S:AJ98765 H:AK2 D:K2 C:A",
     .north = kVoidNorth,
     .trump = kSpades,
     .committed = Cells{S, 0, 1, S, 0},
     .drawTrumps = false},
    {.name = "TheHandWithTheTrumpsLeadsThemHighAtTheAceDrawingAlready",
     .south = "S:AJ98765 H:AK2 D:K2 C:A",
     .north = kVoidNorth,
     .trump = kSpades,
     .setUp = [](Game& g) { g.DrawTrumps = true; },
     .committed = Cells{S, 0, 1, S, 0},
     .drawTrumps = true},
    // Five against eight, nothing to spare: toward the hand with the ace,
    // which leads itself; no taker is named.
    {.name = "TheHandWithTheTrumpsLeadsThemOurLongSideLongerThanTheirs",
     .south = "S:A5432 H:AK2 D:K32 C:A4",
     .north = kVoidNorth,
     .trump = kSpades,
     .committed = Cells{S, 0, 0, 0, 0},
     .drawTrumps = true},
    // The tricks we must lose are counted for the declaring side and are none
    // for a defender.
    {.name = "TheTricksWeMustLoseSouthToAct",
     .south = kLoseSouth,
     .north = kLoseNorth,
     .trump = kSpades,
     .toAct = S,
     .reason = kLoseTwo.c_str(),
     .committed = Cells{5, 0, 0, 0, 0},
     .drawTrumps = true},
    {.name = "TheTricksWeMustLoseNorthToAct",
     .south = kLoseSouth,
     .north = kLoseNorth,
     .trump = kSpades,
     .toAct = N,
     .reason = kLoseTwo.c_str(),
     .committed = Cells{5, 0, 0, 0, 0},
     .drawTrumps = true},
    {.name = "TheTricksWeMustLoseWestToAct",
     .south = kLoseSouth,
     .north = kLoseNorth,
     .trump = kSpades,
     .toAct = W,
     .reason = kLoseNone.c_str(),
     .committed = Cells{5, 0, 0, 0, 0},
     .drawTrumps = true},
    {.name = "TheTricksWeMustLoseEastToAct",
     .south = kLoseSouth,
     .north = kLoseNorth,
     .trump = kSpades,
     .toAct = E,
     .reason = kLoseNone.c_str(),
     .committed = Cells{5, 0, 0, 0, 0},
     .drawTrumps = true},
    // Equal lengths name no seat but still lead high; declarer's hand is hand 1.
    {.name = "EqualLengthsNameNoSeatButStillLeadHigh",
     .south = "S:AKJ98 H:AKQ D:AKQ C:AK",
     .north = "S:T7654 H:J32 D:J32 C:QJ",
     .trump = kSpades,
     .reason = kExhaust.c_str(),
     .committed = Cells{0, 0, 1, 0, 0},
     .analysed = Analysed{0, 0, 13, 9}},
    // Three trumps opposite two against eight.
    {.name = "CaseBLetsThemLead",
     .south = "S:A32 H:AKQJ D:AKQ C:AKQ",
     .north = "S:54 H:T98 D:JT98 C:JT98",
     .trump = kSpades,
     .reason = "\r\nWe may have some problems exhausting their trump, Lets let them lead them. ",
     .committed = Cells{5, 0, 0, 0, 0},
     .drawTrumps = false},
    // Five opposite three against five, the ace alone above theirs and
    // nothing to spare: lead toward the ace.
    {.name = "CaseCDrawsTrumps",
     .south = "S:A8765 H:AKQ D:AKQ C:AK",
     .north = "S:432 H:JT9 D:JT9 C:QJT9",
     .trump = kSpades,
     .reason = "\r\nOur long side should be longer than their longest hand. ",
     .committed = Cells{N, S, 0, 0, 0},
     .drawTrumps = true},
    {.name = "NoTrumpsLeftAnywhereAsksTheDefendersToLead",
     .south = "S:A32 H:AKQJ D:AKQ C:AKQ",
     .north = "S:54 H:T98 D:JT98 C:JT98",
     .trump = kSpades,
     .setUp =
         [](Game& g) {
           for (int rank = 1; rank <= 13; ++rank) g.CardPlayed[CardOf(kSpades, rank)] = true;
           BuildModel(g);
         },
     .committed = Cells{5, 0, 0, 0, 0}},
    // Side suits.
    {.name = "CreatesAVoidWithTheTopCardsOppositeAVoid",
     .south = "S:AKQ H:AKQJ D:AKQ C:432",
     .north = "S:- H:T987 D:JT98 C:JT987",
     .trump = kHearts,
     .reason = "\r\nWe want to create a void in another suit if we can by leading Spades. ",
     .committed = Cells{S, 0, 1, S, 0},
     .createVoid = true},
    // Creating a void needs more defenders' cards than three times the short
    // hand. Eight opposite a singleton against four: half of three is not
    // above one.
    {.name = "NoVoidWithEightOppositeASingletonAgainstFour",
     .south = "S:AKQJ5432 H:AK D:A C:32",
     .north = "S:6 H:QJT D:KQJT C:AKQJ5",
     .trump = kHearts,
     .createVoid = false},
    // A K and five small opposite a singleton against five.
    {.name = "AVoidWithSevenOppositeASingletonAgainstFive",
     .south = "S:AK65432 H:AK D:AK C:32",
     .north = "S:7 H:QJT D:QJT9 C:AKQJ5",
     .trump = kHearts,
     .committed = Cells{6, 0, 0, 0, 0},
     .createVoid = true},
    // A queen-high doubleton against the ace and king: dummy's lowest card is
    // above declarer's highest.
    {.name = "NoChanceDummyTakes",
     .south = "S:32 H:AKQJT D:AKQ C:AKQ",
     .north = "S:Q4 H:987 D:JT98 C:JT98",
     .trump = kHearts,
     .reason = "\r\nWe do not stand a chance of making any Spades. ",
     .committed = Cells{0, 0, 0, N, 0}},
    // Neither hand holds the suit: the sentence alone; the take cell keeps
    // what the previous planning left, and is committed again.
    {.name = "NoChanceNeitherHandHoldsTheSuit",
     .south = "S:- H:AKQJT D:AKQJ C:AKQJ",
     .north = "S:- H:98765 D:T987 C:T987",
     .trump = kHearts,
     .setUp =
         [](Game& g) {
           g.WhoShouldTake[1][kSpades] = N;
           g.WhoShouldLead[1][kSpades] = S;
         },
     .reason = "\r\nWe do not stand a chance of making any Spades. ",
     .committed = Cells{0, 0, 0, N, 0}},
    // The member plans the rest and the driver commits round one; the cells
    // the rule does not write are committed as they were, and rounds 1 to 5
    // of the lead and the card are cleared.
    {.name = "TheMemberPlansTheRestAndTheDriverCommitsRoundOne",
     .south = kSixTwoSouth,
     .north = kSixTwoNorth,
     .trump = kHearts,
     .setUp =
         [](Game& g) {
           g.WhoShouldNotLead[1][kSpades] = N;
           g.WhoLetsItRide[1][kSpades] = S;
           g.CardToLead[2][kSpades] = 1;
         },
     .reason = "\r\nOur best bet in Spades is to let them lead. It really does not matter who "
               "leads, we can not help but win the first 2 rounds, and probably lose the third. ",
     .committed = Cells{5, N, 0, 0, S},
     .alsoCheck = [](const Game& g) { EXPECT_EQ(g.CardToLead[2][kSpades], 0); }},
    // K Q doubleton opposite six without the ace (six-two, rule 23): later
    // rounds are written, but only round one is committed.
    {.name = "LaterRoundsAreWrittenButOnlyRoundOneIsCommitted",
     .south = "S:J98765 H:AKQ D:AK C:32",
     .north = "S:KQ H:JT9 D:JT98 C:JT98",
     .trump = kHearts,
     .alsoCheck =
         [](const Game& g) {
           EXPECT_EQ(g.WhoShouldTake[2][kSpades], N);
           EXPECT_EQ(g.CommittedWhoShouldTake[1][kSpades], N);
           EXPECT_EQ(g.CommittedWhoShouldTake[2][kSpades], 0);
         }},
    // One-one and two-two read declarer as the first hand.
    {.name = "OneOneAndTwoTwoReadDeclarerAsTheFirstHand",
     .south = "S:A H:AKQJ D:AKQJ C:5432",
     .north = "S:4 H:T987 D:T987 C:JT98",
     .trump = kHearts,
     .reason = "\r\nWe want to lead toward our face card in Spades. ",
     .analysed = Analysed{0, 0, 13, 3},
     .alsoCheck = [](const Game& g) { EXPECT_EQ(Committed(g, kSpades)[0], N); }},
    // Handed over, or without a member, the driver's reason is the line
    // break alone. The game plan hands a side suit it ruffs (cross-ruff) or
    // sets up (long-suit establishment) to the planner's own plans: the
    // driver writes no cell but the lead and card it clears.
    {.name = "HandedOverToTheRuffPlan",
     .south = kSixTwoSouth,
     .north = kSixTwoNorth,
     .trump = kHearts,
     .setUp =
         [](Game& g) {
           g.PlayPlan.Plan = 2;
           g.RuffTricks[kSpades] = 1;
           g.WhoShouldLead[1][kSpades] = N;
           g.WhoShouldTake[1][kSpades] = S;
         },
     .start = SuitPlanStart::ToRuffPlan,
     .reason = "\r\n",
     .committed = Cells{0, 0, 0, S, 0}},
    {.name = "HandedOverToTheLongSuitPlan",
     .south = kSixTwoSouth,
     .north = kSixTwoNorth,
     .trump = kHearts,
     .setUp =
         [](Game& g) {
           g.PlayPlan.Plan = 1;
           g.LongSuitWinners[kSpades] = 2;
         },
     .start = SuitPlanStart::ToLongSuitPlan,
     .reason = "\r\n",
     .committed = Cells{0, 0, 0, 0, 0}},
    // Each plan hands over only the suits of its own kind.
    {.name = "TheCrossRuffPlanKeepsASuitWithoutRuffs",
     .south = kSixTwoSouth,
     .north = kSixTwoNorth,
     .trump = kHearts,
     .setUp =
         [](Game& g) {
           g.PlayPlan.Plan = 2;
           g.LongSuitWinners[kSpades] = 2;
         },
     .committed = Cells{5, 0, 0, 0, 0}},
    {.name = "TheLongSuitPlanKeepsASuitWithoutLongSuitWinners",
     .south = kSixTwoSouth,
     .north = kSixTwoNorth,
     .trump = kHearts,
     .setUp =
         [](Game& g) {
           g.PlayPlan.Plan = 1;
           g.RuffTricks[kSpades] = 1;
         },
     .committed = Cells{5, 0, 0, 0, 0}},
    // Seven opposite five: twelve cards, no member.
    {.name = "TwelveCardsHaveNoMember",
     .south = "S:AK65432 H:AK D:AK C:32",
     .north = "S:QJT98 H:JT D:JT9 C:JT9",
     .trump = kHearts,
     .reason = "\r\n",
     .committed = Cells{0, 0, 0, 0, 0}},
};

class DriverPlan : public ::testing::TestWithParam<Case> {};

TEST_P(DriverPlan, WritesAndCommitsRoundOneOfSpades) {
  const Case& c = GetParam();
  TestGame t;
  Game& g = t.g;
  SetPosition(g, c.south, c.north, c.trump);
  g.Table.SeatToAct = c.toAct;
  if (c.setUp) c.setUp(g);
  EXPECT_EQ(BeginSuitPlan(g, kSpades), c.start);
  FinishSuitPlan(g, kSpades);
  if (c.reason) {
    EXPECT_EQ(g.SuitReasons[kSpades], c.reason);
  }
  EXPECT_EQ(g.SuitReason, "");
  if (c.committed) {
    EXPECT_EQ(Committed(g, kSpades), *c.committed);
    EXPECT_EQ(Working(g, kSpades), *c.committed);
  }
  if (c.drawTrumps) {
    EXPECT_EQ(g.DrawTrumps, *c.drawTrumps);
  }
  if (c.createVoid) {
    EXPECT_EQ(g.CreateVoidIn[kSpades] != 0, *c.createVoid) << g.SuitReasons[kSpades];
  }
  for (int other = 1; other <= 3; ++other) EXPECT_EQ(g.CreateVoidIn[other], 0);
  if (c.analysed) {
    EXPECT_EQ((Analysed{g.LongHand, g.ShortHand, g.TopCards[1][1], g.TopCards[1][2]}), *c.analysed);
  }
  if (c.alsoCheck) c.alsoCheck(g);
}

INSTANTIATE_TEST_SUITE_P(Positions, DriverPlan, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SuitReasons, AreClearedForEveryNewHand) {
  TestGame t;
  SetPosition(t.g, kSixTwoSouth, kSixTwoNorth, kHearts);
  BeginSuitPlan(t.g, kSpades);
  FinishSuitPlan(t.g, kSpades);
  ASSERT_NE(t.g.SuitReasons[kSpades], "");
  ResetForNewHand(t.g);
  for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(t.g.SuitReasons[suit], "");
}

}  // namespace
