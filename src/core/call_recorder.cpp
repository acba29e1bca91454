/*
 * Applies one call to the auction's records in separate steps that share the Auction record.
 * OpenCall checks the turn and keeps a snapshot, and RejectIllegal judges the call once it stands
 * in its cell. NoteCallMarks has to see the contract as it was before the call, so MoveAuctionOn,
 * which replaces the contract and passes the turn, belongs after it.
 */
#include "core/call_recorder.h"

#include <string>

#include "core/auction_queries.h"
#include "core/errors.h"
#include "core/game.h"
#include "rules/auction.h"
#include "rules/bid_codes.h"
#include "rules/types.h"

namespace {
bool AuctionIsOver(const AuctionRecord& a) {
  // The round is tested as well as the passes, so that OpenCall does not read a row beyond the
  // seventh.
  return a.Round > 7 || AuctionHasEnded(a.Contract, a.ConsecutivePasses);
}
}  // namespace

AuctionSoFar AuctionSoFarOf(const AuctionRecord& a) {
  return {a.Contract, a.LastBidder, a.DoubledState};
}

bool IsLegalCall(const Game& g, int seat, int code) {
  if (code <= call::Pass) return true;
  const AuctionSoFar a = AuctionSoFarOf(g.Auction);
  return CallIsLegal(a, seat, code) ||
         (code == call::Double && CallIsLegal(a, seat, call::Redouble));
}

std::optional<OpenedCall> OpenCall(Game& g, int seat) {
  // Counted before the checks, so a refused call is included.
  ++g.CallsRecorded;
  AuctionRecord& a = g.Auction;
  if (seat < 1 || seat > 4 || seat != g.Table.SeatToAct) {
    AbortHand(g, "Bid2Screen not the seat to act");
    return std::nullopt;
  }
  if (AuctionIsOver(a)) {
    AbortHand(g, "Bid2Screen the auction is over");
    return std::nullopt;
  }
  return OpenedCall{a.Round, a.Calls[a.Round][seat], a.Contract, a.DoubledState};
}

// Only these three values go back. The last bidder, passes, round and turn are left alone, so this
// must run before MoveAuctionOn changes them.
void RestoreOpenCall(Game& g, int seat, const OpenedCall& entry) {
  AuctionRecord& a = g.Auction;
  a.DoubledState = entry.doubled;
  a.Contract = entry.contract;
  a.Calls[entry.round][seat] = entry.stored;
}

bool RejectIllegal(Game& g, int seat) {
  int& cell = g.Auction.Calls[g.Auction.Round][seat];
  if (IsLegalCall(g, seat, cell)) return false;
  // Copied first because cell refers to the grid itself, and the report needs the code after the
  // cell is cleared to a pass.
  const int code = cell;
  cell = 0;
  g.Auction.ConsecutivePasses = 4;
  ReportError(g, "Bid2Screen illegal call " + std::to_string(code) + " by " + SeatName(seat));
  return true;
}

void NoteCallMarks(Game& g, int seat, int code) {
  AuctionRecord& a = g.Auction;
  if (IsBid(code)) {
    const int strain = StrainOfCall(code);
    int& first = a.FirstToNameStrain[strain][SideOf(seat)];
    if (first == 0) first = seat;
    SeatProfileRecord& profile = g.SeatProfiles[seat];
    // Contract still holds the bid before this one. Over 1H, 3S gives 1 < 3, a jump; 2C gives 2 <
    // 2, none. JumpedNow follows the seat's latest bid, while HasJumped stays set.
    if (LowestLevelFor(g, strain) < LevelOfCall(code)) {
      profile.JumpedNow = true;
      profile.HasJumped = true;
    } else {
      profile.JumpedNow = false;
    }
    if (strain <= 4) ++g.SuitProfiles[strain][seat].TimesBid;
  }
  // Kept last because FindAceAsker reads the jump flags and TimesBid just updated.
  if (code == kFourClubs || code == kFourNoTrump) a.AceAsker = FindAceAsker(g);
}

int NoteDoubling(AuctionRecord& a, int code) {
  if (code == call::Double || code == call::Redouble) {
    if (a.DoubledState == doubling::Doubled) {
      a.DoubledState = doubling::Redoubled;
      return call::Redouble;
    }
    if (a.DoubledState == doubling::Undoubled) a.DoubledState = doubling::Doubled;
  } else if (IsBid(code)) {
    a.DoubledState = doubling::Undoubled;
  }
  return code;
}

void KeepUsersCall(Game& g, int human) {
  AuctionRecord& a = g.Auction;
  // A pass is 0 and counts as not having bid, but a first call of double is 1 and keeps the place.
  if (FirstBidOf(g, human) < 1) {
    if (a.Opener == human) a.Opener = 0;
    if (a.Overcaller == human) a.Overcaller = 0;
  }
  g.HumanShownMinPoints = g.SeatProfiles[human].ShownMinPoints;
  g.HumanShownMaxPoints = g.SeatProfiles[human].ShownMaxPoints;
}

void MoveAuctionOn(Game& g, int seat, int code) {
  AuctionRecord& a = g.Auction;
  if (IsBid(code)) {
    a.Contract = code;
    a.LastBidder = seat;
  }
  // A double or redouble also restarts the count, giving the other seats a new chance to call.
  a.ConsecutivePasses = code == call::Pass ? a.ConsecutivePasses + 1 : 0;
  // A row is complete when the next seat is the dealer: with dealer 3, the call of seat 2 moves
  // the round on.
  if (SeatFrom(seat, +1) == g.Table.Dealer) {
    ++a.Round;
    // Only an auction still open after the seventh round is ended without a
    // contract; one whose last call was the third pass keeps it.
    if (a.Round > 7 && !AuctionHasEnded(a.Contract, a.ConsecutivePasses)) a.ConsecutivePasses = 4;
  }
  g.Table.SeatToAct = NextSeat(seat);
}
