// Stands in for the declarer engine's suit lead plans, lead choice and
// following play until they land: the suits keep the plan that stands, and
// the card led or played is the classic declarer play's.
#include "core/game.h"
#include "planner/declarer_turn.h"
#include "planner/local_model.h"
#include "planner/suit_plans.h"
#include "services/cardplay.h"

void PlanSuitLeads(Game& g, int suit) { g.SuitPlanReasons[suit].clear(); }

void PlanLongSuit(Game& g, int suit) { g.SuitPlanReasons[suit].clear(); }

void ChooseLead(Game& g) { g.Offensivelead = ClassicLeadCard(g); }

void CPFollowSuit(Game& g) {
  // The classic play's reasons (a discard's) are the follow text.
  const int card = ClassicFollowCard(g);
  g.FollowReasons =
      g.ReasonsText.empty() ? "We follow with the card of the classic declarer play. " : g.ReasonsText;
  g.OffensivePlay = card;
  if (card == 0) return;
  for (int seat = 1; seat <= 4; ++seat) g.SimTrick[g.TurnRow][seat] = g.Play.CurrentTrick[seat];
  g.SimTrick[g.TurnRow][g.OurHand] = card;
  PlayThisCard(g, g.OurHand, card);
}
