// Stands in for what the scoring and the CBF replay need of the hand cycle
// and of the reasons window, until those land.
#include "core/game.h"

void FormWhyModel::RefreshForm(Game& g) {
  if (g.Table.HumanSeat == 0) return;
  if (!g.Auction.AuctionRunning && !g.Play.PlayRunning && g.Table.HandBeingScored)
    TextWhyWouldIDoThat[1].Caption = g.ReasonsText;
}

// The hand cycle's NewGame; a replayed deal waits here for its hand.
void NewGame(Game&) {}
