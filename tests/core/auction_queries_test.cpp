#include "core/auction_queries.h"

#include <gtest/gtest.h>

#include "bidding/bidding.h"
#include "rules/types.h"
#include "support/auction_fixture.h"
#include "support/bridge_text.h"
#include "support/support.h"

namespace {
using seat::East;
using seat::North;
using seat::South;
using seat::West;

// A game whose auction so far is `calls`, dealt from `dealer`, the computer at
// every seat.
struct AuctionGame : TestGame {
  AuctionGame(int dealer, const std::string& calls) {
    DealAndValue(g, {"", "", "", ""});
    StartAuction(g, dealer);
    RecordCalls(g, calls);
  }
};
}  // namespace

TEST(AuctionQueries, LowestLevelForAStrain) {
  AuctionGame t(North, "");
  for (int strain = 1; strain <= 5; ++strain) EXPECT_EQ(LowestLevelFor(t.g, strain), 1);
  RecordCalls(t.g, "1S");
  for (int strain = 1; strain <= 4; ++strain) EXPECT_EQ(LowestLevelFor(t.g, strain), 2);
  EXPECT_EQ(LowestLevelFor(t.g, suit::NoTrump), 1);
  RecordCalls(t.g, "7N");
  for (int strain = 1; strain <= 5; ++strain) EXPECT_EQ(LowestLevelFor(t.g, strain), 8);
}

TEST(AuctionQueries, GameBids) {
  for (const char* game : {"5C", "5D", "4H", "4S", "3N", "7C", "6N"})
    EXPECT_TRUE(IsGameBid(ParseCall(game))) << game;
  for (const char* partScore : {"4C", "4D", "3H", "3S", "2N", "P", "X", "XX"})
    EXPECT_FALSE(IsGameBid(ParseCall(partScore))) << partScore;
  EXPECT_FALSE(IsGameBid(-1));
}

TEST(AuctionQueries, FirstAndLastCalls) {
  // North deals: 1H by North, East passes, South to call.
  AuctionGame t(North, "1H P");
  EXPECT_EQ(FirstBidOf(t.g, North), 31);
  EXPECT_EQ(FirstBidOf(t.g, East), 0);
  EXPECT_EQ(FirstBidOf(t.g, South), 0);  // no call yet reads as a pass
  EXPECT_EQ(LastRoundOf(t.g, East), 1);
  EXPECT_EQ(LastRoundOf(t.g, South), 0);
  // Round 1: a seat that has not called gives 0, so its partner bids freely.
  EXPECT_EQ(LastBidOf(t.g, West), 0);
  EXPECT_TRUE(IsFreeBidder(t.g, East));
  EXPECT_FALSE(IsFreeBidder(t.g, South));  // right-hand opponent passed, partner opened
  EXPECT_EQ(LastBidOf(t.g, 0), -1);

  RecordCalls(t.g, "2H P");
  // Round 2, North to act: its considered call never counts for itself; the
  // others' calls of this round do, and East's round-1 call stands until it
  // calls again.
  ConsiderCall(t.g, 53);
  EXPECT_EQ(LastBidOf(t.g, North), 31);
  EXPECT_EQ(LastBidOf(t.g, East), 0);
  EXPECT_EQ(LastBidOf(t.g, South), 32);
  EXPECT_EQ(LastBidOf(t.g, North, South), 53);  // as South sees it
  EXPECT_TRUE(IsFreeBidder(t.g, West));
}

TEST(AuctionQueries, LastBidOfNeverReadsPastTheSeventhRow) {
  AuctionGame t(South, "");
  for (int round = 1; round <= 7; ++round)
    for (int s = 1; s <= 4; ++s) t.g.Auction.Calls[round][s] = round == 7 && s == West ? 1 : 0;
  t.g.Auction.Round = 8;  // the seventh round has completed
  t.g.Table.SeatToAct = South;
  EXPECT_EQ(LastBidOf(t.g, West), call::Double);
  EXPECT_EQ(LastBidOf(t.g, South), call::Pass);
  EXPECT_TRUE(IsFreeBidder(t.g, North));  // West doubled in row 7
  EXPECT_FALSE(IsFreeBidder(t.g, East));  // North passed, West doubled
  EXPECT_FALSE(IsJumpBid(t.g, West, 8));
  EXPECT_FALSE(RightOpponentCalled(t.g, North, 8));
  // Nor does the meaning of a call look for a row 8.
  DeclarePoints(t.g);
  PreviewCallMeaning(t.g);
  EXPECT_EQ(t.g.BidMeanings, "");
}

