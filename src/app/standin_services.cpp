// Stand-ins for services of the walk-through and the reasons window: each
// does the least that serves until its subsystem lands.
#include "app/standin_services.h"

#include "core/game.h"

// Stands in until the walk-through lands.
void RunWalkThrough(Game&) {}

// Stands in until the reasons window lands; its loaded flag stays off until then.
void UnloadWhyWindow(Game& g) {
  g.FormWhy.Loaded = false;
  g.WhyWindowLoaded = false;
}
