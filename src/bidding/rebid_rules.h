// Small pieces shared by the later-round rules: the rebids, bidding the fit,
// the rounds without a fit and the ace asking. Internal to the bidding engine.
#pragma once

#include <string>

struct Game;

namespace rebid {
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

constexpr bool IsSuit(int strain) { return strain >= 1 && strain <= 4; }
constexpr bool IsMinor(int strain) { return strain == 1 || strain == 2; }
constexpr bool IsMajor(int strain) { return strain == 3 || strain == 4; }

// The strain's name followed by a full stop and a blank ("Spades. ").
std::string Named(int strain);
void Say(Game& g, const std::string& reasons);
// Decides the seat's call and appends the reasons only when the call was
// legal and written; returns whether it decided.
bool DecideSaying(Game& g, int seat, int code, const std::string& reasons);
// Takes a call written this turn back, leaving the cell undecided.
void Withdraw(Game& g, int seat);

// The ace asking, with the route of the slam try chosen by the caller: four
// clubs (Gerber) when clubsRoute is set, four no trump (Blackwood) otherwise.
void AskOrAnswerAces(Game& g, int seat, bool clubsRoute);
}  // namespace rebid
