// Small pieces shared by the rules of the competitive auction: the overcalls
// and take-out doubles, the doubler's later rounds, advancing, the penalty
// double and the rescue from a double.
#pragma once

#include <string>

#include "bidding/decide.h"
#include "core/game.h"

namespace competition {

inline void Say(Game& g, const std::string& text) { g.ReasonsText += text; }

// Makes the call when it is legal now, and only then gives its reason: a rule
// whose call cannot be made says nothing about it and leaves the call open.
inline bool DecideWith(Game& g, int seat, int code, const std::string& reason) {
  if (!Decide(g, seat, code)) return false;
  g.ReasonsText += reason;
  return true;
}

}  // namespace competition
