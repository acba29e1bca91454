/*
 * Performs one pass of window upkeep, then one dispatch of events. The bidding box's position is
 * worked out afresh from the table window on each arranging pass, so the box follows a table that
 * has moved. Side records are closed by hiding them, which leaves their loaded flags set.
 */
#include "tablewin/table_windows.h"

#include "tablewin/table_game.h"

void ArrangeWindows(TableGame& g) {
  const MDIDRAQModel& frame = g.MDIDRAQ;
  if (frame.WindowState != 1 && g.Table.HumanSeat != 0) {
    const FormTheHandsModel& table = g.FormTheHands;
    // The side records are pulled back to the left edge only while the table
    // itself has moved away from it.
    const bool tableAtLeftEdge = table.Left == 0;
    if (!tableAtLeftEdge) {
      if (g.ScorePadLoaded && g.FormScore.Left != 0) g.FormScore.Left = 0;
      if (g.AllBidsWindowLoaded && g.FormAllBidsTable.Left != 0) g.FormAllBidsTable.Left = 0;
      if (g.CardsPlayedWindowLoaded && g.FormCardsPlayed.Left != 0) g.FormCardsPlayed.Left = 0;
    }

    if (g.WhyWindowLoaded && g.FormWhy.Visible) g.FormWhy.DockBesideTable(g);

    FormBidTableModel& box = g.FormBidTable;
    const bool continueShown = g.ContinueWindowLoaded && g.FormContinue.Visible;
    if (g.BidTableLoaded) {
      Control::Set(box.Top, table.Top + (table.Height - box.Height) / 2);
      // Centres the box: a table at 3000 and 9000 wide with a box 3000 wide gives 3000 + 4500 -
      // 1500 = 6000.
      Control::Set(box.Left, table.Left + table.Width / 2 - box.Width / 2);
      if (!continueShown && !g.Replay.Running && !g.WalkThroughRunning && g.BidBoxLostFocus) {
        // Cleared as the focus is taken, so later passes don't claim it again until it is lost
        // once more.
        g.BidBoxLostFocus = false;
        box.HasFocus = true;
      }
    }

    if (continueShown && g.ContinueLostFocus) g.FormContinue.HasFocus = true;
  }
  // Stands outside the condition so that events are still dispatched when arranging is skipped.
  g.platform().DispatchEvents(g);
}

namespace {
void HideUnchecked(TableGame& g, bool loaded, bool checked, Control& window) {
  if (!loaded || checked) return;
  window.Visible = false;
  g.SideWindowOpened = false;
}
}  // namespace

void HideUncheckedSideWindows(TableGame& g) {
  HideUnchecked(g, g.AllBidsWindowLoaded, g.Options.BidsMadeShown, g.FormAllBidsTable);
  HideUnchecked(g, g.CardsPlayedWindowLoaded, g.Options.CardsPlayedShown, g.FormCardsPlayed);
  HideUnchecked(g, g.ScorePadLoaded, g.Options.ScorePadShown, g.FormScore);
}
