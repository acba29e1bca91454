#include "core/wait.h"

void WaitHundredths(Game& g, int h) {
  // The computer alone plays on without pauses, except for the
  // walk-through's hand, which the user watches.
  if ((g.Table.HumanSeat == 0 && !g.WalkThroughRunning) || h <= 9) return;
  // The monotonic clock never jumps: no midnight to cross, no clock change.
  Platform& p = g.platform();
  const double end = p.MonotonicSeconds() + h / 100.0;
  WaitWhile(g, "a timed pause", [&p, end] { return p.MonotonicSeconds() < end; }, end);
}
