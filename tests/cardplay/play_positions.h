// Positions of the later play for the card-play tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <functional>
#include <string>

#include "cardplay/cardplay.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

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
inline bool BuildCase(Program& g, const Position& p, const char* name) {
  try {
    BuildPosition(g, p);
  } catch (const std::exception& e) {
    ADD_FAILURE() << name << ": " << e.what();
    return false;
  }
  return true;
}

// A case of a table of card-play tests: the position, what the case sets on
// top of it (nothing when empty), and the card the choice under test gives
// with its exact reasons.
struct PlayCase {
  const char* name;
  Position position;
  std::function<void(Game&)> setUp;
  const char* card;
  std::string reasons;
};

// Chooses the seat to act's card by the following rules and checks the card
// and the reasons it gave; nothing is committed.
inline void ExpectFollow(const PlayCase& c) {
  SCOPED_TRACE(c.name);
  TestGame t;
  Program& g = t.g;
  if (!BuildCase(g, c.position, c.name)) return;
  if (c.setUp) c.setUp(g);
  const int seat = g.Table.SeatToAct;
  const char* stage = nullptr;
  const CardDecision d = FollowingCard(g, stage);
  ASSERT_FALSE(g.HandAborted) << c.name << ": " << g.LastErrorText;
  EXPECT_EQ(d.seat, seat) << c.name;
  EXPECT_EQ(CardNumberLabel(d.card), CardNumberLabel(ParseCard(c.card))) << c.name;
  EXPECT_EQ(d.reasons, c.reasons) << c.name;
  EXPECT_EQ(g.Play.CurrentTrick[seat], 0) << c.name;
}
