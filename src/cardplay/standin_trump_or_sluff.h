// Stands in for the ruff-or-discard choice of a seat that cannot follow
// suit, until the following play's own is built: no trumps or no trump
// contract discards; a trick already ruffed is over-ruffed when the seat
// can, else the seat discards; any other trick is ruffed low.
#pragma once

struct Game;

// For the seat to act (`seat` is set to it); appends why it discards.
int TrumpOrSluff(Game& g, int& seat);
