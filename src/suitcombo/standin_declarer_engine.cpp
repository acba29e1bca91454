/*
 * Both plans return at once, leaving the game and suit untouched.
 */
#include "suitcombo/standin_declarer_engine.h"

namespace suitcombo {

void StandinPlanRuffSuit(Game&, int) {}
void StandinPlanLongSuit(Game&, int) {}

}  // namespace suitcombo
