// The one rule of the whole bidding engine on legality: a rule whose call is
// not legal at this point of the auction does not decide; the rules after it
// go on, and a cell still undecided when the commit point of a call
// (Bid2Screen) commits it is a pass. Every rule writes its call through
// Decide, never straight into the call grid. Beside it, the small pieces
// every rule uses to make a bid and give its reasons.
#pragma once

#include <string>

struct CallDecision;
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
// Takes a call written this turn back, leaving the cell undecided.
void Withdraw(Game& g, int seat);

// What the bid makers give for a level or strain that is no bid (a level
// above seven, or a strain that is not 1..5): a code that never decides,
// so that a strain-0 "bid" can never turn into a double or a redouble.
inline constexpr int kNoBid = -1;
// The code of the bid, or kNoBid.
int BidAt(int level, int strain);
// The lowest bid in the strain over the contract, and the jump one level
// higher; kNoBid when there is none.
int LowestBidIn(const Game& g, int strain);
int JumpIn(const Game& g, int strain);

// The call the rules chose for the seat, as its cell of this round holds it,
// with the reasons they gave (the builder is left empty).
CallDecision CallChosen(Game& g, int seat);

// Appends a rule's reasons to the reasons of the call being chosen
// (Game::DecisionReasons).
void Say(Game& g, std::string_view reasons);
// Decides the seat's call and appends the reasons only when the call was
// legal and written: a rule whose call cannot be made says nothing about it
// and leaves the call open. Returns whether it decided.
bool DecideSaying(Game& g, int seat, int code, std::string_view reasons);
