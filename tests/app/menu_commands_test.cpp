// The menu items' effects, each through the menu model: a click on the
// item's model runs its handler as a click on the Qt item does.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "core/hand_fixture.h"
#include "dialog_fixture.h"

using fixture::Code;

namespace {

void Click(Program& g, MenuItem& item) { g.MDIDRAQ.ClickMenu(item); }

// The user at the table: goes on whenever the continue window asks, calls
// pass, and plays the first card that may be played. `before` runs first at
// every dispatch and may end the script's part by returning true.
struct User {
  std::function<bool(Program&)> before;
  void Act(Program& g) {
    // An empty `before` is skipped, since calling an empty std::function throws. When it returns
    // true, the usual play below is left out for this dispatch, so a test that restarts or quits a
    // hand does not also make a call or play a card.
    if (before && before(g)) return;
    // The continue window is dealt with first. WaitingForCard is on while a call is awaited as
    // well as a card, so the running flag tells the two apart. If no branch fits, nothing is done
    // and the wait goes on to its next dispatch.
    if (g.FormContinue.Visible) {
      fixture::PressContinue(g);
    } else if (g.Play.WaitingForCard && g.Auction.AuctionRunning && g.BidTableLoaded) {
      g.FormBidTable.bidtable_Click(g, call::Pass);
    } else if (g.Play.WaitingForCard && g.Play.PlayRunning) {
      fixture::ClickLegalCard(g);
    }
  }
};

// The members depend on their order: g is bound to t's program and m to g's menu model, so t has
// to be declared first and m after g.
struct Menus : ::testing::Test {
  TestGame t;
  Program& g = t.g;
  MDIDRAQModel& m = g.MDIDRAQ;
  User user;
  void SetUp() override {
    NoPauses(g);
    g.Table.HumanSeat = seat::South;
    g.OurSide = 1;
    g.TheirSide = 2;
    g.FormTheHands.Form_Load(g);
    // Captures the fixture and looks up `user` at each dispatch, so a test may set user.before
    // after SetUp and still have it called.
    t.platform.onDispatch = [this](Game&) { user.Act(t.g); };
  }
};

}  // namespace

// A mark shows its option from the moment the settings are read: until then
// only "Decide at Time" is checked, whatever the fields hold; from then on
// the mark and the field are one, whichever of them is set.
TEST(OptionMarks, ShowTheFieldsOnceTheSettingsAreReadAndNeverDisagree) {
  TempFolder folder;
  ScriptedPlatform platform{folder.str()};
  Program g{platform};
  MDIDRAQModel& m = g.MDIDRAQ;
  // Makes sure both fields are on before the marks are read. Otherwise the unchecked marks below
  // would prove nothing about the time before the settings are read.
  ASSERT_TRUE(g.Options.NewOffense && g.Options.PlayLastCards);
  EXPECT_FALSE(m.MenuNewOffense.Checked || m.MenuAutoplayLastCards.Checked);
  EXPECT_TRUE(m.MenuDecideatTime.Checked);

  m.ShowOptions(g.Options, g.Replay);
  EXPECT_TRUE(m.MenuNewOffense.Checked && m.MenuAutoplayLastCards.Checked);
  // No call follows the assignment: the mark is expected to follow the field by itself. The next
  // lines set a mark and expect the field to follow.
  g.Options.NewOffense = false;
  EXPECT_FALSE(m.MenuNewOffense.Checked);
  m.MenuShowComputerPlay.Checked = true;
  EXPECT_TRUE(g.Options.ShowComputerPlay);
  // The window items show the window up now, not the choice kept for the
  // next start.
  g.Options.ShowReasons = true;
  // Two fields are at work here: ShowReasons keeps the choice for the next start, ReasonsShown is
  // what the mark follows. Setting the first leaves the mark off; setting the mark turns on the
  // second.
  EXPECT_FALSE(m.MenuWhy.Checked);
  m.MenuWhy.Checked = true;
  EXPECT_TRUE(g.Options.ReasonsShown);
  // Both pick-up fields on in the file: only Before shows, and both stay.
  g.Options.PickUpBeforeFirstPlay = g.Options.PickUpAfterFirstPlay = true;
  EXPECT_FALSE(m.MenuAfterFirstPlay.Checked);
  EXPECT_TRUE(g.Options.PickUpAfterFirstPlay);
  // A number of the file outside the four choices counts as Decide at Time.
  g.Options.OneLevelBids = 7;
  EXPECT_TRUE(m.MenuDecideatTime.Checked);
  EXPECT_FALSE(m.MenuPlayThem.Checked || m.MenuScoreThem.Checked || m.MenuThrowThem.Checked);
  // Checking one of the four replaces the stray 7 with a real choice and takes the mark off Decide
  // at Time.
  m.MenuScoreThem.Checked = true;
  EXPECT_EQ(g.Options.OneLevel(), OneLevelChoice::ScoreThem);
  EXPECT_FALSE(m.MenuDecideatTime.Checked);
  // "&Load CBF" shows the replay's record: a file's hand at the table.
  g.Replay.Load();
  EXPECT_TRUE(m.MenuLoadCBF.Checked);
  g.Replay.End();
  EXPECT_FALSE(m.MenuLoadCBF.Checked);
}

