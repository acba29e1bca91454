/*
 * Drives the settings reader and writer through real files in a test folder, with a scripted
 * platform that supplies the answers and records the messages. Most tests write a text, load it,
 * then compare three things: the program's fields, the messages and the bytes left on disc.
 * LoadSettings works on draq.ini and may ask, move or rewrite, while ReadSettingsFrom takes a
 * named file and reports only through its result and message. Expected files are built from the
 * default lines with single items replaced, so a difference points at one setting. File lines
 * count from 1 in comments and messages, but vector indexes count from 0.
 */
#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings_fixture.h"

namespace fs = std::filesystem;

namespace {

// A file of varied values: the human at West (so OurSide is East-West), a
// saved hand, scores and rubbers, panes already in twips.
std::vector<std::string> VariedLines() {
  return {
      R"("","","",#TRUE#)",
      R"(1234,3,2,5,"RestartFromCBF")",
      "1379,#FALSE#,#TRUE#,#FALSE#,#TRUE#",
      "999,10,0,150,65280",
      "#TRUE#,#TRUE#,#FALSE#,#TRUE#",
      "#TRUE#,#FALSE#",
      "0,1,3,4",
      "#FALSE#,#TRUE#",
      "#TRUE#,#FALSE#,#TRUE#,#FALSE#",
      "2,#TRUE#,#FALSE#",
      "#TRUE#,#FALSE#,#TRUE#,#TRUE#",
      "0,2,#TRUE#",
      "#FALSE#,#TRUE#,7",
      "63,5,-3,0",
      "1200,2400,6000",
      "500,350,1200,700",
      "3,1,60,40",
      "0,0,0,0",
      "#FALSE#,#TRUE#,#TRUE#,#FALSE#,#TRUE#",
      "#FALSE#,#TRUE#",
      "1500,1,1",
      "-25,2,2",
      "900,3,0",
      "-20,0,3",
      "315,0,0",
  };
}

// Replaces item `item` (from 0) of line `line` (from 1).
std::vector<std::string> WithItem(std::vector<std::string> lines, int line, int item,
                                  const std::string& text) {
  // The vector was passed by value, so this reference edits a private copy and the caller's lines
  // stay as they were. That lets tests chain several replacements.
  std::string& l = lines[line - 1];
  std::size_t begin = 0;
  // Each round steps past one comma. For item 1 of "0,1,#FALSE#" begin becomes 2 and end 3, so the
  // text "3" gives "0,3,#FALSE#". The item must exist, because a failed find plus 1 wraps round to
  // 0. Commas inside quotes would count too.
  for (int k = 0; k < item; ++k) begin = l.find(',', begin) + 1;
  const std::size_t end = l.find(',', begin);
  // The last item has no comma after it, so the replacement runs to the end of the line. The new
  // text may hold a comma itself, which is how a test makes a line with one item too many.
  l.replace(begin, end == std::string::npos ? std::string::npos : end - begin, text);
  return lines;
}

}  // namespace

TEST(SettingsFile, ReadsAndWritesBackByteForByte) {
  std::vector<std::string> tutor = GameDefaultLines();
  tutor[5] = "#TRUE#,#TRUE#";
  tutor[9] = "0,#FALSE#,#TRUE#";
  tutor[10] = "#TRUE#,#TRUE#,#FALSE#,#FALSE#";
  tutor[12] = "#TRUE#,#FALSE#,6";
  tutor[18] = "#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#";
  for (const auto& lines : {GameDefaultLines(), tutor, VariedLines()}) {
    // A new game for each text, so nothing loaded from the previous one can supply a value that
    // this file failed to set.
    SettingsGame t;
    const std::string text = FileOf(lines);
    WriteText(t.ini(), text);
    ASSERT_TRUE(LoadSettings(t.g));
    ASSERT_TRUE(SaveSettings(t.g));
    EXPECT_EQ(ReadText(t.ini()), text);
    EXPECT_TRUE(t.platform.messages().empty());
  }
}

