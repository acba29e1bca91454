// What the card play keeps for a hand starts afresh at every new hand.
#include <gtest/gtest.h>

#include "core/game.h"
#include "hand/hand_resets.h"
#include "support/support.h"

namespace {
// Every field of the card play's own record and of the plan is filled with
// junk and must come back as a fresh record, so a field added later is
// checked too; so must the card play's fields in the table's records.
TEST(CardPlayState, EveryFieldIsResetForANewHand) {
  TestGame t;
  Program& g = t.g;
  Dirty(static_cast<CardPlayState&>(g));
  Dirty(g.PlayPlan);
  Dirty(g.LongSuit);
  Dirty(g.Play);
  for (SeatProfileRecord& profile : g.SeatProfiles) Dirty(profile);
  ResetForNewHand(g);
  EXPECT_TRUE(static_cast<const CardPlayState&>(g) == CardPlayState{});
  EXPECT_TRUE(g.PlayPlan == PlayPlanRecord{});
  EXPECT_EQ(g.LongSuit, 0);
  EXPECT_EQ(g.Play.LowLeadSuit, 0);
  EXPECT_EQ(g.Play.LowLeadSuitRepeats, 0);
  EXPECT_EQ(g.Play.LastDefenceLeadSuit, 0);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(g.SeatProfiles[seat].FirstDiscardSuit, 0) << seat;
    EXPECT_EQ(g.SeatProfiles[seat].FirstDiscardTrick, 0) << seat;
  }
}
}  // namespace
