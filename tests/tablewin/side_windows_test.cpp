// The auction and cards-played records and the continue window: where they
// load, what they write and refuse, and the continue window's Review.
#include <gtest/gtest.h>

#include "hand/hand_cycle.h"
#include "core/hand_fixture.h"
#include "support/support.h"

using fixture::Card;

namespace {
// A main window of 1024 x 768 pixels with the table at its left edge or beside the records.
void MainWindow(Program& g, int tableLeft) {
  // Sizes are in twips, 15 to a pixel: 1024 x 15 = 15360 and 768 x 15 = 11520. The inside height
  // is 300 less, and centring uses that one.
  g.MDIDRAQ.Width = g.MDIDRAQ.ScaleWidth = 15360;
  g.MDIDRAQ.Height = 11520;
  g.MDIDRAQ.ScaleHeight = 11220;
  g.TableWindowLoaded = true;
  g.FormTheHands.Left = tableLeft;
}
}  // namespace

// The table's left edge decides the place: at 1650 there is room for the record at the left, at
// the remembered top, and at 0 the record is centred.
TEST(AuctionRecord, LoadsBesideTheTableOrCentredAndShowsSouthsValues) {
  TestGame t;
  Program& g = t.g;
  FormAllBidsTableModel& w = g.FormAllBidsTable;
  MainWindow(g, 1650);
  g.AllBidsWindowTop = 4000;
  g.SeatProfiles[seat::South].TotalPoints = 13;
  // Quick tricks are stored in halves, so 5 is shown as 2.5.
  g.SeatProfiles[seat::South].QuickTricks = 5;
  g.MDIDRAQ.MenuShowPoints.Checked = g.MDIDRAQ.MenuShowQuickTricks.Checked = true;
  w.Form_Load(g);
  EXPECT_TRUE(g.AllBidsWindowLoaded);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.Left, 0);
  EXPECT_EQ(w.Top, 4000);
  EXPECT_EQ(w.labelTableofBids[29].Caption, " 13");
  EXPECT_EQ(w.labelTableofBids[32].Caption, " 2.5");
  // A remembered top below the main window's lower edge gives way to 0.
  g.AllBidsWindowTop = 10000;
  w.Form_Load(g);
  EXPECT_EQ(w.Top, 0);
  // With the table at the left edge the record is centred.
  MainWindow(g, 0);
  w.Form_Load(g);
  EXPECT_EQ(w.Left, (15360 - 1560) / 2);
  EXPECT_EQ(w.Top, (11220 - 2310) / 2);
}

TEST(AuctionRecord, ActivateWritesTheCompletedRoundsOfTheOtherSeatsAgain) {
  TestGame t;
  Program& g = t.g;
  // No seat is the user's while the calls are made, so all five come from the list. South becomes
  // the user only afterwards.
  g.Table.HumanSeat = 0;
  fixture::SetDeal(g, seat::North, fixture::kSlamDeal);
  g.Auction.AuctionRunning = true;
  fixture::Calls(g, {"1C", "P", "1S", "P", "2C"});  // North deals; his 2C starts round 2
  g.Table.HumanSeat = seat::South;
  FormAllBidsTableModel& w = g.FormAllBidsTable;
  // Empties the table first, so that whatever is found below was written by Form_Activate.
  w.ResetTable(g);
  w.Form_Activate(g);
  // Labels run four to a round from index 3, here North, East, South, West. Index 7 is therefore
  // North's second call, the 2C that is held back until its round is complete.
  EXPECT_EQ(w.labelTableofBids[3].Caption, "  1C") << "North, the dealer, row 0";
  EXPECT_EQ(w.labelTableofBids[4].Caption, "  P");
  EXPECT_EQ(w.labelTableofBids[5].Caption, "") << "the user's own calls are left as they are";
  EXPECT_EQ(w.labelTableofBids[6].Caption, "  P");
  EXPECT_EQ(w.labelTableofBids[7].Caption, "") << "round 2 is not complete";
}

