// The declarer engine's turn, its round-plan tables and the adjustment of
// the plan to the user's own card.
#include <gtest/gtest.h>

#include "declarer_fixture.h"
#include "planner/local_model.h"
#include "planner/planner.h"
#include "planner/round_plans.h"

namespace {
using namespace seat;
constexpr int C = suit::Clubs, H = suit::Hearts;

const std::array<std::string, 4> kHands = {
    "S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2", "S:T964 H:4 D:AQ765 C:A43",
    "S:32 H:8765 D:T32 C:JT98"};

int Card(const char* text) { return DeclarerPosition::Card(text); }

bool Holds(const Game& g, int seat, int card) {
  return g.Table.CardOwner[card] == seat && !g.CardPlayed[card];
}

TEST(DeclarerTurn, DummyLeadsWhileDeclarerStaysTheMasterHand) {
  DeclarerPosition t(kHands, "4S", South);
  Game& g = t.g;
  t.Trick(West, "CK CA CJ C5");  // dummy wins the first trick
  ASSERT_EQ(g.TrickLeader, North);
  PlanThePlay(g);
  const CardDecision d = ComputerOffensePlay(g);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  // The lead, with no reasons of its own: the reasons window composes the
  // turn's texts when it is committed.
  EXPECT_EQ(d.seat, North);
  EXPECT_EQ(d.card, g.Offensivelead);
  EXPECT_EQ(d.reasons, "");
  EXPECT_TRUE(d.declarerTurn);
  EXPECT_EQ(g.OurHand, South);
  EXPECT_EQ(g.LeadHand, North);
  EXPECT_EQ(g.TurnRow, 13);  // 14 - one trick played
  EXPECT_TRUE(Holds(g, North, g.Offensivelead));
  EXPECT_EQ(g.OffensivePlay, 0);
  EXPECT_EQ(g.FollowReasons, "");
  EXPECT_EQ(g.TimesSuitLed[C], 1);
}

TEST(DeclarerTurn, FollowingInTheFirstTrickRebuildsTheModelForTheSeatOnPlay) {
  DeclarerPosition t(kHands, "4S", South);
  Game& g = t.g;
  PlanThePlay(g);  // as when dummy goes down, the lead still in West's hand
  t.Play(West, Card("HK"));
  ASSERT_EQ(g.Table.SeatToAct, North);
  const CardDecision d = ComputerOffensePlay(g);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(d.seat, North);
  EXPECT_EQ(d.card, Card("H4"));
  EXPECT_TRUE(d.declarerTurn);
  EXPECT_EQ(g.OurHand, North);
  EXPECT_EQ(g.OurLeft, East);
  EXPECT_EQ(g.TimesSuitLed[H], 1);  // the trick in progress counts
  EXPECT_EQ(g.OffensivePlay, Card("H4"));
  EXPECT_EQ(g.Offensivelead, 0);
  EXPECT_FALSE(g.FollowReasons.empty());
  EXPECT_EQ(g.SimTrick[13][West], Card("HK"));
  EXPECT_EQ(g.SimTrick[13][North], Card("H4"));
  EXPECT_FALSE(g.CardLive[Card("H4")]);
  EXPECT_EQ(LocalModelFault(g), "");
}

TEST(DeclarerTurn, ATurnWithoutItsPlanningPassEndsTheHandWithAText) {
  {
    DeclarerPosition t(kHands, "4S", South);
    t.Trick(West, "CK CA CJ C5");
    // A lead, but no pass was made for it.
    const CardDecision d = ComputerOffensePlay(t.g);
    EXPECT_TRUE(t.g.HandAborted);
    EXPECT_FALSE(d.declarerTurn);
    EXPECT_EQ(d.card, 0);
    EXPECT_EQ(t.g.LastErrorText, "ComputerOffensePlay lead without a plan");
    EXPECT_EQ(t.g.Offensivelead, 0);
  }
  {
    DeclarerPosition t(kHands, "4S", South);
    t.Play(West, Card("HK"));
    // A follow before any build: no row 0 is read.
    const CardDecision d = ComputerOffensePlay(t.g);
    EXPECT_TRUE(t.g.HandAborted);
    EXPECT_FALSE(d.declarerTurn);
    EXPECT_EQ(t.g.LastErrorText, "ComputerOffensePlay no plan for this trick");
    EXPECT_EQ(t.g.OffensivePlay, 0);
  }
}

TEST(DeclarerTurn, AFollowOnAModelOfTheWrongSizeEndsTheHandBeforeAnyReasonIsBuilt) {
  DeclarerPosition t(kHands, "4S", South);
  Game& g = t.g;
  t.Trick(West, "HK H4 H5 HA");
  t.Trick(South, "SA S4 S2 S7");
  PlanThePlay(g);
  t.Play(South, Card("SK"));
  t.Believe("CK", East);
  g.ReasonsText = "before";
  const CardDecision d = ComputerOffensePlay(g);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_FALSE(d.declarerTurn);
  EXPECT_EQ(g.LastErrorText, "createlocalthinks  10 10");
  EXPECT_EQ(g.OffensivePlay, 0);
  EXPECT_EQ(g.ReasonsText, "before");  // no text was built
}

TEST(DeclarerTurn, TheWorkingPlansAreRestoredAtALeadButNotWhoLetsItRide) {
  DeclarerPosition t(kHands, "4S", South);
  Game& g = t.g;
  t.Trick(West, "CK CA CJ C5");
  PlanThePlay(g);
  g.CommittedWhoShouldLead[2][C] = North;
  g.CommittedWhoShouldTake[2][C] = South;
  g.WhoShouldLead[2][C] = 5;
  g.WhoShouldTake[2][C] = 0;
  g.WhoLetsItRide[2][C] = North;
  g.CommittedWhoLetsItRide[2][C] = 0;
  (void)ComputerOffensePlay(g);
  EXPECT_EQ(g.WhoShouldLead[2][C], North);
  EXPECT_EQ(g.WhoShouldTake[2][C], South);
  EXPECT_EQ(g.WhoLetsItRide[2][C], North);
}

TEST(DeclarerTurn, NoLeadAfterThirteenTricks) {
  DeclarerPosition t(kHands, "4S", South);
  t.g.Play.TricksPlayed = 13;
  t.g.TrickLeader = South;
  t.g.Table.SeatToAct = South;
  const CardDecision d = ComputerOffensePlay(t.g);
  EXPECT_TRUE(t.g.HandAborted);
  EXPECT_FALSE(d.declarerTurn);
  EXPECT_EQ(t.g.Offensivelead, 0);
}

// The user, playing South's cards, leads or follows with another card than
// the one suggested: the wish for who wins the round is adjusted.
struct TakeCase {
  int leader;
  const char* card;
  int before;
  int after;
};

TEST(ReviseTakeAfterUserCard, TheRoundWishFollowsTheCardTheUserChose) {
  const TakeCase cases[] = {
      {South, "HA", North, South},  // leads a winner where partner was to win
      {South, "H2", North, 0},      // leads low where partner was to win
      {South, "H2", South, 0},      // leads low where he was to win himself
      {South, "HA", South, South},  // leads the winner he was to win with
      {South, "H2", 5, 5},          // any other wish stays
      {West, "H2", South, 0},       // follows: no wish
  };
  for (const TakeCase& c : cases) {
    DeclarerPosition t(kHands, "4S", South);
    Game& g = t.g;
    g.TrickLeader = c.leader;
    g.Table.SeatToAct = South;
    g.WhoShouldTake[1][H] = c.before;
    g.CommittedWhoShouldTake[1][H] = c.before;
    ReviseTakeAfterUserCard(g, South, Card(c.card));
    EXPECT_EQ(g.WhoShouldTake[1][H], c.after) << c.card << " " << c.before;
    EXPECT_EQ(g.CommittedWhoShouldTake[1][H], c.before);  // the plan stays
  }
}

TEST(RoundPlans, ClearingEmptiesEveryTableAndACommitCopiesOneSuitWhole) {
  TestGame t;
  Game& g = t.g;
  for (int round = 1; round <= 13; ++round)
    for (int suit = 1; suit <= 4; ++suit) {
      g.WhoShouldLead[round][suit] = g.CommittedWhoLetsItRide[round][suit] = 3;
      g.CardToLead[round][suit] = 10;
    }
  ClearRoundPlans(g);
  for (const SuitRoundTable* table :
       {&g.WhoShouldLead, &g.WhoShouldNotLead, &g.CardToLead, &g.WhoShouldTake, &g.WhoLetsItRide,
        &g.CommittedWhoShouldLead, &g.CommittedWhoShouldNotLead, &g.CommittedCardToLead,
        &g.CommittedWhoShouldTake, &g.CommittedWhoLetsItRide})
    for (int round = 1; round <= 13; ++round)
      for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ((*table)[round][suit], 0);
  g.WhoShouldLead[3][H] = 6;
  g.WhoLetsItRide[7][H] = North;
  g.WhoShouldLead[3][C] = 5;
  g.KeepControls[H] = true;
  UpdateWhoShouldLeadFirstForReal(g, H);
  EXPECT_EQ(g.CommittedWhoShouldLead[3][H], 6);
  EXPECT_EQ(g.CommittedWhoLetsItRide[7][H], North);
  EXPECT_TRUE(g.CommittedKeepControls[H]);
  EXPECT_EQ(g.CommittedWhoShouldLead[3][C], 0);  // another suit is not committed
}

TEST(RoundPlans, SuitZeroIsAnInternalError) {
  DeclarerPosition t(kHands, "4S", South);
  UpdateWhoShouldLeadFirstForReal(t.g, 0);
  EXPECT_TRUE(t.g.HandAborted);
  EXPECT_EQ(t.g.LastErrorText, "UpdateWhoShouldLeadFirstForReal suit = 0");
}
}  // namespace
