/*
 * Runs the main window's start, close, resize and menu handlers against a scripted platform, then
 * checks the questions asked, the program's flags and the text of the settings file. A typical
 * test prepares the settings file in a temporary folder, queues the answers to the message boxes
 * and calls the handler directly. File and answers have to be in place before the call, because
 * the handler reads the one and uses up the others while it runs. The settings file is the link
 * between two starts: a close writes it, and a later start decides from it what to ask.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "app/settings.h"
#include "core/wait.h"
#include "settings_fixture.h"

namespace fs = std::filesystem;

namespace {

// These texts are compared whole with the messages the platform recorded, so the double spaces and
// the \r\n breaks count: a change of one blank in the program's wording fails the tests.
const char* const kMonitor = "Do you have a 14'' monitor?";
const char* const kDefaults = "Would you like to just use the default settings?";
const char* const kTutor = "Yes, as a tutor. No, as a game.";
const char* const kWalkThrough =
    "Yes, walk me through of the features in this Program.\r\nNo, Not this time.  \r\n"
    "Cancel, do not ask again";
const char* const kSavedHand =
    "You have a saved hand. \r\nYes I want to play it. \r\nNo just erase it.";
const char* const kSaveHand = "Would you like to save the hand in progress?";
const char* const kQuit = "You do want to quit, don't you?";

std::vector<std::string> Lines(const std::string& text) { return LinesOf(text); }

// The program started on a settings file of the game defaults, the
// walk-through declined.
void StartOnTheGameDefaults(SettingsGame& t) {
  // The file must be there before the window loads. Without it the load takes the first-run path
  // and asks the monitor, defaults and tutor questions first, so the single No queued below would
  // go to the wrong question.
  WriteText(t.ini(), FileOf(GameDefaultLines()));
  t.platform.answers = {MsgAnswer::No};  // the walk-through offer
  MainWindowLoad(t.g);
}

}  // namespace

TEST(StartUp, AFirstStartAsksTheFirstRunQuestionsAndWritesTheDefaults) {
  struct Case {
    const char* path;
    std::vector<MsgAnswer> answers;  // monitor, defaults, tutor, walk-through
    // Differences from the game defaults, as a line number counted from 1 and the whole new line.
    // The pair {6, ...} replaces expected[5], because the vector counts from 0. An empty list
    // means the file equals the defaults.
    std::vector<std::pair<int, std::string>> changedLines;
  } cases[] = {
      {"game", {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::No}, {}},
      {"tutor, small monitor",
       {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No},
       {{6, "#TRUE#,#TRUE#"},
        {10, "0,#FALSE#,#TRUE#"},
        {11, "#TRUE#,#TRUE#,#FALSE#,#FALSE#"},
        {13, "#TRUE#,#FALSE#,6"},
        {19, "#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#"},
        {20, "#TRUE#,#TRUE#"}}},
  };
  for (const Case& c : cases) {
    SettingsGame t;
    t.platform.answers.assign(c.answers.begin(), c.answers.end());
    MainWindowLoad(t.g);

    std::vector<std::string> expected = GameDefaultLines();
    for (const auto& [line, text] : c.changedLines) expected[line - 1] = text;
    EXPECT_EQ(Lines(ReadText(t.ini())), expected) << c.path;
    // Both rows expect the same four questions in the same order: no answer given here makes the
    // program skip a later question.
    EXPECT_EQ(t.platform.messages(),
              (std::vector<std::string>{kMonitor, kDefaults, kTutor, kWalkThrough}))
        << c.path;
    const Program& g = t.g;
    EXPECT_TRUE(g.MainWindowLoaded);
    EXPECT_TRUE(g.MDIDRAQ.Visible);
    EXPECT_TRUE(g.TableWindowLoaded);
    EXPECT_TRUE(g.FormTheHands.Visible);
    EXPECT_TRUE(g.FormTheHands.cards[0].Visible);
    EXPECT_EQ(g.FormTheHands.cards[0].Pic, (Picture{Picture::Kind::Back, 57}));
    EXPECT_EQ(g.CardBackDesign, 57);
    EXPECT_EQ(g.MDIDRAQ.BackColor, 16711680);
    // The expected value is read from the option, so one check serves the game row and the tutor
    // row, which differ in it.
    EXPECT_EQ(g.MDIDRAQ.MenuWhy.Checked, g.Options.ShowReasons);
  }
}

TEST(StartUp, TheRecordsAndTheScorePadAreUpAtStartAsTheSettingsSay) {
  // A first start as the tutor puts every record up; a restart, whatever
  // the first start chose, puts up those the settings file keeps up.
  struct Case {
    const char* what;
    // An empty list marks a restart: the loop then writes a settings file first, and no answer is
    // queued for the start.
    std::vector<MsgAnswer> firstRun;         // none: a settings file is there
    std::string line10, line11;              // of that file
    bool bidsUp, cardsUp, padUp;
  } cases[] = {
      {"tutor's first start", {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No},
       "", "", true, true, true},
      {"game's first start", {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::No},
       "", "", false, false, false},
      {"restart, all up", {}, "0,#FALSE#,#TRUE#", "#TRUE#,#TRUE#,#FALSE#,#FALSE#", true, true,
       true},
      {"restart, the pad alone", {}, "0,#FALSE#,#FALSE#", "#FALSE#,#TRUE#,#FALSE#,#FALSE#",
       false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsGame t;
    if (c.firstRun.empty()) {
      std::vector<std::string> lines = GameDefaultLines();
      lines[9] = c.line10;
      lines[10] = c.line11;
      lines[12] = "#FALSE#,#FALSE#,7";
      WriteText(t.ini(), FileOf(lines));
    }
    t.platform.answers.assign(c.firstRun.begin(), c.firstRun.end());
    // Set before the load, since the load itself puts the pad in its place; a height given
    // afterwards would come too late for the Top checked below.
    t.g.MDIDRAQ.Height = 15360;  // a main window the pad's place fits in
    MainWindowLoad(t.g);
    const Program& g = t.g;
    // Loaded and visible are tested together, so a window expected down may be either not loaded
    // or loaded but hidden. The test does not care which.
    EXPECT_EQ(g.AllBidsWindowLoaded && g.FormAllBidsTable.Visible, c.bidsUp);
    EXPECT_EQ(g.CardsPlayedWindowLoaded && g.FormCardsPlayed.Visible, c.cardsUp);
    EXPECT_EQ(g.ScorePadLoaded && g.FormScore.Visible, c.padUp);
    EXPECT_EQ(g.MDIDRAQ.MenuScoreUp.Checked, c.padUp);
    if (c.padUp) {
      EXPECT_EQ(g.FormScore.Left, 0);
      EXPECT_EQ(g.FormScore.Top, 5850) << "at its place in the settings";
    }
  }
}

TEST(StartUp, WithoutCardPicturesTheProgramSaysSoAndEnds) {
  SettingsGame t;
  t.platform.cardPictures = false;
  MainWindowLoad(t.g);
  // The missing pictures give the one box of this start, so they are noticed before the first-run
  // questions are asked. The check is an ASSERT because shown[0] is read next.
  ASSERT_EQ(t.platform.shown.size(), 1u);
  const auto& box = t.platform.shown[0];
  EXPECT_NE(box.text.find("card deck package kdegames-card-data-kf5"), std::string::npos);
  EXPECT_EQ(box.buttons, MsgButtons::OK);
  EXPECT_EQ(box.icon, MsgIcon::Critical);
  EXPECT_EQ(box.title, "");
  EXPECT_TRUE(t.g.ProgramEnded);
  EXPECT_FALSE(t.g.MDIDRAQ.Visible);
  // The start ends before the defaults are written, so the next start in this folder is again a
  // first start.
  EXPECT_FALSE(fs::exists(t.ini()));
}

TEST(StartUp, TheWalkThroughOfferComesAgainAfterNoButNeverAfterCancel) {
  for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
    SettingsGame t;
    WriteText(t.ini(), FileOf(GameDefaultLines()));
    // Both answers are queued at once: the load takes the first and the exit the second. The exit
    // matters here because it writes the settings, by which the next start knows how the offer was
    // answered.
    t.platform.answers = {answer, MsgAnswer::Yes};  // the offer, then Yes to quitting
    MainWindowLoad(t.g);
    MenuExit_Click(t.g);
    ASSERT_FALSE(t.platform.messages().empty());
    EXPECT_EQ(t.platform.messages().front(), kWalkThrough);

    // A second platform and program on the same folder play the next start. They share no memory
    // with the first pair, so what they know of the earlier answer comes from the files left
    // behind.
    ScriptedPlatform next(t.folder.str());
    next.answers = {MsgAnswer::No};  // no walk-through this time either
    Program g(next);
    MainWindowLoad(g);
    // No leaves the offer standing, so one question is expected; Cancel ends it, so the list is
    // empty and the No queued above is left unused.
    const std::vector<std::string> offered =
        answer == MsgAnswer::No ? std::vector<std::string>{kWalkThrough}
                                : std::vector<std::string>{};
    EXPECT_EQ(next.messages(), offered);
  }
}

TEST(StartUp, TheSavedHandIsOfferedAfterTheWalkThroughAndNoDropsTheOffer) {
  SettingsGame t;
  std::vector<std::string> lines = GameDefaultLines();
  lines[1] = R"(0,0,0,0,"RestartFromCBF")";
  WriteText(t.ini(), FileOf(lines));
  WriteText(t.folder.path() / "LastHand.cbf", "a hand\r\n");
  t.platform.answers = {MsgAnswer::No, MsgAnswer::No};
  MainWindowLoad(t.g);
  EXPECT_EQ(t.platform.messages(), (std::vector<std::string>{kWalkThrough, kSavedHand}));
  // Declining empties the marker in memory but leaves LastHand.cbf in the folder, as the next
  // check shows.
  EXPECT_EQ(t.g.SavedHandMarker, "");
  EXPECT_TRUE(fs::exists(t.folder.path() / "LastHand.cbf"));
}

TEST(StartUp, AHumanSeatOfNoneBecomesSouth) {
  SettingsGame t;
  std::vector<std::string> lines = GameDefaultLines();
  lines[11] = "0,0,#FALSE#";
  lines[12] = "#FALSE#,#FALSE#,7";
  WriteText(t.ini(), FileOf(lines));
  // The settings are read alone first to show what the file itself gives: seat 0 and side 2. The
  // correction belongs to the window's load, which turns them into seat 1 and side 1, with side 2
  // for the opponents.
  ASSERT_TRUE(LoadSettings(t.g));
  EXPECT_EQ(t.g.Table.HumanSeat, 0);
  EXPECT_EQ(t.g.OurSide, 2);
  MainWindowLoad(t.g);
  EXPECT_EQ(t.g.Table.HumanSeat, 1);
  EXPECT_EQ(t.g.OurSide, 1);
  EXPECT_EQ(t.g.TheirSide, 2);
}

TEST(Closing, AsksTheClosingQuestionsInOrderAndAlwaysWritesTheSettings) {
  // Says which running flag is set before the close. That flag picks the question: with None the
  // user is asked about quitting, with Auction or Play about saving the hand.
  enum Hand { None, Auction, Play };
  struct Case {
    const char* what;
    Hand hand;
    MsgAnswer answer;
    const char* question;
    bool closes;
    const char* marker;
  } cases[] = {
      {"no hand, Yes", None, MsgAnswer::Yes, kQuit, true, ""},
      {"no hand, No", None, MsgAnswer::No, kQuit, false, ""},
      {"auction, Yes", Auction, MsgAnswer::Yes, kSaveHand, true, "RestartFromCBF"},
      {"auction, No", Auction, MsgAnswer::No, kSaveHand, true, ""},
      {"play, Cancel", Play, MsgAnswer::Cancel, kSaveHand, false, ""},
  };
  for (const Case& c : cases) {
    SettingsGame t;
    Program& g = t.g;
    StartOnTheGameDefaults(t);
    // Removed after the start, so that finding the file again proves that this close wrote it.
    // That holds for the refused closes too.
    fs::remove(t.ini());
    g.SavedHandMarker = "RestartFromCBF";  // a marker from the last run is always dropped
    g.Auction.AuctionRunning = c.hand == Auction;
    g.Play.PlayRunning = c.hand == Play;
    // The start has already shown the walk-through offer. Without this the list compared below
    // would begin with it.
    t.platform.shown.clear();
    t.platform.answers = {c.answer};

    MenuExit_Click(g);

    EXPECT_EQ(t.platform.messages(), std::vector<std::string>{c.question}) << c.what;
    EXPECT_EQ(g.MDIDRAQ.CloseApproved, c.closes) << c.what;
    EXPECT_EQ(g.Quitting, c.closes) << c.what;
    EXPECT_EQ(g.ExitingProgram, c.closes) << c.what;
    // A hand counts as aborted when one was running and the close went through. "play, Cancel"
    // leaves it false, so the hand can go on.
    EXPECT_EQ(g.HandAborted, c.closes && c.hand != None) << c.what;
    ASSERT_TRUE(fs::exists(t.ini())) << c.what;
    EXPECT_EQ(Lines(ReadText(t.ini()))[1], std::string(R"(0,0,0,0,")") + c.marker + "\"")
        << c.what;
  }
}

// At the close, a settings file or saved hand that cannot be written is
// not given up unasked: the user may free the disc and try again, stay in
// the program with everything in memory, or close anyway, told what is lost.
TEST(Closing, AWriteThatFailsAtTheCloseOffersToTryAgainOrToStay) {
  // The write question is put together from these pieces: file and path, the reason, kTryAgain,
  // what is lost, kStay. The "No" line in kTryAgain ends in a colon and the row's `lost` text
  // completes it.
  const std::string kTryAgain =
      "\r\nYes, try again (free some room on the disc, or let the folder be written, first)."
      "\r\nNo, close the program anyway: ";
  const std::string kStay = "\r\nCancel, do not close the program.";
  const std::string kFull = " The file would be larger than the system allows.";
  // FullDiscBoth makes the writing of the hand and of the settings fail. FolderAtTheSettings stops
  // the settings alone, so the hand is saved and its marker is what gets lost.
  enum Blocked { FullDiscBoth, FolderAtTheSettings };
  struct Case {
    const char* what;
    bool hand;
    Blocked blocked;
    std::vector<MsgAnswer> answers;  // the closing question's, then each write question's
    bool closes;
    std::vector<std::string> lost;   // what each write question says is lost
    bool handFile;                   // LastHand.cbf holds the hand
    bool settingsWritten;
  } cases[] = {
      {"no hand: freed, tried again", false, FullDiscBoth, {MsgAnswer::Yes, MsgAnswer::Yes}, true,
       {"the choices you made since it started are lost."}, false, true},
      {"no hand: stay", false, FullDiscBoth, {MsgAnswer::Yes, MsgAnswer::Cancel}, false,
       {"the choices you made since it started are lost."}, false, false},
      {"no hand: close anyway", false, FullDiscBoth, {MsgAnswer::Yes, MsgAnswer::No}, true,
       {"the choices you made since it started are lost."}, false, false},
      {"hand: freed, tried again", true, FullDiscBoth, {MsgAnswer::Yes, MsgAnswer::Yes}, true,
       {"the hand is lost."}, true, true},
      {"hand: stay", true, FullDiscBoth, {MsgAnswer::Yes, MsgAnswer::Cancel}, false,
       {"the hand is lost."}, false, false},
      {"hand and settings: close anyway", true, FullDiscBoth,
       {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::No}, true,
       {"the hand is lost.", "the choices you made since it started are lost."}, false, false},
      {"hand lost, settings: stay", true, FullDiscBoth,
       {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}, false,
       {"the hand is lost.", "the choices you made since it started are lost."}, false, false},
      {"hand saved, settings: close anyway", true, FolderAtTheSettings,
       {MsgAnswer::Yes, MsgAnswer::No}, true,
       {"the choices you made since it started are lost, and the saved hand will not be "
        "offered at the next start."},
       true, false},
      {"hand saved, settings: stay", true, FolderAtTheSettings,
       {MsgAnswer::Yes, MsgAnswer::Cancel}, false,
       {"the choices you made since it started are lost, and the saved hand will not be "
        "offered at the next start."},
       true, false},
  };
  for (const Case& c : cases) {
    SettingsGame t;
    Program& g = t.g;
    StartOnTheGameDefaults(t);
    g.BidAggressiveness[seat::West] = 4;  // a choice made since the start
    if (c.hand) {
      g.Table.Dealer = seat::South;
      // Dealer and number come back in the saved hand as "DEAL:     S77", which is what the test
      // looks for in LastHand.cbf.
      g.Table.HandNumber = 77;
      g.Play.PlayRunning = true;
    }
    // Taken before writing is blocked, to compare with the file after a failed close. A write that
    // emptied the old file and then failed would show up here.
    const std::string before = ReadText(t.ini());
    // Held in an optional so that the answer callback can lift the block in the middle of the
    // close, as a user does who frees some room before trying again.
    std::optional<FullDisc> full;
    if (c.blocked == FullDiscBoth) {
      full.emplace();
    } else {
      fs::remove(t.ini());
      // The settings path becomes a folder with another folder inside it. Since it is not empty, a
      // plain remove of that path would fail too.
      fs::create_directories(t.ini() / "in the way");
    }
    std::deque<MsgAnswer> script(c.answers.begin(), c.answers.end());
    t.platform.shown.clear();
    t.platform.answerFor = [&](const std::string& text, MsgButtons) {
      // A box beyond the script gets Cancel. The row "hand: stay" relies on this: its two answers
      // are used up when the last box tells of the settings that could not be saved.
      const MsgAnswer a = script.empty() ? MsgAnswer::Cancel : script.front();
      if (!script.empty()) script.pop_front();
      // The text is checked because the first Yes may answer the closing question. In "hand:
      // freed, tried again" that Yes leaves the disc full, the write fails, and the second Yes
      // lifts the block so that the retry and the settings succeed. With a folder in the way
      // `full` is empty and the reset does nothing.
      if (a == MsgAnswer::Yes && text.find("could not be saved") != std::string::npos) full.reset();
      return a;
    };

    MenuExit_Click(g);
    // Lifts a block still in force after No or Cancel, so that the checks and the next row do not
    // run under it.
    full.reset();

    SCOPED_TRACE(c.what);
    // Answers left over would mean that the close asked fewer questions than the row describes.
    EXPECT_TRUE(script.empty());
    std::vector<std::string> asked = t.platform.messages();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), c.hand ? kSaveHand : kQuit);
    // The closing question has been checked, so it is taken off and the rest can be compared with
    // the write questions alone.
    asked.erase(asked.begin());
    std::vector<std::string> expected;
    for (const std::string& lost : c.lost) {
      // The text of the loss tells which file failed. A row with two losses expects the hand's
      // question first and the settings' second, the order in which the close writes them.
      const bool handLost = lost == "the hand is lost.";
      const std::string reason =
          c.blocked == FolderAtTheSettings ? " It is a folder, not a plain file." : kFull;
      expected.push_back((handLost ? "The hand in progress could not be saved in " +
                                         (t.folder.path() / "LastHand.cbf").string()
                                   : "Your settings could not be saved in " + t.ini().string()) +
                         "." + reason + kTryAgain + lost + kStay);
    }
    // Refused at the hand's question, the settings are written as at any
    // refused close: a failure only tells the user, who stays.
    if (!c.closes && c.lost.size() == 1 && c.lost[0] == "the hand is lost.")
      expected.push_back("Your settings could not be saved in " + t.ini().string() + "." + kFull +
                         "\r\nThe choices you made stay in effect until you close the program.");
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(g.MDIDRAQ.CloseApproved, c.closes);
    EXPECT_EQ(g.Quitting, c.closes);
    EXPECT_EQ(g.ExitingProgram, c.closes);
    EXPECT_EQ(g.HandAborted, c.closes && c.hand);
    EXPECT_EQ(g.BidAggressiveness[seat::West], 4) << "the choices in memory stay";
    if (!c.closes) {
      EXPECT_EQ(g.SavedHandMarker, "") << "no saved hand waits while the hand goes on";
    }
    EXPECT_EQ(ReadText(t.folder.path() / "LastHand.cbf").find("DEAL:     S77") != std::string::npos,
              c.handFile);
    // With a folder in the way there is no settings text to read, so the content is compared in
    // the full-disc rows alone.
    if (c.blocked == FullDiscBoth) {
      const std::string after = ReadText(t.ini());
      if (c.settingsWritten) {
        EXPECT_EQ(Lines(after)[6], "2,4,2,2");
        const std::string line2 = Lines(after)[1];
        EXPECT_EQ(line2.substr(line2.rfind(',')), c.hand ? R"(,"RestartFromCBF")" : R"(,"")");
      } else {
        EXPECT_EQ(after, before) << "the old file stays whole";
      }
    }
  }
}

TEST(Closing, ACloseFromInsideAWaitEndsTheWaitAndAsksOnce) {
  SettingsGame t;
  Program& g = t.g;
  StartOnTheGameDefaults(t);
  g.Play.PlayRunning = true;
  t.platform.shown.clear();
  t.platform.answers = {MsgAnswer::Yes};
  // Asks for the close from inside the wait's own dispatch, as when the user closes the window
  // while the program waits for a card. The wait below has to return for the test to go on.
  t.platform.onDispatch = [&t](Game&) { RequestClose(t.g); };

  WaitForUser(g, "the user's card");

  EXPECT_TRUE(g.Quitting);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_TRUE(g.Table.WaitingForUser);  // ended by the close, not by an answer
  EXPECT_EQ(t.platform.messages(), std::vector<std::string>{kSaveHand});
  // No answer is queued for this second request. It finds the program already quitting, and the
  // count of messages stays at one.
  RequestClose(g);  // the window closing afterwards asks nothing more
  EXPECT_EQ(t.platform.messages().size(), 1u);
}

TEST(Waits, AWaitTheScriptNeverEndsFailsAndNamesTheWait) {
  TestGame t;
  // Nothing in this test ends the wait, so the platform's limit has to. Fifty dispatches are let
  // through and the fifty-first throws, which is why the count at the end is 51.
  t.platform.maxDispatchesPerWait = 50;
  try {
    WaitForUser(t.g, "the bidding box");
    // Reached if the wait returns normally; FAIL then leaves the test at once, so the count below
    // is not checked.
    FAIL() << "the wait did not fail";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("'the bidding box'"), std::string::npos) << e.what();
  }
  EXPECT_EQ(t.platform.dispatches(), 51);
}

TEST(Frame, ResizeKeepsTheNormalWindowAtItsMinimumSize) {
  struct Case {
    int state, width, height;
    // The minimum is applied to each dimension on its own and in state 0 alone: 3000 by 3000 grows
    // to 5500 by 4850, while 9000 by 4000 keeps its width and gains height. States 1 and 2 leave
    // the size as it is.
    int wantWidth, wantHeight, wantState;
  } cases[] = {
      {0, 3000, 3000, 5500, 4850, 0},
      {0, 9000, 4000, 9000, 4850, 0},
      {2, 3000, 3000, 3000, 3000, 2},
      {1, 3000, 3000, 3000, 3000, 2},  // minimised: the state kept is the last other one
  };
  for (const Case& c : cases) {
    TestGame t;
    MDIDRAQModel& m = t.g.MDIDRAQ;
    m.WindowState = c.state;
    m.Width = c.width;
    m.Height = c.height;
    MainWindowResize(t.g);
    EXPECT_EQ(m.Width, c.wantWidth);
    EXPECT_EQ(m.Height, c.wantHeight);
    EXPECT_EQ(t.g.MainWindowState, c.wantState);
    EXPECT_TRUE(t.g.TableWindowLoaded);  // the first resize loads the table window
  }
}

TEST(Frame, ActivateShowsTheDeckOnlyBetweenHands) {
  for (bool auction : {false, true}) {
    TestGame t;
    // Hidden first, so that a visible deck can come from the activation alone; during an auction
    // it has to stay hidden.
    t.g.FormTheHands.cards[0].Visible = false;
    t.g.Auction.AuctionRunning = auction;
    MainWindowActivate(t.g);
    EXPECT_EQ(t.g.FormTheHands.cards[0].Visible, !auction);
  }
}

TEST(LayoutItems, FacesAndSmallMonitorToggleTheirMarkAndOption) {
  TestGame t;
  Program& g = t.g;
  MainWindowResize(g);
  MDIDRAQModel& m = g.MDIDRAQ;
  // Both items start off, so the first pass switches them on and the second off. Mark and option
  // are checked after each click, so a handler that changed just one of them would fail.
  for (bool expected : {true, false}) {
    m.ClickMenu(m.MenuFaces);
    EXPECT_EQ(m.MenuFaces.Checked, expected);
    EXPECT_EQ(g.Options.Faces, expected);
    m.ClickMenu(m.MenuSmallMonitor);
    EXPECT_EQ(m.MenuSmallMonitor.Checked, expected);
    EXPECT_EQ(g.Options.SmallMonitor, expected);
  }
}

TEST(LayoutItems, BackgroundColourIsAppliedAndSavedAtOnceUnlessCancelled) {
  SettingsGame t;
  Program& g = t.g;
  StartOnTheGameDefaults(t);

  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuSetBackgroundColor);  // cancelled
  EXPECT_EQ(t.platform.colourOffered, 0);                    // black the first time
  EXPECT_EQ(g.TableBackColor, 16711680);
  // A cancelled choice leaves the file exactly as it was, while the accepted one below is in the
  // file as soon as the click returns.
  EXPECT_EQ(ReadText(t.ini()), FileOf(GameDefaultLines()));

  t.platform.colourToChoose = 0x008000;
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuSetBackgroundColor);
  EXPECT_EQ(g.TableBackColor, 0x008000);
  EXPECT_EQ(g.MDIDRAQ.BackColor, 0x008000);
  EXPECT_EQ(g.FormTheHands.BackColor, 0x008000);
  EXPECT_EQ(g.FormTheHands.LabelSuit.BackColor, 0x008000);
  EXPECT_EQ(Lines(ReadText(t.ini()))[3], "25,0,25,50,32768");

  // -1 makes the scripted dialog cancel. The click still opens it, which lets the test see the
  // colour it was offered: the one chosen before, not the 0 of the first time.
  t.platform.colourToChoose = -1;
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuSetBackgroundColor);
  EXPECT_EQ(t.platform.colourOffered, 0x008000);  // the colour it last returned
}

TEST(StartUp, AFirstStartWhereNoFileCanBeWrittenAsksOnceAndGoesOn) {
  SettingsGame t;
  // OK answers the box about the failed write, which comes between the tutor question and the
  // walk-through offer. Left out, the No meant for the offer would go to that box.
  t.platform.answers = {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::OK,
                        MsgAnswer::No};
  {
    // The block lasts for this scope, so writing works again before the checks begin.
    FullDisc full;
    MainWindowLoad(t.g);
  }
  const std::vector<std::string> shown = t.platform.messages();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0], kMonitor);
  EXPECT_EQ(shown[2], kTutor);
  EXPECT_NE(shown[3].find("could not be saved"), std::string::npos);
  EXPECT_EQ(shown[4], kWalkThrough);
  // The write failed, yet the tutor's choices hold for this run because they were set in memory.
  EXPECT_TRUE(t.g.MDIDRAQ.MenuWhy.Checked);  // the tutor set is in effect
  EXPECT_TRUE(t.g.MainWindowLoaded);
}
