/*
 * Spells strains and calls from fixed tables, giving an empty text for a number outside them.
 */
#include <array>

#include "rules/texts.h"

#include "rules/types.h"

std::string StrainName(int strain, bool formFlag) {
  // Every form made once: the reasons splice these by the thousand.
  static const std::array<std::array<std::string, 5>, 2> names{{
      {"Clubs ", "Diamonds ", "Hearts ", "Spades ", "Notrump "},
      {"Clubs. ", "Diamonds. ", "Hearts. ", "Spades. ", "Notrump. "},
  }};
  if (strain < 1 || strain > 5) return "";
  return names[formFlag ? 1 : 0][static_cast<std::size_t>(strain - 1)];
}

std::string CbfCallText(int code) {
  switch (code) {
    case call::Pass: return "p";
    case call::Double: return "x";
    case call::Redouble: return "xx";
    default: break;
  }
  // Must come before the table is used: the strain of a valid bid, less one, is the index into
  // kStrains, so 5 gives "nt".
  if (!IsValidBidCode(code)) return "";
  static const char* const kStrains[] = {"c", "d", "h", "s", "nt"};
  return std::to_string(LevelOfCall(code)) + kStrains[StrainOfCall(code) - 1];
}