TEST(AuctionQueries, RightHandOpponentsCall) {
  AuctionGame t(South, "1H 1S P");
  EXPECT_FALSE(RightOpponentCalled(t.g, South, 1));  // row 0 is empty
  EXPECT_TRUE(RightOpponentCalled(t.g, North, 1));   // West overcalled
  EXPECT_FALSE(RightOpponentCalled(t.g, East, 1));   // North passed
  // East passes; round 2: South 2C, West doubles.
  RecordCalls(t.g, "P 2C X");
  EXPECT_FALSE(RightOpponentCalled(t.g, South, 2));  // the dealer looks at East's round-1 pass
  EXPECT_TRUE(RightOpponentCalled(t.g, West, 2));
  EXPECT_TRUE(RightOpponentCalled(t.g, North, 2));
  EXPECT_FALSE(RightOpponentCalled(t.g, East, 2));  // North has not called in round 2
}

TEST(AuctionQueries, Jumps) {
  struct Case {
    const char* calls;
    int seat, round;
    bool jump;
  } cases[] = {
      {"1H 2S", West, 1, true},
      {"1S 2H", West, 1, false},
      {"1H P 3H", North, 1, true},
      {"2S", South, 1, false},
      {"1H P P", North, 1, false},
      {"1H X", West, 1, false},
      {"1C P 1H P 1N P 3N", North, 2, true},
      {"1C P 1H P 1N P 2N", North, 2, false},
  };
  for (const Case& c : cases) {
    AuctionGame t(South, c.calls);
    EXPECT_EQ(IsJumpBid(t.g, c.seat, c.round), c.jump) << c.calls;
  }
  AuctionGame t(South, "1H");
  EXPECT_FALSE(IsJumpBid(t.g, North, 1));  // a seat with no call
}

TEST(AuctionQueries, FiveCardMajorsOnlyInFirstAndSecondHand) {
  TestGame t;
  t.g.Table.Dealer = South;
  t.g.FourCardMajors[1] = false;  // North-South five-card majors
  t.g.FourCardMajors[2] = false;
  EXPECT_TRUE(PlaysFiveCardMajors(t.g, South));
  EXPECT_TRUE(PlaysFiveCardMajors(t.g, West));
  EXPECT_FALSE(PlaysFiveCardMajors(t.g, North));
  EXPECT_FALSE(PlaysFiveCardMajors(t.g, East));
  EXPECT_FALSE(PlaysFiveCardMajors(t.g, 0));
  t.g.FourCardMajors[2] = true;
  EXPECT_FALSE(PlaysFiveCardMajors(t.g, West));
  EXPECT_TRUE(PlaysFiveCardMajors(t.g, South));
  // The East-West setting sits at TheirSide: with the user East-West the
  // indexes swap.
  t.g.OurSide = 2;
  t.g.TheirSide = 1;
  EXPECT_FALSE(PlaysFiveCardMajors(t.g, South));
  EXPECT_TRUE(PlaysFiveCardMajors(t.g, West));
}

TEST(AuctionQueries, TopFiveCountsTheDealNotThePlay) {
  TestGame t;
  DealAndValue(t.g, South, "S:AKT4 H:QJ2 D:5432 C:32");
  EXPECT_EQ(TopFiveCount(t.g, South, suit::Spades), 3);
  EXPECT_EQ(TopFiveCount(t.g, South, suit::Hearts), 2);
  EXPECT_EQ(TopFiveCount(t.g, South, suit::Diamonds), 0);
  EXPECT_EQ(TopFiveCount(t.g, West, suit::Spades) + TopFiveCount(t.g, North, suit::Spades) +
                TopFiveCount(t.g, East, suit::Spades),
            2);
}

TEST(AuctionQueries, AceAsks) {
  struct Case {
    const char* name;
    const char* calls;  // North deals; the last call is the one asked about
    int asker;          // Auction.AceAsker after it
    int gerber;
  } cases[] = {
      {"Gerber over 1NT", "1N P 4C", South, South},
      {"4NT over 1NT is a raise", "1N P 4N", 0, 0},
      {"4NT jump after Stayman", "1N P 2C P 2D P 4N", South, 0},
      {"4NT after plain raises", "1S P 2S P 3S P 4S P 4N", 0, 0},
      {"4NT after a 2C opening", "2C P 2D P 2H P 3H P 3S P 4H P 4N", North, 0},
      {"4NT over a double", "1S P 3S X 4N", 0, 0},
      {"4C after clubs were bid", "1C P 3C P 4C", 0, 0},
  };
  for (const Case& c : cases) {
    AuctionGame t(North, c.calls);
    EXPECT_EQ(t.g.Auction.AceAsker, c.asker) << c.name;
    EXPECT_EQ(t.g.Auction.GerberAsker, c.gerber) << c.name;
  }
}
