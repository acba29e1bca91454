// The play of a hand as the records keep it: dummy laid down, and who may
// play what (the card recorder's steps are core/card_recorder.h).
#pragma once

struct Game;

// Lays dummy face up after the opening lead and announces honours.
void ExposeDummy(Game& g);

// True when the user plays the seat's cards: the user's own seat, and the
// partner's when the user's side declares.
bool IsUserControlled(const Game& g, int seat);
// True when the seat, not leading, still holds a card of the suit led and
// the card is of another suit.
bool IsRevoke(const Game& g, int seat, int card);
