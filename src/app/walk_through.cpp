// The walk-through's driver and what the buttons of its navigation window
// FormShowOff do to it.
//
// Each call of RunWalkThrough either starts a walk-through (step 0) or goes
// on with the next step of the running one, and then passes over the steps
// one by one: the window shows the step, and a wait like every other of the
// program lets the user try what the step names until Forward, Back or
// Cancel ends it. At step 2 the user deals the walk-through's hand from the
// deck; at step 12 the computer bids it and at step 18 plays it, for all four
// seats; its scoring shows step 19 and waits itself, and the walk-through goes
// on with step 20 once the scoring is done.
#include "app/walk_through.h"

#include <algorithm>
#include <array>

#include "core/errors.h"
#include "app/program.h"
#include "hand/hand_resets.h"
#include "core/wait.h"
#include "hand/hand_cycle.h"
#include "hand/play_loop.h"
#include "tablewin/table_windows.h"

namespace {

// Deals the walk-through makes before it goes on without playing a hand.
constexpr int kMostDeals = 5;

bool ViewOnly(const Program& g) { return g.WalkThrough.FurthestStep == kViewOnly; }

void RaiseFurthestStep(Program& g) {
  int& furthest = g.WalkThrough.FurthestStep;
  furthest = std::max(furthest, g.WalkThroughStep);
}

// The computer plays all four seats: the user's seat is put aside.
void PutSeatAside(Program& g) {
  WalkThroughState& s = g.WalkThrough;
  g.SavedHumanSeat = g.Table.HumanSeat;
  if (s.SeatPutAside < 0) s.SeatPutAside = g.Table.HumanSeat;
  g.Table.HumanSeat = 0;
}

// The user's seat back, when the walk-through put it aside.
void RestoreSeat(Program& g) {
  WalkThroughState& s = g.WalkThrough;
  if (s.SeatPutAside < 0) return;
  g.Table.HumanSeat = s.SeatPutAside;
  s.SeatPutAside = -1;
}

bool HandInProgress(const Program& g) {
  return !g.FormTheHands.cards[0].Visible || g.Auction.AuctionRunning || g.Play.PlayRunning ||
         g.Table.HandBeingScored;
}

// The hand in progress is given up for the walk-through's own. Its loops lie
// beneath the walk-through and unwind once the walk-through returns; until
// then nothing of it shows or waits.
void GiveUpHandInProgress(Program& g) {
  g.Auction.AuctionRunning = false;
  g.Play.PlayRunning = false;
  g.Play.WaitingForCard = false;
  g.Table.HandBeingScored = false;
  g.Replay.End();
  if (g.BidTableLoaded) g.FormBidTable.Form_Unload(g);
  SetContinueMode(g, ContinueLayout::Hide);
  ResetDisplay(g);
  g.FormTheHands.cards[0].Visible = true;
}

// The walk-through's own hand leaves nothing running behind it. While its
// scoring is under way, the scoring ends it.
void ClearItsHand(Program& g) {
  if (g.Table.HandBeingScored) return;
  g.Auction.AuctionRunning = false;
  if (g.Play.PlayRunning) EndPlay(g);
  g.Play.WaitingForCard = false;
  if (g.BidTableLoaded) g.FormBidTable.Form_Unload(g);
  SetContinueMode(g, ContinueLayout::Hide);
}

// What ends every walk-through: by Cancel, by its last step, or with its
// hand abandoned.
void EndWalkThrough(Program& g) {
  g.WalkThroughRunning = false;
  g.WalkThroughStep = 0;
  g.RightButtonShown = false;
  // The bidding box of a hand the user keeps had lost the focus to the
  // walk-through's window: the next pass of its wait gives it back.
  if (g.BidTableLoaded) g.BidBoxLostFocus = true;
  RestoreSeat(g);
  g.WalkThrough.PlayingItsHand = false;
  EnableTableInput(g);
  g.FormShowOff.Form_Unload(g);
}

// The walk-through's hand ended early (an internal error, the user's Stop,
// the program closing): the walk-through ends with it, and an abandoned play
// is not scored.
void StopWithItsHand(Program& g) {
  if (g.Quitting) return;
  // No scoring is under way any more, whether or not it finished.
  g.Table.HandBeingScored = false;
  ClearItsHand(g);
  ResetForNewHand(g);
  ResetDisplay(g);
  EndWalkThrough(g);
  g.platform().MessageBox("The hand of the walk-through has ended, and so has the walk-through.",
                          MsgButtons::OK, MsgIcon::None);
}

// Step 0: a walk-through begins; false when the user declines it.
bool Start(Program& g, bool& handGivenUp) {
  Platform& p = g.platform();
  WalkThroughState& s = g.WalkThrough;
  g.WalkThroughRunning = true;
  g.WalkThroughStep = 0;
  s.FurthestStep = 0;
  s.SeatPutAside = -1;
  s.PlayingItsHand = false;
  s.NoContract = false;
  if (!g.SavedHandMarker.empty()) {
    if (p.MessageBox("Yes I want to give up my saved game.\r\n"
                     "No, I don't want to take the walk through.",
                     MsgButtons::YesNo, MsgIcon::None) != MsgAnswer::Yes) {
      g.WalkThroughRunning = false;
      EnableTableInput(g);
      return false;
    }
    g.SavedHandMarker.clear();
  }
  if (!HandInProgress(g)) return true;
  if (p.MessageBox("Yes I want to lose this hand and start the tutor.\r\n"
                   "No, don`t throw away this hand,\r\n"
                   "               I just want to just view the tutorial.",
                   MsgButtons::YesNo, MsgIcon::None) == MsgAnswer::Yes) {
    GiveUpHandInProgress(g);
    handGivenUp = true;
  } else {
    s.FurthestStep = kViewOnly;
  }
  return true;
}

// Step 12: the computer bids the walk-through's hand for all four seats. A
// hand that all four pass is dealt again. False when the walk-through ended.
bool BidItsHand(Program& g) {
  Platform& p = g.platform();
  for (int deals = 1;; ++deals) {
    PutSeatAside(g);
    g.FormShowOff.Visible = false;
    p.DispatchEvents(g);
    if (!g.BidTableLoaded) g.FormBidTable.Form_Load(g);
    g.FormBidTable.HasFocus = true;
    g.Table.WaitingForUser = false;
    p.DispatchEvents(g);
    RunGuarded(g, "RunWalkThrough RunAuction", [&] { RunAuction(g); });
    if (g.Quitting) return false;
    if (g.HandAborted) {
      StopWithItsHand(g);
      return false;
    }
    if (g.Auction.Contract != 0) return true;
    // The seat is back for the next deal; the walk-through goes on with it.
    RestoreSeat(g);
    if (deals == kMostDeals) {
      g.WalkThrough.NoContract = true;
      p.MessageBox("All four players passed again, so the walk-through goes on without "
                   "playing a hand.",
                   MsgButtons::OK, MsgIcon::None);
      return true;
    }
    p.MessageBox("All four players passed, so the walk-through deals another hand.",
                 MsgButtons::OK, MsgIcon::None);
    NewGame(g);  // deals and shows the hand only, while the walk-through runs
    if (g.Quitting) return false;
    if (g.HandAborted) {
      StopWithItsHand(g);
      return false;
    }
  }
}

// Step 18: the computer plays the hand for all four seats and the hand is
// scored; the scoring shows step 19. False when the walk-through ended.
bool PlayItsHand(Program& g) {
  Platform& p = g.platform();
  WalkThroughState& s = g.WalkThrough;
  g.Play.WaitingForCard = false;
  PutSeatAside(g);
  g.FormShowOff.Visible = false;
  p.DispatchEvents(g);
  g.Table.WaitingForUser = false;
  StartPlay(g);
  s.PlayingItsHand = true;
  RunGuarded(g, "RunWalkThrough DoneBidding", [&] { DoneBidding(g); });
  RestoreSeat(g);
  if (g.Quitting) return false;
  if (g.HandAborted) {
    StopWithItsHand(g);
    return false;
  }
  EndPlay(g);
  RunGuarded(g, "RunWalkThrough FinishHand", [&] { FinishHand(g); });
  s.PlayingItsHand = false;
  if (!g.WalkThroughRunning || g.Quitting) return false;
  if (g.HandAborted) {
    StopWithItsHand(g);
    return false;
  }
  return true;
}

// The step's own actions before it is shown.
void StepActions(Program& g, int step) {
  FormShowOffModel& w = g.FormShowOff;
  const auto beside = [&] {
    w.PlaceBesideTable(g);
    w.CommandFwd.Caption = "Fwd";
    w.ComStop.Caption = "End";
  };
  switch (step) {
    case 0: w.CommandBack.Enabled = false; break;
    case 2:
      g.FormTheHands.cards[0].Enabled = true;
      // Only the deal moves on, the first time.
      if (g.WalkThrough.FurthestStep <= 2 && !ViewOnly(g)) w.CommandFwd.Enabled = false;
      break;
    case 9:
      beside();
      g.SideWindowOpened = true;
      // The bidding box comes up for a look; during a hand the user keeps,
      // only the box of its own auction.
      if (!g.BidTableLoaded && !ViewOnly(g)) g.FormBidTable.Form_Load(g);
      if (g.BidTableLoaded) g.FormBidTable.HasFocus = true;
      break;
    case 13:
      // After the auction of its hand; the flag stays set through step 17.
      // A hand the user keeps is left as it is.
      if (ViewOnly(g)) break;
      RestoreSeat(g);
      g.Table.WaitingForUser = true;
      break;
    case 14:
      if (ViewOnly(g)) break;
      g.FormTheHands.ComRewind.Visible = true;
      g.FormTheHands.ComRewind.Enabled = false;
      break;
    case 19:
    case 20: beside(); break;
    default: break;
  }
}

// Shows the step in the window and waits for the user. False when the
// walk-through returns (Cancel, or step 19 handing the wait to the scoring).
bool ShowAndWait(Program& g, int step) {
  FormShowOffModel& w = g.FormShowOff;
  w.Caption = WalkThroughTitle(step);
  const std::string text = WalkThroughText(g, step);
  StepActions(g, step);
  w.LayOutControls();
  w.Visible = true;
  BringToFront(g.MDIDRAQ, w);
  if (w.CommandFwd.Enabled) w.CommandFwd.HasFocus = true;

  w.LabelShowOff[1].Caption = text;
  if (step == 19 && g.WalkThrough.PlayingItsHand) {
    // The scoring of the walk-through's hand waits for Continue, Fwd, Back
    // or End, with the hand's result up.
    g.Table.WaitingForUser = true;
    SetContinueMode(g, ContinueLayout::Show);
    return false;
  }
  bool endedBeneath = false;
  {
    KeepWaitingFlag keep(g);
    g.Table.WaitingForUser = true;
    g.WalkThrough.StepAnswered = false;
    WaitWhile(g, "a step of the walk-through", [&g, &w] {
      if (!g.SideWindowOpened && w.ZOrder != g.MDIDRAQ.TopZOrder) BringToFront(g.MDIDRAQ, w);
      return g.Table.WaitingForUser;
    });
    g.SideWindowOpened = false;
    endedBeneath = !g.WalkThrough.StepAnswered;
  }
  // A press of the game's own that ended the step (Continue in the continue
  // window) was meant for a wait of the hand beneath: that wait ends too,
  // once the walk-through returns to it, instead of waiting on for a press
  // already made.
  if (endedBeneath) g.Table.WaitingForUser = false;
  return g.WalkThroughRunning && !g.Quitting;
}

// Step 29: the walk-through ends with the question whether to offer it again.
void Finish(Program& g) {
  const bool viewOnly = ViewOnly(g);
  RestoreSeat(g);
  g.WalkThroughRunning = false;
  g.WalkThroughStep = 0;
  g.RightButtonShown = false;
  const MsgAnswer again = g.platform().MessageBox(
      "Yes, please continue to ask me to take the tutorial.\r\n No, do not ask me again.",
      MsgButtons::YesNo, MsgIcon::None);
  g.WalkThroughPrompt = again == MsgAnswer::Yes ? 6 : 7;
  if (!viewOnly) {
    ClearItsHand(g);
    // A hand that was never played leaves its cards on the table.
    if (!g.FormTheHands.cards[0].Visible) ResetDisplay(g);
  }
  EndWalkThrough(g);
}

// Passes over the steps from the current one until the walk-through ends or
// hands a wait to the game.
void RunSteps(Program& g) {
  FormShowOffModel& w = g.FormShowOff;
  int& step = g.WalkThroughStep;
  bool fresh = true;  // the step starts from the normal placement
  while (g.WalkThroughRunning && !g.Quitting) {
    if (fresh) {
      w.PrepareStep(g);
      RaiseFurthestStep(g);
      if (step == 21) step = 22;
      if (step == 27) step = 28;
      // The hand is bid and played once only, and never in a hand the user keeps.
      if (step == 12 && g.WalkThrough.FurthestStep > 12) step = 13;
      if (step == 18 && (g.WalkThrough.FurthestStep > 18 || g.WalkThrough.NoContract)) step = 19;
    }
    fresh = true;
    if (step == 12) {
      if (!BidItsHand(g)) return;
      step = 13;
      RaiseFurthestStep(g);
      fresh = false;
      continue;
    }
    if (step == 18) {
      if (!PlayItsHand(g)) return;
      // The user has no seat during the last steps.
      PutSeatAside(g);
      if (step == 19) {
        // Continue or Fwd in the scoring: step 20, still beside the table.
        step = 20;
        RaiseFurthestStep(g);
        fresh = false;
      } else {
        ++step;  // Back in the scoring
      }
      continue;
    }
    if (step >= 29) {
      Finish(g);
      return;
    }
    if (!ShowAndWait(g, step)) return;
    ++step;
  }
}

}  // namespace