TEST_F(Menus, PlainTogglesFlipTheMarkAndTheOptionTogether) {
  struct Case {
    // Pointers to members let one row name an item and its option without an object; they are
    // applied with .* to the program made for that row.
    MenuItem MDIDRAQModel::*item;
    bool OptionsRecord::*field;
    // The number of the settings line, counted from 1, that holds the option. `on` and `off` are
    // that whole line after the first and the second click, so a click that also changed a
    // neighbouring option would show.
    int line;
    std::string on, off;
  } cases[] = {
      {&MDIDRAQModel::MenuDontScoreHand, &OptionsRecord::DontScoreHand, 10, "0,#TRUE#,#FALSE#",
       "0,#FALSE#,#FALSE#"},
      {&MDIDRAQModel::MenuChooseDealer, &OptionsRecord::ChooseDealer, 13, "#FALSE#,#TRUE#,6",
       "#FALSE#,#FALSE#,6"},
      {&MDIDRAQModel::MenuShowCompBid, &OptionsRecord::ShowComputerBid, 6, "#TRUE#,#FALSE#",
       "#FALSE#,#FALSE#"},
      {&MDIDRAQModel::MenuShowComputerPlay, &OptionsRecord::ShowComputerPlay, 6,
       "#FALSE#,#TRUE#", "#FALSE#,#FALSE#"},
      {&MDIDRAQModel::MenuReviewButton, &OptionsRecord::ReviewUntilPlayed, 19,
       "#FALSE#,#TRUE#,#TRUE#,#TRUE#,#FALSE#", "#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#"},
      {&MDIDRAQModel::MenuShowPoints, &OptionsRecord::ShowPoints, 11,
       "#FALSE#,#FALSE#,#TRUE#,#FALSE#", "#FALSE#,#FALSE#,#FALSE#,#FALSE#"},
      {&MDIDRAQModel::MenuShowQuickTricks, &OptionsRecord::ShowQuickTricks, 11,
       "#FALSE#,#FALSE#,#FALSE#,#TRUE#", "#FALSE#,#FALSE#,#FALSE#,#FALSE#"},
  };
  for (const Case& c : cases) {
    TestGame u;
    Program& h = u.g;
    h.Table.HumanSeat = seat::South;
    MenuItem& item = h.MDIDRAQ.*c.item;
    Click(h, item);
    EXPECT_TRUE(item.Checked) << item.Name;
    EXPECT_TRUE(h.Options.*c.field) << item.Name;
    EXPECT_EQ(SettingsLine(h, c.line), c.on) << item.Name;
    Click(h, item);
    EXPECT_FALSE(item.Checked) << item.Name;
    EXPECT_FALSE(h.Options.*c.field) << item.Name;
    EXPECT_EQ(SettingsLine(h, c.line), c.off) << item.Name;
  }
  // Play Last Cards and New Offense start on in the game defaults.
  Click(g, m.MenuAutoplayLastCards);
  EXPECT_EQ(m.MenuAutoplayLastCards.Checked, g.Options.PlayLastCards);
  // The mark is set by hand first, so the click has something to turn off whatever state the item
  // was in.
  m.MenuNewOffense.Checked = true;
  Click(g, m.MenuNewOffense);
  EXPECT_FALSE(m.MenuNewOffense.Checked);
  EXPECT_FALSE(g.Options.NewOffense);
  EXPECT_EQ(SettingsLine(g, 20), "#FALSE#,#FALSE#");
}

