// The one rule of the whole bidding engine on legality: a rule whose call is
// not legal at this point of the auction does not decide; the rules after it
// go on, and a cell still undecided when the call recorder commits it is a
// pass. Every rule writes its call through Decide, never straight into the
// call grid.
#pragma once

struct Game;

// True when the seat may make the call now: a pass always; a double of an
// opponent's undoubled bid; a redouble of the opponents' double of our side's
// bid; a bid of level 1..7 and strain 1..5 that ranks above the contract.
bool IsLegalEngineCall(const Game& g, int seat, int code);

// Writes the call into the seat's cell of this round when it is legal and
// returns true; leaves the cell as it was and returns false otherwise.
bool Decide(Game& g, int seat, int code);
// The same for Table.SeatToAct.
bool Decide(Game& g, int code);

// The seat's call of this round (-1 while undecided).
int CallNow(const Game& g, int seat);
// True while the seat's cell of this round holds no call yet.
bool Undecided(const Game& g, int seat);
