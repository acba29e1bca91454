/*
 * Drives a hand from the deal through the auction and the play to the score, and decides whether
 * another deal follows at once. NewGame loops over OneHand, whose stages run to their end before
 * the next one starts. The stages can wait for the user, and during a wait the hand may be
 * aborted, the program closed or another hand started, so HandAborted, Quitting and the running
 * flags are tested after each stage. An aborted hand goes through Abandon, while closing the
 * program simply returns. SetContinueMode lays out the one small window that serves the pauses,
 * the replay bar and the result.
 */
#include "core/hand_cycle.h"

#include "bidding/bidding.h"
#include "core/deal.h"
#include "core/errors.h"
#include "core/game.h"
#include "core/types.h"
#include "core/resets.h"
#include "core/scoring.h"
#include "core/wait.h"

namespace {
// What NewGame does after a hand: start the next deal at once, or give control back to its caller.
enum class Next { Deal, Return };

// HandOver is optional, so an empty one is passed over.
void Announce(Game& g) {
  if (g.HandOver) g.HandOver(g);
}

// An abandoned hand (an internal error, Restart Hand, Stop in a replay, a hand
// started from inside a wait of this one): nothing of it runs on.
Next Abandon(Game& g) {
  // Set again here because a hand can arrive without it, as when a nested hand ended its auction.
  // The two waiting flags are cleared with it so that no wait holds on.
  g.HandAborted = true;
  g.Table.WaitingForUser = false;
  g.Play.WaitingForCard = false;
  // Called while AuctionRunning and PlayRunning still stand as the hand left them. They are
  // cleared just after.
  Announce(g);
  g.Auction.AuctionRunning = false;
  g.Play.PlayRunning = false;
  g.Play.PlayControl = 0;
  g.MDIDRAQ.MenuNewOffense.Enabled = true;
  ResetHandState(g);
  ResetDisplay(g);
  return g.RestartHandRequested && !g.Quitting ? Next::Deal : Next::Return;
}

// A replayed deal that ends without play ends its replay too, so that the
// next deal is a fresh one instead of the same auction again.
void EndReplayWithoutPlay(Game& g) {
  if (g.ReplayMode || g.MDIDRAQ.MenuLoadCBF.Checked) EndReplay(g, true);
}

// The side that bid the contract is credited with it made exactly. A doubled
// contract is credited to the side that bid it, though its bidder passed last.
void ScoreWithoutPlay(Game& g) {
  // OneHand comes here only for a one-level contract, so made exactly means 6 + 1 = 7 tricks for
  // the declaring side and the other 6 of the 13 for the opponents. The tricks must be in place
  // before FinishHand, which updates the score card.
  const bool northSouth = SideOfFinalBid(g.Auction, g.Table.Dealer) == 1;
  g.TricksWon[1] = northSouth ? 7 : 6;
  g.TricksWon[2] = northSouth ? 6 : 7;
  if (!northSouth) g.Auction.DeclaringSideCode = 6;
  FinishHand(g);
}

// Show is called only while the window is not loaded. Unchecking the menu hides a loaded window
// without unloading it.
void ShowCardsPlayedWindow(Game& g) {
  if (g.MDIDRAQ.MenuCardsPlayedUp.Checked) {
    if (!g.CardsPlayedWindowLoaded) g.FormCardsPlayed.Show(g);
  } else if (g.CardsPlayedWindowLoaded) {
    g.FormCardsPlayed.Visible = false;
  }
}

// One hand from the deal to its score: returns whether the next deal follows at once.
Next OneHand(Game& g) {
  MDIDRAQModel& m = g.MDIDRAQ;
  // Clears the mark of the hand before. Left set, it would end this hand at the first test after
  // the deal.
  g.HandAborted = false;
  m.MenuDeal.Enabled = false;
  if (g.Table.NewRubberPending) {
    g.Table.NewRubberPending = false;
    g.FormScore.WipeOutScore(g);
  }
  g.Auction.AuctionRunning = true;
  g.FormTheHands.Visible = true;
  g.FormTheHands.ComRewind.Visible = false;
  g.FormTheHands.CommandProblem.Visible = false;

  NewDeal(g);
  // The walk-through takes over with the cards dealt: the hand is neither announced nor abandoned,
  // and AuctionRunning stays set.
  if (g.WalkThroughRunning) {
    g.Table.WaitingForUser = false;
    return Next::Return;
  }
  // Quitting goes first: a closing program returns without the resets of Abandon.
  if (g.HandAborted || g.Quitting) return g.Quitting ? Next::Return : Abandon(g);

  RunAuction(g);
  if (g.Quitting) return Next::Return;
  if (g.HandAborted) return Abandon(g);
  if (!g.Auction.AuctionRunning) return Abandon(g);  // a nested hand ended this auction

  g.Auction.AuctionRunning = false;
  if (g.ScorePadLoaded && !m.MenuScoreUp.Checked) g.FormScore.Visible = false;
  if (g.AllBidsWindowLoaded && !m.MenuBidsUp.Checked) g.FormAllBidsTable.Visible = false;

  // Four passes in a row mean that nobody bid. There is nothing to score, so the hand is announced
  // and the next one dealt.
  if (g.Auction.ConsecutivePasses == 4) {
    Announce(g);
    EndReplayWithoutPlay(g);
    return Next::Deal;
  }

  // A one-level contract may be scored or thrown in without play. The question is skipped when the
  // menu says to play them or when no seat is the user's.
  if (LevelOfCall(g.Auction.Contract) == 1 && !m.MenuPlayThem.Checked && g.Table.HumanSeat != 0) {
    enum class OneLevel { Play, Score, Throw } choice;
    if (m.MenuDecideatTime.Checked) {
      const MsgAnswer answer = g.platform().MessageBox(
          "Yes, Score it. \r\nNo, just play it.\r\nCancel, lets play a new one.",
          MsgButtons::YesNoCancel);
      // Whatever is neither Yes nor No, Cancel included, throws the hand in.
      choice = answer == MsgAnswer::Yes  ? OneLevel::Score
               : answer == MsgAnswer::No ? OneLevel::Play
                                         : OneLevel::Throw;
    } else if (m.MenuScoreThem.Checked) {
      choice = OneLevel::Score;
    } else if (m.MenuThrowThem.Checked) {
      choice = OneLevel::Throw;
    } else {
      AbortHand(g, "NewGame no one option");
      return Abandon(g);
    }
    if (choice == OneLevel::Score) {
      ScoreWithoutPlay(g);
      Announce(g);
      EndReplayWithoutPlay(g);
      // Scoring updates windows, so Quitting is tested again before another deal is started.
      return g.Quitting ? Next::Return : Next::Deal;
    }
    if (choice == OneLevel::Throw) {
      Announce(g);
      EndReplayWithoutPlay(g);
      return Next::Deal;
    }
  }

  g.Play.PlayRunning = true;
  g.FormTheHands.ComRewind.Visible = true;
  if (m.MenuShowComputerPlay.Checked) g.FormTheHands.CommandProblem.Visible = true;
  ShowCardsPlayedWindow(g);
  m.MenuNewOffense.Enabled = false;
  g.MDIDRAQ.DoneBidding(g);

  if (g.Quitting) return Next::Return;
  if (g.HandAborted) return Abandon(g);
  g.FormTheHands.ComRewind.Visible = false;
  g.FormTheHands.CommandProblem.Visible = false;
  // PlayControl is put back to 0 so that the next hand does not read the same signal. The hand is
  // not over, so it is neither scored nor announced.
  if (g.Play.PlayControl == -1) {
    // The opening lead was taken back: the same cards are dealt again.
    g.Play.PlayControl = 0;
    g.Play.PlayRunning = false;
    m.MenuNewOffense.Enabled = true;
    return Next::Deal;
  }

  g.Play.PlayRunning = false;
  m.MenuNewOffense.Enabled = true;
  if (m.MenuLoadCBF.Checked) {
    // Unchecked before SetContinueMode, whose mode 0 would otherwise bring the replay bar back and
    // set ReplayMode again.
    m.MenuLoadCBF.Checked = false;
    g.ReplayMode = false;
    SetContinueMode(g, 0);
  }
  FinishHand(g);
  // FinishHand has just made the score window visible, so it is hidden only now if the menu does
  // not keep it up.
  if (g.ScorePadLoaded && !m.MenuScoreUp.Checked) g.FormScore.Visible = false;
  m.MenuDeal.Enabled = true;
  Announce(g);
  return Next::Return;
}
}  // namespace

