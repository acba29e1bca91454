// What a call has shown: the caller's point range (ShownMinPoints and
// ShownMaxPoints) and the English meaning of the call. The entries are
// DeclarePoints (a committed call) and PreviewCallMeaning (a call only being
// considered), both in bidding.h.
#pragma once

#include "bidding/bidding.h"

struct Game;

// False when the seat's current call, a new suit, reverses its first suit:
// the first suit could now only be bid again above the two level (above the
// three level after a jump by the seat or partner), with no overcaller in
// the auction.
bool NotAReverse(const Game& g, int seat);
