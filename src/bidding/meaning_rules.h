// The reading of one call, shared by the frame of the meanings and its rule
// sets (conventions and game bids, the opener, the responder, the
// defenders). Internal to the bidding engine.
#pragma once

#include <string>

struct Game;

struct CallReading {
  explicit CallReading(Game& game) : g(game) {}

  Game& g;
  int bidder = 0;  // the seat whose call is read; it is the seat to act
  int partner = 0;
  int code = 0;    // the call of this round
  int strain = 0;  // code / 10: 0 for pass, double, redouble
  int level = 0;   // code % 10
  std::string subject, subjectCap, verb, possessive, role;
  bool shortMinor = false;   // the opening may be a short minor (five-card majors)
  bool passedFirst = false;  // the bidder passed before the opening bid
  std::string text;

  int& min();  // the bidder's ShownMinPoints
  int& max();  // the bidder's ShownMaxPoints
  // Sets both: the range the call shows.
  void range(int minPoints, int maxPoints) {
    min() = minPoints;
    max() = maxPoints;
  }
  int minOf(int seat) const;
  int maxOf(int seat) const;
  // Queries relative to the bidder's turn.
  int lastBidOf(int seat) const;
  bool isJump(int seat, int round) const;
  bool rightOpponentCalled(int seat, int round) const;
  int firstBidOf(int seat) const;
  int round() const;

  CallReading& operator<<(const std::string& piece) {
    text += piece;
    return *this;
  }
  CallReading& operator<<(const char* piece) {
    text += piece;
    return *this;
  }
  // A number spliced into the text: one blank before it when 0 or more.
  CallReading& operator<<(int number);
};

// The convention rules; true when they finished the text.
bool ReadConventionCall(CallReading& r);
void ApplyFitLimit(CallReading& r);
void ReadOpenerCall(CallReading& r);
void ReadResponderCall(CallReading& r);
void ReadOvercallerCall(CallReading& r);
void ReadAdvancerCall(CallReading& r);
