// The reasons window: which text each pane shows by its kinds, the layout of
// the panes in the window's height, the drags of borders and texts, and the
// window's fit beside the table.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/hand_fixture.h"
#include "rules/types.h"
#include "support/auction_fixture.h"
#include "support/bridge_text.h"
#include "tablewin/location_reasons.h"
#include "tablewin/play_reasons.h"

namespace {
constexpr int S = seat::South, W = seat::West, N = seat::North, E = seat::East;

std::string PaneText(const Program& g, int pane) { return g.FormWhy.TextWhyWouldIDoThat[pane].Caption; }

// Panes 1..5 laid out for a window of the height (15 twips a pixel).
void LayOut(Program& g, int height) {
  g.FormWhy.Width = 3000;
  g.FormWhy.Height = height;
  g.FormWhy.WhatWhyPercent(g);
}

// The play under way, South declaring in spades, the user at `human`.
void PlayRunning(Program& g, int human) {
  g.Table.HumanSeat = human;
  g.Play.PlayRunning = true;
  g.Play.Declarer = S;
  g.Play.Dummy = N;
  g.Play.Trump = 4;
  g.SeatProfiles[S].DeclaringSide = g.SeatProfiles[N].DeclaringSide = true;
  g.MDIDRAQ.MenuNewOffense.Checked = true;
  g.PlayReasonsText = "PLAY";
  g.PlanReasonsText = "PLAN";
  g.PlacementText = "PLACED";
  g.ReasonsText = "DEFENCE";
}
}  // namespace

TEST(ReasonsWindow, EachKindOfTextGoesToTheFirstPaneGivenIt) {
  TestGame t;
  Program& g = t.g;
  auto& layout = g.Options.WhyPanes;
  // The auction: the meanings, the reasons of the call, the hand's points.
  g.Table.SeatToAct = S;
  g.Auction.AuctionRunning = true;
  g.BidMeanings = "1H: five hearts.\r\n";
  g.ReasonsText = "Open 1S.";
  g.HandValueTexts[S].Suits[4].HonourLines = " 4 for the Ace\r\n";
  layout[2].AuctionContent = 3;
  layout[3].AuctionContent = 2;
  layout[5].AuctionContent = 2;  // a later pane of the same kind stays as it is
  g.FormWhy.TextWhyWouldIDoThat[5].Caption = "untouched";
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(PaneText(g, 1), "1H: five hearts.\r\n");
  EXPECT_EQ(PaneText(g, 2), HandValueReasons(g, S));
  EXPECT_EQ(PaneText(g, 3), "Open 1S.");
  EXPECT_EQ(PaneText(g, 5), "untouched");
  g.Auction.AuctionRunning = false;

  // The play, the user's side declaring: the card's and the plan's texts
  // and the locations; kind 4 leaves its pane, kind 5 empties it.
  PlayRunning(g, S);
  g.Table.SeatToAct = N;
  layout[4].PlayContent = 4;
  layout[5].PlayContent = 5;
  g.FormWhy.TextWhyWouldIDoThat[4].Caption = "kept";
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(PaneText(g, 1), "PLAY");
  EXPECT_EQ(PaneText(g, 2), CardLocationGrid(g) + "PLACED");
  EXPECT_EQ(PaneText(g, 3), "PLAN");
  EXPECT_EQ(PaneText(g, 4), "kept");
  EXPECT_EQ(PaneText(g, 5), "");

  // Defending, on the user's own turn: the lead situation and the
  // defence's reasons.
  PlayRunning(g, W);
  g.SeatProfiles[W].DeclaringSide = false;
  g.Table.SeatToAct = W;
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(PaneText(g, 1), DefenseReasons(g));
  EXPECT_EQ(PaneText(g, 3), "DEFENCE");
  // An opponent's turn shows nothing new; nor does the play without New
  // Offense.
  g.ReasonsText = "theirs";
  g.Table.SeatToAct = S;
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(PaneText(g, 3), "DEFENCE");
  g.Table.SeatToAct = E;
  g.MDIDRAQ.MenuNewOffense.Checked = false;
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(PaneText(g, 3), "DEFENCE");

  // The hand scored: the scoring explanation alone, also for a defending
  // user when the opponents won the last trick.
  g.Play.PlayRunning = false;
  g.Table.HandBeingScored = true;
  g.ReasonsText = "They made 12 tricks.";
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(PaneText(g, 1), "They made 12 tricks.");
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(PaneText(g, i), "") << i;
}

