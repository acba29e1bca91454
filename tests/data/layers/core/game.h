// A state record of a higher floor held by the game: a *_state.h is
// reported like any other header.
#pragma once
#include "planner/planner_state.h"
