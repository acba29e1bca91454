// The auction read from one seat's point of view: which suit bids were
// natural, how many natural bids each side made in each strain, and how long
// partner's suits are by what partner has bid. The bidding engine reads it
// before it looks for a fit; card play reads it in the middle of its
// choices (the opening lead, a defender's lead, a discard).
//
// The card tests (does the seat to act hold the ace and king?) look at the
// hand of the actor; the short form takes Table.SeatToAct, as every caller
// thinks for the seat to act.
#pragma once

struct Game;

// SuitProfiles[.][.].NaturalBids of every seat, the natural-bid tables of
// Auction for the analysed seat (OpponentsNaturalBids, OwnNaturalBids,
// PartnerNaturalBids, [5] = partner bid no trump naturally) and partner's
// ShownLength in each suit.
void ReadPartnershipSuits(Game& g, int seat, int actor);
void ReadPartnershipSuits(Game& g, int seat);
