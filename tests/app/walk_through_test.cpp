// The walk-through as a state machine under the scripted platform: forward
// through every step, back from every step, cancel from every step, the
// walk-through started during a hand (kept or given up), its hand passed out
// or abandoned, and what it disables while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/walk_through.h"
#include "core/errors.h"
#include "core/hand_fixture.h"
#include "core/wait.h"
#include "dialog_fixture.h"
#include "hand/hand_cycle.h"

namespace {

// What the navigation window showed at one step.
struct Shown {
  int step = 0;
  std::string title, text, forward, cancel;
  bool forwardEnabled = true, backEnabled = true;
  bool beside = false;        // the side placement, right of the table
  bool resultUp = false;      // the continue window shows the hand's result
  bool reviewEnabled = true;  // its Review button
  int humanSeat = 0;
};

enum class Press { Forward, Back, Cancel, Deck, Continue, Nothing };

// The user taking the walk-through: at every step the window waits at,
// records what it shows and presses what `choose` says (Forward, or the deck
// while Forward is disabled, by default).
struct Tour {
  std::vector<Shown> shown;
  std::function<Press(Program&, const Shown&)> choose;
  // Runs at every dispatch before the tour looks at the window; true ends
  // the dispatch there.
  std::function<bool(Program&)> before;
  bool acting = false;

  void Act(Program& g) {
    if (acting) return;  // a dispatch inside the handler of a press
    if (before && before(g)) return;
    FormShowOffModel& w = g.FormShowOff;
    if (!g.WalkThroughRunning || !g.WalkThroughWindowLoaded || !w.Visible || !g.Table.WaitingForUser) return;
    Shown s;
    s.step = g.WalkThroughStep;
    s.title = w.Caption;
    s.text = w.LabelShowOff[1].Caption;
    s.forward = w.CommandFwd.Caption;
    s.cancel = w.ComStop.Caption;
    s.forwardEnabled = w.CommandFwd.Enabled;
    s.backEnabled = w.CommandBack.Enabled;
    s.beside = w.Top == 0 && w.Left == g.FormTheHands.Left + g.FormTheHands.Width;
    s.resultUp = g.FormContinue.Visible && g.ContinueMode == ContinueLayout::HandResult;
    s.reviewEnabled = g.FormContinue.CommandReview.Enabled;
    s.humanSeat = g.Table.HumanSeat;
    shown.push_back(s);
    Press press = choose ? choose(g, s) : Press::Forward;
    if (press == Press::Forward && !s.forwardEnabled) press = Press::Deck;
    acting = true;
    switch (press) {
      case Press::Forward: w.CommandFwd_Click(g); break;
      case Press::Back: w.CommandBack_Click(g); break;
      case Press::Cancel: w.ComStop_Click(g); break;
      case Press::Deck: g.FormTheHands.Cards_Click(g, 0); break;
      case Press::Continue: g.FormContinue.ComWaitForYou_Click(g); break;
      case Press::Nothing: break;
    }
    acting = false;
  }

  std::vector<int> steps() const {
    std::vector<int> v;
    for (const Shown& s : shown) v.push_back(s.step);
    return v;
  }
  const Shown& at(int step) const {
    for (const Shown& s : shown)
      if (s.step == step) return s;
    throw std::out_of_range("step " + std::to_string(step) + " was not shown");
  }
};

// The steps a whole walk-through shows, in order.
const std::vector<int> kEveryStep = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14,
                                     15, 16, 17, 19, 20, 22, 23, 24, 25, 26, 28};

const char* const kPrompt =
    "Yes, please continue to ask me to take the tutorial.\r\n No, do not ask me again.";

// A game at its table between hands, with the user at South and a fixed
// hand number for the walk-through to deal.
struct TourGame {
  TestGame t;
  Program& g = t.g;
  MDIDRAQModel& m = g.MDIDRAQ;
  Tour tour;
  TourGame() {
    NoPauses(g);
    g.Table.HumanSeat = seat::South;
    g.SavedHumanSeat = seat::South;
    g.OurSide = 1;
    g.TheirSide = 2;
    // Hand 1 dealt by South: three diamonds by East.
    g.Table.Dealer = seat::East;
    g.NextHandNumber = [](Game&) { return 1; };
    g.FormTheHands.Form_Load(g);
    t.platform.onDispatch = [this](Game&) { tour.Act(t.g); };
  }
  TourGame(const TourGame&) = delete;
  void Tutorial() { g.MDIDRAQ.ClickMenu(m.MenuTutor); }
  bool PadIsEmpty() const {
    const ScorePadRecord& pad = g.ScorePad;
    for (int side = 1; side <= 2; ++side) {
      if (pad.AboveLine[side] != 0) return false;
      for (int game = 1; game <= 3; ++game)
        if (pad.BelowLine[side][game] != 0) return false;
    }
    return true;
  }
  // Every command the walk-through disables is enabled, every card image too.
  void ExpectInputEnabled() const {
    for (const MenuItem* item : {&m.MenuDeal, &m.MenuPickCards, &m.MenuLoadCBF,
                                 &m.MenuRestartHand, &m.MenuChoosePosition, &m.MenuTutor})
      EXPECT_TRUE(item->Enabled) << item->Name;
    for (const Control& image : g.FormTheHands.cards) EXPECT_TRUE(image.Enabled);
  }
  // The walk-through has ended and left nothing running behind it.
  void ExpectEnded() const {
    EXPECT_FALSE(g.WalkThroughRunning);
    EXPECT_EQ(g.WalkThroughStep, 0);
    EXPECT_FALSE(g.WalkThroughWindowLoaded);
    EXPECT_FALSE(g.RightButtonShown) << "the first click on a bid button makes its call";
    EXPECT_EQ(g.Table.HumanSeat, seat::South);
  }
};