void NewGame(Game& g) {
  while (!g.Quitting) {
    // Starts as Return, so the loop cannot deal again on a value that no hand has set.
    Next next = Next::Return;
    // A table read outside its range anywhere in the hand ends the hand
    // through the error protocol; the program goes on.
    if (!RunGuarded(g, "NewGame", [&] { next = OneHand(g); })) next = Abandon(g);
    if (next == Next::Return) return;
  }
}

// With seat 1 as opener, seat 3 responds. If seat 2 has overcalled, seat 4 advances, and seat 2
// itself still calls as a defender. The opener's later calls go to OpenerBid too, as does a call
// made before anyone has opened.
void CallOfSeatToAct(Game& g) {
  const int s = g.Table.SeatToAct;
  const AuctionRecord& a = g.Auction;
  if (a.Opener != 0 && a.Opener != s) {
    if (a.Opener == PartnerOf(s))
      ResponderBid(g);
    else if (a.Overcaller == PartnerOf(s))
      AdvancerBid(g);
    else
      DefenderBid(g);
  } else {
    OpenerBid(g);
  }
}

// Three passes at the start leave the fourth seat its turn, so round 1 goes on until a fourth
// pass. In later rounds the third pass in a row ends the auction.
bool AuctionGoesOn(const Game& g) {
  const AuctionRecord& a = g.Auction;
  return a.ConsecutivePasses < 3 || (a.ConsecutivePasses == 3 && a.Round == 1);
}

