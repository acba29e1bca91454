// An engine's choice of a call or a card run under the internal-error guard,
// by the hand's dispatch of a call and of every card.
#pragma once

#include <utility>

#include "core/game.h"

// Runs an engine's choice and returns its decision. An internal error inside
// its rules leaves the reasons window (and so the problem report) with what
// the rules had said up to the error, as when the rules wrote the window's
// text themselves; the error itself goes on to the error protocol. (The
// bidding rules' Decide, bidding/decide.h, is another thing: it writes a
// rule's call into the call grid when the call is legal.)
template <typename Choose>
auto ChooseUnderErrorGuard(Game& g, Choose&& choose) {
  try {
    return std::forward<Choose>(choose)();
  } catch (...) {
    g.ReasonsText = g.DecisionReasons.Text();
    throw;
  }
}