TEST_F(Menus, NewOffenseIsRefusedWhileTheCardsArePlayed) {
  m.MenuNewOffense.Checked = true;
  // The refusal depends on this flag alone. The click leaves mark and option on and shows no
  // message, so the user is not told.
  g.Play.PlayRunning = true;
  Click(g, m.MenuNewOffense);
  EXPECT_TRUE(m.MenuNewOffense.Checked);
  EXPECT_TRUE(g.Options.NewOffense);
  EXPECT_TRUE(t.platform.messages().empty());
}

TEST_F(Menus, BestAndWorstHandsAreNeverBothChecked) {
  // Worst goes first, so the click on Best has a mark to clear.
  Click(g, m.MenuWorstHands);
  Click(g, m.MenuBestHands);
  EXPECT_TRUE(m.MenuBestHands.Checked);
  EXPECT_FALSE(m.MenuWorstHands.Checked);
  EXPECT_TRUE(g.Options.BestHands);
  EXPECT_FALSE(g.Options.WorstHands);
  EXPECT_EQ(SettingsLine(g, 9), "#FALSE#,#TRUE#,#FALSE#,#FALSE#");
  Click(g, m.MenuWorstHands);
  EXPECT_EQ(SettingsLine(g, 9), "#TRUE#,#FALSE#,#FALSE#,#FALSE#");
  // A second click on the same item leaves both off; the other one does not come back.
  Click(g, m.MenuWorstHands);
  EXPECT_EQ(SettingsLine(g, 9), "#FALSE#,#FALSE#,#FALSE#,#FALSE#");
}

TEST_F(Menus, SameDealerFollowsItsFlagAndSameHandNeedsBothFlagAndMarkOff) {
  Click(g, m.MenuSameDealer);
  EXPECT_TRUE(g.SameDealerActive && m.MenuSameDealer.Checked && g.Options.SameDealer);
  // Set by a repeat of a hand while the item is unchecked: a click turns it off.
  TestGame u;
  // The flag is on while the mark is off. A plain flip of the mark would switch the item on here,
  // so the handler has to look at the flag as well.
  u.g.SameDealerActive = true;
  Click(u.g, u.g.MDIDRAQ.MenuSameDealer);
  EXPECT_FALSE(u.g.SameDealerActive || u.g.MDIDRAQ.MenuSameDealer.Checked);
  u.g.SameHandActive = true;
  Click(u.g, u.g.MDIDRAQ.MenuSameHand);
  EXPECT_FALSE(u.g.SameHandActive || u.g.MDIDRAQ.MenuSameHand.Checked || u.g.Options.SameHand);
  // With flag and mark now both off, the same click switches on flag, mark and option together.
  Click(u.g, u.g.MDIDRAQ.MenuSameHand);
  EXPECT_TRUE(u.g.SameHandActive && u.g.MDIDRAQ.MenuSameHand.Checked && u.g.Options.SameHand);
  // The fourth field belongs to Same Hand. The others are off because the dealer's flag and mark
  // were cleared by the earlier click.
  EXPECT_EQ(SettingsLine(u.g, 9), "#FALSE#,#FALSE#,#FALSE#,#TRUE#");
}

