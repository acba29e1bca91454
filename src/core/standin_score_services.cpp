// Stands in for what the scoring needs of the hand cycle (the continue
// window's layouts), of the reasons window and of the walk-through, until
// those land.
#include "core/game.h"

void SetContinueMode(Game& g, int mode) {
  if (mode == 0) g.FormContinue.Visible = false;
  if (mode == -1) g.FormContinue.Visible = true;
}

void RunWalkThrough(Game& g) { g.Table.WaitingForUser = false; }

void FormWhyModel::RefreshForm(Game& g) {
  if (g.Table.HumanSeat == 0) return;
  if (!g.Auction.AuctionRunning && !g.Play.PlayRunning && g.Table.HandBeingScored)
    TextWhyWouldIDoThat[1].Caption = g.ReasonsText;
}

// The hand cycle's NewGame; a replayed deal waits here for its hand.
void NewGame(Game&) {}
