#include "core/port.h"

#include "core/game.h"

void DefaultPort::ArrangeWindows() { g_.platform().DispatchEvents(g_); }
