// The wait loop of the whole program: dispatch events through the port's
// ArrangeWindows until an event handler ends the wait or the program quits.
#pragma once

#include "core/game.h"

// Loops while `waiting()` holds and the program is not quitting. `name` names
// the wait for the scripted platform's report of a wait its script never ends.
// A wait that ends by itself at a time on the monotonic clock (a timed pause)
// gives that time as `wakeAt`; the others wait for an event.
template <typename Pred>
void WaitWhile(Game& g, const char* name, Pred waiting, double wakeAt = -1) {
  g.platform().BeginWait(name);
  struct End {
    Game& g;
    ~End() { g.platform().EndWait(); }
  } end{g};
  if (wakeAt >= 0) g.platform().WakeAt(wakeAt);
  while (waiting() && !g.Quitting) g.port().ArrangeWindows();
}

// The common wait for the user: Table.WaitingForUser set, then cleared by the
// event handler that answers.
inline void WaitForUser(Game& g, const char* name) {
  g.Table.WaitingForUser = true;
  WaitWhile(g, name, [&g] { return g.Table.WaitingForUser; });
}

// Keeps Table.WaitingForUser while it lives and puts the kept value back as
// it goes: a wait that interrupts another one (a walk-through step, the
// problem report) ends with its own answer and leaves the interrupted wait
// waiting on for its own.
class KeepWaitingFlag {
 public:
  explicit KeepWaitingFlag(Game& g) : g_(g), kept_(g.Table.WaitingForUser) {}
  ~KeepWaitingFlag() { g_.Table.WaitingForUser = kept_; }
  KeepWaitingFlag(const KeepWaitingFlag&) = delete;
  KeepWaitingFlag& operator=(const KeepWaitingFlag&) = delete;

 private:
  Game& g_;
  bool kept_;
};

// A timed pause of h hundredths of a second on the monotonic clock; nothing
// when h is 9 or less, or when there is no human seat (unless the
// walk-through plays its hand for the user to watch).
void WaitHundredths(Game& g, int h);
