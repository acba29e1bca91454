#include <array>

#include "rules/texts.h"

std::string StrainName(int strain, bool formFlag) {
  static const std::array<const char*, 5> words{"Clubs", "Diamonds", "Hearts", "Spades",
                                                "Notrump"};
  if (strain < 1 || strain > 5) return "";
  return std::string(words[strain - 1]) + (formFlag ? ". " : " ");
}
