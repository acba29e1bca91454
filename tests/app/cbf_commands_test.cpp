// Save CBF of the File menu with a user at the table: the questions, the
// file chooser, and the files it writes.
#include "app/cbf_commands.h"

#include <gtest/gtest.h>

#include "core/cbf.h"
#include "core/cbf_test_deals.h"
#include "support/choosers.h"

namespace fs = std::filesystem;
using namespace cbftest;

namespace {
constexpr int P = call::Pass;

class SaveAskingTest : public ::testing::Test {
 protected:
  DatedGame d;
  Game& g = d.g;
  ScriptedPlatform& p = d.platform;
  void SetUp() override {
    g.Table.Dealer = seat::South;
    g.Table.HandNumber = 42;
    g.Table.HumanSeat = seat::South;
    DealInTurn(g);
    Bid(g, {41, P, P, P});
    g.Play.PlayRunning = true;
  }
  void Save() { SaveCbfFile(g); }
};

TEST_F(SaveAskingTest, ANewFileNamedByTheUser) {
  p.answers = {MsgAnswer::No};
  p.inputs = {"my deals", "first hand"};
  Save();
  const std::string text = ReadFile(d.folder.path() / "my deals.cbf");
  EXPECT_EQ(text.rfind(CbfHeader(), 0), 0u);
  EXPECT_NE(text.find("\r\nDEAL:     first-hand\r\n"), std::string::npos);
  ASSERT_EQ(p.shown.size(), 3u);
  EXPECT_EQ(p.shown[0].text, "Would you like to add this to a previous CBF file?");
  EXPECT_EQ(p.shown[1].text, "What would you like to call this file?");
  EXPECT_EQ(p.shown[2].text,
            "Name may consist of characters, numbers,''-'', and/or ''_'' and can contain only 16 "
            "characters, sorry no spaces allowed.");
}

TEST_F(SaveAskingTest, ATypedNameStaysInTheApplicationFolder) {
  for (const char* typed : {"../escape", "/tmp/escape.CBF", "sub\\..\\escape.cbf"}) {
    SCOPED_TRACE(typed);
    RemoveAppFile(g, "escape.cbf");
    RemoveAppFile(g, "escape.CBF");
    p.answers = {MsgAnswer::No};
    p.inputs = {typed, ""};
    Save();
    EXPECT_TRUE(AppFileExists(g, "escape.cbf"));
  }
  EXPECT_FALSE(fs::exists(d.folder.path().parent_path() / "escape.cbf"));
  EXPECT_EQ(PlainFileName("C:deals.cbf"), "deals.cbf");
  EXPECT_EQ(PlainFileName(".."), "");
}

TEST_F(SaveAskingTest, AnExistingFileIsReplacedOnlyOnYes) {
  WriteFile(d.folder.path() / "keep.cbf", "old deals");
  // No to replacing starts again; the second time Yes replaces it.
  p.answers = {MsgAnswer::No, MsgAnswer::No, MsgAnswer::No, MsgAnswer::Yes};
  p.inputs = {"keep", "keep.cbf", ""};
  Save();
  EXPECT_EQ(p.messages()[1], "The file keep.cbf already exists. Replace it?");
  const std::string text = ReadFile(d.folder.path() / "keep.cbf");
  EXPECT_EQ(text.rfind(CbfHeader(), 0), 0u);
  EXPECT_NE(text.find("DEAL:     S42"), std::string::npos);
}

TEST_F(SaveAskingTest, AddingToAFileWritesNoSecondHeader) {
  std::string first = "old.cbf";
  ASSERT_TRUE(SaveCbf(g, first));
  const std::string before = ReadFile(d.folder.path() / "old.cbf");
  p.answers = {MsgAnswer::Yes};
  p.inputs = {""};
  ChooseFirstLines(p);  // the file chooser lists old.cbf
  Save();
  EXPECT_EQ(p.dialogs, std::vector<std::string>{"Select File"});
  const std::string after = ReadFile(d.folder.path() / "old.cbf");
  EXPECT_EQ(after, before + CbfDealText(g, "S42"));
}

TEST_F(SaveAskingTest, TheFileMenuSavesAndLoads) {
  p.answers = {MsgAnswer::No};
  p.inputs = {"menu", ""};
  g.MDIDRAQ.ClickMenu(g, g.MDIDRAQ.MenuSaveCBF);
  EXPECT_TRUE(fs::exists(d.folder.path() / "menu.cbf"));
  fs::remove(d.folder.path() / "menu.cbf");
  p.shown.clear();
  // No deal file to choose: the chooser is closed and the command does nothing.
  g.MDIDRAQ.ClickMenu(g, g.MDIDRAQ.MenuLoadCBF);
  EXPECT_TRUE(p.messages().empty());
  EXPECT_EQ(p.dialogs, std::vector<std::string>{"Select File"});
  EXPECT_FALSE(g.MDIDRAQ.MenuLoadCBF.Checked);

  // Adding to a file, the chooser closed without a choice: nothing is saved.
  p.answers = {MsgAnswer::Yes};
  p.inputs = {""};
  p.shown.clear();
  g.MDIDRAQ.ClickMenu(g, g.MDIDRAQ.MenuSaveCBF);
  EXPECT_TRUE(fs::is_empty(d.folder.path()));
  EXPECT_EQ(p.messages(), std::vector<std::string>{"Would you like to add this to a previous CBF file?"});
}

TEST_F(SaveAskingTest, CancelLeavesEveryFileUntouched) {
  p.answers = {MsgAnswer::No, MsgAnswer::Cancel};
  p.inputs = {""};  // an empty name is no CBF file
  Save();
  EXPECT_EQ(p.messages().back(),
            "The file you selected is not a CBF extention, click ok to choose a different file.");
  EXPECT_TRUE(fs::is_empty(d.folder.path()));
}
}  // namespace
