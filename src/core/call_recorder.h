// The call recorder's record steps: what committing a call changes in the
// auction's records, step by step. The hand's commit point (Bid2Screen,
// hand/call_commit.h) runs them in order, with the replay script, the
// competitive hooks, the user's turn and the windows between them.
#pragma once

#include <optional>

#include "rules/auction.h"

struct AuctionRecord;
struct Game;

// The state of the auction as a call's commit found it, which a take-over
// in a replayed auction goes back to.
struct OpenedCall {
  int round = 0;
  int stored = -1;  // the seat's cell of the round
  int contract = 0;
  int doubled = doubling::Undoubled;
};
// Counts the call and checks that the seat is the seat to act and that the
// auction goes on; otherwise ends the hand and returns nothing.
std::optional<OpenedCall> OpenCall(Game& g, int seat);
// The auction back as the commit found it, the seat's cell included.
void RestoreOpenCall(Game& g, int seat, const OpenedCall& entry);
// A call that is not legal ends the auction as if passed out, before
// anything else of it is recorded, and is reported as the internal error it
// is; true when it did.
bool RejectIllegal(Game& g, int seat);
// The marks a call leaves before its meaning is read: the first seat of each
// side to name a strain, the jump flags, the times the suit was bid, and the
// ace asker of a four-club or four-no-trump call.
void NoteCallMarks(Game& g, int seat, int code);
// The doubled state after a call: a double of a doubled contract is the
// redouble, a bid clears the doubles; returns the call as it stands (the
// double button's 1 over a double becomes 2).
int NoteDoubling(AuctionRecord& a, int code);
// Once the meaning of the user's call is read: the range it shows kept as
// the user's; a user who has not bid yet leaves the opener's or
// overcaller's place again.
void KeepUsersCall(Game& g, int human);
// The auction moved past the seat's committed call: the contract and its
// bidder, the passes in a row, the round, and the turn.
void MoveAuctionOn(Game& g, int seat, int code);
// The call recorder's auction as the rules of calls read it.
AuctionSoFar AuctionSoFarOf(const AuctionRecord& a);
// True when the seat may make the call now. A negative code (no call) is
// taken as a pass; the double button's 1 counts as a redouble over the
// opponents' double.
bool IsLegalCall(const Game& g, int seat, int code);
