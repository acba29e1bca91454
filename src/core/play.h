// The play of a hand as the records keep it: dummy laid down, the user's
// card, and who may play what (the card recorder's steps are
// core/card_recorder.h).
#pragma once

struct Game;

// Lays dummy face up after the opening lead and announces honours.
void ExposeDummy(Game& g);

// True when the user plays the seat's cards: the user's own seat, and the
// partner's when the user's side declares.
bool IsUserControlled(const Game& g, int seat);
// Waits for the user's card for the seat; `card` is the suggestion on entry
// and the chosen card on return.
void GetHumanCard(Game& g, int seat, int& card);
// True when the seat holds exactly one card of the card's suit.
bool IsSingletonSuit(const Game& g, int seat, int card);
// True when the seat, not leading, still holds a card of the suit led and
// the card is of another suit.
bool IsRevoke(const Game& g, int seat, int card);
