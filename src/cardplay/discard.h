// The card a seat throws away when it cannot follow suit and does not ruff.
#pragma once

struct Game;

// For the seat to act: two rules for every seat, then the declaring side
// marks the suits it must keep and looks for losers, while a defender
// signals with its first discard. Appends its reasons to the decision's (never
// clears them) and records the seat's first discard of the hand
// (SeatProfiles' FirstDiscardSuit and FirstDiscardTrick). 0 only when the
// seat holds no card.
int ChooseDiscard(Game& g);
