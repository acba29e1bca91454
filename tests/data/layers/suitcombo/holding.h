// The listed pair runs one way only: the suit-combination planner may not
// include the planner.
#pragma once
#include "planner/plan.h"
