// The hand layer may include the game below it and a header beside it; a
// folder that is in no layer cannot be included.
#pragma once
#include "core/records.h"
#include "cycle_steps.h"
#include "vendor/json.h"