// Either reason alone refuses the close, so the menu item is unchecked before the auction is set
// running.
TEST(AuctionRecord, ACloseIsRefusedWhileItsMenuIsCheckedOrTheAuctionRuns) {
  TestGame t;
  Program& g = t.g;
  g.FormAllBidsTable.Form_Load(g);
  g.MDIDRAQ.MenuBidsUp.Checked = true;
  RequestUnloadAllBidsWindow(g);
  EXPECT_TRUE(g.AllBidsWindowLoaded);
  g.MDIDRAQ.MenuBidsUp.Checked = false;
  g.Auction.AuctionRunning = true;
  RequestUnloadAllBidsWindow(g);
  EXPECT_TRUE(g.AllBidsWindowLoaded);
  // The auction is still running here, so this shows that leaving the program overrides the
  // refusal.
  g.ExitingProgram = true;
  RequestUnloadAllBidsWindow(g);
  EXPECT_FALSE(g.AllBidsWindowLoaded);
  EXPECT_FALSE(g.AllBidsWindowLoaded);
}

TEST(CardsPlayedRecord, FillsOnlyTheThirteenTricksOfTheHand) {
  TestGame t;
  Program& g = t.g;
  FormCardsPlayedModel& w = g.FormCardsPlayed;
  MainWindow(g, 1650);
  for (int trick = 1; trick <= 13; ++trick) {
    // Gives every place its own number from 1 to 52, so a card in the wrong cell cannot pass for
    // the right one.
    for (int s = 1; s <= 4; ++s) g.Play.PlayedCards[trick][s] = 13 * (s - 1) + trick;
    // The winner moves round the table, trick 1 to West and trick 4 to South, so each seat's
    // column has marked and unmarked cells.
    g.Play.TrickWinnerSeat[trick] = 1 + trick % 4;
  }
  w.Form_Load(g);  // the whole hand: rows 0 to 12, nothing read beyond
  EXPECT_FALSE(g.HandAborted);
  for (int trick = 0; trick <= 12; ++trick)
    for (int s = 1; s <= 4; ++s) {
      // Rows count from 0 and tricks from 1, hence trick + 1 on the right-hand side.
      EXPECT_EQ(w.Cells[trick][s].Caption, CardNumberLabel(13 * (s - 1) + trick + 1));
      // Only the winner's cell is grey. Comparing the two conditions also fails a loser's cell
      // that was marked.
      EXPECT_EQ(w.Cells[trick][s].BackColor == 0xC0C0C0, s == 1 + (trick + 1) % 4);
    }
  EXPECT_EQ(w.Left, 0);
  EXPECT_EQ(w.Top, 2340);
  // A card written after the last trick: there is no fourteenth row.
  const FormCardsPlayedModel before = w;
  // Rows 13 and -1 lie just outside 0 to 12. Both calls must return without writing, which the
  // comparison of all cells with the copy proves.
  w.UpdateTable(g, seat::West, 13, Card("AS"));
  w.TrickWinner(g, seat::West, 13);
  w.UpdateTable(g, seat::West, -1, Card("AS"));
  EXPECT_EQ(w.Cells, before.Cells);
  // A close is refused while "&Cards Played" is checked.
  g.MDIDRAQ.MenuCardsPlayedUp.Checked = true;
  RequestUnloadCardsPlayedWindow(g);
  EXPECT_TRUE(g.CardsPlayedWindowLoaded);
  g.MDIDRAQ.MenuCardsPlayedUp.Checked = false;
  RequestUnloadCardsPlayedWindow(g);
  EXPECT_FALSE(g.CardsPlayedWindowLoaded);
}