TEST_F(Menus, OneLevelBidsAreOneChoiceThatFallsBackToDecideAtTime) {
  // Read in the order Decide, Play, Score, Throw. The lists below compare the four at once, so a
  // second mark left on would be noticed.
  auto marks = [&] {
    return std::vector<bool>{m.MenuDecideatTime.Checked, m.MenuPlayThem.Checked,
                             m.MenuScoreThem.Checked, m.MenuThrowThem.Checked};
  };
  Click(g, m.MenuThrowThem);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(g.Options.OneLevelBids, 1);
  Click(g, m.MenuScoreThem);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(g.Options.OneLevelBids, 3);
  Click(g, m.MenuPlayThem);
  EXPECT_EQ(g.Options.OneLevelBids, 2);
  EXPECT_EQ(SettingsLine(g, 10), "2,#FALSE#,#FALSE#");
  Click(g, m.MenuPlayThem);  // unchecked: Decide at Time
  EXPECT_EQ(marks(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(g.Options.OneLevelBids, 0);
  // Clicking Decide at Time when it is already checked leaves it on, so one of the four is marked
  // at all times.
  Click(g, m.MenuDecideatTime);
  EXPECT_EQ(marks(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(Menus, PickUpTricksGivesTheTwoItemsOppositeMarks) {
  // Starts from opposite marks, the state the handler is meant to keep.
  m.MenuBeforeFirstPlay.Checked = false;
  m.MenuAfterFirstPlay.Checked = true;
  Click(g, m.MenuBeforeFirstPlay);
  EXPECT_TRUE(m.MenuBeforeFirstPlay.Checked);
  EXPECT_FALSE(m.MenuAfterFirstPlay.Checked);
  EXPECT_TRUE(g.Options.PickUpBeforeFirstPlay);
  EXPECT_FALSE(g.Options.PickUpAfterFirstPlay);
  Click(g, m.MenuBeforeFirstPlay);
  EXPECT_FALSE(m.MenuBeforeFirstPlay.Checked);
  EXPECT_TRUE(m.MenuAfterFirstPlay.Checked);
  EXPECT_EQ(SettingsLine(g, 19), "#FALSE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#");
}

TEST_F(Menus, ShowPointsAndQuickTricksWriteTheAuctionRecordAtOnceWhenItIsLoaded) {
  g.SeatProfiles[seat::South].TotalPoints = 14;
  g.SeatProfiles[seat::South].QuickTricks = 5;
  // Unloaded if the fixture had it up, so that the first click meets the case without a record.
  if (g.AllBidsWindowLoaded) g.FormAllBidsTable.Form_Unload(g);
  Click(g, m.MenuShowPoints);  // the record not loaded: the mark and the field only
  EXPECT_EQ(g.FormAllBidsTable.labelTableofBids[29].Caption, "");
  g.FormAllBidsTable.Form_Load(g);
  EXPECT_EQ(g.FormAllBidsTable.labelTableofBids[29].Caption, " 14") << "shown when it loads";
  Click(g, m.MenuShowQuickTricks);
  // Quick tricks are kept in halves, so the 5 set above is shown as 2.5. The record is loaded by
  // now, and the click fills the cell at once.
  EXPECT_EQ(g.FormAllBidsTable.labelTableofBids[32].Caption, " 2.5");
  Click(g, m.MenuShowPoints);
  EXPECT_EQ(g.FormAllBidsTable.labelTableofBids[29].Caption, "");
  EXPECT_FALSE(g.Options.ShowPoints);
}

TEST_F(Menus, ShowComputerBidMovesTheFocusDuringTheUsersCall) {
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.Auction.AuctionRunning = true;
  // South is the user here and this is the second round, so Calls[2][South], filled in for each
  // row, is the cell the handler looks at.
  g.Auction.Round = 2;
  g.FormBidTable.Form_Load(g);
  g.FormBidTable.Visible = true;
  struct Case {
    // The mark before the click decides the branch. If it was on, the click turns it off and the
    // focus goes to button 0. If it was off, the focus follows the call in the cell: 4S to the
    // button with its own code, Redouble to button 1, NotYet to none.
    bool checkedBefore;
    int cell;
    int focused;  // -1 none
  } cases[] = {{true, Code("4S"), 0}, {false, Code("4S"), Code("4S")},
               {false, call::Redouble, 1}, {false, call::NotYet, -1}};
  for (const Case& c : cases) {
    // Cleared for each row, since a button still focused from the row before would pass for the
    // result of this click.
    for (Control& b : g.FormBidTable.bidtable) b.HasFocus = false;
    m.MenuShowCompBid.Checked = c.checkedBefore;
    g.Auction.Calls[2][seat::South] = c.cell;
    Click(g, m.MenuShowCompBid);
    int focused = -1;
    for (int i = 0; i <= 57; ++i)
      if (g.FormBidTable.bidtable[i].HasFocus) focused = i;
    EXPECT_EQ(focused, c.focused) << c.cell;
  }
}

TEST_F(Menus, LayoutTogglesKeepTheSideWindowsUpOrLetThemGo) {
  Click(g, m.MenuBidsUp);
  EXPECT_TRUE(g.Options.BidsMadeUp && g.AllBidsWindowLoaded && g.FormAllBidsTable.Visible);
  Click(g, m.MenuBidsUp);
  EXPECT_FALSE(g.Options.BidsMadeUp || g.FormAllBidsTable.Visible);
  EXPECT_TRUE(g.AllBidsWindowLoaded) << "hidden, not unloaded";

  Click(g, m.MenuScoreUp);
  EXPECT_TRUE(g.ScorePadLoaded && g.FormScore.Visible && g.Options.ScorePadUp);
  // While a hand is being scored the pad is still needed, so the click takes away mark and option
  // but leaves the window loaded.
  g.Table.HandBeingScored = true;
  Click(g, m.MenuScoreUp);
  EXPECT_FALSE(m.MenuScoreUp.Checked || g.Options.ScorePadUp);
  EXPECT_TRUE(g.ScorePadLoaded) << "the pad stays while the hand is scored";
  g.Table.HandBeingScored = false;
  // The item is off at this point: the first click puts the pad up again and the second, with no
  // scoring going on, unloads it.
  Click(g, m.MenuScoreUp);
  Click(g, m.MenuScoreUp);
  EXPECT_FALSE(g.ScorePadLoaded);

  Click(g, m.MenuWhy);
  EXPECT_TRUE(g.Options.ShowReasons && g.FormWhy.Visible);
  Click(g, m.MenuWhy);
  EXPECT_FALSE(g.Options.ShowReasons || g.FormWhy.Visible);
  EXPECT_EQ(SettingsLine(g, 11), "#FALSE#,#FALSE#,#FALSE#,#FALSE#");
}

TEST_F(Menus, AOneShotWindowGoesAgainAtAClickOnTheMainWindow) {
  Click(g, m.MenuShowBids);
  EXPECT_TRUE(g.FormAllBidsTable.Visible);
  // Show Bids brings the window up without checking the item that keeps it up. Because that mark
  // is off, the click on the main window may unload it.
  EXPECT_FALSE(m.MenuBidsUp.Checked);
  MainWindowClick(g);
  EXPECT_FALSE(g.AllBidsWindowLoaded);
  Click(g, m.MenuShowScore);
  EXPECT_TRUE(g.SideWindowOpened && g.FormScore.Visible);
  // Score pad and cards played are now both up for one look, and a single click on the main window
  // unloads the two together.
  Click(g, m.MenuShowCardsPlayed);
  EXPECT_TRUE(g.FormCardsPlayed.Visible);
  MainWindowClick(g);
  EXPECT_FALSE(g.ScorePadLoaded || g.CardsPlayedWindowLoaded);
}

TEST_F(Menus, ClearScoresEmptyThePadAndTheRubbers) {
  ScorePadRecord& pad = g.ScorePad;
  pad.AboveLine[1] = 500;
  pad.BelowLine[2][1] = 120;
  pad.PartScore[1] = 60;
  pad.RubberTotal[2] = 800;
  g.RubbersWon[1] = 3;
  g.RubbersWon[2] = 1;
  g.FormTheHands.LabelVulnerable.Caption = "They're Vul.";
  // Clearing must also work with no pad window to redraw. The pad is shown further down to see
  // that the cleared record is what it then displays.
  Click(g, m.MenuClearScorePad);  // the pad's window closed
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(pad.AboveLine[side] + pad.PartScore[side] + pad.RubberTotal[side], 0);
    for (int game = 1; game <= 3; ++game) EXPECT_EQ(pad.BelowLine[side][game], 0);
  }
  EXPECT_EQ(g.RubbersWon[1], 3) << "the rubbers stay";
  EXPECT_EQ(g.FormTheHands.LabelVulnerable.Caption, "");
  g.FormScore.Show(g);
  EXPECT_EQ(g.FormScore.LabelAbovetheLine[1].Caption, "");

  // A new entry, so that this command is seen to clear the pad as well as the rubbers, which the
  // first one leaves alone.
  pad.BelowLine[1][1] = 40;
  Click(g, m.MenuClearAllScores);
  EXPECT_EQ(m.MenuShowWonLostRubbers.Caption, "WE  0\\THEY  0");
  EXPECT_EQ(pad.BelowLine[1][1], 0);
  EXPECT_EQ(SettingsLine(g, 17), "0,0,0,0");
}

TEST_F(Menus, TutorialStartsTheWalkThroughFromItsFirstStep) {
  // As if an earlier walk-through had got as far as step 12. Going on from there would not show
  // "Let's begin".
  g.WalkThroughStep = 12;
  std::vector<std::string> shown;
  // Notes the caption and stops at the first dispatch, so a single entry in the list also shows
  // that the walk-through ended at once. Returning true keeps the usual play out of it.
  user.before = [&](Program& game) {
    shown.push_back(game.FormShowOff.Caption);
    game.FormShowOff.ComStop_Click(game);
    return true;
  };
  Click(g, m.MenuTutor);
  EXPECT_EQ(shown, std::vector<std::string>{"Let's begin"});
  EXPECT_FALSE(g.WalkThroughRunning);
}

TEST_F(Menus, RestartHandBeforeAnyDealDoesNothing) {
  Click(g, m.MenuRestartHand);
  EXPECT_FALSE(g.RestartHandRequested || g.HandAborted);
  // The next deal is a fresh one, without an error.
  g.HandOver = [](Game& game) { game.Quitting = true; };
  Click(g, m.MenuDeal);
  EXPECT_NE(g.Table.HandNumber, 0);
  EXPECT_EQ(g.ErrorReports, 0) << g.LastErrorText;
}

TEST_F(Menus, RestartHandDealsTheSameCardsWithTheSameDealer) {
  // During the auction: the hand unwinds and the same deal starts afresh.
  Arr<int, 1, 52> owners{};
  int dealer = 0, hand = 0, deals = 0;
  user.before = [&](Program& game) {
    // Acts when the user's call is awaited during an auction; at other dispatches the usual play
    // goes on.
    if (!game.Auction.AuctionRunning || !game.Play.WaitingForCard) return false;
    // The first call awaited belongs to the original deal: cards and dealer are noted and the
    // restart is asked for from inside the wait. The second belongs to the repeated deal, which is
    // compared with those notes before quitting.
    if (++deals == 1) {
      owners = game.Table.CardOwner;
      dealer = game.Table.Dealer;
      hand = game.Table.HandNumber;
      Click(game, game.MDIDRAQ.MenuRestartHand);
      return true;
    }
    EXPECT_TRUE(game.Table.CardOwner == owners);
    EXPECT_EQ(game.Table.Dealer, dealer);
    EXPECT_EQ(game.Auction.Round, 1) << "the auction starts afresh";
    game.Quitting = true;
    return true;
  };
  Click(g, m.MenuDeal);
  // Two means that the restart really led to a second auction. Without this check the comparisons
  // above might never have run.
  EXPECT_EQ(deals, 2);
  EXPECT_NE(hand, 0);

  // After a hand has ended: the next Deal plays it again.
  TestGame u;
  // A program of its own, because the first one has been told to quit.
  Program& h = u.g;
  NoPauses(h);
  h.Table.HumanSeat = seat::South;
  h.FormTheHands.Form_Load(h);
  User plain;
  u.platform.onDispatch = [&](Game&) { plain.Act(u.g); };
  Click(h, h.MDIDRAQ.MenuDeal);
  const Arr<int, 1, 52> first = h.Table.CardOwner;
  const int firstDealer = h.Table.Dealer;
  Click(h, h.MDIDRAQ.MenuRestartHand);
  // Set after the first hand, so it ends the replay and not the hand that is to be repeated.
  h.HandOver = [](Game& game) { game.Quitting = true; };
  Click(h, h.MDIDRAQ.MenuDeal);
  EXPECT_TRUE(h.Table.CardOwner == first);
  EXPECT_EQ(h.Table.Dealer, firstDealer);
}

TEST_F(Menus, CardsPlayedTurnedOffAndOnDuringThePlayShowsEveryCardSoFar) {
  bool checked = false;
  user.before = [&](Program& game) {
    // Waits for two finished tricks, so that there are earlier cards to fill in when the window
    // comes back.
    if (checked || !game.Play.PlayRunning || game.Play.TricksPlayed < 2) return false;
    checked = true;
    Click(game, game.MDIDRAQ.MenuCardsPlayedUp);
    Click(game, game.MDIDRAQ.MenuCardsPlayedUp);
    const bool up = game.MDIDRAQ.MenuCardsPlayedUp.Checked;
    // Two clicks bring the mark back to where it began. If that was off, a third puts the window
    // up, so the check works from either start.
    if (!up) Click(game, game.MDIDRAQ.MenuCardsPlayedUp);
    EXPECT_TRUE(game.CardsPlayedWindowLoaded && game.FormCardsPlayed.Visible);
    for (int trick = 1; trick <= 2; ++trick)
      for (int s = 1; s <= 4; ++s)
        EXPECT_NE(game.FormCardsPlayed.Cells[trick - 1][s].Caption, "") << trick << " " << s;
    game.Quitting = true;
    return true;
  };
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.MDIDRAQ.MenuPlayThem.Checked = true;
  // With these flags on, Deal repeats the cards and the dealer just set instead of dealing a fresh
  // hand.
  g.SameHandActive = g.SameDealerActive = true;
  Click(g, m.MenuDeal);
  // The checks sit in the callback and are passed over without a word if play never gets to a
  // third trick; this makes such a run fail.
  EXPECT_TRUE(checked) << "the hand was not played";
}

TEST_F(Menus, TheColourRedrawOfTheCallsShowsNoCallForTheUsersEmptyCell) {
  fixture::SetDeal(g, seat::West, fixture::kSlamDeal);
  g.Auction.AuctionRunning = true;
  // Fills the table with the mark for no call, then gives three seats a call. South's cell of
  // round 1 keeps the mark, and the redraw must not take that for a call to show.
  FillAll(g.Auction.Calls, call::NotYet);
  g.Auction.Round = 2;  // West, North, East called; South's cell of round 1 is empty
  g.Auction.Calls[1][seat::West] = Code("1H");
  g.Auction.Calls[1][seat::North] = call::Pass;
  g.Auction.Calls[1][seat::East] = call::Pass;
  t.platform.colourToChoose = 0x00FF00;
  // Choosing a colour redraws the calls, which is the path under test; no call is made here.
  Click(g, m.MenuSetBackgroundColor);
  for (int place = 1; place <= 7; ++place) {
    EXPECT_EQ(g.FormTheHands.LabelTextofBid[place].Caption, "") << place;
    // The picture is checked along with the caption, since a place could show a call by either of
    // them.
    EXPECT_EQ(g.FormTheHands.PictureofBid[place].Pic.kind, Picture::Kind::None) << place;
  }
}