TEST(SettingsFile, PerSidePairsGoByIndexWhateverTheHumansSide) {
  SettingsGame t;
  WriteText(t.ini(), FileOf(VariedLines()));
  ASSERT_TRUE(LoadSettings(t.g));
  Program& g = t.g;
  EXPECT_EQ(g.Table.HumanSeat, 2);
  EXPECT_EQ(g.OurSide, 2);
  EXPECT_EQ(g.ScorePad.AboveLine[1], 500);
  EXPECT_EQ(g.ScorePad.AboveLine[2], 350);
  EXPECT_EQ(g.RubbersWon[1], 3);
  EXPECT_EQ(g.RubbersWon[2], 1);
  EXPECT_EQ(g.ScorePad.BelowLine[1][1], 60);
  EXPECT_FALSE(g.FourCardMajors[1]);
  EXPECT_TRUE(g.FourCardMajors[2]);
  EXPECT_EQ(g.TableBackColor, 65280);
  EXPECT_EQ(g.SpareSettings[2], -3);
  EXPECT_EQ(g.Options.WhyPanes[2], (WhyPaneLayout{-25, 2, 2}));
  // The human's side is East-West: its rubbers come first in the caption.
  EXPECT_EQ(g.MDIDRAQ.MenuShowWonLostRubbers.Caption, "WE 1\\THEY 3");
}

TEST(SettingsFile, SetsTheMarksAndTheStateThatFollowsFromTheOptions) {
  SettingsGame t;
  std::vector<std::string> lines = GameDefaultLines();
  // The 2 in this item must check one of the four one-level-bid marks and leave the other three
  // clear, since they act as a single choice.
  lines = WithItem(lines, 10, 0, "2");           // One-level bids: Play Them
  lines = WithItem(lines, 13, 1, "#TRUE#");      // Choose Dealer
  lines = WithItem(lines, 9, 2, "#TRUE#");       // Same Dealer
  lines = WithItem(lines, 19, 3, "#TRUE#");      // tricks picked up before the first play...
  lines = WithItem(lines, 19, 4, "#TRUE#");      // ...wins over after it
  lines[16] = "3,1,0,0";                         // rubbers won, North-South first
  WriteText(t.ini(), FileOf(lines));
  ASSERT_TRUE(LoadSettings(t.g));
  const MDIDRAQModel& m = t.g.MDIDRAQ;
  EXPECT_TRUE(m.MenuPlayThem.Checked);
  EXPECT_FALSE(m.MenuDecideatTime.Checked);
  EXPECT_FALSE(m.MenuScoreThem.Checked);
  EXPECT_FALSE(m.MenuThrowThem.Checked);
  EXPECT_TRUE(m.MenuChooseDealer.Checked);
  EXPECT_TRUE(m.MenuSameDealer.Checked);
  // This flag is not an item of its own in the edited lines: it has to follow from the Same Dealer
  // option, while its Same Hand counterpart stays off.
  EXPECT_TRUE(t.g.SameDealerActive);
  EXPECT_FALSE(t.g.SameHandActive);
  EXPECT_TRUE(m.MenuBeforeFirstPlay.Checked);
  EXPECT_FALSE(m.MenuAfterFirstPlay.Checked);
  EXPECT_TRUE(m.MenuNewOffense.Checked);
  EXPECT_EQ(m.MenuShowWonLostRubbers.Caption, "WE 3\\THEY 1");
}

