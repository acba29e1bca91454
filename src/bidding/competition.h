// Small pieces shared by the rules of the competitive auction: the overcalls
// and take-out doubles, the doubler's later rounds, advancing, the penalty
// double and the rescue from a double.
#pragma once

#include <string>

#include "core/auction_queries.h"
#include "bidding/decide.h"
#include "core/game.h"
#include "rules/types.h"

namespace competition {

// The seat's cards in a suit (a suit only: there is no no-trump row).
inline int Length(const Game& g, int seat, int suit) { return g.SuitProfiles[suit][seat].Length; }

}  // namespace competition
