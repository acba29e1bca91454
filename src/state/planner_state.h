// Module state of the card-location inference and the declarer planning engine that lives across calls, reset for every hand.
#pragma once

#include "state/declarer_state.h"
#include "state/inference_state.h"

struct PlannerState : DeclarerState, InferenceState {};
