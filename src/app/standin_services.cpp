// Stand-ins for services that the main window calls and other subsystems
// build: each does the least that serves until its subsystem lands.
#include "app/standin_services.h"

#include "bidding/bidding.h"
#include "core/game.h"

// Stand in until the table core's CBF files land: the marker alone, no file.
void SaveLastHand(Game& g) { g.SavedHandMarker = "RestartFromCBF"; }
void LoadLastHand(Game&) {}

// Stands in until the walk-through lands.
void RunWalkThrough(Game&) {}

// Stand in until the side windows land; their loaded flags stay off until then.
void UnloadWhyWindow(Game& g) {
  g.FormWhy.Loaded = false;
  g.WhyWindowLoaded = false;
}
void RequestUnloadScorePad(Game& g) {
  if (g.MDIDRAQ.MenuScoreUp.Checked || g.Table.HandBeingScored) return;
  g.FormScore.Loaded = false;
  g.ScorePadLoaded = false;
}