TEST(SettingsFile, RebuildsThePartScoreFromTheGameInProgress) {
  struct Case {
    std::string line17, line18;
    int ns, ew;
  } cases[] = {
      {"0,0,60,40", "0,0,0,0", 60, 40},     // game 1 in progress
      {"0,0,120,0", "0,40,0,0", 0, 40},     // game 1 made, game 2 in progress
      {"0,0,120,30", "20,130,50,0", 50, 0}, // games 1 and 2 made, game 3 in progress
      {"0,0,0,0", "0,0,0,0", 0, 0},
  };
  for (const Case& c : cases) {
    SettingsGame t;
    std::vector<std::string> lines = GameDefaultLines();
    lines[16] = c.line17;
    lines[17] = c.line18;
    WriteText(t.ini(), FileOf(lines));
    ASSERT_TRUE(LoadSettings(t.g));
    EXPECT_EQ(t.g.ScorePad.PartScore[1], c.ns) << c.line17 << " " << c.line18;
    EXPECT_EQ(t.g.ScorePad.PartScore[2], c.ew) << c.line17 << " " << c.line18;
  }
}

TEST(SettingsFile, AShortFileIsMovedAsideAndWrittenComplete) {
  SettingsGame t;
  std::vector<std::string> lines = WithItem(GameDefaultLines(), 12, 1, "3");
  lines = WithItem(lines, 4, 0, "40");
  lines.resize(20);
  const std::string old = FileOf(lines);
  WriteText(t.ini(), old);
  // The name draq.in_ is already taken, so the move has to replace that file, not fail on it.
  WriteText(t.oldIni(), "an even older file\r\n");
  t.g.Options.WhyPanes[1].PaneHeight = 1234;  // the lines the old file lacks keep memory's values

  ASSERT_TRUE(LoadSettings(t.g));

  EXPECT_EQ(ReadText(t.oldIni()), old);
  std::vector<std::string> expected = WithItem(GameDefaultLines(), 12, 1, "3");
  expected = WithItem(expected, 4, 0, "40");
  expected[20] = "1234,1,1";
  EXPECT_EQ(ReadText(t.ini()), FileOf(expected));
  EXPECT_EQ(t.g.Table.HumanSeat, 3);
  EXPECT_EQ(t.g.PauseAfterBid, 40);
  EXPECT_EQ(t.platform.messages(),
            std::vector<std::string>{
                "Your old INI file has been saved as draq.in_. If you want to go back to your "
                "previous version change the name of this file to draq.ini and your old version "
                "should continue to work."});
}

TEST(SettingsFile, AShortFileThatCannotBeMovedAsideIsKeptAndTheMessageSaysSo) {
  SettingsGame t;
  std::vector<std::string> lines = WithItem(GameDefaultLines(), 12, 1, "3");
  lines.resize(20);
  const std::string old = FileOf(lines);
  WriteText(t.ini(), old);
  // A folder that is not empty holds the name draq.in_: the move fails, as
  // it does in a folder without write access.
  fs::create_directories(t.oldIni() / "keep");

  ASSERT_TRUE(LoadSettings(t.g));

  // With no copy under the other name, this is the user's only old file, so the completed settings
  // must not be written over it.
  EXPECT_EQ(ReadText(t.ini()), old);
  EXPECT_EQ(t.g.Table.HumanSeat, 3);
  EXPECT_TRUE(t.g.MDIDRAQ.MenuNewOffense.Checked);  // line 20, the last one read
  ASSERT_EQ(t.platform.messages().size(), 1u);
  const std::string shown = t.platform.messages()[0];
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // stops at the bracket because the reason that follows comes from the system.
  EXPECT_EQ(shown.rfind("Your old INI file could not be saved as draq.in_ (", 0), 0u) << shown;
  EXPECT_NE(shown.find("It is left as draq.ini"), std::string::npos) << shown;
}

