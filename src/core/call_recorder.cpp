#include "core/call_recorder.h"

#include "rules/bid_codes.h"
#include "services/bidding.h"
#include "core/errors.h"
#include "core/game.h"
#include "services/tablewin.h"
#include "core/replay.h"
#include "rules/types.h"
#include "core/wait.h"

namespace {
bool SameSide(int a, int b) { return a != 0 && b != 0 && SideOf(a) == SideOf(b); }

// An illegal call ends the auction as if passed out, before anything else of
// it is recorded, and is reported as the internal error it is.
bool RejectIllegal(Game& g, int seat) {
  int& cell = g.Auction.Calls[g.Auction.Round][seat];
  if (IsLegalCall(g, seat, cell)) return false;
  const int code = cell;
  cell = 0;
  g.Auction.ConsecutivePasses = 4;
  ReportError(g, "Bid2Screen illegal call " + std::to_string(code) + " by " + SeatName(seat));
  return true;
}

bool AuctionIsOver(const AuctionRecord& a) {
  return a.Round > 7 || a.ConsecutivePasses >= 4 || (a.ConsecutivePasses == 3 && a.Round > 1);
}
}  // namespace

bool IsLegalCall(const Game& g, int seat, int code) {
  const AuctionRecord& a = g.Auction;
  if (code <= call::Pass) return true;
  const bool ourContract = SameSide(a.LastBidder, seat);
  if (code == call::Double)
    return a.Contract != 0 && ((a.DoubledState == 0 && !ourContract) ||
                               (a.DoubledState == 1 && ourContract));
  if (code == call::Redouble) return a.Contract != 0 && a.DoubledState == 1 && ourContract;
  return IsValidBidCode(code) && BidRanksAbove(code, a.Contract);
}

void NoteCallMarks(Game& g, int seat, int code) {
  AuctionRecord& a = g.Auction;
  if (IsBid(code)) {
    const int strain = StrainOfCall(code);
    int& first = a.FirstToNameStrain[strain][SideIndexOf(seat)];
    if (first == 0) first = seat;
    SeatProfileRecord& profile = g.SeatProfiles[seat];
    if (LowestLevelFor(g, strain) < LevelOfCall(code)) {
      profile.JumpedNow = true;
      profile.HasJumped = true;
    } else {
      profile.JumpedNow = false;
    }
    if (strain <= 4) ++g.SuitProfiles[strain][seat].TimesBid;
  }
  if (code == kFourClubs || code == kFourNoTrump) a.AceAsker = FindAceAsker(g);
}

int NoteDoubling(AuctionRecord& a, int code) {
  if (code == call::Double || code == call::Redouble) {
    if (a.DoubledState == 1) {
      a.DoubledState = 2;
      return call::Redouble;
    }
    if (a.DoubledState == 0) a.DoubledState = 1;
  } else if (IsBid(code)) {
    a.DoubledState = 0;
  }
  return code;
}

void ReadUsersCall(Game& g, int human) {
  AuctionRecord& a = g.Auction;
  DeclarePoints(g);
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
  a.ConsecutivePasses = code == call::Pass ? a.ConsecutivePasses + 1 : 0;
  if (SeatFrom(seat, +1) == g.Table.Dealer) {
    ++a.Round;
    if (a.Round > 7) a.ConsecutivePasses = 4;
  }
  g.Table.SeatToAct = NextSeat(seat);
}

