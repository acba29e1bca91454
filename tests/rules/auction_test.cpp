/*
 * Checks the rules of the auction and of a single trick: which calls are legal, when the bidding
 * is over, who declares and which card wins. The declarer cases write an auction as text, which
 * Grid lays out by round and seat, so the dealer given to Grid and to DeclarerOf must be the same.
 * Legality and the end of the auction need no grid, only a short summary of the bidding.
 */
#include "rules/auction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/types.h"
#include "support/bridge_text.h"

namespace {
// The grid of an auction given as text, from the dealer on.
CallGrid Grid(const std::string& auction, int dealer) {
  CallGrid calls;
  // Cells the auction does not reach keep -1.
  FillAll(calls, -1);
  int round = 1, seat = dealer;
  for (int code : ParseCalls(auction)) {
    calls[round][seat] = code;
    seat = NextSeat(seat);
    // A round ends when the turn is back at the dealer, whichever seat that is. With West dealing,
    // "1S 2H 2S 4H P P P" puts South's 4H in round 1 and the passes in round 2.
    if (seat == dealer) ++round;
  }
  return calls;
}
}  // namespace

TEST(CallLegality, ByTheStateOfTheAuction) {
  using namespace seat;
  struct Case {
    AuctionSoFar a;
    int seat;
    const char* call;
    bool legal;
  };
  // The summary holds the last bid, its bidder, and 0, 1 or 2 for undoubled, doubled or redoubled.
  // Level counts before strain: over 41, one spade, 2C is legal although its code, 12, is smaller.
  const Case cases[] = {
      {{0, 0, 0}, South, "P", true},       {{0, 0, 0}, South, "1C", true},
      {{0, 0, 0}, South, "X", false},      {{0, 0, 0}, South, "XX", false},
      {{41, West, 0}, North, "X", true},   {{41, West, 0}, East, "X", false},
      {{41, West, 0}, North, "XX", false}, {{41, West, 1}, East, "XX", true},
      {{41, West, 1}, South, "XX", false}, {{41, West, 1}, North, "X", false},
      {{41, West, 2}, South, "X", false},  {{41, West, 2}, East, "XX", false},
      {{41, West, 0}, North, "1S", false}, {{41, West, 0}, North, "1N", true},
      {{41, West, 0}, North, "2C", true},  {{57, West, 0}, North, "P", true},
      {{57, West, 0}, North, "X", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CallIsLegal(c.a, c.seat, ParseCall(c.call)), c.legal)
        << c.call << " by " << SeatName(c.seat) << " over " << c.a.contract;
  // Levels 8 and 0 do not exist, so these codes are refused even as an opening call.
  EXPECT_FALSE(CallIsLegal({}, South, 58));
  EXPECT_FALSE(CallIsLegal({}, South, 10));
}

TEST(AuctionEnd, FourPassesWithoutABidOrThreeAfterOne) {
  // After three passes without a bid the fourth player still has a turn.
  EXPECT_FALSE(AuctionHasEnded(0, 3));
  EXPECT_TRUE(AuctionHasEnded(0, 4));
  EXPECT_FALSE(AuctionHasEnded(11, 2));
  EXPECT_TRUE(AuctionHasEnded(11, 3));
}

TEST(Declarer, TheFirstOfTheSideToNameTheStrain) {
  using namespace seat;
  // North names hearts first; South bids them last.
  EXPECT_EQ(DeclarerOf(Grid("1C P 1H P 2C P 4H P P P", South), South), North);
  // Spades named first by the other side do not count.
  EXPECT_EQ(DeclarerOf(Grid("1S 2H 2S 4H P P P", West), West), North);
  // The doubles and the passes after the final bid change nothing.
  EXPECT_EQ(DeclarerOf(Grid("1N X XX P P 2C X P P P", East), East), South);
  // A passed-out hand has no declarer, which 0 reports.
  EXPECT_EQ(DeclarerOf(Grid("P P P P", South), South), 0);
}

TEST(TrickWinner, TheHighestTrumpElseTheHighestOfTheSuitLed) {
  using namespace seat;
  // Cards are listed by seat, not in the order played, so the leader is passed to TrickWinner
  // separately.
  auto trick = [](const std::vector<std::string>& bySeat) {
    Arr<int, 1, 4> cards;
    for (int s = 1; s <= 4; ++s) {
      const std::vector<int> card = ParseHand(bySeat[s - 1]);
      cards[s] = card.at(0);
    }
    return cards;
  };
  // South, West, North, East.
  const auto plain = trick({"H:K", "H:A", "S:A", "H:2"});
  EXPECT_EQ(TrickWinner(plain, South, suit::NoTrump), West);
  EXPECT_EQ(TrickWinner(plain, South, suit::Spades), North);
  EXPECT_EQ(TrickWinner(plain, North, suit::NoTrump), North);  // the spade was led
  const auto overruff = trick({"D:A", "C:2", "D:3", "C:3"});
  EXPECT_EQ(TrickWinner(overruff, South, suit::Clubs), East);
  EXPECT_EQ(TrickWinner(overruff, South, suit::Hearts), South);
  EXPECT_TRUE(CardBeats(CardOf(suit::Clubs, 1), CardOf(suit::Spades, 13), suit::Clubs));
  // A heart ace does not beat even the two of spades when neither suit is trumps.
  EXPECT_FALSE(CardBeats(CardOf(suit::Hearts, 13), CardOf(suit::Spades, 1), suit::Clubs));
}