TEST(SettingsFile, AShortFileDropsAnUnusableItemAndTheRestOfItsLine) {
  SettingsGame t;
  std::vector<std::string> lines = WithItem(GameDefaultLines(), 7, 1, "9");  // aggressiveness 9
  // A usable value placed after the unusable 9. If reading resumed after the bad item,
  // BidAggressiveness[3] would become 0 instead of keeping 2.
  lines = WithItem(lines, 7, 2, "0");
  lines.resize(12);
  lines[11] = "0,3";  // the file ends inside line 12
  WriteText(t.ini(), FileOf(lines));
  ASSERT_TRUE(LoadSettings(t.g));
  EXPECT_EQ(t.g.BidAggressiveness[2], 2);
  EXPECT_EQ(t.g.BidAggressiveness[3], 2);
  EXPECT_EQ(t.g.Table.HumanSeat, 3);
  std::vector<std::string> expected = WithItem(GameDefaultLines(), 12, 1, "3");
  EXPECT_EQ(ReadText(t.ini()), FileOf(expected));
}

TEST(SettingsFile, AnUnusableItemGetsTheCorruptFileQuestionAndChangesNothing) {
  // The line counts from 1 and the item from 0, as WithItem takes them. Some values sit just
  // outside a limit: 16777216 is 2 to the 24th, one more than 24 bits can hold.
  struct Case {
    const char* what;
    int line, item;
    const char* text;
  } cases[] = {
      {"human seat 7", 12, 1, "7"},
      {"dealer 9", 2, 1, "9"},
      {"no suit-order digit", 3, 0, "2059"},
      {"no short-suit or colour digit", 3, 0, "2109"},
      {"a pause below 0", 4, 2, "-1"},
      {"a flag written as a number", 5, 0, "-1"},
      {"a string without quotes", 2, 4, "RestartFromCBF"},
      {"a number with letters", 7, 0, "2x"},
      {"a card back that does not exist", 14, 0, "99"},
      {"a colour beyond 24 bits", 4, 4, "16777216"},
      {"a number beyond 16 bits", 16, 0, "40000"},
      {"a pane content that does not exist", 21, 1, "4"},
      {"a line with one item too many", 6, 1, "#FALSE#,#TRUE#"},
  };
  for (const Case& c : cases) {
    SettingsGame t;
    Program& g = t.g;
    const std::string text = FileOf(WithItem(GameDefaultLines(), c.line, c.item, c.text));
    WriteText(t.ini(), text);
    g.Table.HumanSeat = 3;
    g.Table.Dealer = 4;
    g.PauseAfterBid = 77;
    g.Options.ShowPoints = true;
    const OptionsRecord options = g.Options;
    // No refuses the deletion. The load then returns false, ends the program and leaves the file
    // for the user to repair.
    t.platform.answers = {MsgAnswer::No};

    EXPECT_FALSE(LoadSettings(g)) << c.what;

    EXPECT_TRUE(g.ProgramEnded) << c.what;
    EXPECT_EQ(t.platform.messages(),
              std::vector<std::string>{
                  "Your INI file is corrupt should I delete this one and create a new one."})
        << c.what;
    EXPECT_EQ(g.Table.HumanSeat, 3) << c.what;
    EXPECT_EQ(g.Table.Dealer, 4) << c.what;
    EXPECT_EQ(g.PauseAfterBid, 77) << c.what;
    EXPECT_TRUE(g.Options == options) << c.what;
    EXPECT_EQ(ReadText(t.ini()), text) << c.what;
  }
}

// A file named by a program without a window: read with the same checks,
// but nothing asked and nothing moved.
TEST(SettingsFileNamed, IsTakenAsTheStartUpTakesDraqIni) {
  SettingsGame named, started;
  const fs::path file = named.folder.path() / "varied.ini";
  WriteText(file, FileOf(VariedLines()));
  WriteText(started.ini(), FileOf(VariedLines()));
  // The text is there to be cleared: a complete read must leave an empty message, not the caller's
  // old one.
  std::string message = "left over";
  EXPECT_EQ(ReadSettingsFrom(named.g, file.string(), message), SettingsFileRead::Complete);
  EXPECT_EQ(message, "");
  ASSERT_TRUE(LoadSettings(started.g));
  EXPECT_EQ(SettingsText(named.g), SettingsText(started.g));
  EXPECT_EQ(named.g.OurSide, 2);
  EXPECT_TRUE(named.g.MDIDRAQ.MenuPlayThem.Checked);
  EXPECT_TRUE(named.g.MDIDRAQ.MenuChooseDealer.Checked);
  EXPECT_EQ(named.g.MDIDRAQ.MenuShowWonLostRubbers.Caption,
            started.g.MDIDRAQ.MenuShowWonLostRubbers.Caption);
  EXPECT_EQ(named.g.ScorePad.PartScore[1], started.g.ScorePad.PartScore[1]);
  EXPECT_TRUE(named.platform.shown.empty());
  EXPECT_FALSE(fs::exists(named.ini()));
}

