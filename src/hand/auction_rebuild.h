// The rebuild of the auction that the bidding box's rebid asks for.
#pragma once

struct TableGame;

// Starts the auction again from the deal and plays it up to the user's turn
// of `round`: the user's own calls of the earlier rounds are played again
// (from UsersEarlierCalls, state/hand_state.h, without the bidding box), the
// computer's calls are chosen afresh. True when the user's turn of that round is
// reached; false when the hand ended on the way, the program is closing, or
// the turn never came (then the hand ends through the error protocol).
bool RebuildAuctionTo(TableGame& g, int round);

// The user's turn to call while the auction is rebuilt: the user's own call
// of this round in the earlier auction goes into the cell (a pass when it is
// no longer legal) and the user's role is noted, as the bidding box would
// after a click. False, and nothing changes, when no rebuild runs: the user
// calls through the bidding box.
bool PlayUsersEarlierCall(TableGame& g, int seat);

// The bidding box's rebid: the auction is rebuilt up to the user's turn of
// `round` while the box takes no click, and the user calls again inside the
// click. False when the turn was not reached.
bool RebidRound(TableGame& g, int round);