void RunAuction(Game& g) {
  // The destructor closes the bidding box on each way out, the early returns and an exception
  // included.
  struct UnloadBiddingBox {
    Game& g;
    ~UnloadBiddingBox() {
      g.BidTableLoaded = false;
      g.FormBidTable.Visible = false;
    }
  } unload{g};
  for (int seat = 1; seat <= 4; ++seat) g.NotYetCalled[seat] = true;
  ArrangeWindows(g);
  do {
    PauseFor(g, g.PauseAfterBid, "the pause before a call");
    // The pause can end because the hand was aborted or the program is closing, and then no call
    // may be made.
    if (g.HandAborted || g.Quitting) return;
    ArrangeWindows(g);
    // Kept to prove that the engine committed a call. Without one the turn and the pass count
    // would not move and the loop would never end.
    const long calls = g.CallsRecorded;
    CallOfSeatToAct(g);
    // A role entry that commits no call would leave the auction turning.
    if (g.CallsRecorded == calls && !g.HandAborted && !g.Quitting)
      AbortHand(g, "RunAuction no call from the bidding engine");
    if (g.HandAborted || g.Quitting) return;
    // Committing the call has already moved the turn on, so the seat that called is the one
    // before: with seat 3 now to act, seat 2 is marked.
    g.NotYetCalled[SeatFrom(g.Table.SeatToAct, -1)] = false;
    // A hand started from inside a wait has ended this auction. OneHand sees the cleared flag and
    // abandons the hand.
    if (!g.Auction.AuctionRunning) return;
  } while (AuctionGoesOn(g));
}

void FinishHand(Game& g) {
  // Without a contract there is nothing to score, and the table and windows stay as they are.
  if (g.Auction.Contract == 0) return;
  FormTheHandsModel& w = g.FormTheHands;
  for (int i = 1; i <= 12; ++i) w.LabelDirection[i].Visible = false;
  // Indexes 53 to 56, one for each seat, come after the 52 cards. Their pictures are emptied.
  for (int s = 1; s <= 4; ++s) w.cards[52 + s].Pic = {};
  w.cards[0].Visible = true;
  g.SideWindowOpened = true;
  g.FormScore.Visible = true;
  g.FormScore.UpdateScoreCard(g);
  ArrangeWindows(g);
}

