// The card with which the seat to act plays low in a suit.
#pragma once

struct Game;

// The declaring side's lowest card; a defender holding nothing above the
// nine plays by length (the higher of two, the lower of two trumps, the
// second-highest of three or four), else its lowest. Never a card that
// would overtake the card winning in that suit: then the highest card below
// the winner, or the lowest. 0 when the seat holds none of the suit.
int DuckInSuit(const Game& g, int suit);