struct WalkThrough : ::testing::Test, TourGame {};

}  // namespace

TEST_F(WalkThrough, ForwardThroughEveryStep) {
  Tutorial();

  EXPECT_EQ(tour.steps(), kEveryStep);
  // The title of every step, and the pieces of its text that are fixed:
  // how it begins and how it ends.
  struct Case {
    int step;
    const char* title;
    const char* begins;
    const char* ends;
  } cases[] = {
      {0, "Let's begin", "Lets begin, rembering a couple of things.If you",
       "Cancel means quit the walk through. "},
      {1, "Customize the Display", "Let's start by customizing your display. ", "click forward."},
      {2, "Changing the Deck of cards", "Now let`s find a deck of cards you like. ",
       "Just click on the deck of cards with the left mouse button. "},
      {3, "Turning the Hands up",
       "Now let`s turn all the hands up so we can set the pips and the order ",
       "When you are done, click forward. "},
      {4, "Setting up Your Hand", "Now let`s set the pips and the card order. ",
       "When you are done setting up the hands, click forward. "},
      {5, "Turning the Hands Back Down", "Now let`s turn all the hands except ours back down. ",
       "When you are done, click forward. "},
      {6, "Majors",
       "There are two major bidding concepts today. Four Card Majors and Five Card Majors. ",
       "When you are done, click forward. "},
      {7, "'Bids Made' Pad",
       "There is a window showing 'Bids Made', and it can be accessed in 2 ways. ",
       "When you are done, click forward. "},
      {8, "Show Points", "You may have noticed under 'Bid Option', 'Show Points' and 'Show QT'. ",
       "When you are done, click forward. "},
      {9, "Show Computer Bid", "Under 'Bid Options' you will find 'Show Computer Bid'. ",
       "When you are done, click forward. "},
      {10, "Right Mouse Click to Show Computer Bid",
       "If you do not want 'Show Computer Bid' to be active all the time ",
       "You will have to trust me on this one for now. Click Forward. "},
      {11, "Right Mouse Click on Bid Table",
       "Clicking the right mouse button on the bid table allows you to see what that bid would "
       "mean to your partner.\r\nAgain you will have to trust me. Click forward. ",
       ""},
      {13, "Setting the Speed",
       "If that bidding went by too fast or slow for you, go again to Layout. This time select "
       "'Speed'. ",
       "100 is approximately 1 second. Click forward. "},
      {14, "Showing the 'Cards Played' Pad",
       "Remember that pad for keeping track of the bids? There is one for the plays as well. ",
       "''OOPS'' on it. \r\nClick forward. "},
      {15, "Showing What the Computer Would Play",
       "Under 'Play Options' you will find 'Show Computer Play'. ",
       "When you are done click forward. "},
      {16, "Right Mouse Click to Show Computer Play",
       "If you do not want 'Show Computer Play' to be active all the time, ",
       "You will have to trust me on this one for now. Click forward. "},
      {17, "Changing to Faces",
       "Before we leave the playing process let`s take a look at 'Faces' under ",
       "please don't shrink the game during the walk-through. "},
      {19, "Showing the Score Pad", "We still have one more pad for keeping track of the score. ",
       "Click Continue on the 'Won\\Lost' window, then Fwd. "},
      {20, "Dealing Options",
       "Now that you have seen most of the options for the user interface, let`s talk about "
       "some of the ways you can choose a hand. You can find the following  choices under "
       "'Options': 'Best\\Worst Hands', 'Same Dealer', and 'Same Hand'. Click forward. ",
       ""},
      {22, "Designing a Hand",
       "Under 'File' you will also see an option called 'Pick Cards'. This allows you to create "
       "any hand you want. Click forward. ",
       ""},
      {23, "Don't Score Hands",
       "Selecting 'Don't Score Hand' allows us to play a hand (or more) without ", "Click forward. "},
      {24, "Help", "'What does that leg on thing mean?' you may be asking. ", "Click forward. "},
      {25, "HTML Help",
       "The 'HTML Help' is several pages from our web site. The reason we ", "Click forward. "},
      {26, "Menu Item: 'Why'",
       "There is one more thing under 'Layout' that we want to bring to ",
       "computer would like to make.Click forward. "},
      {28, "The End",
       "Well, that is what we have for you. We hope you enjoy our product !Click forward to "
       "start a hand. ",
       ""},
  };
  for (const Case& c : cases) {
    const Shown& s = tour.at(c.step);
    EXPECT_EQ(s.title, c.title) << c.step;
    if (*c.ends == 0) {
      EXPECT_EQ(s.text, c.begins) << c.step;  // the whole text is fixed
    } else {
      EXPECT_EQ(s.text.rfind(c.begins, 0), 0u) << c.step << ": " << s.text;
      EXPECT_TRUE(s.text.size() >= std::strlen(c.ends) &&
                  s.text.compare(s.text.size() - std::strlen(c.ends), std::string::npos,
                                 c.ends) == 0)
          << c.step << ": " << s.text;
    }
  }
  EXPECT_NE(tour.at(24).text.find(" 'Tutorial', 'Mouse', 'About Bridge', 'HTML Help', 'Report "
                                  "Problem', 'Turn Off warnings', and 'About'. "),
            std::string::npos);

  // The buttons and the placement of each step.
  for (const Shown& s : tour.shown) {
    const bool side = s.step == 9 || s.step == 19 || s.step == 20;
    EXPECT_EQ(s.beside, side) << s.step;
    EXPECT_EQ(s.forward, side ? "Fwd" : "Forward") << s.step;
    EXPECT_EQ(s.cancel, side ? "End" : "Cancel") << s.step;
    EXPECT_EQ(s.forwardEnabled, s.step != 2) << s.step << ": only the deal moves on";
    EXPECT_EQ(s.backEnabled, s.step != 0) << s.step;
    // The user has no seat after the play, and has it back meanwhile.
    EXPECT_EQ(s.humanSeat, s.step >= 20 ? 0 : seat::South) << s.step;
  }
  EXPECT_TRUE(tour.at(19).resultUp) << "the scoring waits with the hand's result up";

  // The hand was dealt, bid by the computer, played and scored once.
  EXPECT_EQ(g.Table.HandNumber, 1);
  EXPECT_EQ(g.Auction.Contract, fixture::Code("3D"));
  EXPECT_EQ(g.Play.TricksPlayed, 13);
  EXPECT_FALSE(PadIsEmpty());
  EXPECT_FALSE(g.Auction.AuctionRunning || g.Play.PlayRunning || g.Table.HandBeingScored);
  EXPECT_TRUE(g.FormTheHands.cards[0].Visible) << "the deck is back for the next deal";

  // The end asks whether to offer the walk-through again: Yes keeps it.
  EXPECT_EQ(t.platform.messages().back(), kPrompt);
  EXPECT_EQ(t.platform.shown.back().buttons, MsgButtons::YesNo);
  EXPECT_EQ(g.WalkThroughPrompt, 6);
  ExpectEnded();
  ExpectInputEnabled();
}

