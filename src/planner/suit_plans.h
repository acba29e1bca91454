// The round plans of one suit for its current round, written into the
// working round-plan tables with their reason sentences.
#pragma once

struct Game;

// Any suit not planned as a long suit: trumps, every suit of a no-trump
// contract, side suits by the holdings of declarer and dummy.
void PlanSuitLeads(Game& g, int suit);
// A long suit of the long-suit establishment plan, in any round; the first
// round of a side suit the cross-ruff plan ruffs. Round 1 of a side suit not
// yet led comes here when the suit-combination planner hands it over.
void PlanLongSuit(Game& g, int suit);
void PlanRuffSuit(Game& g, int suit);
