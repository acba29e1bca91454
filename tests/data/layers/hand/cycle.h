// The hand layer may include the table windows and the game below it, and a
// header beside it; a folder that is in no layer cannot be included.
#pragma once
#include "core/records.h"
#include "tablewin/table.h"
#include "cycle_steps.h"
#include "vendor/json.h"
