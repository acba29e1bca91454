/*
 * Holds up the hand for a set time or until WaitingForUser is cleared elsewhere, with the continue
 * window up only for that second wait.
 */
#include "hand/pauses.h"

#include "tablewin/table_game.h"
#include "core/wait.h"
#include "tablewin/table_windows.h"

void PauseFor(TableGame& g, int setting, const char* name) {
  if (g.Replay.Running) return;
  if (setting != 999) {
    WaitHundredths(g, setting);
    return;
  }
  SetContinueMode(g, ContinueLayout::Waiting);
  SetContinueMode(g, ContinueLayout::CentreOverTable);
  // Must be raised before WaitWhile, which would otherwise end at once.
  g.Table.WaitingForUser = true;
  SetContinueMode(g, ContinueLayout::Show);
  WaitWhile(g, name, [&g] { return g.Table.WaitingForUser; });
  SetContinueMode(g, ContinueLayout::Hide);
}