// At the user's turn to call, every refresh reads what the call in the
// user's cell would mean (the suggestion, or the call a right press shows),
// without waiting for the call to be made.
TEST(ReasonsWindow, EachRefreshInTheAuctionShowsWhatTheUsersCallWouldMean) {
  TestGame t;
  Program& g = t.g;
  DealAndValue(g, {"", "", "", ""});
  StartAuction(g, S, S);
  ConsiderCall(g, ParseCall("1H"));
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(PaneText(g, 1),
            "We are  the opener. \r\nAn opening bid of 1 of any suit means 13 to 24 points. "
            "\r\n 13 Minimum.\r\n 24 Maximum. ");
  ConsiderCall(g, ParseCall("2N"));
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(PaneText(g, 1),
            "We are  the opener. \r\nAn opening bid of 2 No Trump means 22 to 24 points and a "
            "square hand. \r\n 22 Minimum.\r\n 24 Maximum. ");
  EXPECT_EQ(g.Auction.Opener, 0) << "a preview takes no role";
}

TEST(ReasonsWindow, PaneHeightsSplitTheUsableHeight) {
  TestGame t;
  Program& g = t.g;
  const auto& panes = g.FormWhy.TextWhyWouldIDoThat;
  const auto& layout = g.Options.WhyPanes;
  // Three panes of the default layout in 4000 twips: 3565 usable, 20 % each
  // for the first two, the rest for the last.
  LayOut(g, 4000);
  const int tops[] = {30, 743, 1456}, heights[] = {698, 698, 2094}, stored[] = {713, 713, 2094};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(panes[i].Visible);
    EXPECT_EQ(panes[i].Top, tops[i - 1]) << i;
    EXPECT_EQ(panes[i].Height, heights[i - 1]) << i;
    EXPECT_EQ(layout[i].PaneHeight, stored[i - 1]) << i;
    EXPECT_EQ(panes[i].Width, 3000 - 150);
  }
  EXPECT_FALSE(panes[4].Visible || panes[5].Visible);
  EXPECT_EQ(layout[4].PaneHeight, -20) << "a hidden pane keeps its percentage";

  // A stored height below the least is raised to it; a pane that would
  // leave the panes below less than the least is cut.
  g.Options.WhyPanes[1].PaneHeight = 100;
  g.Options.WhyPanes[2].PaneHeight = 3500;
  LayOut(g, 4000);
  EXPECT_EQ(layout[1].PaneHeight, 315);
  EXPECT_EQ(panes[1].Height, 300);
  EXPECT_EQ(panes[2].Top, 345);
  EXPECT_EQ(panes[2].Height, 3565 - 345 - 315);
  EXPECT_EQ(layout[2].PaneHeight, 3500);
  EXPECT_EQ(panes[3].Top, 345 + 2905 + 15);
  EXPECT_EQ(panes[3].Height, 3565 - (3265 + 15));
}

TEST(ReasonsWindow, DraggingABorderMovesHeightFromOnePaneToTheOther) {
  TestGame t;
  Program& g = t.g;
  const auto& panes = g.FormWhy.TextWhyWouldIDoThat;
  FormWhyModel& w = g.FormWhy;
  LayOut(g, 4000);
  w.Form_MouseDown(g, 500);  // inside pane 1: no border
  EXPECT_FALSE(w.PaneDragActive);
  w.Form_MouseDown(g, 735);  // the gap between panes 1 and 2
  ASSERT_TRUE(w.PaneDragActive);
  w.Form_MouseMove(g, 742);  // too small a move
  EXPECT_EQ(g.Options.WhyPanes[1].PaneHeight, 713);
  w.Form_MouseMove(g, 900);
  EXPECT_EQ(g.Options.WhyPanes[1].PaneHeight, 878);
  EXPECT_EQ(g.Options.WhyPanes[2].PaneHeight, 548);
  EXPECT_EQ(panes[2].Top, 30 + 863 + 15);
  w.Form_MouseMove(g, 1400);  // past the lower pane's limit
  EXPECT_EQ(g.Options.WhyPanes[1].PaneHeight, 878);
  w.Form_MouseUp(g);
  EXPECT_FALSE(w.PaneDragActive);
  w.Form_MouseMove(g, 1100);
  EXPECT_EQ(g.Options.WhyPanes[1].PaneHeight, 878);
}

