#include <array>

#include "rules/texts.h"

#include "rules/types.h"

std::string StrainName(int strain, bool formFlag) {
  static const std::array<const char*, 5> words{"Clubs", "Diamonds", "Hearts", "Spades",
                                                "Notrump"};
  if (strain < 1 || strain > 5) return "";
  return std::string(words[strain - 1]) + (formFlag ? ". " : " ");
}

std::string CbfCallText(int code) {
  switch (code) {
    case call::Pass: return "p";
    case call::Double: return "x";
    case call::Redouble: return "xx";
    default: break;
  }
  if (!IsValidBidCode(code)) return "";
  static const char* const kStrains[] = {"c", "d", "h", "s", "nt"};
  return std::to_string(LevelOfCall(code)) + kStrains[StrainOfCall(code) - 1];
}
