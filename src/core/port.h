// What the table core and the window models ask of the floors above them
// while the program runs. Game owns one: a bare Game's port only lets
// pending events run and asks an internal error's question; the table
// windows put theirs in place, and the program its own.
#pragma once

#include <string>

struct Game;

class Port {
 public:
  virtual ~Port() = default;
  // The body of every wait: the windows kept in place, then pending events
  // dispatched once.
  virtual void ArrangeWindows() = 0;
  // An internal error with a user at the table (ReportError): the offer of
  // the problem report, which carries the error's text.
  virtual void OfferProblemReport(const std::string& text) = 0;
  // The walk-through goes on from a wait of the hand (the user's call, the
  // user's card, the result of a hand).
  virtual void RunWalkThrough() = 0;
};

// The port of a game with no window over it: nothing to arrange, no
// walk-through, and for an internal error the question alone, since there is
// no window to show a report in.
class DefaultPort : public Port {
 public:
  explicit DefaultPort(Game& g) : g_(g) {}
  void ArrangeWindows() override;
  void OfferProblemReport(const std::string& text) override;
  void RunWalkThrough() override {}

 protected:
  Game& g_;
};
