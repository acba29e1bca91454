// Save CBF of the File menu with a user at the table: the questions, the
// file chooser, and the files it writes.
#include "app/cbf_commands.h"

#include <gtest/gtest.h>

#include "core/cbf.h"
#include "core/cbf_test_deals.h"
#include "core/hand_fixture.h"
#include "support/choosers.h"

namespace fs = std::filesystem;
using namespace cbftest;

namespace {
constexpr int P = call::Pass;

class SaveAskingTest : public ::testing::Test {
 protected:
  DatedGame d;
  Program& g = d.g;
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
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuSaveCBF);
  EXPECT_TRUE(fs::exists(d.folder.path() / "menu.cbf"));
  fs::remove(d.folder.path() / "menu.cbf");
  p.shown.clear();
  // No deal file to choose: the chooser is closed and the command does nothing.
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuLoadCBF);
  EXPECT_TRUE(p.messages().empty());
  EXPECT_EQ(p.dialogs, std::vector<std::string>{"Select File"});
  EXPECT_FALSE(g.MDIDRAQ.MenuLoadCBF.Checked);

  // Adding to a file, the chooser closed without a choice: nothing is saved.
  p.answers = {MsgAnswer::Yes};
  p.inputs = {""};
  p.shown.clear();
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuSaveCBF);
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

// Load CBF of the File menu: a file that cannot be loaded changes nothing,
// one that can is replayed at the table.
namespace {

// What a load must leave alone when it fails.
struct TableSnapshot {
  TableRecord table;
  AuctionRecord auction;
  PlayRecord play;
  bool replay;
  bool loadChecked;
  explicit TableSnapshot(const Program& g)
      : table(g.Table), auction(g.Auction), play(g.Play), replay(g.Replay.Running),
        loadChecked(g.MDIDRAQ.MenuLoadCBF.Checked) {}
  void ExpectSame(const Program& g) const {
    EXPECT_EQ(g.Table.CardOwner, table.CardOwner);
    EXPECT_EQ(g.Table.HandSlots, table.HandSlots);
    EXPECT_EQ(g.Table.Dealer, table.Dealer);
    EXPECT_EQ(g.Table.HandNumber, table.HandNumber);
    EXPECT_EQ(g.Auction.Calls, auction.Calls);
    EXPECT_EQ(g.Auction.ReplayCalls, auction.ReplayCalls);
    EXPECT_EQ(g.Auction.Contract, auction.Contract);
    EXPECT_EQ(g.Auction.Round, auction.Round);
    EXPECT_EQ(g.Play.PlayedCards, play.PlayedCards);
    EXPECT_EQ(g.Play.ReplayCards, play.ReplayCards);
    EXPECT_EQ(g.Play.TricksPlayed, play.TricksPlayed);
    EXPECT_EQ(g.Replay.Running, replay);
    EXPECT_EQ(g.MDIDRAQ.MenuLoadCBF.Checked, loadChecked);
  }
};

// A hand in progress on the table.
void HandInProgress(Program& g) {
  g.Table.Dealer = seat::East;
  g.Table.HandNumber = 300;
  DealBySuit(g);
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 13; ++slot) g.Table.HandSlots[slot][seat] = 13 * (seat % 4) + slot;
  Bid(g, {11, 0, 0});
  g.Auction.AuctionRunning = true;
}

TEST(LoadCbf, AMalformedFileIsReportedAndChangesNothing) {
  TestGame t;
  HandInProgress(t.g);
  WriteFile(t.folder.path() / "bad.cbf", With(" 1s  p", " 1 s  p"));
  WriteFile(t.folder.path() / "lasthand.cbf", kBase);
  const TableSnapshot before(t.g);
  std::string name = "bad.cbf";
  LoadCbf(t.g, name);
  before.ExpectSame(t.g);
  EXPECT_EQ(t.platform.messages(),
            std::vector<std::string>{"The deal cannot be loaded from bad.cbf, line 11: a blank "
                                     "where the strain C, D, H, S or NT of a bid belongs."});
  EXPECT_TRUE(fs::exists(t.folder.path() / "lasthand.cbf"));

  std::string missing = "nothere.cbf";
  LoadCbf(t.g, missing);
  before.ExpectSame(t.g);
  EXPECT_EQ(t.platform.messages().back(),
            "The file nothere.cbf could not be opened. It does not exist.");

  // Choosing from a folder without deal files: the chooser closes with no
  // choice and nothing more is said.
  fs::remove(t.folder.path() / "bad.cbf");
  fs::remove(t.folder.path() / "lasthand.cbf");
  const size_t said = t.platform.messages().size();
  std::string choose;
  LoadCbf(t.g, choose);
  before.ExpectSame(t.g);
  EXPECT_EQ(t.platform.messages().size(), said);
  EXPECT_EQ(t.platform.dialogs, std::vector<std::string>{"Select File"});
}

int CallsMade(const Program& g) {
  int n = 0;
  for (int round = 1; round <= 7; ++round)
    for (int seat = 1; seat <= 4; ++seat) n += g.Auction.Calls[round][seat] != -1;
  return n;
}

int CardsPlayed(const Program& g) {
  int n = 0;
  for (int trick = 1; trick <= 13; ++trick)
    for (int seat = 1; seat <= 4; ++seat) n += g.Play.PlayedCards[trick][seat] != 0;
  return n;
}

