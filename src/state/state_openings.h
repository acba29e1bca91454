// Module state of the opening bids, the opener's second call and later rounds, and the responses.
// Everything here is per hand: ResetBiddingState puts it back to these
// initial values at every new hand.
#pragma once

#include "rules/arr.h"

struct OpeningsState {
  // What the opener's committed calls told the closing rule of its next call:
  // [0] it passed at its second call because its contract stood redoubled
  // into game or partner had redoubled; [1] it preempted. Both are cleared at
  // every call of the first round and at every call while nobody has opened.
  Arr<bool, 0, 1> OpenerMarks{};
};
