// The one listed pair of one layer: the planner may include the
// suit-combination planner, so this include is not reported.
#pragma once
#include "suitcombo/holding.h"
