#include "hand/hand_cycle.h"

#include "hand/play_loop.h"

#include "bidding/bidding.h"
#include "hand/deal.h"
#include "hand/call_commit.h"
#include "hand/guarded_choice.h"
#include "core/errors.h"
#include "rules/auction.h"
#include "tablewin/table_game.h"
#include "tablewin/table_windows.h"
#include "hand/replay.h"
#include "rules/types.h"
#include "hand/hand_resets.h"
#include "core/rubber.h"
#include "rules/scoring.h"
#include "hand/pauses.h"

namespace {
enum class Next { Deal, Return };

void Announce(TableGame& g) {
  if (g.HandOver) g.HandOver(g);
}

// An abandoned hand (an internal error, Restart Hand, Stop in a replay, a hand
// started from inside a wait of this one): nothing of it runs on.
Next Abandon(TableGame& g) {
  g.HandAborted = true;
  g.Table.WaitingForUser = false;
  g.Play.WaitingForCard = false;
  Announce(g);
  g.Auction.AuctionRunning = false;
  g.Play.PlayRunning = false;
  g.Play.PlayControl = PlaySignal::GoOn;
  g.MDIDRAQ.MenuNewOffense.Enabled = true;
  ResetForNewHand(g);
  ResetDisplay(g);
  return g.RestartHandRequested && !g.Quitting ? Next::Deal : Next::Return;
}

// A replayed deal that ends without play ends its replay too, so that the
// next deal is a fresh one instead of the same auction again.
void EndReplayWithoutPlay(TableGame& g) {
  if (g.Replay.Running || g.Replay.FileLoaded) EndReplay(g, true);
}

// The side that bid the contract is credited with it made exactly. A doubled
// contract is credited to the side that bid it, though its bidder passed last.
void ScoreWithoutPlay(TableGame& g) {
  const int bidding = SideOfFinalBid(g.Auction, g.Table.Dealer) == side::NorthSouth
                          ? side::NorthSouth
                          : side::EastWest;
  g.TricksWon[bidding] = 7;
  g.TricksWon[OtherSide(bidding)] = 6;
  g.Auction.DeclaringSide = bidding;
  FinishHand(g);
}

void ShowCardsPlayedWindow(TableGame& g) {
  if (g.Options.CardsPlayedShown) {
    if (!g.CardsPlayedWindowLoaded) g.FormCardsPlayed.Show(g);
  } else if (g.CardsPlayedWindowLoaded) {
    g.FormCardsPlayed.Visible = false;
  }
}

// One hand from the deal to its score: returns whether the next deal follows at once.
Next OneHand(TableGame& g) {
  MDIDRAQModel& m = g.MDIDRAQ;
  g.HandAborted = false;
  m.MenuDeal.Enabled = false;
  m.MenuPickCards.Enabled = false;
  if (g.Table.NewRubberPending) {
    g.Table.NewRubberPending = false;
    g.FormScore.WipeOutScore(g);
  }
  g.Auction.AuctionRunning = true;
  g.FormTheHands.Visible = true;
  g.FormTheHands.ComRewind.Visible = false;
  g.FormTheHands.CommandProblem.Visible = false;

  NewDeal(g);
  if (g.WalkThroughRunning) {
    g.Table.WaitingForUser = false;
    return Next::Return;
  }
  if (g.HandAborted || g.Quitting) return g.Quitting ? Next::Return : Abandon(g);

  RunAuction(g);
  if (g.Quitting) return Next::Return;
  if (g.HandAborted) return Abandon(g);
  if (!g.Auction.AuctionRunning) return Abandon(g);  // a nested hand ended this auction

  g.Auction.AuctionRunning = false;
  if (g.ScorePadLoaded && !g.Options.ScorePadShown) g.FormScore.Visible = false;
  if (g.AllBidsWindowLoaded && !g.Options.BidsMadeShown) g.FormAllBidsTable.Visible = false;

  if (g.Auction.ConsecutivePasses == 4) {
    Announce(g);
    EndReplayWithoutPlay(g);
    return Next::Deal;
  }

  const OneLevelChoice oneLevel = g.Options.OneLevel();
  if (LevelOfCall(g.Auction.Contract) == 1 && oneLevel != OneLevelChoice::PlayThem &&
      g.Table.HumanSeat != 0) {
    enum class OneLevel { Play, Score, Throw } choice;
    if (oneLevel == OneLevelChoice::DecideAtTime) {
      const MsgAnswer answer = g.platform().MessageBox(
          "Yes, Score it. \r\nNo, just play it.\r\nCancel, lets play a new one.",
          MsgButtons::YesNoCancel);
      choice = answer == MsgAnswer::Yes  ? OneLevel::Score
               : answer == MsgAnswer::No ? OneLevel::Play
                                         : OneLevel::Throw;
    } else {
      choice = oneLevel == OneLevelChoice::ScoreThem ? OneLevel::Score : OneLevel::Throw;
    }
    if (choice == OneLevel::Score) {
      ScoreWithoutPlay(g);
      Announce(g);
      EndReplayWithoutPlay(g);
      return g.Quitting ? Next::Return : Next::Deal;
    }
    if (choice == OneLevel::Throw) {
      Announce(g);
      EndReplayWithoutPlay(g);
      return Next::Deal;
    }
  }

  StartPlay(g);
  DoneBidding(g);

  if (g.Quitting) return Next::Return;
  if (g.HandAborted) return Abandon(g);
  EndPlay(g);
  if (g.Play.PlayControl == PlaySignal::Restart) {
    // The opening lead was taken back: the same cards are dealt again.
    g.Play.PlayControl = PlaySignal::GoOn;
    return Next::Deal;
  }

  if (g.Replay.FileLoaded) EndReplay(g, false);
  FinishHand(g);
  if (g.ScorePadLoaded && !g.Options.ScorePadShown) g.FormScore.Visible = false;
  m.MenuDeal.Enabled = true;
  m.MenuPickCards.Enabled = true;
  Announce(g);
  return Next::Return;
}
}  // namespace

