// The table windows between two hands.
#include "tablewin/table_game.h"
#include "tablewin/table_windows.h"

// Returns the menu captions and whichever table windows are loaded to their state between hands,
// with the user's own hand marked face up before the table window resets.
void ResetDisplay(TableGame& g) {
  g.MDIDRAQ.MenuShowPoints.Caption = "Show &Points";
  g.MDIDRAQ.MenuShowQuickTricks.Caption = "Show &Quick Tricks";
  if (g.Table.HumanSeat != 0 && !g.HandFaceUp[g.Table.HumanSeat])
    g.HandFaceUp[g.Table.HumanSeat] = true;
  if (g.TableWindowLoaded) g.FormTheHands.ResetForm(g);
  if (g.AllBidsWindowLoaded) {
    g.FormAllBidsTable.ResetTable(g);
    if (!g.Options.BidsMadeShown) g.FormAllBidsTable.Visible = false;
  }
  if (g.CardsPlayedWindowLoaded) g.FormCardsPlayed.ResetTable(g);
  // Only an aborted hand re-enables the deal commands here; otherwise their state is left alone.
  if (g.HandAborted) {
    g.MDIDRAQ.MenuDeal.Enabled = true;
    g.MDIDRAQ.MenuPickCards.Enabled = true;
    g.MDIDRAQ.MenuBestHands.Enabled = true;
    g.MDIDRAQ.MenuWorstHands.Enabled = true;
    g.MDIDRAQ.MenuMajors.Enabled = true;
  }
}
