// The wait loop of the whole program: dispatch events through ArrangeWindows
// until an event handler ends the wait or the program quits.
#pragma once

#include "core/game.h"
#include "tablewin/arrange_windows.h"

// Loops while `waiting()` holds and the program is not quitting. `name` names
// the wait for the scripted platform's report of a wait its script never ends.
template <typename Pred>
void WaitWhile(Game& g, const char* name, Pred waiting) {
  g.platform().BeginWait(name);
  struct End {
    Game& g;
    ~End() { g.platform().EndWait(); }
  } end{g};
  while (waiting() && !g.Quitting) ArrangeWindows(g);
}

// The common wait for the user: Table.WaitingForUser set, then cleared by the
// event handler that answers.
inline void WaitForUser(Game& g, const char* name) {
  g.Table.WaitingForUser = true;
  WaitWhile(g, name, [&g] { return g.Table.WaitingForUser; });
}