void StartPlay(TableGame& g) {
  g.Play.PlayRunning = true;
  g.FormTheHands.ComRewind.Visible = true;
  if (g.Options.ShowComputerPlay) g.FormTheHands.CommandProblem.Visible = true;
  ShowCardsPlayedWindow(g);
  g.MDIDRAQ.MenuNewOffense.Enabled = false;
}

void EndPlay(TableGame& g) {
  g.FormTheHands.ComRewind.Visible = false;
  g.FormTheHands.CommandProblem.Visible = false;
  g.Play.PlayRunning = false;
  g.MDIDRAQ.MenuNewOffense.Enabled = true;
}

bool PlayOneHand(TableGame& g) {
  Next next = Next::Return;
  // A table read outside its range anywhere in the hand ends the hand
  // through the error protocol; the program goes on.
  if (!RunGuarded(g, "NewGame", [&] { next = OneHand(g); })) next = Abandon(g);
  return next == Next::Deal;
}

void NewGame(TableGame& g) {
  while (!g.Quitting)
    if (!PlayOneHand(g)) return;
}

namespace {
CallDecision ChooseCall(TableGame& g) {
  const int s = g.Table.SeatToAct;
  const AuctionRecord& a = g.Auction;
  if (a.Opener == 0 || a.Opener == s) return OpenerBid(g);
  if (a.Opener == PartnerOf(s)) return ResponderBid(g);
  if (a.Overcaller == PartnerOf(s)) return AdvancerBid(g);
  return DefenderBid(g);
}
}  // namespace

void CallOfSeatToAct(TableGame& g) {
  const CallDecision d = ChooseUnderErrorGuard(g, [&] { return ChooseCall(g); });
  // The reasons window shows the call's reasons while the user thinks over
  // the suggestion; the competitive hooks add theirs.
  g.ReasonsText = d.reasons;
  Bid2Screen(g, d.seat);
  NoteCommittedCall(g, d);
}

bool AuctionGoesOn(const TableGame& g) {
  const AuctionRecord& a = g.Auction;
  return !AuctionHasEnded(a.Contract, a.ConsecutivePasses);
}

void RunAuction(TableGame& g) {
  struct UnloadBiddingBox {
    TableGame& g;
    ~UnloadBiddingBox() {
      g.BidTableLoaded = false;
      g.FormBidTable.Visible = false;
    }
  } unload{g};
  for (int seat = 1; seat <= 4; ++seat) g.NotYetCalled[seat] = true;
  ArrangeWindows(g);
  do {
    PauseFor(g, g.PauseAfterBid, "the pause before a call");
    if (g.HandAborted || g.Quitting) return;
    ArrangeWindows(g);
    CallOfSeatToAct(g);
    if (g.HandAborted || g.Quitting) return;
    g.NotYetCalled[SeatFrom(g.Table.SeatToAct, -1)] = false;
    if (!g.Auction.AuctionRunning) return;
  } while (AuctionGoesOn(g));
}

void FinishHand(TableGame& g) {
  if (g.Auction.Contract == 0) return;
  FormTheHandsModel& w = g.FormTheHands;
  for (int i = 1; i <= 12; ++i) w.LabelDirection[i].Visible = false;
  for (int s = 1; s <= 4; ++s) w.cards[52 + s].Pic = {};
  w.cards[0].Visible = true;
  g.SideWindowOpened = true;
  g.FormScore.Visible = true;
  g.FormScore.UpdateScoreCard(g);
  ArrangeWindows(g);
}
