#include "hand/hand_resets.h"

#include <gtest/gtest.h>

#include <functional>

#include "hand/deal.h"
#include "support/support.h"

namespace {
// What each floor keeps of a hand, as a hand in progress leaves it; none of
// it may carry into the next hand.
void LeaveAHandBehind(Program& g) {
  g.Auction.Round = 4;                       // the table's records
  g.PartnershipPoints = 24;                  // the bidding engine
  g.FollowReasons = "We follow low";         // the declarer engine
  g.SnapshotsTaken = 5;                      // the inference
  g.PlanReasonsText = "The plan";            // the reasons window
  g.PlayCheckpoints[3].Kept = true;          // the take-back
  g.SuitReasons[2] = "Finesse the queen";    // the suit-combination planner
  g.ShortTrumpHand = 3;                      // the card play
}

void ExpectAFreshHand(const Program& g) {
  EXPECT_EQ(g.Auction.Round, 1);
  EXPECT_EQ(g.PartnershipPoints, 0);
  EXPECT_EQ(g.FollowReasons, "");
  EXPECT_EQ(g.SnapshotsTaken, 0);
  EXPECT_EQ(g.PlanReasonsText, "");
  for (int trick = 1; trick <= 13; ++trick) EXPECT_FALSE(g.PlayCheckpoints[trick].Kept) << trick;
  EXPECT_EQ(g.SuitReasons[2], "");
  EXPECT_EQ(static_cast<const CardPlayState&>(g).ShortTrumpHand, CardPlayState{}.ShortTrumpHand);
}
}  // namespace

// Every way into a new hand resets every floor: a floor left out would carry
// the hand before into this one.
TEST(ResetForNewHand, EveryWayIntoANewHandStartsEveryFloorAfresh) {
  const struct {
    const char* way;
    std::function<void(Program&)> start;
  } ways[] = {
      {"the reset itself", [](Program& g) { ResetForNewHand(g); }},
      {"a new deal",
       [](Program& g) {
         g.NextHandNumber = [](Game&) { return 7; };
         NewDeal(g);
       }},
      {"the pick-cards window", [](Program& g) { g.FormPickCards.Form_Load(g); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    TestGame t;
    LeaveAHandBehind(t.g);
    w.start(t.g);
    ExpectAFreshHand(t.g);
  }
}
