// Read-only questions about the auction so far and the cards as dealt, asked
// by every bidding routine, the commit of a call, the meanings of calls, the
// play engines and the windows.
//
// A call is any cell value 0 or more (pass, double, redouble, bid); a bid is a
// code of 11 or more. Several queries depend on whose turn it is: they take
// the seat to act as `actor`, and their short forms use Table.SeatToAct.
#pragma once

struct Game;

// The seat's most recent call before the seat to act's turn (see the form
// with an actor below); -1 when none.
int LastBidOf(const Game& g, int seat);
// The seat's first call; 0 when it has not called.
int FirstBidOf(const Game& g, int seat);
// The lowest level at which `strain` may be bid over the contract.
int LowestLevelFor(const Game& g, int strain);
// The ace asker of Table.SeatToAct's call of this round (see the form with
// an actor below).
int FindAceAsker(Game& g);
// How many of the suit's five top cards the seat was dealt.
int TopFiveCount(const Game& g, int seat, int suit);

// The lowest level at which `strain` may be bid over the bid `contract`
// (1 when contract is 0 or less). No upper bound: over 7NT it is 8.
int LowestLevelOver(int contract, int strain);
// True for a bid that reaches game: 5C, 5D, 4H, 4S, 3NT and above.
bool IsGameBid(int code);

// The highest row 7..1 holding a call of the seat; 0 when it has none.
int LastRoundOf(const Game& g, int seat);
// True when the seat's right-hand opponent, just before the seat's turn in
// that round, made a call other than a pass.
bool RightOpponentCalled(const Game& g, int seat, int round);
// True when the seat's right-hand opponent's last call was not a pass, or
// partner's last call was a pass (or, in round 1, partner has not called).
bool IsFreeBidder(const Game& g, int seat);
bool IsFreeBidder(const Game& g, int seat, int actor);
// The Majors setting of the seat's own partnership (North-South for South and
// North, East-West for West and East): true when it opens four-card majors.
bool OpensFourCardMajors(const Game& g, int seat);
// True when the seat's side opens five-card majors from the seat's position
// (first or second hand, five-card majors set for the side); false for seat 0.
bool PlaysFiveCardMajors(const Game& g, int seat);
// The seat's most recent call before the actor's current turn: for the actor
// itself the call of this round never counts from round 2 on; in round 1 the
// answer is the seat's first call (0 when it has not called). -1 when none.
// Never reads past row 7.
int LastBidOf(const Game& g, int seat, int actor);
// True when the seat's call in that round is a bid above the lowest level at
// which its strain could have been bid over the bid before it.
bool IsJumpBid(const Game& g, int seat, int round);
// The asker when the actor's call of this round (4C or 4NT) asks for aces,
// else 0; records the Gerber asker for 4C.
int FindAceAsker(Game& g, int actor);
