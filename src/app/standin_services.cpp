// Stand-ins for services that the main window calls and other subsystems
// build: each does the least that serves until its subsystem lands.
#include "app/standin_services.h"

#include "bidding/bidding.h"
#include "core/game.h"

// Stands in until the walk-through lands.
void RunWalkThrough(Game&) {}

// Stand in until the side windows land; their loaded flags stay off until then.
void UnloadWhyWindow(Game& g) {
  g.FormWhy.Loaded = false;
  g.WhyWindowLoaded = false;
}
