// Module state of the card-location inference and the declarer planning engine that lives across calls, reset for every hand.
#pragma once

#include "planner/declarer_state.h"
#include "planner/inference_state.h"

struct PlannerState : DeclarerState, InferenceState {};
