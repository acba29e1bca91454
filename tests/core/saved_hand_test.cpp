#include "core/saved_hand.h"

#include <gtest/gtest.h>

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
}  // namespace
