/*
 * Ends a replay and hands back the seat kept in SavedHumanSeat, copied only while HumanSeat is 0
 * so that a seat already taken is not overwritten.
 */
#include "core/replay.h"

#include "core/game.h"
#include "services/tablewin.h"

void EndReplay(Game& g, bool restoreHumanSeat) {
  g.MDIDRAQ.MenuLoadCBF.Checked = false;
  g.ReplayMode = false;
  SetContinueMode(g, ContinueLayout::Hide);
  if (restoreHumanSeat && g.Table.HumanSeat == 0) {
    g.Table.HumanSeat = g.SavedHumanSeat;
    g.SeatGivenToComputer = false;
  }
}

void GiveSeatBack(Game& g) {
  if (!g.SeatGivenToComputer) return;
  g.SeatGivenToComputer = false;
  if (g.Table.HumanSeat == 0) g.Table.HumanSeat = g.SavedHumanSeat;
}
