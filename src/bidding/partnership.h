// The partnership's fits, from the seat's own lengths and what partner's
// bids have shown (core/partnership_reading.h reads those first).
//
// The short form takes Table.SeatToAct as the actor, as every caller thinks
// for the seat to act.
#pragma once

struct Game;

// The seat's CombinedLength per suit, FitSuit (5 = no trump), SecondFitSuit
// and NoTrumpOk (left alone once it is -1). Reads the partnership first.
void FindFit(Game& g, int seat);
void FindFit(Game& g, int seat, int actor);
