// Stands in for the declarer planning engine until it lands: the plan is not
// adapted and no planning pass is made.
#include "planner/planner.h"

void ReviseTakeAfterUserCard(Game&, int, int) {}

void PlanThePlay(Game&) {}

void ClearRoundPlans(Game&) {}

void ClearHandLists(Game&) {}
