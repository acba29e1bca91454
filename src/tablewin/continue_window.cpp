// The continue window's own handlers: the three buttons, loading and the focus.
#include "tablewin/continue_window.h"

#include "core/errors.h"
#include "core/game.h"
#include "core/hand_cycle.h"
#include "core/saved_hand.h"
#include "core/types.h"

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
  // As designed; the modes of the table core move and resize them.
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

void FormContinueModel::Form_Load(Game& g) {
  g.ContinueLostFocus = false;
  g.ContinueWindowLoaded = true;
  Loaded = true;
  Left = -Width;
  Visible = false;
}

void FormContinueModel::Form_Unload(Game& g) {
  g.ContinueWindowLoaded = false;
  Loaded = false;
  Visible = false;
}

void FormContinueModel::Form_GotFocus(Game& g) {
  FocusLost = false;
  g.ContinueLostFocus = false;
}

void FormContinueModel::Form_LostFocus(Game& g) {
  HasFocus = false;
  g.ContinueLostFocus = true;
  ReportError(g, "Formcontinue lost focus");
  if (g.WalkThroughRunning && g.ReplayMode) {
    HasFocus = true;
    FocusLost = true;
  }
}

void FormContinueModel::ComWaitForYou_Click(Game& g) {
  g.Table.WaitingForUser = false;
  if (g.ReplayMode && !g.HonoursWaiting) {
    // "  Play": the user takes the hand over from here.
    g.MDIDRAQ.MenuLoadCBF.Checked = false;
    g.SavedHandMarker.clear();
    g.ReplayMode = false;
    if (g.Auction.AuctionRunning && g.BidTableLoaded) g.FormBidTable.Visible = true;
  }
  SetContinueMode(g, 0);
}

void FormContinueModel::CommandReview_Click(Game& g) {
  if (g.Table.HandBeingScored) g.ReplayMode = false;
  if (g.ReplayMode) {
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
    LoadLastHand(g);
    if (everyone) g.HandFaceUp = faceUp;
    g.SavedHandMarker = marker;
    g.ReplayMode = false;
    --ReviewDepth;
  }
  g.Table.WaitingForUser = false;
  SetContinueMode(g, 0);
}

void FormContinueModel::CommandStop_Click(Game& g) {
  if (!g.SavedHandMarker.empty()) {
    // A saved hand replayed: the computer plays the rest alone.
    g.Table.WaitingForUser = false;
    g.Play.WaitingForCard = false;
    g.SavedHumanSeat = g.Table.HumanSeat;
    g.Table.HumanSeat = 0;
    return;
  }
  if (g.platform().MessageBox("You will accept not getting credit for this hand.\r\nNo, I want "
                              "to finish playing it out for score.",
                              MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  // The user gives the hand up: it ends without credit.
  g.Table.WaitingForUser = false;
  if (g.ReplayMode && !g.HonoursWaiting) g.MDIDRAQ.MenuLoadCBF.Checked = false;
  g.ReplayMode = false;
  g.HandAborted = true;
  SetContinueMode(g, 0);
}
