// Two engines of one layer: card play may not include the planner.
#pragma once
#include "core/records.h"
#  include "planner/turn.h"
