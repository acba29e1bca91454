// The card of a seat that cannot follow suit: a ruff, an over-ruff or a
// discard.
#pragma once

struct Game;

// For the seat to act, which holds no card of the suit led (the caller
// knows; it is not tested here): in no trump, or with no trump left, it
// discards; over a trick already ruffed it over-ruffs when it can, else
// discards; on a trick not ruffed the declaring side first looks to its
// cross-ruff and its trump entries, then either side ruffs by what it knows
// of the next player. Appends its reasons to the decision's; a discard is the
// discard choice's card, with its reasons after these. 0 only when the seat
// holds no card.
int TrumpOrSluff(Game& g);
