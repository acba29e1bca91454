#include "core/saved_hand.h"

#include "core/cbf.h"
#include "core/game.h"

void SaveLastHand(Game& g) {
  std::string name = kSavedHandFile;
  if (SaveCbf(g, name)) g.SavedHandMarker = kSavedHandMarker;
}

bool ReplayScriptActive(const Game& g) { return g.ResumingSavedHand() || g.Replay.FileLoaded; }