TEST_F(WalkThrough, NoAtTheEndStopsTheOfferAtStartUp) {
  t.platform.answerFor = [](const std::string& text, MsgButtons) {
    return text == kPrompt ? MsgAnswer::No : MsgAnswer::Yes;
  };
  Tutorial();
  EXPECT_EQ(g.WalkThroughPrompt, 7);
  EXPECT_EQ(SettingsLine(g, 13), "#FALSE#,#FALSE#,7");
}

TEST_F(WalkThrough, ReviewIsRefusedOnlyWhileItShowsTheHandsResult) {
  Tutorial();
  ASSERT_TRUE(tour.at(19).resultUp);
  EXPECT_FALSE(tour.at(19).reviewEnabled) << "no review of the walk-through's hand";
  ExpectEnded();

  // Later hands: a deal file's hand stepped through with the replay bar's
  // Continue, then a hand played to its result, with Review offered.
  std::vector<bool> barContinue, review;
  t.platform.onDispatch = [&](Game&) {
    FormContinueModel& w = g.FormContinue;
    if (!w.Visible) return;
    if (g.ContinueMode == ContinueLayout::ReplayBar) barContinue.push_back(w.CommandReview.Enabled);
    if (g.ContinueMode == ContinueLayout::HandResult) review.push_back(w.CommandReview.Enabled);
    fixture::PressContinue(g);
  };
  fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal,
                        {"1S", "P", "3S", "P", "4S", "X", "P", "P", "P"}, fixture::kSlamTricks);
  NewGame(g);
  EXPECT_EQ(g.Play.TricksPlayed, 13) << "the file's hand was stepped through to its end";
  g.Table.HumanSeat = 0;
  NewGame(g);
  ASSERT_FALSE(barContinue.empty());
  ASSERT_FALSE(review.empty());
  EXPECT_EQ(std::count(barContinue.begin(), barContinue.end(), false), 0);
  EXPECT_EQ(std::count(review.begin(), review.end(), false), 0);
}

