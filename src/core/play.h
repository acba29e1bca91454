// The play of a hand as the records keep it: the card recorder and the
// collection of tricks, dummy laid down, and the user's card.
#pragma once

struct Game;

// The card recorder: commits the card the seat's engine chose (for a seat the
// user controls, the suggestion the user's click replaces). On return `card`
// holds the card played and `seat` the seat to act. A card the seat does not
// hold, or that revokes, ends the hand before anything is recorded.
void PlayCard(Game& g, int& seat, int& card);
// Closes the trick after its fourth card and gives the lead to its winner.
void CollectTrick(Game& g);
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