// ---- The navigation window's buttons

void FormShowOffModel::CommandFwd_Click(Program& g) {
  g.Table.WaitingForUser = false;
  g.WalkThrough.StepAnswered = true;
}

void FormShowOffModel::CommandBack_Click(Program& g) {
  g.Table.WaitingForUser = false;
  g.WalkThrough.StepAnswered = true;
  // The step before shows after the increment that follows the wait; the
  // steps shown only once forwards (the hand's auction and play, 21 and 27)
  // are stepped over.
  int& step = g.WalkThroughStep;
  switch (step) {
    case 13: step = 10; break;
    case 19: step = 16; break;
    case 22: step = 19; break;
    case 28: step = 25; break;
    default: step -= 2; break;
  }
}

void FormShowOffModel::ComStop_Click(Program& g) {
  g.Table.WaitingForUser = false;
  g.WalkThrough.StepAnswered = true;
  if (!ViewOnly(g)) {
    ClearItsHand(g);
    ResetDisplay(g);
  }
  EndWalkThrough(g);
}

// ---- The table's input while the walk-through runs

namespace {
// The menu items that would start or steer a hand beneath the walk-through.
std::array<MenuItem*, WalkThroughState::kCommands> HandCommands(MDIDRAQModel& m) {
  return {&m.MenuDeal,        &m.MenuPickCards,      &m.MenuLoadCBF,
          &m.MenuRestartHand, &m.MenuChoosePosition, &m.MenuTutor};
}
}  // namespace

