// Positions of the later play for the card-play tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <string>

#include "support/position.h"

// Four spades by South, North dummy: the cards each seat still holds (the
// rest were played in earlier tricks), the trick in progress (none when
// empty) and who led it, or who is on lead.
inline Position FourSpades(std::array<std::string, 4> hands, std::string trick, int leader) {
  Position p{.hands = hands, .contract = "4S", .declarer = 1, .leader = leader};
  if (!trick.empty()) p.tricks = {trick};
  return p;
}

// Builds the position of a case of a table; a position that is not one
// deal fails the test with the case's name.
inline bool BuildCase(Game& g, const Position& p, const char* name) {
  try {
    BuildPosition(g, p);
  } catch (const std::exception& e) {
    ADD_FAILURE() << name << ": " << e.what();
    return false;
  }
  return true;
}