TEST(LoadCbf, ReadsTheDealDeletesTheSavedHandAndPlaysOnFromTheScript) {
  TestGame t;
  HandInProgress(t.g);
  t.g.Table.HumanSeat = 0;
  WriteFile(t.folder.path() / "Deals.CBF", kBase);
  WriteFile(t.folder.path() / "LastHand.cbf", "an old saved hand");
  t.platform.onDispatch = [&t](Game&) {
    if (t.g.FormContinue.Visible) fixture::PressContinue(t.g);
  };
  ChooseFirstLines(t.platform);  // the file chooser lists Deals.CBF
  std::string name;
  LoadCbf(t.g, name);
  EXPECT_TRUE(t.platform.messages().empty());
  EXPECT_FALSE(fs::exists(t.folder.path() / "LastHand.cbf"));
  const CbfDeal deal = ReadOnly(kBase);
  EXPECT_EQ(t.g.Table.Dealer, seat::South);
  EXPECT_EQ(t.g.Table.CardOwner, deal.owner);
  // The script's calls and cards, then the computer played the hand out.
  EXPECT_EQ(t.g.Auction.Contract, 41);
  EXPECT_EQ(t.g.Play.PlayedCards[1][seat::West], deal.cards[1][seat::West]);
  EXPECT_EQ(t.g.Play.PlayedCards[1][seat::North], deal.cards[1][seat::North]);
  EXPECT_EQ(t.g.Play.TricksPlayed, 13);
  EXPECT_EQ(t.g.ReplaysLoaded, 1);
  EXPECT_FALSE(t.g.Replay.Running);
  EXPECT_TRUE(t.g.HandAborted);
  EXPECT_FALSE(t.g.MDIDRAQ.MenuLoadCBF.Checked);
  // Played on live, the hand is one of the rubber.
  EXPECT_EQ(t.g.ScorePad.BelowLine[1][1] + t.g.ScorePad.AboveLine[2] > 0, true);
}

TEST(LoadCbf, ReplaysTheDealCallByCallAndCardByCardInReviewing) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = seat::South;
  fs::copy_file(Golden("played_to_the_end.cbf"), t.folder.path() / "end.cbf");
  std::vector<std::pair<int, int>> steps;  // calls and cards shown, as they change
  bool reviewing = true;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    const std::pair<int, int> now{CallsMade(game), CardsPlayed(game)};
    if (game.Table.CardOwner[1] != 0 && (steps.empty() || steps.back() != now))
      steps.push_back(now);
    if (game.Replay.Running && game.FormContinue.Visible)
      reviewing = reviewing && game.FormContinue.Caption == "Reviewing";
    if (game.FormContinue.Visible) fixture::PressContinue(game);
  };
  std::string name = "end.cbf";
  LoadCbf(g, name);
  EXPECT_TRUE(reviewing);
  ASSERT_FALSE(steps.empty());
  // One call or one card at a time, each shown before the next.
  for (size_t i = 1; i < steps.size(); ++i) {
    const int calls = steps[i].first - steps[i - 1].first;
    const int cards = steps[i].second - steps[i - 1].second;
    EXPECT_TRUE((calls == 1 && cards == 0) || (calls == 0 && cards == 1) ||
                (steps[i].first == 0 && steps[i].second == 0))
        << "step " << i;
  }
  EXPECT_EQ(steps.back(), (std::pair<int, int>{10, 52}));
  EXPECT_EQ(g.Play.TricksPlayed, 13);
  // A replayed hand is explained but not written on the pad.
  EXPECT_NE(g.ReasonsText.find("The offense"), std::string::npos);
  for (int side = 1; side <= 2; ++side) EXPECT_EQ(g.ScorePad.AboveLine[side], 0);
  EXPECT_EQ(g.ScorePad.BelowLine[1][1], 0);
  EXPECT_FALSE(g.Replay.Running);
  EXPECT_FALSE(g.MDIDRAQ.MenuLoadCBF.Checked);
}
// A recorded pass that the penalty-double hook would have made a double (a
// pass over the opponents' six clubs): the replay keeps the file's auction.
TEST(LoadCbf, ARecordedCallStandsAsTheFileHasIt) {
  TestGame t;
  t.g.Table.HumanSeat = 0;
  WriteFile(t.folder.path() / "slam.cbf",
            CbfHeader() +
                "\r\n\r\nDEAL:     N5\r\n\r\nDEALER:   N\r\n\r\nVULN: NONE\r\n\r\n"
                "Cards:    S: S:J73 H:Q84 D:K95 C:AT62 \r\n"
                "          W: S:Q84 H:K95 D:AT62 C:J73 \r\n"
                "          N: S:K95 H:AT62 D:J73 C:Q84 \r\n"
                "          E: S:AT62 H:J73 D:Q84 C:K95 \r\n\r\n"
                "BIDS:      6c  p   p   p  \r\n\r\nPLAY: S  W  N  E\r\n     ............\r\n");
  t.platform.onDispatch = [&t](Game&) {
    if (t.g.FormContinue.Visible) fixture::PressContinue(t.g);
  };
  std::string name = "slam.cbf";
  LoadCbf(t.g, name);
  EXPECT_TRUE(t.platform.messages().empty());
  EXPECT_EQ(t.g.Auction.Calls[1][seat::North], 16);
  for (const int seat : {seat::East, seat::South, seat::West})
    EXPECT_EQ(t.g.Auction.Calls[1][seat], call::Pass) << SeatName(seat);
  EXPECT_EQ(t.g.Auction.Contract, 16);
  EXPECT_EQ(t.g.Auction.DoubledState, 0);
  EXPECT_EQ(t.g.Play.TricksPlayed, 13);
}
}  // namespace