TEST(ReasonsWindow, DroppingAPanesTextOnAnotherPaneSwapsTheirKinds) {
  TestGame t;
  Program& g = t.g;
  FormWhyModel& w = g.FormWhy;
  const auto& panes = w.TextWhyWouldIDoThat;
  auto& layout = g.Options.WhyPanes;
  PlayRunning(g, S);
  g.Table.SeatToAct = S;
  LayOut(g, 4000);
  // Pane 3's text dropped below it, on hidden pane 4.
  w.TextWhyWouldIDoThat[3].Caption = "PLAN";
  w.Pane_MouseUp(g, 3, panes[3].Height + 10);
  EXPECT_EQ(layout[3].PlayContent, 0);
  EXPECT_EQ(layout[4].PlayContent, 3);
  EXPECT_EQ(PaneText(g, 3), "");
  EXPECT_EQ(PaneText(g, 4), "PLAN");
  LayOut(g, 4000);
  EXPECT_FALSE(panes[3].Visible);
  EXPECT_TRUE(panes[4].Visible);
  EXPECT_EQ(panes[4].Top, 743 + 698 + 15) << "pane 4 takes pane 3's place";

  // Pane 1 dropped above onto nothing, pane 5 below onto nothing, a release
  // inside its own pane: nothing moves.
  const auto before = layout;
  w.Pane_MouseUp(g, 1, -10);
  w.Pane_MouseUp(g, 5, 100000);
  w.Pane_MouseUp(g, 2, 100);
  EXPECT_EQ(layout, before);
  // Pane 2 dropped above, on pane 1; during the auction the auction kinds swap.
  w.Pane_MouseUp(g, 2, -20);
  EXPECT_EQ(layout[1].PlayContent, 2);
  EXPECT_EQ(layout[2].PlayContent, 1);
  g.Play.PlayRunning = false;
  g.Auction.AuctionRunning = true;
  w.Pane_MouseUp(g, 2, -20);
  EXPECT_EQ(layout[1].AuctionContent, 2);
  EXPECT_EQ(layout[2].AuctionContent, 1);
  // Not once the problem report has started.
  g.ProblemReportMode = true;
  w.Pane_MouseUp(g, 2, -20);
  EXPECT_EQ(layout[1].AuctionContent, 2);
}

TEST(ReasonsWindow, ClosingIsRefusedWhileShowReasonsIsChecked) {
  TestGame t;
  Program& g = t.g;
  bool cancel = false;
  g.MDIDRAQ.MenuWhy.Checked = true;
  g.FormWhy.QueryUnload(g, cancel);
  EXPECT_TRUE(cancel);
  cancel = false;
  g.ExitingProgram = true;
  g.FormWhy.QueryUnload(g, cancel);
  EXPECT_FALSE(cancel);
}

TEST(ReasonsWindow, FitsBesideTheTableAndLeavesAloneAWindowTheTableUnloaded) {
  TestGame t;
  Program& g = t.g;
  MDIDRAQModel& m = g.MDIDRAQ;
  g.MainWindowLoaded = true;
  m.MenuWhy.Checked = true;
  g.Options.ShowReasons = true;
  m.WindowState = 0;
  m.Width = 15360;
  m.Height = 11520;
  g.FormWhy.Form_Load(g);
  g.FormWhy.Visible = true;
  g.FormWhy.Width = 1000;  // below the least width
  g.FormWhy.ResizeWhy(g);
  ASSERT_TRUE(g.WhyWindowLoaded);
  EXPECT_EQ(g.FormWhy.Width, 15360 - (g.FormTheHands.Left + g.FormTheHands.Width + 180));
  EXPECT_GE(g.FormWhy.Width, 2475);
  EXPECT_EQ(g.FormWhy.Height, 11520 - 750);
  EXPECT_EQ(g.FormWhy.TextWhyWouldIDoThat[3].Top + g.FormWhy.TextWhyWouldIDoThat[3].Height,
            11520 - 750 - 375 - 60 - 15);

  // So narrow a main window that its layout unloads the reasons window.
  m.Width = 5500;
  g.FormWhy.Width = 1000;
  const int height = g.FormWhy.Height;
  const Control pane = g.FormWhy.TextWhyWouldIDoThat[1];
  g.FormWhy.ResizeWhy(g);
  EXPECT_FALSE(g.WhyWindowLoaded);
  EXPECT_FALSE(m.MenuWhy.Checked);
  EXPECT_EQ(g.FormWhy.Height, height);
  EXPECT_EQ(g.FormWhy.TextWhyWouldIDoThat[1], pane);
  EXPECT_FALSE(g.FormWhy.ResizeBusy);
}
