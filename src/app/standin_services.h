// Services of the table core, the walk-through and the side windows that the
// main window calls and that are not built yet. Each stands in until its
// subsystem lands; the real one replaces the declaration and the body in
// standin_services.cpp.
#pragma once

#include "core/hand_cycle.h"   // SetContinueMode
#include "core/table_hands.h"  // NextCardBack

struct Game;

// Walk-through: shows the current step and returns.
void RunWalkThrough(Game& g);
// Side windows: a request to unload, which each window refuses while it is
// to stay up.
void UnloadWhyWindow(Game& g);
