// What the rest of the program calls of the suit-combination planner.
#pragma once

struct Game;

// Round 1 of a suit (1..4) that the declaring side has not led yet, in a
// suit contract, is planned in two steps around the planner's own plans.
// BeginSuitPlan clears the suit's lead and card cells of rounds 1 to 5,
// analyses the live cards and starts the reason with a line break; then it
// makes the trump plan, or hands a side suit over to the planner (the
// cross-ruff plan's ruff tricks in it: PlanRuffSuit; a long suit of the
// long-suit establishment plan: PlanLongSuit), or plans the side suit
// itself (the create-a-void or no-chance test, or the plan of the holding).
// It writes the working round-plan tables (round 1, for a few holdings
// rounds 2 and 3 too). FinishSuitPlan, after the planner's plan if there
// was a hand-over, keeps the reason in SuitReasons[suit] and commits round 1.
enum class SuitPlanStart { Planned, ToRuffPlan, ToLongSuitPlan };
SuitPlanStart BeginSuitPlan(Game& g, int suit);
void FinishSuitPlan(Game& g, int suit);
