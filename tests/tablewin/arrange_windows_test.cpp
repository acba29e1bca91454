/*
 * Tests of how ArrangeWindows places the windows around the table and hands back lost focus. Each
 * test builds an Arranged fixture, changes the few fields its case needs, calls ArrangeWindows
 * once and reads the form models. Positions are worked out from the fixture's sizes, so a change
 * to those numbers must be carried into the expectations.
 */
#include "tablewin/table_windows.h"

#include <gtest/gtest.h>

#include "support/support.h"

namespace {

// A table window 9000 x 6000 twips at (300, 0) and the reasons window and
// bidding box loaded somewhere else.
struct Arranged : TestGame {
  // The reasons window starts at Top 400, so a test can tell a move to 0 from no move. The odd box
  // sizes, 3001 and 2001, make the rounding of halves visible.
  Arranged() {
    g.MDIDRAQ.WindowState = 2;
    g.MDIDRAQ.Height = 9000;
    FormTheHandsModel& table = g.FormTheHands;
    table.Left = 300;
    table.Width = 9000;
    table.Height = 6000;
    g.WhyWindowLoaded = true;
    g.FormWhy.Visible = true;
    g.FormWhy.Top = 400;
    g.BidTableLoaded = true;
    g.FormBidTable.Width = 3001;
    g.FormBidTable.Height = 2001;
  }
};

}  // namespace

TEST(ArrangeWindows, PutsTheReasonsWindowAndTheBiddingBoxBackInPlace) {
  Arranged t;
  ArrangeWindows(t.g);
  EXPECT_EQ(t.g.FormWhy.Top, 0);
  EXPECT_EQ(t.g.FormWhy.Height, 9000 - 50 * 15);
  EXPECT_EQ(t.g.FormWhy.Left, 300 + 9000 + 2 * 15);
  // Centred on the table with halves rounded down: 3999 / 2 gives 1999 for the top, and 300 + 4500
  // - 1500 gives 3300 for the left.
  EXPECT_EQ(t.g.FormBidTable.Top, (6000 - 2001) / 2);
  EXPECT_EQ(t.g.FormBidTable.Left, 300 + 4500 - 1500);
  EXPECT_EQ(t.platform.dispatches(), 1);
}

TEST(ArrangeWindows, MovesNothingWhenMinimisedOrWithoutAHumanSeat) {
  for (int which : {0, 1}) {
    Arranged t;
    if (which == 0) t.g.MDIDRAQ.WindowState = 1;
    else t.g.Table.HumanSeat = 0;
    // Lost focus is pending here, so the check below shows that the early way out skips the focus
    // step as well as the moves.
    t.g.BidBoxLostFocus = true;
    ArrangeWindows(t.g);
    EXPECT_EQ(t.g.FormWhy.Top, 400);
    EXPECT_EQ(t.g.FormBidTable.Top, 0);
    EXPECT_FALSE(t.g.FormBidTable.HasFocus);
    EXPECT_EQ(t.platform.dispatches(), 1);  // the events are dispatched all the same
  }
}

TEST(ArrangeWindows, PullsTheSideRecordsToTheLeftEdgeOnlyWhenTheTableHasLeftIt) {
  for (int tableLeft : {0, 300}) {
    Arranged t;
    t.g.FormTheHands.Left = tableLeft;
    t.g.ScorePadLoaded = t.g.AllBidsWindowLoaded = t.g.CardsPlayedWindowLoaded = true;
    t.g.FormScore.Left = t.g.FormAllBidsTable.Left = t.g.FormCardsPlayed.Left = 700;
    ArrangeWindows(t.g);
    // With the table at 0 the records keep their 700; with it at 300 they go to 0.
    const int expected = tableLeft == 0 ? 700 : 0;
    EXPECT_EQ(t.g.FormScore.Left, expected);
    EXPECT_EQ(t.g.FormAllBidsTable.Left, expected);
    EXPECT_EQ(t.g.FormCardsPlayed.Left, expected);
  }
}

TEST(ArrangeWindows, GivesTheFocusBackToTheBiddingBoxExceptInAReplayOrTheWalkThrough) {
  struct Case {
    bool replay, walkThrough, continueShown, focus;
  } cases[] = {
      {false, false, false, true},
      {true, false, false, false},
      {false, true, false, false},
      {false, false, true, false},
  };
  for (const Case& c : cases) {
    Arranged t;
    t.g.BidBoxLostFocus = true;
    t.g.Replay.Running = c.replay;
    t.g.WalkThroughRunning = c.walkThrough;
    t.g.ContinueWindowLoaded = c.continueShown;
    t.g.FormContinue.Visible = c.continueShown;
    ArrangeWindows(t.g);
    EXPECT_EQ(t.g.FormBidTable.HasFocus, c.focus);
    // The flag is cleared only when the focus is really given back; in the other three cases it
    // stays set.
    EXPECT_EQ(t.g.BidBoxLostFocus, !c.focus);
  }
}

TEST(ArrangeWindows, GivesTheFocusBackToTheContinueWindow) {
  Arranged t;
  t.g.ContinueWindowLoaded = true;
  t.g.FormContinue.Visible = true;
  // The continue window has its own lost-focus flag. The last case of the test above shows the
  // window without setting it, and there only the bidding box is checked.
  t.g.ContinueLostFocus = true;
  ArrangeWindows(t.g);
  EXPECT_TRUE(t.g.FormContinue.HasFocus);
}
