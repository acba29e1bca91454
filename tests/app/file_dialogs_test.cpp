/*
 * Drives the file list and the deal list through the onModal callback, which acts as the user
 * while a dialog is open, and checks what the Show functions hand back. The last two tests run the
 * whole load of a deal file and take the dealer of the first finished hand as proof of which deal
 * was read. Lines in both lists count from 0.
 */
#include "app/file_dialogs.h"

#include <gtest/gtest.h>

#include "app/cbf_commands.h"
#include "core/cbf_test_deals.h"
#include "core/hand_fixture.h"
#include "dialog_fixture.h"

namespace fs = std::filesystem;
using namespace cbftest;

TEST(SelectFile, ListsTheApplicationFoldersDealFilesInAnyLetterCase) {
  TestGame t;
  // Only the first three names qualify: cbf has no dot, d.cbf.bak has another ending, and
  // folder.cbf below is a directory. They are written out of order, so the expected list also
  // shows that the names are sorted.
  for (const char* name : {"b.cbf", "A.CBF", "c.Cbf", "notes.txt", "cbf", "d.cbf.bak"})
    WriteFile(t.folder.path() / name, "x");
  fs::create_directory(t.folder.path() / "folder.cbf");
  t.g.AppFolder = t.folder.str();
  std::vector<std::string> listed;
  std::string folder;
  t.platform.onModal = OnDialog<FormSelectFileModel>([&](Game&, FormSelectFileModel& d) {
    Program& g = t.g;
    listed = d.File1.List;
    folder = d.Dir1.Caption;
    EXPECT_EQ(d.Caption, "Select File");
    d.File1_Choose(g, 2);
    EXPECT_FALSE(d.Loaded) << "choosing a file closes the dialog";
  });
  EXPECT_EQ(ShowSelectFile(t.g, "CBF"), "c.Cbf");
  EXPECT_EQ(listed, (std::vector<std::string>{"A.CBF", "b.cbf", "c.Cbf"}));
  EXPECT_EQ(folder, t.folder.str());
  EXPECT_EQ(t.g.FormSelectFile.WhatFile, "c.Cbf");

  // The close box chooses nothing, also after an earlier choice.
  t.platform.onModal = nullptr;
  // WhatFile was left at c.Cbf by the first call; that old choice must not come back as this
  // call's result.
  EXPECT_EQ(ShowSelectFile(t.g, "CBF"), "");
}

TEST(SelectFile, TheArrowsMoveTheSelectionAndEnterChoosesTheSelectedFile) {
  TestGame t;
  for (const char* name : {"a.cbf", "b.cbf", "c.cbf"}) WriteFile(t.folder.path() / name, "x");
  t.g.AppFolder = t.folder.str();
  t.platform.onModal = OnDialog<FormSelectFileModel>([&](Game&, FormSelectFileModel& d) {
    Program& g = t.g;
    EXPECT_EQ(d.File1.ListIndex, 0) << "the first file is selected";
    d.File1_Select(g, 2);
    d.File1_Select(g, 1);
    d.File1_Select(g, 3);  // past the last line
    EXPECT_TRUE(d.Loaded) << "moving the selection chooses nothing";
    d.File1_Choose(g, d.File1.ListIndex);
    // If this press still counted, the result would be a.cbf.
    d.File1_Choose(g, 0);  // a double click's second press, after the dialog closed
  });
  EXPECT_EQ(ShowSelectFile(t.g, "CBF"), "b.cbf");
}

TEST(ChooseHand, TellsApartDealsOfTheSameNameAndStartsWithoutAnEarlierChoice) {
  TestGame t;
  const std::vector<std::string> names = {"     S9", "     N5", "     S9"};
  t.platform.onModal = OnDialog<FormChooseHandModel>([&](Game&, FormChooseHandModel& d) {
    Program& g = t.g;
    EXPECT_EQ(d.Caption, "Which hand ?");
    EXPECT_EQ(d.List1.List, names);
    d.List1_Click(g, 0);
    EXPECT_EQ(d.FCHWhichHand, "     S9");
    EXPECT_TRUE(d.Loaded) << "a click selects, a double click closes";
    d.List1_DblClick(g, 2);
  });
  EXPECT_EQ(ShowChooseHand(t.g, names), 2);
  EXPECT_EQ(t.g.FormChooseHand.FCHWhichHand, "     S9");

  t.platform.onModal = OnDialog<FormChooseHandModel>([](Game&, FormChooseHandModel& d) {
    EXPECT_EQ(d.List1.ListIndex, -1);
    EXPECT_EQ(d.FCHWhichHand, "");
  });
  EXPECT_EQ(ShowChooseHand(t.g, names), -1) << "closed without a choice";

  // A click and then the close box keeps the click.
  t.platform.onModal = OnDialog<FormChooseHandModel>(
      [&t](Game&, FormChooseHandModel& d) { d.List1_Click(t.g, 1); });
  EXPECT_EQ(ShowChooseHand(t.g, names), 1);
}

