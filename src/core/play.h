// The play of a hand as the records keep it: dummy laid down, and who may
// play what (the card recorder's steps are core/card_recorder.h).
#pragma once

#include <vector>

struct Game;

// The honours found in one hand of the declaring side when dummy goes down:
// its holder (0 none), what they are worth above the line (100 or 150) and
// the cards, in the order they are shown.
struct DummyHonours {
  int holder = 0;
  int worth = 0;
  std::vector<int> cards;
};
// Dummy's hand face up after the opening lead: every player knows dummy's
// cards, declarer and dummy each other's, each defender his own, and all of
// them the honours found, which are returned for their announcement.
DummyHonours LayDummyDown(Game& g);

// True when the user plays the seat's cards: the user's own seat, and the
// partner's when the user's side declares.
bool IsUserControlled(const Game& g, int seat);
// True when the seat, not leading, still holds a card of the suit led and
// the card is of another suit.
bool IsRevoke(const Game& g, int seat, int card);