TEST_F(WalkThrough, BackFromEveryStep) {
  // Back once from every step that has it, Forward otherwise.
  // Each Back, and the step it showed.
  std::vector<std::pair<int, int>> backs;
  std::set<int> backed;
  tour.choose = [&](Program&, const Shown& s) {
    if (!backs.empty() && backs.back().second < 0) backs.back().second = s.step;
    if (!s.backEnabled || backed.count(s.step)) return Press::Forward;
    backed.insert(s.step);
    backs.push_back({s.step, -1});
    return Press::Back;
  };
  long callsAfterAuction = -1;
  int deals = 0;
  tour.before = [&](Program& game) {
    if (game.WalkThroughStep == 13 && callsAfterAuction < 0) callsAfterAuction = game.CallsRecorded;
    return false;
  };
  g.HandOver = [&](Game&) { ++deals; };
  Tutorial();

  const std::vector<std::pair<int, int>> expected = {
      {1, 0},   {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {8, 7},
      {9, 8},   {10, 9},  {11, 10}, {13, 11}, {14, 13}, {15, 14}, {16, 15}, {17, 16},
      {19, 17}, {20, 19}, {22, 20}, {23, 22}, {24, 23}, {25, 24}, {26, 25}, {28, 26}};
  EXPECT_EQ(backs, expected);

  // Step 2 before the deal (after Back from 2) waits for the deal again;
  // after Back from 3, Forward moves on without a second deal.
  std::vector<bool> forwardAt2;
  for (const Shown& s : tour.shown)
    if (s.step == 2) forwardAt2.push_back(s.forwardEnabled);
  EXPECT_EQ(forwardAt2, (std::vector<bool>{false, false, true}));
  // Forward from 11 after Back from 13 passes step 12 over: no second auction.
  EXPECT_EQ(g.CallsRecorded, callsAfterAuction);
  EXPECT_EQ(deals, 0) << "no hand of the walk-through ends through the hand cycle";
  // Step 19 outside the scoring (after Back, or Forward from 17 again) waits
  // like every step, beside the table, without the hand's result.
  int scoring = 0, outside = 0;
  for (const Shown& s : tour.shown)
    if (s.step == 19) (s.resultUp ? scoring : outside)++;
  EXPECT_EQ(scoring, 1);
  EXPECT_GE(outside, 1);
  EXPECT_FALSE(PadIsEmpty());
  ExpectEnded();
}

TEST_F(WalkThrough, CancelFromEveryStep) {
  for (int step : kEveryStep) {
    TourGame run;
    run.tour.choose = [step](Program&, const Shown& s) {
      return s.step == step ? Press::Cancel : Press::Forward;
    };
    run.Tutorial();
    Program& game = run.g;
    SCOPED_TRACE("Cancel at step " + std::to_string(step));
    EXPECT_EQ(run.tour.steps().back(), step);
    run.ExpectEnded();
    run.ExpectInputEnabled();
    EXPECT_FALSE(game.Auction.AuctionRunning || game.Play.PlayRunning ||
                 game.Table.HandBeingScored);
    EXPECT_FALSE(game.BidTableLoaded || game.FormBidTable.Visible);
    EXPECT_FALSE(game.FormContinue.Visible);
    EXPECT_TRUE(game.FormTheHands.cards[0].Visible) << "the table is cleared for a deal";
    // Only a hand played to its end is scored: at step 19 End ends the
    // scoring's wait and the rubber goes on as usual.
    EXPECT_EQ(run.PadIsEmpty(), step < 19);
    EXPECT_EQ(game.WalkThroughPrompt, 6) << "Cancel asks nothing";
    for (const std::string& text : run.t.platform.messages()) EXPECT_NE(text, kPrompt);
  }
}

TEST_F(WalkThrough, CommandsThatWouldBreakItsHandAreDisabledWhileItRuns) {
  std::vector<bool> enabled;
  tour.before = [&](Program& game) {
    if (game.WalkThroughStep == 5 && enabled.empty() && game.FormShowOff.Visible)
      for (const MenuItem* item : {&m.MenuDeal, &m.MenuPickCards, &m.MenuLoadCBF,
                                   &m.MenuRestartHand, &m.MenuChoosePosition, &m.MenuTutor,
                                   &m.MenuSaveCBF})
        enabled.push_back(item->Enabled);
    return false;
  };
  Tutorial();
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, false, false, true}));
  ExpectInputEnabled();
}

