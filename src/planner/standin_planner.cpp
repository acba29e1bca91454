// Stands in for the declarer planning engine until it lands: the plan is not
// adapted, no planning pass is made and there are no round plans to clear.
#include "services/planner.h"

void ReviseTakeAfterUserCard(Game&, int, int) {}

void PlanThePlay(Game&) {}

void ClearRoundPlans(Game&) {}
