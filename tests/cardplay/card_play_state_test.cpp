// What the card play keeps for a hand starts afresh at every new hand.
#include <gtest/gtest.h>

#include "core/game.h"
#include "hand/hand_resets.h"
#include "support/support.h"

namespace {
TEST(CardPlayState, EveryFieldIsResetForANewHand) {
  TestGame t;
  Game& g = t.g;
  g.ShortTrumpHand = 3;
  g.PlayPlan.Plan = 2;
  g.PlayPlan.ShortHand[4] = 1;
  g.PlayPlan.FearedSuits[2] = true;
  g.PlayPlan.TrumpFinesseHand = -3;
  g.LongSuit = 4;
  g.SeatProfiles[2].FirstDiscardSuit = 3;
  g.SeatProfiles[2].FirstDiscardTrick = 5;
  g.Play.LowLeadSuit = 2;
  g.Play.LowLeadSuitRepeats = 3;
  g.Play.LastDefenceLeadSuit = 1;
  ResetForNewHand(g);
  EXPECT_EQ(static_cast<const CardPlayState&>(g).ShortTrumpHand, CardPlayState{}.ShortTrumpHand);
  EXPECT_EQ(g.PlayPlan.Plan, 0);
  EXPECT_EQ(g.PlayPlan.ShortHand[4], 0);
  EXPECT_FALSE(g.PlayPlan.FearedSuits[2]);
  EXPECT_EQ(g.PlayPlan.TrumpFinesseHand, 0);
  EXPECT_EQ(g.LongSuit, 0);
  EXPECT_EQ(g.SeatProfiles[2].FirstDiscardSuit, 0);
  EXPECT_EQ(g.SeatProfiles[2].FirstDiscardTrick, 0);
  EXPECT_EQ(g.Play.LowLeadSuit, 0);
  EXPECT_EQ(g.Play.LowLeadSuitRepeats, 0);
  EXPECT_EQ(g.Play.LastDefenceLeadSuit, 0);
}
}  // namespace