TEST_F(WalkThrough, DuringAHandTheUserKeepsItOnlyShowsItsTexts) {
  t.platform.answerFor = [](const std::string& text, MsgButtons) {
    return text.rfind("Yes I want to lose this hand", 0) == 0 ? MsgAnswer::No : MsgAnswer::Yes;
  };
  // The user's first call: the walk-through is taken from the Help menu.
  bool started = false, called = false;
  std::array<int, 14> southBefore{};
  long callsBefore = 0;
  bool waitingAfter = false, dealEnabledAfter = true;
  tour.before = [&](Program& game) {
    const bool usersCall = game.Auction.AuctionRunning && game.BidTableLoaded &&
                           game.Play.WaitingForCard && game.Table.SeatToAct == seat::South;
    if (!started && usersCall) {
      started = true;
      for (int slot = 1; slot <= 13; ++slot) southBefore[slot] = game.Table.HandSlots[slot][1];
      callsBefore = game.CallsRecorded;
      game.MDIDRAQ.ClickMenu(game.MDIDRAQ.MenuTutor);
      // Back in the hand's wait for the user's call.
      waitingAfter = game.Table.WaitingForUser;
      dealEnabledAfter = game.MDIDRAQ.MenuDeal.Enabled;
      return true;
    }
    if (started && !game.WalkThroughRunning) {
      if (!called && usersCall) {
        called = true;
        game.FormBidTable.bidtable_Click(game, call::Pass);
        return true;
      }
      if (called) game.Quitting = true;
      return true;
    }
    return false;
  };
  g.MDIDRAQ.ClickMenu(m.MenuDeal);

  ASSERT_TRUE(started);
  // Forward moves on at step 2; the hand is neither bid nor played.
  EXPECT_EQ(tour.steps(), kEveryStep);
  EXPECT_TRUE(tour.at(2).forwardEnabled);
  EXPECT_EQ(tour.at(28).text,
            "Well, that is what we have for you. We hope you enjoy our product !Click forward or "
            "Cancel to exit the tutorial. ");
  EXPECT_FALSE(tour.at(19).resultUp);
  // The hand goes on as it was: the same cards, the user's call still awaited,
  // and the first click on a bid button made the call.
  for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(g.Table.HandSlots[slot][1], southBefore[slot]);
  EXPECT_TRUE(waitingAfter);
  EXPECT_FALSE(dealEnabledAfter) << "no deal while a hand runs";
  EXPECT_TRUE(called);
  EXPECT_GT(g.CallsRecorded, callsBefore);
  EXPECT_EQ(g.Table.HumanSeat, seat::South);
}

TEST_F(WalkThrough, DuringThePlayTheUserKeepsTheCardWaitAsItWas) {
  t.platform.answerFor = [](const std::string& text, MsgButtons) {
    return text.rfind("Yes I want to lose this hand", 0) == 0 ? MsgAnswer::No : MsgAnswer::Yes;
  };
  // The user passes throughout; at the user's first card the walk-through
  // is taken from the Help menu.
  bool started = false;
  bool waitingBefore = true, waitingAfter = true, oopsAfter = false;
  int tricksBefore = -1;
  tour.before = [&](Program& game) {
    if (started) {
      if (!game.WalkThroughRunning) game.Quitting = true;
      return !game.WalkThroughRunning;
    }
    if (game.Auction.AuctionRunning && game.BidTableLoaded && game.Play.WaitingForCard &&
        game.Table.SeatToAct == seat::South) {
      game.FormBidTable.bidtable_Click(game, call::Pass);
      return true;
    }
    if (game.FormContinue.Visible) {
      fixture::PressContinue(game);
      return true;
    }
    if (!(game.Play.PlayRunning && game.Play.WaitingForCard)) return false;
    started = true;
    waitingBefore = game.Table.WaitingForUser;
    tricksBefore = game.Play.TricksPlayed;
    game.MDIDRAQ.ClickMenu(game.MDIDRAQ.MenuTutor);
    waitingAfter = game.Table.WaitingForUser;
    oopsAfter = game.FormTheHands.ComRewind.Visible && game.FormTheHands.ComRewind.Enabled;
    return true;
  };
  g.MDIDRAQ.ClickMenu(m.MenuDeal);

  ASSERT_TRUE(started) << "no card for the user in hand 1";
  EXPECT_EQ(tour.steps(), kEveryStep);
  EXPECT_EQ(waitingAfter, waitingBefore) << "the hand's own wait flag, as it was";
  EXPECT_TRUE(oopsAfter) << "the take-back button of the user's card, as it was";
  EXPECT_EQ(g.Play.TricksPlayed, tricksBefore);
  EXPECT_EQ(g.Table.HumanSeat, seat::South);
}