TEST(ContinueWindow, LoadsOutOfSightAndALostFocusIsGivenBack) {
  TestGame t;
  Program& g = t.g;
  FormContinueModel& w = g.FormContinue;
  w.Form_Load(g);
  EXPECT_TRUE(g.ContinueWindowLoaded);
  EXPECT_FALSE(w.Visible);
  // Placed one full width to the left, the window is loaded but outside the visible area.
  EXPECT_EQ(w.Left, -w.Width);
  g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  w.Visible = true;
  // Losing the focus while visible sets the flag and records the error; getting it back clears
  // both the program's flag and the window's own.
  w.Form_LostFocus(g);
  EXPECT_TRUE(g.ContinueLostFocus);
  EXPECT_EQ(g.LastErrorText, "Formcontinue lost focus");
  w.Form_GotFocus(g);
  EXPECT_FALSE(g.ContinueLostFocus);
  EXPECT_FALSE(w.FocusLost);
}

TEST(ContinueWindow, StopOutsideAReplayGivesTheHandUp) {
  TestGame t;
  Program& g = t.g;
  // Stop has to end this wait as well as abort the hand, or the code waiting for the user would
  // not come back.
  g.Table.WaitingForUser = true;
  g.FormContinue.CommandStop_Click(g);  // the default answer: Yes
  EXPECT_FALSE(g.Table.WaitingForUser);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_FALSE(g.FormContinue.Visible);
}

// The dispatch hook plays the user throughout: it bids, plays, presses Review once at the result
// and steps through the replay. The review runs inside the click, so the hook is entered again
// while its first call is still open.
TEST(ContinueWindow, ReviewPlaysTheFinishedHandAgainWithEveryHandShown) {
  TestGame t;
  Program& g = t.g;
  NoPauses(g);
  g.MDIDRAQ.MenuPlayThem.Checked = true;
  // A fixed hand number makes the test play the same deal each time.
  g.NextHandNumber = [](Game&) { return 7; };
  int reviews = 0, replayStops = 0;
  bool allShown = true;
  Arr2<int, 1, 13, 1, 4> played{};
  t.platform.answers = {MsgAnswer::Yes};  // every hand shown in the review
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    FormContinueModel& w = game.FormContinue;
    // Review is pressed at the first result only. Without the count and the depth check, the
    // result shown after the replay would start another review.
    if (w.Visible && game.ContinueMode == ContinueLayout::HandResult && w.ReviewDepth == 0 && reviews == 0) {
      ++reviews;
      // Copied before the click, because the replay writes PlayedCards again and the copy is what
      // it is compared with.
      played = game.Play.PlayedCards;
      w.CommandReview_Click(game);
    } else if (w.Visible && game.ContinueMode == ContinueLayout::ReplayBar) {
      ++replayStops;
      // One hidden hand at any stop leaves allShown false for good.
      for (int s = 1; s <= 4; ++s) allShown = allShown && game.HandFaceUp[s];
      w.CommandReview_Click(game);  // the replay's "Continue"
    } else if (w.Visible) {
      // Any other stop of the continue window is simply passed.
      w.ComWaitForYou_Click(game);
    } else if (game.Play.WaitingForCard && game.Auction.AuctionRunning && game.BidTableLoaded) {
      // The user passes at every turn in the auction, so the contract is left to the other seats.
      game.FormBidTable.bidtable_Click(game, call::Pass);
    } else if (game.Play.WaitingForCard && game.Play.PlayRunning) {
      fixture::ClickLegalCard(game);
    }
  };
  NewGame(g);
  // A stop here keeps the checks below from reporting on a hand that was never finished.
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  ASSERT_EQ(reviews, 1) << "the hand was played and its result shown";
  // Without this, allShown would pass even if the replay had never stopped.
  EXPECT_GT(replayStops, 0) << "the replay stops at the user's turns";
  EXPECT_TRUE(allShown);
  EXPECT_EQ(g.Play.PlayedCards, played) << "the same cards again";
  EXPECT_TRUE(g.HandFaceUp[seat::South]);
  EXPECT_FALSE(g.HandFaceUp[seat::West]) << "the face-up choice put back";
  EXPECT_FALSE(g.Replay.Running);
  EXPECT_EQ(g.FormContinue.ReviewDepth, 0);
  const std::vector<std::string> asked = t.platform.messages();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "Would you like to view everyones hands?"),
            asked.end());
}
