// Game holds the state records of the floors above it: the check lets a
// *_state.h through from any layer, so this include is not reported.
#pragma once
#include "planner/planner_state.h"
