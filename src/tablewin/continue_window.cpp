// The continue window's own handlers: the three buttons, loading and the focus.
#include "tablewin/continue_window.h"

#include "core/errors.h"
#include "tablewin/table_game.h"
#include "tablewin/table_windows.h"
#include "core/saved_hand.h"
#include "rules/scoring.h"
#include "rules/types.h"

namespace {
void Place(Control& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}
}  // namespace

FormContinueModel::FormContinueModel() {
  Caption = "Waiting For You";
  Visible = false;
  Width = 2000;
  Height = 975;
  // As designed; SetContinueMode's layouts move and resize them.
  Place(ComWaitForYou, 250, 100, 1500, 375);
  Place(CommandReview, 250, 1000, 1500, 375);
  Place(CommandStop, 250, 2400, 1500, 375);
  Place(LabelBid, 250, 735, 900, 300);
  Place(LabelScoreBid, 1150, 735, 600, 300);
  Place(LabelMaking, 250, 1155, 900, 300);
  Place(LabelScoreMade, 1150, 1155, 600, 300);
  ComWaitForYou.Caption = "Continue";
  CommandReview.Caption = "Review";
  CommandStop.Caption = "Stop";
  LabelBid.Caption = "Bidding";
  LabelMaking.Caption = "Making";
  TextSubject.Caption = "Subject\r\n";
  TextMessage.Caption = "Message";
  TextSubject.Visible = false;
  TextMessage.Visible = false;
}

void FormContinueModel::Form_Load(TableGame& g) {
  g.ContinueLostFocus = false;
  g.ContinueWindowLoaded = true;
  Left = -Width;
  Visible = false;
}

void FormContinueModel::Form_Unload(TableGame& g) {
  g.ContinueWindowLoaded = false;
  Visible = false;
}

void FormContinueModel::Form_GotFocus(TableGame& g) {
  FocusLost = false;
  g.ContinueLostFocus = false;
}

void FormContinueModel::Form_LostFocus(TableGame& g) {
  HasFocus = false;
  g.ContinueLostFocus = true;
  ReportError(g, "Formcontinue lost focus");
  if (g.WalkThroughRunning && g.Replay.Running) {
    HasFocus = true;
    FocusLost = true;
  }
}

void FormContinueModel::ComWaitForYou_Click(TableGame& g) {
  g.Table.WaitingForUser = false;
  if (g.Replay.Running && !g.HonoursWaiting) {
    // "  Play": the user takes the hand over from here.
    g.Replay.End();
    g.SavedHandMarker.clear();
    if (g.Auction.AuctionRunning && g.BidTableLoaded) g.FormBidTable.Visible = true;
  }
  SetContinueMode(g, ContinueLayout::Hide);
}

void FormContinueModel::CommandReview_Click(TableGame& g) {
  if (g.Table.HandBeingScored) g.Replay.Pause();
  if (g.Replay.Running) {
    // The replay's "Continue": its next call or card.
    g.Table.WaitingForUser = false;
    g.Table.HandBeingScored = false;
    g.Play.WaitingForCard = false;
    return;
  }
  if (g.Table.HandBeingScored) {
    // The finished hand is stored as the saved hand and replayed from it,
    // inside this click; the score pad's wait that it interrupts goes on
    // afterwards. The marker of a hand kept for the next start is left as
    // it was.
    ++ReviewDepth;
    const std::string marker = g.SavedHandMarker;
    const Arr<bool, 1, 4> faceUp = g.HandFaceUp;
    const bool everyone = g.platform().MessageBox("Would you like to view everyones hands?",
                                                  MsgButtons::YesNo) == MsgAnswer::Yes;
    if (everyone) g.HandFaceUp.fill(true);
    SaveLastHand(g);
    g.Table.HandBeingScored = false;
    g.port().ReplaySavedHand();
    if (everyone) g.HandFaceUp = faceUp;
    g.SavedHandMarker = marker;
    g.Replay.Pause();
    --ReviewDepth;
  }
  g.Table.WaitingForUser = false;
  SetContinueMode(g, ContinueLayout::Hide);
}

