// The rules of the opening side: the opener's calls (the opening table, the
// preempt, the second call, the later rounds and the answer to Stayman) and
// the responder's calls. Internal to the bidding engine: the role entries
// OpenerBid and ResponderBid (bidding.h) run them and return the call they
// chose as a decision.
#pragma once

#include <string>

#include "bidding/decide.h"

struct Game;

namespace openings {

// The call being chosen for the seat to act: its cell of this round, the
// reasons appended as the rules go, and the shorthands the rules share.
struct Turn {
  explicit Turn(Game& game);

  Game& g;
  int seat = 0;     // Table.SeatToAct
  int partner = 0;  // PartnerOf(seat)

  // Writes the call when it is legal now (Decide); false otherwise.
  bool decide(int code);
  int call() const;  // the cell: -1 while undecided
  bool undecided() const { return call() == -1; }
  bool noCallYet() const { return call() < 0; }

  int lowest(int strain) const;     // LowestLevelFor
  int lowestBid(int strain) const;  // LowestBidIn
  int jump(int strain) const;       // JumpIn: one level above it
  bool freeBidder() const;          // IsFreeBidder(seat)
  int length(int suit) const;       // the seat's cards in the suit
  int lastOf(int who) const;        // LastBidOf(who)
  int firstOf(int who) const;       // FirstBidOf(who)

  Turn& operator<<(const std::string& phrase);
  Turn& operator<<(const char* phrase);
  // A number spliced in: one blank before it when 0 or more.
  Turn& operator<<(int number);
};

// What a committed call of the opener marks for the closing rule of its
// next call (OpenerMarks); applied only once the call is committed as chosen.
struct OpenerNotes {
  bool passedForGame = false;  // OpenerMarks[0]
  bool preempted = false;      // OpenerMarks[1]
};

// The opener's whole frame short of the decision OpenerBid returns: writes
// the call cell, the reasons and Auction.Opener; returns what the call marks.
OpenerNotes ChooseOpenerCall(Game& g);
// The responder's whole frame short of the decision ResponderBid returns.
void ChooseResponderCall(Game& g);

// The opener's points for the opening table: total points, one less without
// an ace, one more with four, three less for a 19 to 21 count that owes more
// than 3 points to distribution.
int AdjustedPoints(const Game& g, int seat);

// Stages of the opener's frame.
bool ClosingRuleFires(Turn& t);
void OpenerLaterRound(Turn& t);
void OpenerSecondCall(Turn& t, OpenerNotes& notes);
void OpeningTableRoundOne(Turn& t, int adjusted);
void OpeningTableRoundTwo(Turn& t, int adjusted);
void FiveCardMajorSecondCall(Turn& t, int adjusted);
void SilentPartnerCap(Turn& t);
// The 13 to 15 point rows that both rounds share: a hand with no biddable
// suit that is not square lies in clubs with more than 13 points; a hand
// short of high cards and quick tricks passes.
void LieInClubsWithoutASuit(Turn& t);
void PassWithoutValues(Turn& t);

// Stages of the responder's frame.
// The general responses to the opening bid `opening`, at a first response.
void GeneralResponses(Turn& t, int opening);

}  // namespace openings
