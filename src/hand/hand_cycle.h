// The hand cycle: deal, auction, play and the end of the hand, with the
// pauses that pace it for the user.
#pragma once

struct TableGame;

// Plays hands until one has been played to its end, or was abandoned without
// a restart, or the walk-through takes over after the deal. Hands that end
// without play (passed out, thrown out, scored without play) are followed at
// once by the next deal.
void NewGame(TableGame& g);
// One hand of NewGame: true when the next deal follows at once (the hand
// ended without play, or was abandoned for a restart).
bool PlayOneHand(TableGame& g);
// One auction from the dealer until it ends.
void RunAuction(TableGame& g);
// The call of the seat to act: the role entry its place in the auction gives
// it (opener, or no opening yet; responder; advancer; defender) chooses it,
// its reasons go where the reasons window reads them, the commit point of a
// call (Bid2Screen) commits it, and the bidding engine marks what the
// committed call marks.
void CallOfSeatToAct(TableGame& g);
// True while the auction goes on: until four passes without a bid, or three
// passes in a row after one.
bool AuctionGoesOn(const TableGame& g);
// The play of the cards begins (the take-back button and the cards-played
// record up, New Offense fixed) and ends again; DoneBidding plays between
// them. The walk-through plays its own hand the same way.
void StartPlay(TableGame& g);
void EndPlay(TableGame& g);
// Ends a played hand on the table and scores it.
void FinishHand(TableGame& g);
