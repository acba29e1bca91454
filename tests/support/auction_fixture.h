// Auctions for tests: calls recorded one by one for the seat to act, with the
// bookkeeping that the role entries and the commit of a call do around the
// meaning of a call, but no windows, pauses or competitive hooks.
#pragma once

#include <string>

struct Game;
struct TableGame;

// A fresh auction: the dealer is the seat to act, the auction runs, and the
// human seat is `humanSeat` (0: the computer holds all four seats).
void StartAuction(Game& g, int dealer, int humanSeat = 0);

// Records `code` as the call of the seat to act:
//  - a computer seat takes its role as its role entry would (opener with its
//    first bid or double when nobody has opened; responder as the opener's
//    partner; advancer as the overcaller's partner; overcaller with the first
//    bid or double of the other side) and reads the partnership first;
//  - the call goes into the grid; a double of a doubled contract becomes a
//    redouble; a bid sets the first namer of its strain, the jump flags and
//    TimesBid; 4C and 4NT set Auction.AceAsker from FindAceAsker;
//  - DeclarePoints reads it (for the human seat right after the call, then the
//    human's range is saved and a role without a first bid is taken back);
//  - the contract, the passes, the round and the seat to act move on.
void RecordCall(TableGame& g, int code);
// Records each call of an auction text (see bridge_text.h), in turn.
void RecordCalls(TableGame& g, const std::string& calls);
// Writes `code` as the seat to act's considered call (the bidding box's right
// button does this) without recording it.
void ConsiderCall(Game& g, int code);
