#include "auction_fixture.h"

#include "core/call_recorder.h"

#include "bidding/auction_queries.h"
#include "bidding/partnership.h"
#include "bridge_text.h"
#include "core/game.h"
#include "core/types.h"

namespace {
// The role a computer seat's role entry gives it for this call.
void TakeComputerRole(Game& g, int seat, int code) {
  AuctionRecord& a = g.Auction;
  if (a.Opener == 0 || a.Opener == seat) {
    if (a.Opener == 0 && code > 0) a.Opener = seat;
  } else if (a.Opener == PartnerOf(seat)) {
    a.Responder = seat;
  } else if (a.Overcaller != 0 && a.Overcaller == PartnerOf(seat)) {
    if (a.Advancer == 0) a.Advancer = seat;
  } else if (a.Overcaller == 0 && code > 0) {
    a.Overcaller = seat;
  }
}

void CommitBidBookkeeping(Game& g, int seat, int& code) {
  AuctionRecord& a = g.Auction;
  if (code == call::Double || code == call::Redouble) {
    if (a.DoubledState == 1) {
      code = call::Redouble;
      a.Calls[a.Round][seat] = code;
      a.DoubledState = 2;
    } else if (a.DoubledState == 0) {
      a.DoubledState = 1;
    }
  } else if (code >= 11) {
    a.DoubledState = 0;
  }
  NoteCallMarks(g, seat, code);
}
}  // namespace

void StartAuction(Game& g, int dealer, int humanSeat) {
  g.Table.Dealer = dealer;
  g.Table.SeatToAct = dealer;
  g.Table.HumanSeat = humanSeat;
  g.Auction.AuctionRunning = true;
  g.Auction.Round = 1;
}

void RecordCall(Game& g, int code) {
  AuctionRecord& a = g.Auction;
  const int seat = g.Table.SeatToAct;
  const bool human = seat == g.Table.HumanSeat;
  if (!human) TakeComputerRole(g, seat, code);
  ReadPartnershipSuits(g, seat);
  a.Calls[a.Round][seat] = code;
  if (human) {
    DeclarePoints(g);
    if (FirstBidOf(g, seat) < 1) {
      if (a.Opener == seat) a.Opener = 0;
      if (a.Overcaller == seat) a.Overcaller = 0;
    }
    g.HumanShownMinPoints = g.SeatProfiles[seat].ShownMinPoints;
    g.HumanShownMaxPoints = g.SeatProfiles[seat].ShownMaxPoints;
  }
  CommitBidBookkeeping(g, seat, code);
  if (!human || g.ReplayMode) DeclarePoints(g);
  if (code >= 11) {
    a.Contract = code;
    a.LastBidder = seat;
  }
  a.ConsecutivePasses = code == call::Pass ? a.ConsecutivePasses + 1 : 0;
  if (SeatFrom(seat, 1) == g.Table.Dealer) {
    ++a.Round;
    if (a.Round > 7) a.ConsecutivePasses = 4;
  }
  g.Table.SeatToAct = NextSeat(seat);
}

void RecordCalls(Game& g, const std::string& calls) {
  for (int code : ParseCalls(calls)) RecordCall(g, code);
}

void ConsiderCall(Game& g, int code) { g.Auction.Calls[g.Auction.Round][g.Table.SeatToAct] = code; }
