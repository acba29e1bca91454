/*
 * Writes the calls the rules choose into the grid cell of the current round and seat, and gathers
 * the sentences that explain them. A later decision overwrites an earlier one in the same cell, so
 * rules can be tried in turn until CallChosen packs the cell and the reasons together.
 */
#include "bidding/decide.h"

#include "core/auction_queries.h"
#include "core/call_recorder.h"
#include "core/game.h"
#include "rules/types.h"

bool IsLegalEngineCall(const Game& g, int seat, int code) {
  if (code == call::Pass) return true;
  if (seat < 1 || seat > 4 || code < 0) return false;
  // A rule writes the redouble itself: the double of a doubled contract that
  // the commit of a call takes from the bidding box as the redouble is no
  // call of a rule.
  return CallIsLegal(AuctionSoFarOf(g.Auction), seat, code);
}

bool Decide(Game& g, int seat, int code) {
  // A refused call leaves the cell untouched, and the false result lets a rule try something else.
  if (!IsLegalEngineCall(g, seat, code)) return false;
  if (g.Auction.Round < 1 || g.Auction.Round > 7) return false;
  g.Auction.Calls[g.Auction.Round][seat] = code;
  return true;
}

bool Decide(Game& g, int code) { return Decide(g, g.Table.SeatToAct, code); }

int CallNow(const Game& g, int seat) {
  // Outside rounds 1 to 7 the grid has no row, so the answer is the same -1 as for an undecided
  // cell.
  if (g.Auction.Round < 1 || g.Auction.Round > 7) return -1;
  return g.Auction.Calls[g.Auction.Round][seat];
}

bool Undecided(const Game& g, int seat) { return CallNow(g, seat) == -1; }

void Withdraw(Game& g, int seat) {
  if (g.Auction.Round >= 1 && g.Auction.Round <= 7) g.Auction.Calls[g.Auction.Round][seat] = -1;
}

int BidAt(int level, int strain) {
  if (level < 1 || level > 7 || strain < 1 || strain > 5) return kNoBid;
  return BidCode(level, strain);
}

int LowestBidIn(const Game& g, int strain) {
  if (strain < 1 || strain > 5) return kNoBid;
  return BidAt(LowestLevelFor(g, strain), strain);
}

int JumpIn(const Game& g, int strain) {
  if (strain < 1 || strain > 5) return kNoBid;
  // When the lowest level is already 7, the jump asks for 8 and BidAt returns kNoBid.
  return BidAt(LowestLevelFor(g, strain) + 1, strain);
}

CallDecision CallChosen(Game& g, int seat) {
  CallDecision d;
  d.seat = seat;
  d.round = g.Auction.Round;
  d.code = CallNow(g, seat);
  d.reasons = g.DecisionReasons.Take();
  return d;
}

void Say(Game& g, std::string_view reasons) { g.DecisionReasons.Append(reasons); }

bool DecideSaying(Game& g, int seat, int code, std::string_view reasons) {
  // The reasons are added only after the call is written, so a refused call leaves no explanation
  // behind.
  if (!Decide(g, seat, code)) return false;
  g.DecisionReasons.Append(reasons);
  return true;
}
