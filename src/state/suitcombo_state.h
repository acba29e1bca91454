// Module state of the suit-combination planner that lives across calls, reset for every hand.
#pragma once

#include <string>

#include "rules/arr.h"

struct SuitComboState {
  // The holding of the suit planned last: the longer and the shorter of
  // declarer's and dummy's hands (0 and 0 when they hold the same number of
  // live cards) and the ranks of the five highest live cards of each,
  // [j 1..5][hand 1..2]; hand 1 is the long hand, declarer's when equal.
  int LongHand = 0;
  int ShortHand = 0;
  Arr2<int, 1, 5, 1, 2> TopCards{};
  // The reason being built; empty whenever the driver is not running.
  std::string SuitReason;
  // The reason of the latest first-round plan of each suit, beginning CR LF.
  Arr<std::string, 1, 4> SuitReasons{};
};
