// The round plans of one suit for its current round, written into the
// working round-plan tables with their reason sentences.
#pragma once

struct Game;

// Any suit not planned as a long suit: trumps, every suit of a no-trump
// contract, side suits by the holdings of declarer and dummy.
void PlanSuitLeads(Game& g, int suit);
// PlanLongSuit, a long suit of the long-suit establishment plan, and
// PlanRuffSuit, the first round of a suit the cross-ruff plan ruffs, are
// services (services/planner.h): the suit-combination planner hands some
// side suits to them.