void FormContinueModel::CommandStop_Click(TableGame& g) {
  if (g.ResumingSavedHand()) {
    // A saved hand replayed: the computer plays the rest alone. The seat
    // comes back when the replay is over; a second press keeps it.
    g.Table.WaitingForUser = false;
    g.Play.WaitingForCard = false;
    if (g.Table.HumanSeat != 0) {
      g.SavedHumanSeat = g.Table.HumanSeat;
      g.Table.HumanSeat = 0;
      g.SeatGivenToComputer = true;
    }
    return;
  }
  if (g.platform().MessageBox("You will accept not getting credit for this hand.\r\nNo, I want "
                              "to finish playing it out for score.",
                              MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  // The user gives the hand up: it ends without credit.
  g.Table.WaitingForUser = false;
  if (g.Replay.Running && !g.HonoursWaiting)
    g.Replay.End();
  else
    g.Replay.Pause();
  g.HandAborted = true;
  SetContinueMode(g, ContinueLayout::Hide);
}

namespace {
// The layouts: where the continue window's buttons and labels stand, and what
// they say, for each of its four faces. They only lay the window out.
void CentreOverTable(TableGame& g) {
  FormContinueModel& w = g.FormContinue;
  const FormTheHandsModel& table = g.FormTheHands;
  w.Left = table.Left + table.Width / 2 - w.Width / 2;
  w.Top = table.Top + table.Height / 2 - w.Height / 2;
}

void LayOutWaiting(FormContinueModel& w) {
  w.Caption = "Waiting for you.";
  w.ComWaitForYou.Top = 100;
  w.ComWaitForYou.Caption = "Continue.";
  w.ComWaitForYou.Height = 375;
  w.Height = 500 + w.ComWaitForYou.Top + w.ComWaitForYou.Height;
  w.Width = 2000;
  w.ComWaitForYou.Left = (2000 - w.ComWaitForYou.Width) / 2;
  w.CommandReview.Top = 1000;
}

void LayOutRubbersWon(TableGame& g) {
  FormContinueModel& w = g.FormContinue;
  w.Height = 2000;
  w.Width = 2000;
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
  CentreOverTable(g);
}

void LayOutReplayBar(TableGame& g) {
  FormContinueModel& w = g.FormContinue;
  const FormTheHandsModel& table = g.FormTheHands;
  w.Caption = "Reviewing";
  w.LabelBid.Top = 3735;
  w.LabelMaking.Top = 3155;
  for (Control* b : {&w.CommandReview, &w.ComWaitForYou, &w.CommandStop}) {
    b->Height = 375;
    b->Width = 1500;
    b->Top = 0;
  }
  w.CommandReview.Left = 100;
  w.CommandReview.Caption = "Continue";
  w.ComWaitForYou.Left = w.CommandReview.Left + w.CommandReview.Width + 100;
  w.ComWaitForYou.Caption = "  Play";
  w.CommandStop.Left = w.ComWaitForYou.Left + w.ComWaitForYou.Width + 100;
  w.CommandStop.Caption = "Finished";
  w.Width = 100 + w.CommandStop.Left + w.CommandStop.Width;
  w.Height = 700;
  w.Top = g.MDIDRAQ.Height - (700 + 750);
  w.Left = table.Left + table.Width / 2 - w.Width / 2;
}

void LayOutHandResult(TableGame& g) {
  FormContinueModel& w = g.FormContinue;
  CentreOverTable(g);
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
  const int declaring =
      g.Auction.DeclaringSide == side::EastWest ? side::EastWest : side::NorthSouth;
  const int made = g.TricksWon[declaring] - 6;
  w.LabelScoreMade.Caption = "   " + Num(made);
  const bool declarersWon = made >= level;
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
}
}  // namespace

// The actions: a change of face hides the window first; Hide and Show only
// hide or show it (Hide, while a file's hand is at the table, brings the
// replay bar back and runs the file's script again); the faces are laid out
// above and become the window's mode.
void SetContinueMode(TableGame& g, ContinueLayout mode) {
  FormContinueModel& w = g.FormContinue;
  if (mode != g.ContinueMode && mode != ContinueLayout::Show) w.Visible = false;
  switch (mode) {
    case ContinueLayout::Hide:
      w.Visible = false;
      g.ContinueMode = ContinueLayout::Hide;
      if (g.Replay.FileLoaded) {
        ShowReplayBar(g);
        g.Replay.Run();
      }
      return;
    case ContinueLayout::Show:
      w.Visible = true;
      return;
    case ContinueLayout::CentreOverTable:
      CentreOverTable(g);
      return;
    case ContinueLayout::Waiting:
      LayOutWaiting(w);
      w.Visible = true;
      break;
    case ContinueLayout::RubbersWon:
      LayOutRubbersWon(g);
      break;
    case ContinueLayout::ReplayBar:
      LayOutReplayBar(g);
      break;
    case ContinueLayout::HandResult:
      LayOutHandResult(g);
      break;
    default:
      return;
  }
  // Review (the replay bar's Continue) is refused only while the
  // walk-through shows a hand's result; every other face offers it again.
  w.CommandReview.Enabled = !(mode == ContinueLayout::HandResult && g.WalkThroughRunning);
  g.ContinueMode = mode;
}

void ShowReplayBar(TableGame& g) {
  SetContinueMode(g, ContinueLayout::ReplayBar);
  SetContinueMode(g, ContinueLayout::Show);
}
