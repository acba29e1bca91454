#include "tablewin/arrange_windows.h"

#include "core/game.h"

void ArrangeWindows(Game& g) { g.platform().DispatchEvents(g); }
