// The commit point of a call, whoever chose it.
#pragma once

struct TableGame;

// Commits the call in Auction.Calls[Round][seat] (seat is Table.SeatToAct):
// takes the recorded call in a replay, lets the competitive hooks correct the
// engine's call (their reasons follow ReasonsText), lets the user replace it
// through the bidding box at the user's seat (while the auction is rebuilt
// for a rebid, the user's call of the earlier auction replaces it instead),
// shows it, records it, reads its meaning and passes the turn. A call that
// is not legal ends the auction without a contract before any record
// changes.
void Bid2Screen(TableGame& g, int seat);
// The meaning of the user's call of this round read at once, and the range
// it shows kept as the user's (KeepUsersCall).
void ReadUsersCall(TableGame& g, int human);
