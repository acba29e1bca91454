// The hands on the table: the hand table Table.HandSlots in display order and
// the card pictures of the table window.
#pragma once

struct Game;

// Rebuilds the hand table of all four seats from the owner table in the
// order of the arrangement code, and draws every card.
void ArrangeHands(Game& g);
// Appends the card to the seat's hand table and draws it (skips a card
// already played while the play runs).
void AddCardToHand(Game& g, int seat, int card);
// Takes the played card out of the seat's hand and puts its face on the
// seat's trick image; nothing when the hand does not hold it.
void MoveCardToTable(Game& g, int seat, int card);
// Redraws the cards the seat still holds.
void RedrawHand(Game& g, int seat);
// Empties and hides the four cards of the trick in the middle of the table.
void ClearTrickImages(Game& g);
// True when each suit of a hand lies from the ace down (the units digit of
// HandArrangement is 9), from the deuce up otherwise.
bool AcesOnTheRight(const Game& g);
// Shows the next card-back design on the deck.
void NextCardBack(Game& g);
// The four suits of the seat's hand from its left to its right, as the
// arrangement code and the trump suit order them; suits it lacks are 0.
void SuitOrder(const Game& g, int seat, int order[4]);
// True when the seat's hand is drawn with its faces.
bool HandShownFaceUp(const Game& g, int seat);
