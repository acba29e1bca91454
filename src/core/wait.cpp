#include "core/wait.h"

#include "services/tablewin.h"

void WaitHundredths(Game& g, int h) {
  // The computer alone plays on without pauses, except for the
  // walk-through's hand, which the user watches.
  if ((g.Table.HumanSeat == 0 && !g.WalkThroughRunning) || h <= 9) return;
  // The monotonic clock never jumps: no midnight to cross, no clock change.
  Platform& p = g.platform();
  const double end = p.MonotonicSeconds() + h / 100.0;
  WaitWhile(g, "a timed pause", [&p, end] { return p.MonotonicSeconds() < end; }, end);
}

void PauseFor(Game& g, int setting, const char* name) {
  if (g.ReplayMode) return;
  if (setting != 999) {
    WaitHundredths(g, setting);
    return;
  }
  SetContinueMode(g, ContinueLayout::Waiting);
  SetContinueMode(g, ContinueLayout::CentreOverTable);
  g.Table.WaitingForUser = true;
  SetContinueMode(g, ContinueLayout::Show);
  WaitWhile(g, name, [&g] { return g.Table.WaitingForUser; });
  SetContinueMode(g, ContinueLayout::Hide);
}
