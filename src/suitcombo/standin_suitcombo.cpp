// Stands in for the suit-combination planner until it lands: a suit not yet
// led gets no first-round wish, and its empty round 1 is committed.
#include "core/game.h"
#include "services/suitcombo.h"

void CheckWhoShouldLeadFirst(Game& g, int suit) {
  if (suit < 1 || suit > 4) return;
  g.CommittedWhoShouldLead[1][suit] = g.WhoShouldLead[1][suit];
  g.CommittedWhoShouldNotLead[1][suit] = g.WhoShouldNotLead[1][suit];
  g.CommittedCardToLead[1][suit] = g.CardToLead[1][suit];
  g.CommittedWhoShouldTake[1][suit] = g.WhoShouldTake[1][suit];
  g.CommittedWhoLetsItRide[1][suit] = g.WhoLetsItRide[1][suit];
}
