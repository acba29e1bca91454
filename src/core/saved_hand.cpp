/*
 * Sets the marker only after the deal is written, since a failure at either step returns first.
 */
#include "core/saved_hand.h"

#include "core/cbf.h"
#include "core/game.h"

bool SaveLastHand(Game& g, std::string* why) {
  if (!HandToSave(g) || !WriteDeal(g, kSavedHandFile, DefaultDealName(g), false, why))
    return false;
  g.SavedHandMarker = kSavedHandMarker;
  return true;
}

bool ReplayScriptActive(const Game& g) { return g.ResumingSavedHand() || g.Replay.FileLoaded; }
