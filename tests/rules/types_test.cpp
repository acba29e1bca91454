/*
 * Pins down the numbers that stand for cards, seats and calls, and the exact texts made from them.
 * Most cases are plain conversions, tried at the ends of their ranges and just outside. Only the
 * position from the dealer needs a game, since it reads the table and records a failure there.
 */
#include "rules/types.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/queries.h"
#include "rules/texts.h"
#include "support/support.h"

TEST(Cards, SuitAndRankOfEveryCardRoundTrip) {
  // Suits are blocks of thirteen, so 13 is the last club and 14 the first diamond; 0 gives suit 0
  // and rank 0.
  EXPECT_EQ(SuitOf(0), 0);
  EXPECT_EQ(RankOf(0), 0);
  EXPECT_EQ(SuitOf(13), 1);
  EXPECT_EQ(SuitOf(14), 2);
  EXPECT_EQ(SuitOf(52), 4);
  EXPECT_EQ(RankOf(52), 13);
  for (int c = 1; c <= 52; ++c) EXPECT_EQ(CardOf(SuitOf(c), RankOf(c)), c);
}

TEST(Seats, NeighboursAndPartners) {
  EXPECT_EQ(NextSeat(4), 1);
  EXPECT_EQ(NextSeat(0), 1);
  EXPECT_EQ(SeatFrom(1, -1), 4);
  EXPECT_EQ(SeatFrom(4, +1), 1);
  // The second argument is a direction, not a distance: 0 asks for the partner, so seat 2 gives 4.
  EXPECT_EQ(SeatFrom(2, 0), 4);
  EXPECT_EQ(PartnerOf(4), 2);
  EXPECT_EQ(PartnerOf(0), 2);
  EXPECT_EQ(SideOf(seat::South), side::NorthSouth);
  EXPECT_EQ(SideOf(seat::North), side::NorthSouth);
  EXPECT_EQ(SideOf(seat::West), side::EastWest);
  EXPECT_EQ(SideOf(seat::East), side::EastWest);
  EXPECT_EQ(OtherSide(side::NorthSouth), side::EastWest);
  EXPECT_EQ(OtherSide(side::EastWest), side::NorthSouth);
}

TEST(Seats, PositionFromTheDealer) {
  TestGame t;
  t.g.Table.Dealer = seat::South;
  EXPECT_EQ(GetPosition(t.g, seat::South), 1);
  EXPECT_EQ(GetPosition(t.g, seat::West), 2);
  EXPECT_EQ(GetPosition(t.g, seat::North), 3);
  EXPECT_EQ(GetPosition(t.g, seat::East), 4);
  t.g.Table.Dealer = seat::East;
  EXPECT_EQ(GetPosition(t.g, seat::East), 1);
  EXPECT_EQ(GetPosition(t.g, seat::South), 2);
  // Checked first, so that the flag seen below can only come from the call with seat 0.
  EXPECT_FALSE(t.g.HandAborted);
  t.g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  EXPECT_EQ(GetPosition(t.g, 0), 0);
  EXPECT_TRUE(t.g.HandAborted);
  EXPECT_EQ(t.g.LastErrorText, "Getposition no player");
}

TEST(Labels, RanksCardsAndWords) {
  EXPECT_EQ(RankLabel(0), "  ");
  // Labels run one above the rank, since rank 1 is the two.
  EXPECT_EQ(RankLabel(8), " 9");
  EXPECT_EQ(RankLabel(9), " T");
  EXPECT_EQ(RankLabel(13), " A");
  EXPECT_EQ(RankLabel(14), "");
  // Strain 5, notrump, adds no suit letter.
  EXPECT_EQ(CardLabel(5, 13), " A");
  EXPECT_EQ(CardLabel(4, 13), " AS");
  EXPECT_EQ(CardNumberLabel(1), " 2C");
  EXPECT_EQ(RankWord(1), "Duce ");
  EXPECT_EQ(RankWord(0), "");
  EXPECT_EQ(SuitWord(2), "Diamond");
  EXPECT_EQ(SeatName(4), "East");
  EXPECT_EQ(SuitLetter(0), "");
  // A blank takes the place of the minus sign, for zero too.
  EXPECT_EQ(Num(5), " 5");
  EXPECT_EQ(Num(0), " 0");
  EXPECT_EQ(Num(-3), "-3");
  // Numbers of every width, and the ends of the range, as the standard
  // conversion writes them.
  for (const long n : {10L, -10L, 1234567L, -99999L, std::numeric_limits<long>::max(),
                       std::numeric_limits<long>::min()})
    EXPECT_EQ(Num(n), (n >= 0 ? " " : "") + std::to_string(n)) << n;
}

TEST(Calls, CodesStrainsAndLevels) {
  // A bid is ten times its strain plus its level: 5 * 10 + 1 is one notrump.
  EXPECT_EQ(BidCode(1, suit::NoTrump), 51);
  EXPECT_EQ(BidCode(7, suit::Clubs), 17);
  EXPECT_EQ(StrainOfCall(call::Double), 0);
  // A double also yields level 1, so only its strain of 0 tells it from a bid.
  EXPECT_EQ(LevelOfCall(call::Double), 1);
  EXPECT_TRUE(BidRanksAbove(12, 21));   // two clubs over one diamond
  EXPECT_FALSE(BidRanksAbove(21, 12));
  EXPECT_TRUE(BidRanksAbove(11, 0));
  EXPECT_FALSE(BidRanksAbove(31, 31));
  // Level 8, strain 6 and strain 0 in turn fall outside the bids; 57 is the highest.
  EXPECT_FALSE(IsValidBidCode(18));
  EXPECT_FALSE(IsValidBidCode(61));
  EXPECT_FALSE(IsValidBidCode(3));
  EXPECT_TRUE(IsValidBidCode(57));
}

TEST(Labels, StrainNames) {
  EXPECT_EQ(StrainName(1), "Clubs ");
  EXPECT_EQ(StrainName(5), "Notrump ");
  // The flag puts a full stop before the closing blank, but adds nothing to an unknown strain.
  EXPECT_EQ(StrainName(4, true), "Spades. ");
  EXPECT_EQ(StrainName(0), "");
  EXPECT_EQ(StrainName(6, true), "");
}