// Taken from the Help menu during a wait of the user's hand and cancelled:
// a press made on the table while a step showed is neither lost nor left
// half done, and the hand goes on from the user's next press.
TEST(WalkThroughDuringAHand, CancelledDuringAWaitOfTheHandLeavesThatWaitWorking) {
  struct Case {
    const char* name;
    bool pauseBeforeEachCall;  // the walk-through taken while "Waiting for you." is up
  };
  for (const Case& c : {Case{"the user's call", false}, Case{"a pause for Continue", true}}) {
    SCOPED_TRACE(c.name);
    TourGame game;
    Program& g = game.g;
    if (c.pauseBeforeEachCall) g.PauseAfterBid = 999;
    game.t.platform.answerFor = [](const std::string& text, MsgButtons) {
      return text.rfind("Yes I want to lose this hand", 0) == 0 ? MsgAnswer::No : MsgAnswer::Yes;
    };
    bool started = false;
    long callsBefore = 0;
    int usersCallsAfter = 0;
    bool boxFocusedAfter = c.pauseBeforeEachCall;
    game.tour.before = [&](Program& gm) {
      const bool usersCall = gm.Auction.AuctionRunning && gm.BidTableLoaded &&
                             gm.Play.WaitingForCard && gm.Table.SeatToAct == seat::South;
      const bool paused = gm.FormContinue.Visible && gm.ContinueMode == ContinueLayout::Waiting;
      if (!started && (c.pauseBeforeEachCall ? paused : usersCall)) {
        started = true;
        callsBefore = gm.CallsRecorded;
        gm.FormBidTable.HasFocus = false;  // the box has had the focus it asked for
        gm.MDIDRAQ.ClickMenu(gm.MDIDRAQ.MenuTutor);
        return true;
      }
      if (!started || gm.WalkThroughRunning) return false;
      if (usersCall && usersCallsAfter == 0 && !c.pauseBeforeEachCall)
        boxFocusedAfter = gm.FormBidTable.HasFocus;
      // After Cancel: the hand goes on as the user presses on.
      if (gm.FormContinue.Visible) {
        fixture::PressContinue(gm);
      } else if (usersCall) {
        ++usersCallsAfter;
        gm.FormBidTable.bidtable_Click(gm, call::Pass);
      }
      if (gm.CallsRecorded > callsBefore + 4) gm.Quitting = true;
      return true;
    };
    // While step 0 shows, Enter on the bid button that has the focus, or
    // Continue in the continue window; Cancel at step 2.
    game.tour.choose = [&](Program& gm, const Shown& shown) {
      if (shown.step == 0) {
        if (c.pauseBeforeEachCall)
          gm.FormContinue.ComWaitForYou_Click(gm);
        else
          gm.FormBidTable.bidtable_Click(gm, call::Pass);
        if (!gm.Table.WaitingForUser) return Press::Nothing;  // the press ended the step
      }
      return shown.step >= 2 ? Press::Cancel : Press::Forward;
    };
    g.MDIDRAQ.ClickMenu(game.m.MenuDeal);

    ASSERT_TRUE(started);
    EXPECT_EQ(game.tour.steps(), (std::vector<int>{0, 1, 2}));
    EXPECT_GT(g.CallsRecorded, callsBefore + 4) << "the auction went on after Cancel";
    EXPECT_GT(usersCallsAfter, 0);
    EXPECT_TRUE(boxFocusedAfter) << "the box takes the focus back from the walk-through";
    EXPECT_EQ(g.Table.HumanSeat, seat::South);
  }
}

TEST_F(WalkThrough, GivingUpTheHandInProgressEndsItOnceTheWalkThroughIsOver) {
  bool started = false;
  int handsOver = 0;
  g.HandOver = [&](Game&) { ++handsOver; };
  tour.before = [&](Program& game) {
    if (started || !game.Play.WaitingForCard || !game.BidTableLoaded) return false;
    started = true;
    // Yes: the hand is lost and the tutor starts.
    game.MDIDRAQ.ClickMenu(game.MDIDRAQ.MenuTutor);
    return true;
  };
  g.MDIDRAQ.ClickMenu(m.MenuDeal);

  ASSERT_TRUE(started);
  // The walk-through dealt, bid, played and scored a hand of its own.
  EXPECT_EQ(tour.steps(), kEveryStep);
  EXPECT_FALSE(tour.at(2).forwardEnabled);
  EXPECT_FALSE(PadIsEmpty());
  // The hand given up never came back: its loops unwound and it ended.
  EXPECT_EQ(handsOver, 1);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_FALSE(g.Auction.AuctionRunning || g.Play.PlayRunning);
  EXPECT_TRUE(m.MenuDeal.Enabled && m.MenuPickCards.Enabled);
  ExpectEnded();
}

