// Positions of the competitive auction: a deal from text, the auction so far
// recorded call by call, and the call of the seat to act chosen by its role
// entry and committed, as the auction loop does it.
#pragma once

#include <array>
#include <string>

#include "support/support.h"

struct Competition {
  TestGame t;
  Program& g = t.g;
  ScriptedPlatform& platform() { return t.platform; }

  // The hands by seat South, West, North, East ("" for a hand dealt from the
  // cards left over); the auction starts with the dealer to call.
  Competition(int dealer, const std::array<std::string, 4>& hands, int humanSeat = 0);

  // Records the calls of an auction text (bridge_text.h) for the seats in
  // turn, as made: roles, what each call shows, the turn moving on.
  void Record(const std::string& calls);
  // The seat to act calls through the role entry the auction loop picks for
  // it (the defender's or the advancer's here); returns the call committed.
  int Act();
  // True when the auction loop sends the seat to act to AdvancerBid.
  bool RoutedToAdvancer() const;
};
