/*
 * Turns the numbers of suits, seats, ranks and cards into text. The numbers start at 1 and the
 * tables at 0, so each lookup tests the range and subtracts one. Card labels are put together from
 * the rank and suit labels.
 */
#include "rules/types.h"

#include <array>
#include <cstdlib>


std::string SuitLetter(int suit) {
  static const std::array<const char*, 4> letters{"C", "D", "H", "S"};
  return suit >= 1 && suit <= 4 ? letters[suit - 1] : "";
}

std::string StrainLetter(int strain) { return strain == suit::NoTrump ? "N" : SuitLetter(strain); }

std::string SeatName(int seat) {
  static const std::array<const char*, 4> names{"South", "West", "North", "East"};
  return seat >= 1 && seat <= 4 ? names[seat - 1] : "";
}

std::string SuitWord(int suit) {
  static const std::array<const char*, 4> words{"Club", "Diamond", "Heart", "Spade"};
  return suit >= 1 && suit <= 4 ? words[suit - 1] : "";
}

// Rank 0 gives two blanks, the same width as a real label such as " A".
std::string RankLabel(int rank) {
  static const char* const chars = "23456789TJQKA";
  if (rank == 0) return "  ";
  if (rank < 1 || rank > 13) return "";
  return std::string(" ") + chars[rank - 1];
}

std::string CardLabel(int suit, int rank) { return RankLabel(rank) + SuitLetter(suit); }

std::string CardNumberLabel(int card) { return CardLabel(SuitOf(card), RankOf(card)); }

std::string RankWord(int rank) {
  static const std::array<const char*, 13> words{"Duce ", "Trey ", "Four ",  "Five ", "Six ",
                                                 "Seven ", "Eight ", "Nine ", "Ten ",  "Jack ",
                                                 "Queen ", "King ", "Ace "};
  return rank >= 1 && rank <= 13 ? words[rank - 1] : "";
}

std::string Num(long value) {
  // The texts splice numbers by the thousand: the digits go back to front
  // into a buffer, then into the string at once.
  char digits[24];
  // A 64-bit magnitude has at most 20 digits, so the buffer has room for the sign as well.
  char* const end = digits + sizeof digits;
  char* p = end;
  // Negated as unsigned because the smallest long has no positive counterpart.
  unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  // Runs at least once, so zero gives " 0".
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  *--p = value < 0 ? '-' : ' ';
  return std::string(p, end);
}

// The sign comes from halves, since whole may be 0: -1 gives "-0.5" and 3 gives " 1.5".
std::string HalfTricksText(int halves) {
  const int whole = std::abs(halves) / 2;
  return (halves < 0 ? "-" : " ") + std::to_string(whole) + (std::abs(halves) % 2 != 0 ? ".5" : "");
}
