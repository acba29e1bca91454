// Cards, seats, sides, strains and calls: the numbers by which the whole
// program names them, the conversions between them and their labels.
//
//   Seat   1 South, 2 West, 3 North, 4 East; 0 no seat. Clockwise order.
//   Side   1 North-South (odd seats), 2 East-West (even seats); 0 no side.
//          Every table kept by side uses these numbers.
//   Suit   1 clubs, 2 diamonds, 3 hearts, 4 spades; strain 5 is no trump.
//   Rank   1 deuce .. 9 ten, 10 jack, 11 queen, 12 king, 13 ace.
//   Card   1..52 = 13 * (suit - 1) + rank; 0 no card.
//   Call   -1 not yet called, 0 pass, 1 double, 2 redouble,
//          10 * strain + level for a bid (11 one club .. 57 seven no trump).
//
// Call codes do not sort in auction order: a bid ranks above another when its
// level is higher, or the levels are equal and its strain is higher.
#pragma once

#include <array>
#include <bit>
#include <string>

namespace seat {
inline constexpr int None = 0, South = 1, West = 2, North = 3, East = 4;
}
namespace side {
inline constexpr int None = 0, NorthSouth = 1, EastWest = 2;
}
namespace suit {
inline constexpr int None = 0, Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4, NoTrump = 5;
}
namespace call {
inline constexpr int NotYet = -1, Pass = 0, Double = 1, Redouble = 2;
}
// How far the contract is doubled (Auction.DoubledState).
namespace doubling {
inline constexpr int Undoubled = 0, Doubled = 1, Redoubled = 2;
}

// ---- Conversions.
constexpr int SuitOf(int card) { return card == 0 ? 0 : (card - 1) / 13 + 1; }
constexpr int RankOf(int card) { return card == 0 ? 0 : (card - 1) % 13 + 1; }
constexpr int CardOf(int suit, int rank) { return 13 * (suit - 1) + rank; }
constexpr int NextSeat(int seat) { return seat < 4 ? seat + 1 : 1; }
constexpr int PartnerOf(int seat) { return seat < 3 ? seat + 2 : seat - 2; }
// direction < 0: the seat before (right-hand opponent); 0: partner;
// > 0: the next seat (left-hand opponent).
constexpr int SeatFrom(int seat, int direction) {
  if (direction < 0) return seat <= 1 ? 4 : seat - 1;
  if (direction == 0) return PartnerOf(seat);
  return seat >= 4 ? 1 : seat + 1;
}
// A seat number, 1 South to 4 East.
constexpr bool IsSeat(int seat) { return seat >= 1 && seat <= 4; }
// The seat a letter names (S, W, N or E, in either case); 0 for any other.
constexpr int SeatOfLetter(char c) {
  switch (c) {
    case 'S': case 's': return seat::South;
    case 'W': case 'w': return seat::West;
    case 'N': case 'n': return seat::North;
    case 'E': case 'e': return seat::East;
    default: return 0;
  }
}
// The side of a seat: 1 North-South, 2 East-West.
constexpr int SideOf(int seat) { return seat % 2 == 1 ? side::NorthSouth : side::EastWest; }
// The other side.
constexpr int OtherSide(int s) { return s == side::NorthSouth ? side::EastWest : side::NorthSouth; }

constexpr int StrainOfCall(int code) { return code / 10; }
constexpr int LevelOfCall(int code) { return code % 10; }
constexpr int BidCode(int level, int strain) { return 10 * strain + level; }
constexpr bool IsBid(int code) { return code >= 11; }
constexpr bool IsSuit(int strain) { return strain >= 1 && strain <= 4; }
constexpr bool IsMinor(int strain) { return strain == 1 || strain == 2; }
constexpr bool IsMajor(int strain) { return strain == 3 || strain == 4; }
// True when bid a ranks above bid b in the auction (b may be 0: no bid yet).
constexpr bool BidRanksAbove(int a, int b) {
  if (b < 11) return a >= 11;
  return LevelOfCall(a) > LevelOfCall(b) ||
         (LevelOfCall(a) == LevelOfCall(b) && StrainOfCall(a) > StrainOfCall(b));
}
// True for the 35 bid codes 11..57 with a level 1..7 and a strain 1..5.
constexpr bool IsValidBidCode(int code) {
  return StrainOfCall(code) >= 1 && StrainOfCall(code) <= 5 && LevelOfCall(code) >= 1 &&
         LevelOfCall(code) <= 7;
}

// ---- Sets of ranks of one suit: bit rank - 1 stands for the rank, so the
// ace is bit 12. Counting and picking a rank is a bit operation, not a scan.
constexpr unsigned RankBit(int rank) { return 1u << (rank - 1); }
// The ranks above the rank (every rank for 0 or less, none for 13 or more).
constexpr unsigned RanksAbove(int rank) {
  return rank <= 0 ? 0x1FFFu : rank >= 13 ? 0u : 0x1FFFu & ~((1u << rank) - 1);
}
// The members of a set of 13 bits (ranks, or slots of a hand), counted
// without a library call: seven bits and six from a table of 128 counts.
inline constexpr std::array<unsigned char, 128> kBitsIn7 = [] {
  std::array<unsigned char, 128> counts{};
  for (unsigned i = 1; i < 128; ++i) counts[i] = static_cast<unsigned char>(counts[i >> 1] + (i & 1));
  return counts;
}();
constexpr int SetSize(unsigned set) { return kBitsIn7[set & 127u] + kBitsIn7[(set >> 7) & 63u]; }
constexpr int RanksIn(unsigned set) { return SetSize(set); }
// The highest / lowest rank of the set; 0 for an empty set.
constexpr int TopRankOf(unsigned set) { return std::bit_width(set); }
constexpr int BottomRankOf(unsigned set) { return set == 0 ? 0 : std::countr_zero(set) + 1; }
// The (n+1)-th highest rank of the set (n 0 the highest); 0 when it holds n
// or fewer.
constexpr int NthTopRankOf(unsigned set, int n) {
  for (; n > 0 && set != 0; --n) set &= ~RankBit(TopRankOf(set));
  return TopRankOf(set);
}

// ---- Labels.
std::string SuitLetter(int suit);       // "C" "D" "H" "S"
std::string StrainLetter(int strain);   // "C" "D" "H" "S" "N"
std::string SeatName(int seat);         // "South" "West" "North" "East"
std::string SuitWord(int suit);         // "Club" .. "Spade", singular, no blank
std::string RankLabel(int rank);        // always two characters: " 2" .. " A"
std::string CardLabel(int suit, int rank);  // " AS"
std::string CardNumberLabel(int card);
std::string RankWord(int rank);         // "Duce " .. "Ace "
// A number as the program splices it into texts: one leading blank when it
// is 0 or more, its minus sign when negative.
std::string Num(long value);
// A count of half tricks (quick tricks) as the texts show it: " 2.5", " 1",
// "-0.5".
std::string HalfTricksText(int halves);
// The end of a line in the texts the program shows and the files it writes.
inline constexpr const char* kCrLf = "\r\n";
