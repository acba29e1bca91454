// The auction read from one seat's point of view: which suit bids were
// natural, how many natural bids each side made in each strain, how long
// partner's suits are by what partner has bid, and the partnership's fits.
//
// The card tests (does the seat to act hold the ace and king?) look at the
// hand of the actor; the short forms take Table.SeatToAct, as every caller
// thinks for the seat to act.
#pragma once

#include "services/bidding.h"

struct Game;

// SuitProfiles[.][.].NaturalBids of every seat, the natural-bid tables of
// Auction for the analysed seat (OpponentsNaturalBids, OwnNaturalBids,
// PartnerNaturalBids, [5] = partner bid no trump naturally) and partner's
// ShownLength in each suit.
void ReadPartnershipSuits(Game& g, int seat, int actor);
// The seat's CombinedLength per suit, FitSuit (5 = no trump), SecondFitSuit
// and NoTrumpOk (left alone once it is -1). Reads the partnership first.
void FindFit(Game& g, int seat);
void FindFit(Game& g, int seat, int actor);