TEST(SettingsFileNamed, AnOlderShorterFileGivesWhatItHoldsAndStaysWhereItIs) {
  SettingsGame t;
  std::vector<std::string> lines = WithItem(GameDefaultLines(), 7, 0, "4");
  lines = WithItem(lines, 8, 1, "#FALSE#");
  lines.resize(12);
  lines[11] = "0,3";  // the file ends inside line 12
  const fs::path file = t.folder.path() / "old.ini";
  const std::string text = FileOf(lines);
  WriteText(file, text);
  // The default for this option is true, so false after the read proves that a missing line keeps
  // memory's value and is not filled from the defaults.
  t.g.Options.NewOffense = false;  // line 20, which the file lacks
  std::string message;
  EXPECT_EQ(ReadSettingsFrom(t.g, file.string(), message), SettingsFileRead::Older);
  EXPECT_EQ(message, "the settings file " + file.string() +
                         " holds only 12 of the 25 lines, as an older version wrote it: the "
                         "settings it lacks keep their values");
  EXPECT_EQ(t.g.BidAggressiveness[1], 4);
  EXPECT_FALSE(t.g.FourCardMajors[2]);
  EXPECT_EQ(t.g.Table.HumanSeat, 3);
  EXPECT_FALSE(t.g.Options.NewOffense);
  EXPECT_FALSE(t.g.MDIDRAQ.MenuNewOffense.Checked);
  EXPECT_EQ(ReadText(file), text);
  EXPECT_FALSE(fs::exists(t.folder.path() / "old.in_"));
  EXPECT_FALSE(fs::exists(t.oldIni()));
  EXPECT_TRUE(t.platform.shown.empty());
}

TEST(SettingsFileNamed, ARefusedFileChangesNothingAndTheMessageSaysWhy) {
  struct Case {
    const char* what;
    std::string text;  // empty: no file of that name
    std::string says;  // after the file's name
  } cases[] = {
      {"no file", "", " does not exist"},
      {"aggressiveness 5", FileOf(WithItem(GameDefaultLines(), 7, 1, "5")),
       " is corrupt: line 7, item 2 (5) is not a whole number from 0 to 4"},
      {"a flag written as a number", FileOf(WithItem(GameDefaultLines(), 8, 0, "-1")),
       " is corrupt: line 8, item 1 (-1) is not #TRUE# or #FALSE#"},
      {"a string without quotes", FileOf(WithItem(GameDefaultLines(), 2, 4, "RestartFromCBF")),
       " is corrupt: line 2, item 5 (RestartFromCBF) is not a text between double quotes"},
      {"no suit-order digit", FileOf(WithItem(GameDefaultLines(), 3, 0, "2059")),
       " is corrupt: line 3, item 1 (2059) is not a hand-arrangement code"},
      {"a number beyond 16 bits", FileOf(WithItem(GameDefaultLines(), 16, 0, "40000")),
       " is corrupt: line 16, item 1 (40000) is not a whole number from 0 to 32767"},
      {"a line with one item too many",
       FileOf(WithItem(GameDefaultLines(), 6, 1, "#FALSE#,#TRUE#")),
       " is corrupt: line 6 has 3 items, not 2"},
      {"the first of two faults",
       FileOf(WithItem(WithItem(GameDefaultLines(), 9, 0, "x"), 4, 0, "y")),
       " is corrupt: line 4, item 1 (y) is not a whole number from 0 to 32767"},
  };
  for (const Case& c : cases) {
    SettingsGame t;
    Program& g = t.g;
    const fs::path file = t.folder.path() / "named.ini";
    if (!c.text.empty()) WriteText(file, c.text);
    g.BidAggressiveness[1] = 3;
    g.Table.HumanSeat = 0;
    g.PauseAfterBid = 77;
    // The whole settings text serves as a snapshot, so a change to any setting it holds is
    // noticed, not just to the three set above.
    const std::string before = SettingsText(g);
    std::string message;
    EXPECT_EQ(ReadSettingsFrom(g, file.string(), message), SettingsFileRead::Refused) << c.what;
    EXPECT_EQ(message, "the settings file " + file.string() + c.says) << c.what;
    EXPECT_EQ(SettingsText(g), before) << c.what;
    EXPECT_TRUE(t.platform.shown.empty()) << c.what;
    if (!c.text.empty()) {
      EXPECT_EQ(ReadText(file), c.text) << c.what;
    }
  }
  // A folder's path exists but cannot be read as settings, and gets a message different from that
  // for a missing file.
  SettingsGame t;
  std::string message;
  EXPECT_EQ(ReadSettingsFrom(t.g, t.folder.str(), message), SettingsFileRead::Refused);
  EXPECT_EQ(message, "the settings file " + t.folder.str() + " is not a file");
}