void WaitHundredths(Game& g, int h) {
  if (g.Table.HumanSeat == 0 || h <= 9) return;
  // The monotonic clock never jumps: no midnight to cross, no clock change.
  Platform& p = g.platform();
  // Hundredths become seconds, so 150 ends the wait 1.5 seconds from now.
  const double end = p.MonotonicSeconds() + h / 100.0;
  WaitWhile(g, "a timed pause", [&p, end] { return p.MonotonicSeconds() < end; });
}

void PauseFor(Game& g, int setting, const char* name) {
  if (g.ReplayMode) return;
  if (setting != 999) {
    WaitHundredths(g, setting);
    return;
  }
  // The order matters. Mode 1 sets the size that mode 5 needs for centring, and mode 5 hides the
  // window because it differs from the current mode. The waiting flag is set before -1 shows the
  // window again, so an early click is not lost.
  SetContinueMode(g, 1);
  SetContinueMode(g, 5);
  g.Table.WaitingForUser = true;
  SetContinueMode(g, -1);
  WaitWhile(g, name, [&g] { return g.Table.WaitingForUser; });
  SetContinueMode(g, 0);
}

void EndReplay(Game& g, bool restoreHumanSeat) {
  // Must come before SetContinueMode, because mode 0 starts the replay bar again while this item
  // is checked.
  g.MDIDRAQ.MenuLoadCBF.Checked = false;
  g.ReplayMode = false;
  SetContinueMode(g, 0);
  // A seat the user holds now is kept. The saved one returns only when the seat stands at 0.
  if (restoreHumanSeat && g.Table.HumanSeat == 0) g.Table.HumanSeat = g.SavedHumanSeat;
}

