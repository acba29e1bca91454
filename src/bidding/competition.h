// Small pieces shared by the rules of the competitive auction: the overcalls
// and take-out doubles, the doubler's later rounds, advancing, the penalty
// double and the rescue from a double.
#pragma once

#include <string>

#include "bidding/auction_queries.h"
#include "bidding/decide.h"
#include "core/game.h"
#include "core/types.h"

namespace competition {

// The seat's cards in a suit (a suit only: there is no no-trump row).
inline int Length(const Game& g, int seat, int suit) { return g.SuitProfiles[suit][seat].Length; }
inline bool IsMajor(int suit) { return suit == suit::Hearts || suit == suit::Spades; }
inline bool IsMinor(int suit) { return suit == suit::Clubs || suit == suit::Diamonds; }
// The lowest bid in a strain over the contract.
inline int LowestBid(const Game& g, int strain) {
  return BidCode(LowestLevelFor(g, strain), strain);
}

inline void Say(Game& g, const std::string& text) { g.ReasonsText += text; }

// Makes the call when it is legal now, and only then gives its reason: a rule
// whose call cannot be made says nothing about it and leaves the call open.
inline bool DecideWith(Game& g, int seat, int code, const std::string& reason) {
  if (!Decide(g, seat, code)) return false;
  g.ReasonsText += reason;
  return true;
}

}  // namespace competition
