#include "core/saved_hand.h"

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/settings.h"
#include "app/settings_fixture.h"
#include "cbf_test_deals.h"
#include "core/cbf.h"

namespace fs = std::filesystem;
using namespace cbftest;

namespace {
constexpr int P = call::Pass;

TEST(SavedHand, WritesLastHandAndSetsTheMarker) {
  TestGame t;
  Game& g = t.g;
  SaveLastHand(g);  // no hand in progress: nothing written, no marker
  EXPECT_EQ(g.SavedHandMarker, "");
  g.Table.Dealer = seat::South;
  g.Table.HandNumber = 8;
  DealInTurn(g);
  Bid(g, {P, 21});
  g.Auction.AuctionRunning = true;
  WriteFile(t.folder.path() / "lasthand.cbf", "an older saved hand");
  SaveLastHand(g);
  EXPECT_EQ(g.SavedHandMarker, "RestartFromCBF");
  // The names compare without regard to letter case: the older file is replaced.
  EXPECT_EQ(ReadFile(t.folder.path() / "lasthand.cbf"), CbfHeader() + CbfDealText(g, "S8"));
  EXPECT_FALSE(fs::exists(t.folder.path() / "LastHand.cbf") &&
               fs::exists(t.folder.path() / "lasthand.cbf") &&
               !fs::equivalent(t.folder.path() / "LastHand.cbf", t.folder.path() / "lasthand.cbf"));
}
TEST(SavedHand, ClosingDuringTheAuctionKeepsTheHandForTheNextStart) {
  TempFolder folder;
  {
    ScriptedPlatform platform(folder.str());
    Game g(platform);
    WriteText(folder.path() / kSettingsFileName, FileOf(GameDefaultLines()));
    platform.answers = {MsgAnswer::No};  // the walk-through offer
    g.MDIDRAQ.Load(g);
    g.Table.Dealer = seat::West;
    g.Table.HandNumber = 321;
    DealInTurn(g);
    Bid(g, {P, 11, 21});
    g.Auction.AuctionRunning = true;
    // The engine's suggestion for the user at South is no call yet.
    g.Auction.Calls[1][seat::South] = 31;
    platform.answers = {MsgAnswer::Yes};
    g.MDIDRAQ.MenuExit_Click(g);
    ASSERT_TRUE(g.MDIDRAQ.CloseApproved);
  }
  const std::string saved = ReadFile(folder.path() / "LastHand.cbf");
  EXPECT_NE(saved.find("DEAL:     W321\r\n"), std::string::npos);
  EXPECT_NE(saved.find("BIDS:      p   1c  1d     \r\n\r\nPLAY: S  W  N  E\r\n     ............\r\n"),
            std::string::npos);

  ScriptedPlatform platform(folder.str());
  Game g(platform);
  platform.answers = {MsgAnswer::No, MsgAnswer::Yes};  // no walk-through; play the saved hand
  g.MDIDRAQ.Load(g);
  EXPECT_EQ(platform.messages().back(),
            "You have a saved hand. \r\nYes I want to play it. \r\nNo just erase it.");
  EXPECT_EQ(g.Table.Dealer, seat::West);
  EXPECT_EQ(g.Table.HandNumber, 321);
  EXPECT_FALSE(fs::exists(folder.path() / "LastHand.cbf"));
  EXPECT_EQ(g.SavedHandMarker, "RestartFromCBF");  // until the user takes the hand over
}

TEST(SavedHand, AMissingSavedHandIsReportedAndNotOfferedAgain) {
  TestGame t;
  t.g.SavedHandMarker = kSavedHandMarker;
  LoadLastHand(t.g);
  EXPECT_EQ(t.platform.messages(),
            std::vector<std::string>{"The file lasthand.cbf could not be opened."});
  EXPECT_EQ(t.g.SavedHandMarker, "");
}
}  // namespace
