// What the table core and the window models ask of the floors above them
// while the program runs. Game owns one: a bare Game's port only lets
// pending events run; the table windows put theirs in place, and the
// program its own.
#pragma once

struct Game;

class Port {
 public:
  virtual ~Port() = default;
  // The body of every wait: the windows kept in place, then pending events
  // dispatched once.
  virtual void ArrangeWindows() = 0;
  // The walk-through goes on from a wait of the hand (the user's call, the
  // user's card, the result of a hand).
  virtual void RunWalkThrough() = 0;
};

// The port of a game with no window over it: nothing to arrange and no
// walk-through.
class DefaultPort : public Port {
 public:
  explicit DefaultPort(Game& g) : g_(g) {}
  void ArrangeWindows() override;
  void RunWalkThrough() override {}

 protected:
  Game& g_;
};
