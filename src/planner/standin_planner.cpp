// Stands in for the card-location inference and the declarer planning engine
// until they land: no beliefs are kept and the plan is not adapted.
#include "services/planner.h"

void UpdateThinks(Game&, int) {}

void ReviseTakeAfterUserCard(Game&, int, int) {}
