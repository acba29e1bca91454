// The least of the continue window's buttons that the hand needs: each ends
// the wait it was shown for, Continue can end a replay, Stop can abandon it.
// The Review of a finished hand lands with the continue window itself; until
// then Review only goes on like Continue.
#include "core/game.h"
#include "core/types.h"
#include "core/hand_cycle.h"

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