TEST_F(WalkThrough, ASavedHandIsGivenUpOnlyOnYes) {
  g.SavedHandMarker = "RestartFromCBF";
  t.platform.answers = {MsgAnswer::No};
  Tutorial();
  EXPECT_TRUE(tour.shown.empty());
  EXPECT_EQ(t.platform.messages(),
            std::vector<std::string>{"Yes I want to give up my saved game.\r\nNo, I don't want "
                                     "to take the walk through."});
  EXPECT_FALSE(g.WalkThroughRunning);
  EXPECT_EQ(g.SavedHandMarker, "RestartFromCBF");
  ExpectInputEnabled();

  t.platform.answers = {MsgAnswer::Yes};
  tour.choose = [](Program&, const Shown&) { return Press::Cancel; };
  Tutorial();
  EXPECT_EQ(tour.steps(), std::vector<int>{0});
  EXPECT_EQ(g.SavedHandMarker, "");
}

TEST_F(WalkThrough, AHandAllFourPassIsDealtAgain) {
  // Hand 16 dealt by East is passed out; hand 1 dealt by South is not.
  g.Table.Dealer = seat::North;
  std::vector<int> numbers = {16, 1};
  g.NextHandNumber = [&](Game&) {
    const int n = numbers.front();
    if (numbers.size() > 1) numbers.erase(numbers.begin());
    return n;
  };
  Tutorial();
  const std::vector<std::string> messages = t.platform.messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(),
                       "All four players passed, so the walk-through deals another hand."),
            1);
  EXPECT_EQ(tour.steps(), kEveryStep);
  EXPECT_EQ(g.Table.HandNumber, 1);
  EXPECT_NE(g.Auction.Contract, 0);
  EXPECT_TRUE(tour.at(19).resultUp);
  EXPECT_FALSE(PadIsEmpty());
  ExpectEnded();
}

TEST_F(WalkThrough, WithoutAContractItGoesOnWithoutPlaying) {
  // Hand 16 passed out at every deal (the dealer moves on, and back).
  g.Table.Dealer = seat::North;
  g.NextHandNumber = [](Game& game) {
    game.Table.Dealer = seat::North;  // East deals every time
    return 16;
  };
  Tutorial();
  const std::vector<std::string> messages = t.platform.messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(),
                       "All four players passed, so the walk-through deals another hand."),
            4);
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "All four players passed again, so the walk-through goes on without "
                      "playing a hand."),
            messages.end());
  EXPECT_EQ(tour.steps(), kEveryStep);
  EXPECT_FALSE(tour.at(19).resultUp) << "no hand to score";
  EXPECT_TRUE(PadIsEmpty());
  EXPECT_EQ(g.Play.TricksPlayed, 0);
  EXPECT_FALSE(g.Auction.AuctionRunning);
  EXPECT_TRUE(g.FormTheHands.cards[0].Visible);
  ExpectEnded();
}

TEST(WalkThroughHand, AnAbandonedHandEndsTheWalkThroughUnscored) {
  // An internal error in the play, or a table read out of range in the
  // auction, ends the walk-through's hand and the walk-through with it.
  struct Case {
    const char* what;
    bool inPlay;
    int lastStep;
  } cases[] = {{"an internal error in the play", true, 17},
               {"an index out of range in the auction", false, 11}};
  for (const Case& c : cases) {
    TourGame run;
    Program& g = run.g;
    SCOPED_TRACE(c.what);
    bool struck = false;
    run.tour.before = [&](Program& game) {
      if (struck) return false;
      if (c.inPlay && game.Play.PlayRunning && game.Play.TricksPlayed == 3) {
        struck = true;
        AbortHand(game, "trickstakenby no who");
        return true;
      }
      if (!c.inPlay && game.Auction.AuctionRunning && game.CallsRecorded == 2 &&
          game.WalkThroughStep == 12) {
        struck = true;
        throw IndexError("Getposition 0");
      }
      return false;
    };
    // Pauses inside the auction and the play, where the error strikes.
    g.PauseAfterTrick = 10;
    g.PauseAfterBid = 10;
    run.Tutorial();
    ASSERT_TRUE(struck);
    EXPECT_EQ(run.tour.steps().back(), c.lastStep);
    EXPECT_TRUE(run.PadIsEmpty()) << "an abandoned hand is never scored";
    EXPECT_EQ(run.t.platform.messages().back(),
              "The hand of the walk-through has ended, and so has the walk-through.");
    EXPECT_FALSE(g.Auction.AuctionRunning || g.Play.PlayRunning);
    EXPECT_TRUE(g.FormTheHands.cards[0].Visible);
    run.ExpectEnded();
    run.ExpectInputEnabled();
  }
}