TEST(SettingsFile, ACorruptFileIsRebuiltOnRequestWithoutTheMonitorQuestion) {
  SettingsGame t;
  WriteText(t.ini(), FileOf(WithItem(GameDefaultLines(), 12, 1, "7")));
  // Yes to the rebuild, Yes to the defaults, No to the tutor set: the game set.
  t.platform.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No};
  ASSERT_TRUE(LoadSettings(t.g));
  EXPECT_EQ(ReadText(t.ini()), FileOf(GameDefaultLines()));
  EXPECT_EQ(t.platform.messages(),
            (std::vector<std::string>{
                "Your INI file is corrupt should I delete this one and create a new one.",
                "Would you like to just use the default settings?",
                "Yes, as a tutor. No, as a game."}));
  EXPECT_EQ(t.g.Table.HumanSeat, 1);
  EXPECT_FALSE(t.g.ProgramEnded);
}

TEST(SettingsFile, ToleratesBlanksAndTheCaseOfFlagWordsAndLineFeedsAlone) {
  SettingsGame t;
  std::string text;
  for (std::string line : GameDefaultLines()) {
    if (line == "#TRUE#,#FALSE#") line = " #true# , #False#";
    text += line + "\n";
  }
  WriteText(t.ini(), text);
  ASSERT_TRUE(LoadSettings(t.g));
  EXPECT_TRUE(t.g.Options.NewOffense);
  ASSERT_TRUE(SaveSettings(t.g));
  EXPECT_EQ(ReadText(t.ini()), FileOf(GameDefaultLines()));
}

TEST(SettingsFile, WhenTheFileCannotBeWrittenTheUserIsToldAndNothingIsLost) {
  SettingsGame t;
  const std::string text = FileOf(GameDefaultLines());
  WriteText(t.ini(), text);
  ASSERT_TRUE(LoadSettings(t.g));
  t.g.Options.ShowPoints = true;
  t.g.PauseAfterCard = 60;

  {
    // The inner block limits the failing disc to the save. The checks below then show that the
    // failed save left the old file whole and the new values in memory.
    FullDisc full;
    EXPECT_FALSE(SaveSettings(t.g));
  }

  EXPECT_EQ(ReadText(t.ini()), text);
  EXPECT_TRUE(t.g.Options.ShowPoints);
  EXPECT_EQ(t.g.PauseAfterCard, 60);
  ASSERT_EQ(t.platform.messages().size(), 1u);
  EXPECT_NE(t.platform.messages()[0].find("could not be saved"), std::string::npos);
  EXPECT_NE(t.platform.messages()[0].find("draq.ini"), std::string::npos);
  EXPECT_NE(t.platform.messages()[0].find(". The file would be larger than the system allows."),
            std::string::npos)
      << t.platform.messages()[0];
}

