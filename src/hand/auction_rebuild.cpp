#include "hand/auction_rebuild.h"

#include "bidding/bidding.h"
#include "core/call_recorder.h"
#include "core/errors.h"
#include "tablewin/table_game.h"
#include "core/resets.h"
#include "hand/hand_cycle.h"
#include "rules/types.h"

namespace {
// A clean auction: everything the commits of the calls, the role entries and
// the meanings of calls have changed starts again as it was at the deal.
void RestartAuction(TableGame& g) {
  AuctionRecord& a = g.Auction;
  AuctionRecord fresh;
  fresh.ReplayCalls = a.ReplayCalls;
  fresh.AuctionRunning = true;
  a = fresh;
  ResetBiddingState(g);
  ResetBidKnowledge(g);
  EvaluateHands(g);
  for (int s = 1; s <= 4; ++s) g.NotYetCalled[s] = true;
  g.SuggestedCall = 0;
  g.HumanShownMinPoints = g.HumanShownMaxPoints = 0;
  g.Table.SeatToAct = g.Table.Dealer;
  for (int i = 1; i <= 28; ++i) g.FormAllBidsTable.labelTableofBids[i].Caption.clear();
  for (int s = 1; s <= 4; ++s)
    for (int place = 1; place <= 7; ++place) g.FormTheHands.PlaceBid(g, s, place, 14);
}
}  // namespace

bool RebuildAuctionTo(TableGame& g, int round) {
  const AuctionRecord& a = g.Auction;
  const int u = g.Table.HumanSeat;
  g.UsersEarlierCalls = a.Calls;
  RestartAuction(g);

  // Every seat calls once a turn up to the user's turn being taken back:
  // at most four calls a round.
  g.RebuildingAuction = true;
  for (int turns = 0; turns < 4 * round; ++turns) {
    if (g.Table.SeatToAct == u && a.Round == round) break;
    if (!AuctionGoesOn(g)) break;
    CallOfSeatToAct(g);
    if (g.HandAborted || g.Quitting || !a.AuctionRunning) break;
    g.NotYetCalled[SeatFrom(g.Table.SeatToAct, -1)] = false;
  }
  g.RebuildingAuction = false;
  if (g.HandAborted || g.Quitting || !a.AuctionRunning) return false;
  if (g.Table.SeatToAct != u || a.Round != round || !AuctionGoesOn(g)) {
    AbortHand(g, "bidtable rebid no turn to take back");
    return false;
  }
  return true;
}

bool PlayUsersEarlierCall(TableGame& g, int seat) {
  if (!g.RebuildingAuction) return false;
  AuctionRecord& a = g.Auction;
  int& cell = a.Calls[a.Round][seat];
  cell = g.UsersEarlierCalls[a.Round][seat];
  if (!IsLegalCall(g, seat, cell)) cell = call::Pass;
  NoteUsersRole(g, seat, cell);
  return true;
}

bool RebidRound(TableGame& g, int round) {
  FormBidTableModel& box = g.FormBidTable;
  box.ClickBusy = true;
  const bool reached = RebuildAuctionTo(g, round);
  box.ClickBusy = false;
  if (!reached) return false;
  // The user's turn again, inside the click: the role entry suggests, the
  // box waits, and Bid2Screen commits the call the user makes now.
  ++box.RebidDepth;
  CallOfSeatToAct(g);
  --box.RebidDepth;
  return true;
}