void SetContinueMode(Game& g, int mode) {
  FormContinueModel& w = g.FormContinue;
  const FormTheHandsModel& table = g.FormTheHands;
  // A change of layout is made with the window hidden. Mode -1 only shows what is laid out, so it
  // is left out of the test.
  if (mode != g.ContinueMode && mode != -1) w.Visible = false;
  // Uses the window's size as it stands at the call, so a layout that changes the size has to set
  // it first.
  const auto centreOverTable = [&] {
    w.Left = table.Left + table.Width / 2 - w.Width / 2;
    w.Top = table.Top + table.Height / 2 - w.Height / 2;
  };
  switch (mode) {
    case 0:
      w.Visible = false;
      g.ContinueMode = 0;
      // While a replay is loaded, hiding means going back to the replay bar. The nested call
      // cannot recurse further, since mode 3 calls no other mode.
      if (g.MDIDRAQ.MenuLoadCBF.Checked) {
        SetContinueMode(g, 3);
        w.Visible = true;
        g.ReplayMode = true;
      }
      return;
    case -1:
      w.Visible = true;
      return;
    case 5:
      centreOverTable();
      return;
    case 1:
      w.Caption = "Waiting for you.";
      w.Visible = true;
      w.ComWaitForYou.Top = 100;
      w.ComWaitForYou.Caption = "Continue.";
      w.ComWaitForYou.Height = 375;
      // Comes to 500 + 100 + 375 = 975, so the Review button, put at 1000, lies below the window's
      // edge and out of sight.
      w.Height = 500 + w.ComWaitForYou.Top + w.ComWaitForYou.Height;
      w.Width = 2000;
      w.ComWaitForYou.Left = (2000 - w.ComWaitForYou.Width) / 2;
      w.CommandReview.Top = 1000;
      break;
    case 2: {
      w.Height = 2000;
      w.Width = 2000;
      // 2000 / 2 - 750 = 250, which centres a button 1500 wide.
      const int left = w.Width / 2 - 750;
      w.CommandReview.Caption = "Review";
      w.CommandStop.Caption = "Stop";
      w.CommandReview.Left = left;
      w.CommandStop.Left = left;
      w.CommandReview.Top = 1680;
      w.CommandStop.Top = 2400;
      w.LabelBid.Caption = "We";
      w.LabelMaking.Caption = "They";
      w.LabelScoreBid.Caption = Num(g.RubbersWon[g.OurSide]);
      w.LabelScoreMade.Caption = Num(g.RubbersWon[g.TheirSide]);
      w.ComWaitForYou.Top = 100;
      w.ComWaitForYou.Width = 1500;
      w.ComWaitForYou.Caption = "Continue";
      w.ComWaitForYou.Height = 375;
      w.ComWaitForYou.Left = left;
      w.LabelBid.Top = 735;
      w.LabelScoreBid.Top = 735;
      w.LabelScoreMade.Top = 1155;
      w.LabelMaking.Top = 1155;
      centreOverTable();
      break;
    }
    case 3:
      w.Caption = "Reviewing";
      // The window is only 700 high in this mode, so these positions take both labels out of view.
      w.LabelBid.Top = 3735;
      w.LabelMaking.Top = 3155;
      for (Control* b : {&w.CommandReview, &w.ComWaitForYou, &w.CommandStop}) {
        b->Height = 375;
        b->Width = 1500;
        b->Top = 0;
      }
      w.CommandReview.Left = 100;
      w.CommandReview.Caption = "Continue";
      // The buttons stand in a row with gaps of 100: lefts 100, 1700 and 3300, which makes the
      // window 100 + 3300 + 1500 = 4900 wide.
      w.ComWaitForYou.Left = w.CommandReview.Left + w.CommandReview.Width + 100;
      w.ComWaitForYou.Caption = "  Play";
      w.CommandStop.Left = w.ComWaitForYou.Left + w.ComWaitForYou.Width + 100;
      w.CommandStop.Caption = "Finished";
      w.Width = 100 + w.CommandStop.Left + w.CommandStop.Width;
      w.Height = 700;
      w.Top = g.MDIDRAQ.Height - (700 + 750);
      w.Left = table.Left + table.Width / 2 - w.Width / 2;
      break;
    case 4: {
      if (g.WalkThroughRunning) w.CommandReview.Enabled = false;
      centreOverTable();
      w.ComWaitForYou.Top = 100;
      for (Control* b : {&w.CommandReview, &w.ComWaitForYou, &w.CommandStop}) b->Width = 1500;
      w.CommandReview.Caption = "Review";
      w.ComWaitForYou.Caption = "Continue";
      w.CommandStop.Caption = "Stop";
      w.ComWaitForYou.Height = 375;
      w.LabelBid.Caption = "Bidding";
      w.LabelBid.Top = 735;
      w.LabelMaking.Caption = "Making";
      const int level = LevelOfCall(g.Auction.Contract);
      w.LabelScoreBid.Caption = "   " + Num(level);
      // The declaring side's tricks over six, and whether the user's side
      // won, by the side the user holds: the seat is cleared while the
      // computer finishes a reviewed hand, and the result must not change.
      const int declaring = DeclaringSideOf(g.Auction.DeclaringSideCode);
      const int made = g.TricksWon[declaring] - 6;
      w.LabelScoreMade.Caption = "   " + Num(made);
      const bool declarersWon = made >= level;
      // The user won when both tests agree. At level 4 with 9 tricks, made is 3 and the contract
      // fails: "They Won" if the user's side declared, "You Won" if the other side did.
      w.Caption = declarersWon == (declaring == g.OurSide) ? "You Won" : "They Won";
      w.LabelScoreBid.Top = 735;
      w.LabelScoreMade.Top = 1155;
      w.LabelMaking.Top = 1155;
      w.Height = 2600;
      w.Width = 2000;
      const int left = w.Width / 2 - 750;
      for (Control* b : {&w.CommandReview, &w.ComWaitForYou, &w.CommandStop}) b->Left = left;
      w.CommandReview.Top = 1680;
      w.ComWaitForYou.Top = 100;
      w.CommandStop.Top = 2400;
      break;
    }
    default:
      // An unknown mode is not stored, though the test at the top may already have hidden the
      // window.
      return;
  }
  // Reached by modes 1 to 4 only. Mode 0 stores itself, and -1 and 5 leave the current mode as it
  // was.
  g.ContinueMode = mode;
}