TEST_F(WalkThrough, AProblemReportDuringAStepLeavesTheStepWaiting) {
  g.FormContinue.Form_Load(g);
  bool reported = false, reporting = false;
  int continues = 0;
  tour.before = [&](Program& game) {
    if (reporting) {
      // The report's two waits for Continue.
      if (game.FormContinue.Visible) {
        ++continues;
        game.FormContinue.ComWaitForYou_Click(game);
      }
      return true;
    }
    if (game.WalkThroughStep == 5 && !reported && game.FormShowOff.Visible) {
      reported = reporting = true;
      t.platform.answers = {MsgAnswer::OK, MsgAnswer::No};  // report; no browser
      game.MDIDRAQ.ClickMenu(game.MDIDRAQ.MenuReportProblem);
      reporting = false;
      return true;
    }
    return false;
  };
  Tutorial();
  ASSERT_TRUE(reported);
  EXPECT_EQ(continues, 2);
  // Step 5 showed once and still waited after the report; Forward moved on.
  EXPECT_EQ(tour.steps(), kEveryStep);
  ExpectEnded();
}

TEST_F(WalkThrough, TheWindowTakesTheFocusBackOnlyWithoutAModalDialogOrTheContinueWindowUp) {
  FormShowOffModel& w = g.FormShowOff;
  // The table's load has loaded the continue window, hidden, as at every
  // start of the program.
  ASSERT_TRUE(g.ContinueWindowLoaded);
  ASSERT_FALSE(g.FormContinue.Visible);
  g.WalkThroughRunning = true;
  w.Form_LostFocus(g);
  EXPECT_TRUE(w.HasFocus) << "a press on the table takes it; the window takes it back";
  w.HasFocus = false;
  g.ModalDialogsOpen = 1;  // a dialog the user opened from the menus
  w.Form_LostFocus(g);
  EXPECT_FALSE(w.HasFocus);
  g.ModalDialogsOpen = 0;
  SetContinueMode(g, ContinueLayout::HandResult);
  SetContinueMode(g, ContinueLayout::Show);
  w.Form_LostFocus(g);
  EXPECT_FALSE(w.HasFocus) << "the hand's result waits for its Continue";
  SetContinueMode(g, ContinueLayout::Hide);
  g.WalkThroughRunning = false;
  w.Form_LostFocus(g);
  EXPECT_FALSE(w.HasFocus);
}

TEST_F(WalkThrough, TheWindowLiesOverTheTableOrBesideIt) {
  FormTheHandsModel& table = g.FormTheHands;
  table.Left = 0;
  table.Top = 0;
  table.Width = 12000;
  table.Height = 9000;
  m.Width = 19200;
  m.Height = 15360;
  FormShowOffModel& w = g.FormShowOff;
  w.Form_Load(g);
  w.LayOutControls();
  EXPECT_EQ(w.Width, 4500);
  EXPECT_EQ(w.Height, 3750);
  EXPECT_EQ(w.Top, 4500 - 1875);
  EXPECT_EQ(w.Left, 6000 - 2250);
  // Buttons a quarter of the width wide, centred at 3/16, 8/16 and 13/16.
  const int b = 1125, q = 281;
  EXPECT_EQ(w.CommandFwd.Left, 1125 - q - b / 2);
  EXPECT_EQ(w.ComStop.Left, 2250 - b / 2);
  EXPECT_EQ(w.CommandBack.Left, q + 3375 - b / 2);
  for (const Control* button : {&w.CommandFwd, &w.ComStop, &w.CommandBack}) {
    EXPECT_EQ(button->Width, b);
    EXPECT_EQ(button->Top, 3750 - 2 * kShowOffButtonHeight);
  }
  EXPECT_EQ(w.LabelShowOff[1].Height, 3750 - kShowOffButtonHeight);
  EXPECT_EQ(w.LabelShowOff[1].Width, 4500 - 90);
  w.PlaceBesideTable(g);
  EXPECT_EQ(w.Top, 0);
  EXPECT_EQ(w.Height, 15360 - 750);
  EXPECT_EQ(w.Left, 12000);
  EXPECT_EQ(w.Width, 19200 - (12000 + 120));
  // A window that changes its place hides until the step shows it.
  w.Visible = true;
  w.PlaceBesideTable(g);
  EXPECT_TRUE(w.Visible) << "nothing changed";
  w.PlaceOverTable(g);
  EXPECT_FALSE(w.Visible);
}
