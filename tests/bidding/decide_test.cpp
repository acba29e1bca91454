/*
 * Checks that Decide accepts only a call the auction allows, and stores it only then: a refused
 * call leaves the seat undecided, with CallNow at -1.
 */
#include "bidding/decide.h"

#include <gtest/gtest.h>

#include "support/support.h"

namespace {
struct Case {
  const char* what;
  // A bid is ten times the strain plus the level: over 31, 41 is enough and 21 is not. Codes 0, 1
  // and 2 are pass, double and redouble. Seats 1 and 3 are partners, so last bidder 2 is an
  // opponent; doubled is 2 after a redouble.
  int contract, lastBidder, doubled, seat, code;
  bool legal;
};
}  // namespace

TEST(Decide, OnlyALegalCallDecides) {
  const Case cases[] = {
      {"pass with no bid", 0, 0, 0, 1, 0, true},
      {"double with no bid", 0, 0, 0, 1, 1, false},
      {"double of an opponent's bid", 31, 2, 0, 1, 1, true},
      {"double of partner's bid", 31, 3, 0, 1, 1, false},
      {"double of a doubled bid", 31, 2, 1, 1, 1, false},
      {"redouble of the opponents' double", 31, 3, 1, 1, 2, true},
      {"redouble of our own double", 31, 2, 1, 1, 2, false},
      {"redouble with nothing doubled", 31, 3, 0, 1, 2, false},
      {"redouble of a redoubled bid", 31, 3, 2, 1, 2, false},
      {"sufficient bid", 31, 2, 0, 1, 41, true},
      {"insufficient bid", 31, 2, 0, 1, 21, false},
      {"the same bid again", 31, 2, 0, 1, 31, false},
      {"a bid of level 8", 57, 2, 0, 1, 18, false},
      {"a bid of strain 0", 0, 0, 0, 1, 3, false},
      {"a bid of strain 6", 0, 0, 0, 1, 61, false},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.g.Auction.Contract = c.contract;
    t.g.Auction.LastBidder = c.lastBidder;
    t.g.Auction.DoubledState = c.doubled;
    t.g.Auction.Round = 2;
    EXPECT_EQ(Decide(t.g, c.seat, c.code), c.legal) << c.what;
    EXPECT_EQ(CallNow(t.g, c.seat), c.legal ? c.code : -1) << c.what;
    EXPECT_EQ(Undecided(t.g, c.seat), !c.legal) << c.what;
  }
}
