// The commit point of a call: the record steps of the call recorder, run in
// order with the replay script, the competitive hooks, the user's turn, the
// review stop of a replayed auction and the windows between them.
#include "hand/call_commit.h"

#include "bidding/bidding.h"
#include "core/auction_queries.h"
#include "core/call_recorder.h"
#include "tablewin/table_game.h"
#include "core/saved_hand.h"
#include "hand/auction_rebuild.h"
#include "hand/replay.h"
#include "rules/bid_codes.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"

namespace {
void CompetitiveHooks(TableGame& g, int seat) {
  const AuctionRecord& a = g.Auction;
  const int rho = SeatFrom(seat, -1);
  const int lho = SeatFrom(seat, +1);
  const int cell = a.Calls[a.Round][seat];
  const bool askerLeft = lho == a.AceAsker && LastBidOf(g, rho) != call::Pass;
  const int rhoLast = LastBidOf(g, rho);
  const bool askerRight =
      rho == a.AceAsker && (rhoLast == kFourNoTrump || rhoLast == kFiveNoTrump);
  if (a.Contract % 10 >= 3 && cell == call::Pass && !askerLeft && !askerRight &&
      a.DoubledState == doubling::Undoubled &&
      (LastBidOf(g, lho) == a.Contract || LastBidOf(g, rho) == a.Contract))
    ConsiderPenaltyDouble(g, seat);
  const SeatProfileRecord& partner = g.SeatProfiles[PartnerOf(seat)];
  if (g.SeatProfiles[seat].TotalPoints + (partner.ShownMaxPoints - partner.ShownMinPoints) / 2 <
          34 &&
      !g.Options.DontScoreHand && a.Contract % 10 >= 2)
    PartScoreStop(g);
}

// The replay script: in a replay the recorded call stands in the cell; a
// script that has no call for this turn, and no play recorded after the
// auction, has run out, and the replay ends.
void TakeScriptedCall(TableGame& g, int seat, int round) {
  AuctionRecord& a = g.Auction;
  bool playRecorded = false;
  for (int s = 1; s <= 4; ++s)
    if (g.Play.ReplayCards[1][s] != 0) playRecorded = true;
  const int scripted = a.ReplayCalls[round][seat];
  TakeScripted(g, scripted == -1 && ReplayScriptActive(g) && !playRecorded, scripted,
               a.Calls[round][seat]);
}

// The call on the table and in the auction record.
void ShowCall(TableGame& g, int seat, int round, int code) {
  const int strain = StrainOfCall(code);
  const int level = LevelOfCall(code);
  g.FormTheHands.MakeBidVisible(g, seat, strain, level);
  if (g.AllBidsWindowLoaded) g.FormAllBidsTable.UpdateTable(g, seat, round, strain, level);
}

// A replayed call taken back from the table and the auction record: the
// seat's call before it shows again.
void WithdrawShownCall(TableGame& g, int seat, int round) {
  if (round < 1 || g.Auction.Calls[round - 1][seat] == -1) {
    g.FormTheHands.MakeBidVisible(g, seat, 0, -1);
  } else {
    const int last = LastBidOf(g, seat);
    g.FormTheHands.MakeBidVisible(g, seat, last / 10, last % 10);
  }
  if (g.AllBidsWindowLoaded) g.FormAllBidsTable.UpdateTable(g, seat, round, 0, -1);
}
}  // namespace

void ReadUsersCall(TableGame& g, int human) {
  DeclarePoints(g);
  KeepUsersCall(g, human);
}

void Bid2Screen(TableGame& g, int seat) {
  const std::optional<OpenedCall> entry = OpenCall(g, seat);
  if (!entry) return;
  AuctionRecord& a = g.Auction;
  const int round = entry->round;
  auto cell = [&a, round, seat]() -> int& { return a.Calls[round][seat]; };

  TakeScriptedCall(g, seat, round);

  for (;;) {
    if (RejectIllegal(g, seat)) return;
    if (cell() < 0) cell() = call::Pass;

    // Competitive hooks: a pass may become a penalty double, a call may
    // become a pass when a part score is enough. They correct only a call
    // the computer chose: a call of the replay script is the file's call.
    if (!g.Replay.Running) {
      // Their reasons follow the reasons of the call chosen.
      g.DecisionReasons.Clear();
      CompetitiveHooks(g, seat);
      g.ReasonsText += g.DecisionReasons.Take();
      if (RejectIllegal(g, seat)) return;
    }
    g.SuggestedCall = cell();

    if (seat == g.Table.HumanSeat) {
      // The user calls through the bidding box, unless the auction is being
      // rebuilt for a rebid: then the user's call of the earlier auction.
      if (!PlayUsersEarlierCall(g, seat)) g.FormBidTable.DoHumanBid(g);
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
    ShowCall(g, seat, round, cell());

    if (g.Replay.Running && seat == g.Table.HumanSeat) {
      WaitAtReplayStop(g, "the user's turn in a replayed auction");
      if (g.HandAborted || g.Quitting) return;
      if (!g.Replay.Running) {
        // "  Play": the user takes over from this call; the replayed call is
        // withdrawn from the table and the auction record.
        WithdrawShownCall(g, seat, round);
        RestoreOpenCall(g, seat, *entry);
        continue;
      }
    }
    break;
  }

  const int c = cell();
  if (g.CallCommitted) g.CallCommitted(g, seat, c);
  NoteCallMarks(g, seat, c);
  if (seat != g.Table.HumanSeat || g.Replay.Running) DeclarePoints(g);
  MoveAuctionOn(g, seat, c);
}