void Bid2Screen(Game& g, int seat) {
  ++g.CallsRecorded;
  AuctionRecord& a = g.Auction;
  if (seat < 1 || seat > 4 || seat != g.Table.SeatToAct) {
    AbortHand(g, "Bid2Screen not the seat to act");
    return;
  }
  if (AuctionIsOver(a)) {
    AbortHand(g, "Bid2Screen the auction is over");
    return;
  }
  const int round = a.Round;
  auto cell = [&a, round, seat]() -> int& { return a.Calls[round][seat]; };
  const int stored = cell();
  const int contractOnEntry = a.Contract;
  const int doubledOnEntry = a.DoubledState;
  const int rho = SeatFrom(seat, -1);
  const int lho = SeatFrom(seat, +1);

  // The replay script.
  const bool scriptActive = !g.SavedHandMarker.empty() || g.MDIDRAQ.MenuLoadCBF.Checked;
  bool playRecorded = false;
  for (int s = 1; s <= 4; ++s)
    if (g.Play.ReplayCards[1][s] != 0) playRecorded = true;
  bool fromScript = false;
  if (a.ReplayCalls[round][seat] != -1 || !scriptActive || playRecorded) {
    fromScript = g.ReplayMode;
    if (g.ReplayMode) cell() = a.ReplayCalls[round][seat];
  } else {
    EndReplay(g, true);
  }

  for (;;) {
    if (RejectIllegal(g, seat)) return;
    if (cell() < 0) cell() = call::Pass;

    // Competitive hooks: a pass may become a penalty double, a call may
    // become a pass when a part score is enough. They correct the computer's
    // own calls: a replayed call stands as recorded (once the user takes
    // over, the replay has ended and they apply again).
    const bool replayed = fromScript && g.ReplayMode;
    const bool askerLeft = lho == a.AceAsker && LastBidOf(g, rho) != call::Pass;
    const int rhoLast = LastBidOf(g, rho);
    const bool askerRight =
        rho == a.AceAsker && (rhoLast == kFourNoTrump || rhoLast == kFiveNoTrump);
    if (!replayed && a.Contract % 10 >= 3 && cell() == call::Pass && !askerLeft &&
        !askerRight && a.DoubledState == 0 &&
        (LastBidOf(g, lho) == a.Contract || LastBidOf(g, rho) == a.Contract))
      ConsiderPenaltyDouble(g, seat);
    const SeatProfileRecord& partner = g.SeatProfiles[PartnerOf(seat)];
    if (!replayed &&
        g.SeatProfiles[seat].TotalPoints + (partner.ShownMaxPoints - partner.ShownMinPoints) / 2 <
            34 &&
        !g.MDIDRAQ.MenuDontScoreHand.Checked && a.Contract % 10 >= 2)
      PartScoreStop(g);
    if (RejectIllegal(g, seat)) return;
    g.SuggestedCall = cell();

    if (seat == g.Table.HumanSeat) {
      g.FormBidTable.DoHumanBid(g);
      if (g.HandAborted || !a.AuctionRunning || g.Quitting) return;
      if (g.WalkThroughRunning) cell() = g.SuggestedCall;
      if (g.Play.PlayControl == -1) {
        g.Play.PlayControl = 0;
        return;
      }
      if (RejectIllegal(g, seat)) return;
      if (g.Table.HumanSeat != 0) ReadUsersCall(g, g.Table.HumanSeat);
    }
    if (cell() < 0) cell() = call::Pass;

    cell() = NoteDoubling(a, cell());
    const int strain = StrainOfCall(cell());
    const int level = LevelOfCall(cell());

    g.FormTheHands.MakeBidVisible(g, seat, strain, level);
    if (g.AllBidsWindowLoaded) g.FormAllBidsTable.UpdateTable(g, seat, round, strain, level);

    if (g.ReplayMode && seat == g.Table.HumanSeat) {
      SetContinueMode(g, 3);
      SetContinueMode(g, -1);
      WaitForUser(g, "the user's turn in a replayed auction");
      if (g.HandAborted || g.Quitting) return;
      if (!g.ReplayMode) {
        // "  Play": the user takes over from this call; the replayed call is
        // withdrawn from the table and the auction record.
        if (round < 1 || a.Calls[round - 1][seat] == -1) {
          g.FormTheHands.MakeBidVisible(g, seat, 0, -1);
        } else {
          const int last = LastBidOf(g, seat);
          g.FormTheHands.MakeBidVisible(g, seat, last / 10, last % 10);
        }
        if (g.AllBidsWindowLoaded) g.FormAllBidsTable.UpdateTable(g, seat, round, 0, -1);
        a.DoubledState = doubledOnEntry;
        a.Contract = contractOnEntry;
        cell() = stored;
        continue;
      }
    }
    break;
  }

  const int c = cell();
  if (g.CallCommitted) g.CallCommitted(g, seat, c);
  NoteCallMarks(g, seat, c);
  if (seat != g.Table.HumanSeat || g.ReplayMode) DeclarePoints(g);
  MoveAuctionOn(g, seat, c);
}