TEST(LoadCbfMenu, LoadsTheDealChosenByItsPlaceInTheFile) {
  TestGame t;
  Program& g = t.g;
  g.AppFolder = t.folder.str();
  g.Table.HumanSeat = 0;
  // Two deals of one name: the second is North's.
  const std::string south = ReadFile(Golden("played_to_the_end.cbf"));
  // The second file's header is cut off, which leaves one header followed by two deals. The new
  // name is as long as the 12 characters it replaces.
  std::string north = ReadFile(Golden("passes_so_far.cbf")).substr(CbfHeader().size());
  north.replace(north.find("DEAL:     N5"), 12, "DEAL:     S9");
  WriteFile(t.folder.path() / "Two.CBF", south + north);
  t.platform.onModal = [&t](Game&, ModalDialog& d) {
    Program& game = t.g;
    if (auto* files = dynamic_cast<FormSelectFileModel*>(&d)) files->File1_Choose(game, 0);
    if (auto* deals = dynamic_cast<FormChooseHandModel*>(&d)) deals->List1_DblClick(game, 1);
  };
  int dealer = 0;
  g.HandOver = [&](Game& game) {
    // Only the first hand that ends is recorded, so a later one cannot overwrite the dealer under
    // test.
    if (dealer == 0) dealer = game.Table.Dealer;
    game.Quitting = true;
  };
  t.platform.onDispatch = [&t](Game&) {
    Program& game = t.g;
    if (game.FormContinue.Visible) {
      if (game.ContinueMode == ContinueLayout::ReplayBar)
        game.FormContinue.CommandReview_Click(game);
      else
        game.FormContinue.ComWaitForYou_Click(game);
    }
  };
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuLoadCBF);
  EXPECT_EQ(t.platform.dialogs, (std::vector<std::string>{"Select File", "Which hand ?"}));
  EXPECT_EQ(dealer, seat::North);
  EXPECT_EQ(g.ReplaysLoaded, 1);
}

// The file the user picks from the list is the file read, also where the
// folder holds it in two spellings.
TEST(LoadCbfMenu, ThePickedSpellingIsTheFileRead) {
  TestGame t;
  Program& g = t.g;
  g.AppFolder = t.folder.str();
  g.Table.HumanSeat = 0;
  WriteFile(t.folder.path() / "deals.cbf", ReadFile(Golden("played_to_the_end.cbf")));
  // The two names differ in letter case only, so the test needs a file system that keeps them
  // apart. On one that does not, this write would go to the first file.
  WriteFile(t.folder.path() / "DEALS.cbf", ReadFile(Golden("passes_so_far.cbf")));
  t.platform.onDispatch = [&t](Game&) {
    Program& game = t.g;
    if (game.FormContinue.Visible) fixture::PressContinue(game);
  };
  // The list is in name order: DEALS.cbf first.
  for (const std::pair<int, int>& pick : {std::pair{0, seat::North}, std::pair{1, seat::South}}) {
    const int line = pick.first, dealer = pick.second;
    std::string picked;
    // Each file holds one deal, so the question which hand to load must not follow. OnDialog fails
    // the test if another dialog opens.
    t.platform.onModal = OnDialog<FormSelectFileModel>([&](Game&, FormSelectFileModel& d) {
      picked = d.File1.List[line];
      d.File1_Choose(t.g, line);
    });
    int dealt = 0;
    g.HandOver = [&dealt](Game& game) {
      if (dealt == 0) dealt = game.Table.Dealer;
      game.Quitting = true;
    };
    std::string name;
    LoadCbf(g, name);
    // HandOver set Quitting to end this load. The same game loads the second pick, so the flag has
    // to be cleared first.
    g.Quitting = false;
    EXPECT_EQ(dealt, dealer) << picked;
  }
  EXPECT_TRUE(t.platform.messages().empty());
}