TEST(SettingsFile, TwoProgramsSavingWhileAThirdStartsNeverLeaveATornFile) {
  SettingsGame t;
  WriteText(t.ini(), FileOf(GameDefaultLines()));
  ASSERT_TRUE(LoadSettings(t.g));
  const std::function<bool()> saver = [&t] {
    for (int k = 0; k < 40; ++k) {
      t.g.PauseAfterCard = k;
      // The flag words differ in length, as do 9 and 10, so successive saves vary in size. A save
      // that wrote over the file in place could then be caught half done or with a leftover tail.
      t.g.Options.ShowPoints = k % 2 == 1;
      if (!SaveSettings(t.g)) return false;
    }
    return true;
  };
  int starts = 0;
  std::vector<std::string> questions;
  EXPECT_EQ(RunInChildren({saver, saver},
                          [&] {
                            // Each start gets its own platform and program on the shared folder,
                            // like a separate launch. The load's result is not checked because a
                            // torn file would show itself as a message: the short-file notice or
                            // the corrupt-file question.
                            ScriptedPlatform platform(t.folder.str());
                            Program g(platform);
                            LoadSettings(g);
                            ++starts;
                            for (const std::string& text : platform.messages())
                              questions.push_back(text);
                          }),
            0);
  EXPECT_EQ(questions, std::vector<std::string>{}) << "in " << starts << " starts";
}

TEST(SettingsFile, ACorruptFileThatCannotBeRebuiltGoesOnWithTheDefaults) {
  SettingsGame t;
  WriteText(t.ini(), FileOf(WithItem(GameDefaultLines(), 2, 1, "9")));
  t.platform.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No};
  // Created after the corrupt file is written, since that write has to succeed, and kept to the
  // end of the test so that the rebuild meets the failure.
  FullDisc full;
  EXPECT_TRUE(LoadSettings(t.g));  // ends, rather than meet the corrupt file again
  EXPECT_EQ(t.g.Table.Dealer, 0);
  EXPECT_EQ(t.platform.messages().size(), 4u);  // the three questions and the failure
}

// A pipe in the settings file's place: the start neither waits on it nor
// calls it corrupt; it says so, and the first-start defaults take its place.
TEST(SettingsFile, APipeInItsPlaceIsToldAndTheDefaultsTakeItsPlace) {
  SettingsGame t;
  // Opening a pipe for reading normally blocks until some process opens it for writing, and here
  // none does.
  ASSERT_EQ(mkfifo(t.ini().c_str(), 0666), 0);
  // The message, Yes to the defaults, No to the tutor set: the game set.
  t.platform.answers = {MsgAnswer::OK, MsgAnswer::Yes, MsgAnswer::No};
  alarm(20);  // a start that waits on the pipe fails rather than hangs
  ASSERT_TRUE(LoadSettings(t.g));
  // Cancels the pending alarm, whose signal would otherwise end the whole test process during a
  // later test.
  alarm(0);
  EXPECT_EQ(t.platform.messages(),
            (std::vector<std::string>{
                "Your INI file " + t.ini().string() +
                    " could not be read. It is a pipe, not a plain file. A new one is made with "
                    "the default settings.",
                "Would you like to just use the default settings?",
                "Yes, as a tutor. No, as a game."}));
  // The defaults must replace the pipe with a plain file. Writing them into the pipe would leave
  // nothing for the next start to read.
  EXPECT_TRUE(fs::is_regular_file(t.ini()));
  EXPECT_EQ(ReadText(t.ini()), FileOf(GameDefaultLines()));
  EXPECT_FALSE(t.g.ProgramEnded);
}
