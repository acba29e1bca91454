#include "core/call_recorder.h"

#include "rules/bid_codes.h"
#include "services/bidding.h"
#include "core/auction_queries.h"
#include "core/errors.h"
#include "rules/auction.h"
#include "core/game.h"
#include "services/tablewin.h"
#include "services/hand.h"
#include "rules/types.h"
#include "core/wait.h"

namespace {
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

void CompetitiveHooks(Game& g, int seat) {
  const AuctionRecord& a = g.Auction;
  const int rho = SeatFrom(seat, -1);
  const int lho = SeatFrom(seat, +1);
  const int cell = a.Calls[a.Round][seat];
  const bool askerLeft = lho == a.AceAsker && LastBidOf(g, rho) != call::Pass;
  const int rhoLast = LastBidOf(g, rho);
  const bool askerRight =
      rho == a.AceAsker && (rhoLast == kFourNoTrump || rhoLast == kFiveNoTrump);
  if (a.Contract % 10 >= 3 && cell == call::Pass && !askerLeft && !askerRight &&
      a.DoubledState == 0 &&
      (LastBidOf(g, lho) == a.Contract || LastBidOf(g, rho) == a.Contract))
    ConsiderPenaltyDouble(g, seat);
  const SeatProfileRecord& partner = g.SeatProfiles[PartnerOf(seat)];
  if (g.SeatProfiles[seat].TotalPoints + (partner.ShownMaxPoints - partner.ShownMinPoints) / 2 <
          34 &&
      !g.MDIDRAQ.MenuDontScoreHand.Checked && a.Contract % 10 >= 2)
    PartScoreStop(g);
}

bool AuctionIsOver(const AuctionRecord& a) {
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

void NoteCallMarks(Game& g, int seat, int code) {
  AuctionRecord& a = g.Auction;
  if (IsBid(code)) {
    const int strain = StrainOfCall(code);
    int& first = a.FirstToNameStrain[strain][SideOf(seat)];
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
    // Only an auction still open after the seventh round is ended without a
    // contract; one whose last call was the third pass keeps it.
    if (a.Round > 7 && !AuctionHasEnded(a.Contract, a.ConsecutivePasses)) a.ConsecutivePasses = 4;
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

  // The replay script.
  const bool scriptActive = !g.SavedHandMarker.empty() || g.MDIDRAQ.MenuLoadCBF.Checked;
  bool playRecorded = false;
  for (int s = 1; s <= 4; ++s)
    if (g.Play.ReplayCards[1][s] != 0) playRecorded = true;
  if (a.ReplayCalls[round][seat] != -1 || !scriptActive || playRecorded) {
    if (g.ReplayMode) cell() = a.ReplayCalls[round][seat];
  } else {
    EndReplay(g, true);
  }

  for (;;) {
    if (RejectIllegal(g, seat)) return;
    if (cell() < 0) cell() = call::Pass;

    // Competitive hooks: a pass may become a penalty double, a call may
    // become a pass when a part score is enough. They correct only a call
    // the computer chose: a call of the replay script is the file's call.
    if (!g.ReplayMode) {
      // Their reasons follow the reasons of the call chosen.
      g.DecisionReasons.Clear();
      CompetitiveHooks(g, seat);
      g.ReasonsText += g.DecisionReasons.Take();
      if (RejectIllegal(g, seat)) return;
    }
    g.SuggestedCall = cell();

    if (seat == g.Table.HumanSeat) {
      g.FormBidTable.DoHumanBid(g);
      if (g.HandAborted || !a.AuctionRunning || g.Quitting) return;
      if (g.WalkThroughRunning) cell() = g.SuggestedCall;
      if (g.Play.PlayControl == PlaySignal::Restart) {
        g.Play.PlayControl = PlaySignal::GoOn;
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
      SetContinueMode(g, ContinueLayout::ReplayBar);
      SetContinueMode(g, ContinueLayout::Show);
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
