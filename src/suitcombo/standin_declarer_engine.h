// Stands in for the ruff-suit and the long-suit plans of the declarer
// planning engine, to which the suit plan driver hands a side suit that the
// game plan ruffs or sets up, until they land: they plan nothing.
#pragma once

struct Game;

namespace suitcombo {

void StandinPlanRuffSuit(Game& g, int suit);
void StandinPlanLongSuit(Game& g, int suit);

}  // namespace suitcombo
