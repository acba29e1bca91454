/*
 * Drives an auction without a table window: StartAuction sets the seats and the first round, then
 * each RecordCall reads SeatToAct, records one call and lets MoveAuctionOn advance. All state
 * lives in the Game, so StartAuction must come first.
 */
#include "auction_fixture.h"

#include "core/call_recorder.h"
#include "hand/call_commit.h"
#include "tablewin/table_game.h"

#include "core/partnership_reading.h"
#include "bidding/bidding.h"
#include "bridge_text.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
// The role a computer seat's role entry gives it for this call.
void TakeComputerRole(Game& g, int seat, int code) {
  AuctionRecord& a = g.Auction;
  if (a.Opener == 0 || a.Opener == seat) {
    if (a.Opener == 0 && code > 0) a.Opener = seat;
  } else if (a.Opener == PartnerOf(seat)) {
    a.Responder = seat;
  } else if (a.Overcaller != 0 && a.Overcaller == PartnerOf(seat)) {
    // An advancer once set is kept, unlike the responder, which is written again at each of that
    // seat's turns.
    if (a.Advancer == 0) a.Advancer = seat;
  } else if (a.Overcaller == 0 && code > 0) {
    a.Overcaller = seat;
  }
}

void CommitBidBookkeeping(Game& g, int seat, int& code) {
  AuctionRecord& a = g.Auction;
  // NoteDoubling may change the code. It is held by reference, so the grid, the marks and
  // RecordCall's later steps all see the changed call.
  code = NoteDoubling(a, code);
  a.Calls[a.Round][seat] = code;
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

void RecordCall(TableGame& g, int code) {
  AuctionRecord& a = g.Auction;
  const int seat = g.Table.SeatToAct;
  const bool human = seat == g.Table.HumanSeat;
  // The role is taken while the grid still lacks this call, and before the partnership is read.
  if (!human) TakeComputerRole(g, seat, code);
  ReadPartnershipSuits(g, seat);
  a.Calls[a.Round][seat] = code;
  if (human) ReadUsersCall(g, seat);
  CommitBidBookkeeping(g, seat, code);
  if (!human || g.Replay.Running) DeclarePoints(g);
  MoveAuctionOn(g, seat, code);
}

void RecordCalls(TableGame& g, const std::string& calls) {
  for (int code : ParseCalls(calls)) RecordCall(g, code);
}

void ConsiderCall(Game& g, int code) { g.Auction.Calls[g.Auction.Round][g.Table.SeatToAct] = code; }
