// The play loop: from the end of the auction to the thirteenth trick.
#pragma once

struct TableGame;

// Fixes trumps, declarer, dummy and the opening leader from the auction.
void FindDeclarer(TableGame& g);

// Plays the hand after a contract is reached: the pause after the auction,
// the contract shown, the opening lead, dummy laid down, and every trick to
// the last; returns early on an abandoned hand, a take-back or the end of the
// program.
void DoneBidding(TableGame& g);