void DisableTableInput(Program& g) {
  WalkThroughState& s = g.WalkThrough;
  const auto commands = HandCommands(g.MDIDRAQ);
  if (!s.InputDisabled) {
    s.InputDisabled = true;
    for (std::size_t i = 0; i < commands.size(); ++i) s.CommandsEnabled[i] = commands[i]->Enabled;
  }
  for (Control& image : g.FormTheHands.cards) image.Enabled = false;
  for (MenuItem* item : commands) item->Enabled = false;
}

void EnableTableInput(Program& g) {
  WalkThroughState& s = g.WalkThrough;
  for (Control& image : g.FormTheHands.cards) image.Enabled = true;
  if (!s.InputDisabled) return;
  s.InputDisabled = false;
  const auto commands = HandCommands(g.MDIDRAQ);
  for (std::size_t i = 0; i < commands.size(); ++i) commands[i]->Enabled = s.CommandsEnabled[i];
}

// ---- The driver

void RunWalkThrough(Program& g) {
  DisableTableInput(g);
  bool started = false;
  bool handGivenUp = false;
  if (g.WalkThroughStep > 0) {
    ++g.WalkThroughStep;
  } else {
    if (!Start(g, handGivenUp)) return;
    started = true;
  }
  if (!g.WalkThroughWindowLoaded) g.FormShowOff.Form_Load(g);
  try {
    RunSteps(g);
  } catch (...) {
    // Whatever escapes ends the walk-through first: nothing of it stays
    // disabled or on the screen.
    if (g.WalkThroughRunning) EndWalkThrough(g);
    throw;
  }
  if (started && handGivenUp && !g.WalkThroughRunning) {
    // The loops of the hand given up, beneath this call, unwind now.
    g.HandAborted = true;
    g.Table.WaitingForUser = false;
    g.Play.WaitingForCard = false;
  }
}
