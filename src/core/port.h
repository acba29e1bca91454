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
  // A press on the table or the bidding box while the walk-through shows:
  // the walk-through keeps the focus.
  virtual void FocusWalkThrough() = 0;

  // The commands of the table windows that start the work of a hand inside
  // their handlers.
  // The deck clicked: the hands are dealt and played.
  virtual void StartHands() = 0;
  // "OOPS": the last completed trick and the trick in progress are taken
  // back.
  virtual void TakeBackTrick() = 0;
  // The bidding box's rebid: the auction is rebuilt up to the user's turn of
  // `round`, and the user calls that round again. False when the turn was
  // not reached.
  virtual bool RebidRound(int round) = 0;
  // Review of a finished hand: the saved hand is replayed.
  virtual void ReplaySavedHand() = 0;
};

// The port of a game with no window over it: nothing to arrange, no
// walk-through and no command, and for an internal error the question alone,
// since there is no window to show a report in.
class DefaultPort : public Port {
 public:
  explicit DefaultPort(Game& g) : g_(g) {}
  void ArrangeWindows() override;
  void OfferProblemReport(const std::string& text) override;
  void RunWalkThrough() override {}
  void FocusWalkThrough() override {}
  void StartHands() override {}
  void TakeBackTrick() override {}
  bool RebidRound(int) override { return false; }
  void ReplaySavedHand() override {}

 protected:
  Game& g_;
};
