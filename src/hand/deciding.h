// An engine's choice of a call or a card, run by the hand's dispatch.
#pragma once

#include <utility>

#include "core/game.h"

// Runs an engine's choice. An internal error inside its rules leaves the
// reasons window (and so the problem report) with what the rules had said up
// to the error, as when the rules wrote the window's text themselves; the
// error itself goes on to the error protocol.
template <typename Choose>
auto Decide(Game& g, Choose&& choose) {
  try {
    return std::forward<Choose>(choose)();
  } catch (...) {
    g.ReasonsText = g.DecisionReasons.Text();
    throw;
  }
}
