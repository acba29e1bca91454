// The hands on the table: the hand table Table.HandSlots in display order
// (the table window draws its card pictures).
#pragma once

struct Game;

// Rebuilds the hand table of all four seats from the owner table in the
// order of the arrangement code, skipping the cards played while the play
// runs.
void ArrangeHandSlots(Game& g);
// The slot among the seat's cards still held (1 to 13 less the tricks
// played) that holds the card; 0 none.
int HandSlotOf(const Game& g, int seat, int card);
// Takes the played card out of the seat's hand table, closing the gap and
// emptying the last slot; nothing when the hand does not hold it.
void TakeCardFromHand(Game& g, int seat, int card);
// True when each suit of a hand lies from the ace down (the units digit of
// HandArrangement is 9), from the deuce up otherwise.
bool AcesOnTheRight(const Game& g);
// The four suits of the seat's hand from its left to its right, as the
// arrangement code and the trump suit order them; suits it lacks are 0.
void SuitOrder(const Game& g, int seat, int order[4]);
// True when the seat's hand is drawn with its faces.
bool HandShownFaceUp(const Game& g, int seat);
