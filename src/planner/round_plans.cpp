/*
 * Moves suit plans between the working tables and their committed copies. Re-planning a suit lets
 * one of two planners write the working cells, then commits that suit alone. Restoring copies
 * whole tables back, so lead and take wishes not yet committed are lost for every suit.
 */
#include "planner/round_plans.h"

#include "core/errors.h"
#include "core/game.h"
#include "rules/types.h"
#include "planner/suit_plans.h"

int CurrentRound(const Game& g, int suit) {
  // IsSuit is tested first so that a non-suit never indexes TimesSuitLed. Four leads give round 5;
  // thirteen would give 14, past the last row, and yield 0.
  return IsSuit(suit) && g.TimesSuitLed[suit] + 1 <= 13 ? g.TimesSuitLed[suit] + 1 : 0;
}

void ClearRoundPlans(Game& g) {
  for (SuitRoundTable* table :
       {&g.WhoShouldLead, &g.WhoShouldNotLead, &g.CardToLead, &g.WhoShouldTake, &g.WhoLetsItRide,
        &g.CommittedWhoShouldLead, &g.CommittedWhoShouldNotLead, &g.CommittedCardToLead,
        &g.CommittedWhoShouldTake, &g.CommittedWhoLetsItRide})
    FillAll(*table, 0);
}

void CommitSuitPlan(Game& g, int suit) {
  for (int round = 1; round <= 13; ++round) {
    g.CommittedWhoShouldLead[round][suit] = g.WhoShouldLead[round][suit];
    g.CommittedWhoShouldNotLead[round][suit] = g.WhoShouldNotLead[round][suit];
    g.CommittedCardToLead[round][suit] = g.CardToLead[round][suit];
    g.CommittedWhoShouldTake[round][suit] = g.WhoShouldTake[round][suit];
    g.CommittedWhoLetsItRide[round][suit] = g.WhoLetsItRide[round][suit];
  }
  g.CommittedKeepControls[suit] = g.KeepControls[suit];
  g.CommittedSuitPlanReasons[suit] = g.SuitPlanReasons[suit];
}

void UpdateWhoShouldLeadFirstForReal(Game& g, int suit) {
  if (suit < 1 || suit > 4) {
    AbortHand(g, "UpdateWhoShouldLeadFirstForReal suit = " + std::to_string(suit));
    return;
  }
  if (g.PlayPlan.Plan == game_plan::LongSuit && g.LongSuitWinners[suit] != 0)
    PlanLongSuit(g, suit);
  else
    PlanSuitLeads(g, suit);
  // A planner that aborted the hand may have left half a plan, so the committed copy keeps the
  // previous one.
  if (g.HandAborted) return;
  CommitSuitPlan(g, suit);
}

void RestoreWorkingPlans(Game& g) {
  g.WhoShouldLead = g.CommittedWhoShouldLead;
  g.WhoShouldNotLead = g.CommittedWhoShouldNotLead;
  g.CardToLead = g.CommittedCardToLead;
  g.WhoShouldTake = g.CommittedWhoShouldTake;
}
