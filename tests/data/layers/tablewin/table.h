// The table windows sit below the hand that drives them: a window's model
// may not include the hand.
#pragma once
#include "core/records.h"
#include "hand/cycle.h"
