// The least of the continue window's buttons that the hand needs: each ends
// the wait it was shown for, Continue can end a replay, Stop can abandon it,
// Review replays the finished hand from the saved-hand file.
#include "core/game.h"
#include "core/types.h"
#include "core/hand_cycle.h"
#include "core/saved_hand.h"

void FormContinueModel::ComWaitForYou_Click(Game& g) {
  g.Table.WaitingForUser = false;
  if (g.ReplayMode && !g.HonoursWaiting) {
    g.MDIDRAQ.MenuLoadCBF.Checked = false;
    g.SavedHandMarker.clear();
    g.ReplayMode = false;
  }
  SetContinueMode(g, 0);
}

void FormContinueModel::CommandReview_Click(Game& g) {
  if (g.Table.HandBeingScored) g.ReplayMode = false;
  if (g.ReplayMode) {
    g.Table.WaitingForUser = false;
    g.Table.HandBeingScored = false;
    g.Play.WaitingForCard = false;
    return;
  }
  if (g.Table.HandBeingScored) {
    // The finished hand is stored as the saved hand and replayed from it.
    // The marker of a hand kept for the next start is left as it was.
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
  g.Table.WaitingForUser = false;
  if (g.ReplayMode) {
    if (!g.HonoursWaiting) g.MDIDRAQ.MenuLoadCBF.Checked = false;
    g.ReplayMode = false;
    g.HandAborted = true;
  }
  SetContinueMode(g, 0);
}
