// The call recorder: the one routine that commits a call to the auction,
// whoever chose it.
#pragma once

#include "rules/auction.h"

struct AuctionRecord;
struct Game;

// Commits the call in Auction.Calls[Round][seat] (seat is Table.SeatToAct):
// takes the recorded call in a replay, lets the competitive hooks correct a
// computer's call, lets the user replace it through the bidding box at the
// user's seat, records it and passes the turn. A call that is not legal ends
// the auction without a contract before any record changes.
void Bid2Screen(Game& g, int seat);
// The marks a call leaves before its meaning is read: the first seat of each
// side to name a strain, the jump flags, the times the suit was bid, and the
// ace asker of a four-club or four-no-trump call.
void NoteCallMarks(Game& g, int seat, int code);
// The pieces of the commit that the auction fixture of the tests shares:
//  - the doubled state after a call: a double of a doubled contract is the
//    redouble, a bid clears the doubles; returns the call as it stands (the
//    double button's 1 over a double becomes 2);
int NoteDoubling(AuctionRecord& a, int code);
//  - the meaning of the user's call of this round read at once, and the range
//    it shows kept as the user's; a user who has not bid yet leaves the
//    opener's or overcaller's place again;
void ReadUsersCall(Game& g, int human);
//  - the auction moved past the seat's committed call: the contract and its
//    bidder, the passes in a row, the round, and the turn.
void MoveAuctionOn(Game& g, int seat, int code);
// The call recorder's auction as the rules of calls read it.
AuctionSoFar AuctionSoFarOf(const AuctionRecord& a);
// True when the seat may make the call now. A negative code (no call) is
// taken as a pass; the double button's 1 counts as a redouble over the
// opponents' double.
bool IsLegalCall(const Game& g, int seat, int code);
