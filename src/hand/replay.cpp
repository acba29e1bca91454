#include "hand/replay.h"

#include "core/cbf.h"
#include "tablewin/table_game.h"
#include "hand/hand_resets.h"
#include "core/saved_hand.h"
#include "core/wait.h"
#include "hand/hand_cycle.h"
#include "tablewin/table_windows.h"

namespace {
// The user's seat back after Stop gave it to the computer for the rest of a
// replayed hand: the replay is over, and the next hand is the user's again.
void GiveSeatBack(TableGame& g) {
  if (!g.SeatGivenToComputer) return;
  g.SeatGivenToComputer = false;
  if (g.Table.HumanSeat == 0) g.Table.HumanSeat = g.SavedHumanSeat;
}
}  // namespace

void EndReplay(TableGame& g, bool restoreHumanSeat) {
  g.Replay.End();
  SetContinueMode(g, ContinueLayout::Hide);
  if (restoreHumanSeat && g.Table.HumanSeat == 0) {
    g.Table.HumanSeat = g.SavedHumanSeat;
    g.SeatGivenToComputer = false;
  }
}

void TakeScripted(TableGame& g, bool ranOut, int scripted, int& chosen) {
  if (ranOut)
    EndReplay(g, true);
  else if (g.Replay.Running)
    chosen = scripted;
}

void WaitAtReplayStop(TableGame& g, const char* name) {
  ShowReplayBar(g);
  WaitForUser(g, name);
}

void ReplayCbfDeal(TableGame& g, const CbfDeal& deal) {
  // The hand before the file's keeps none of its calls and cards for the
  // script.
  g.Replay.Pause();
  ResetForNewHand(g);
  ResetDisplay(g);
  g.Replay.Load();
  PutCbfDealOnTable(g, deal);
  // The saved hand goes once the replayed hand has ended, not before: a
  // replay that ends the program half-way leaves it to be offered again. A
  // saved hand written meanwhile (the user closed the program during the
  // replay and kept the hand) is another file and stays.
  const std::string savedHand = FileIdentity(AppFilePath(g, kSavedHandFile));
  g.Replay.Run();
  ++g.ReplaysLoaded;
  const bool nextDeal = !g.Quitting && PlayOneHand(g);
  // A seat the computer took over to finish the replayed hand is the user's
  // again before the next deal.
  GiveSeatBack(g);
  if (!savedHand.empty() && FileIdentity(AppFilePath(g, kSavedHandFile)) == savedHand)
    RemoveAppFile(g, kSavedHandFile);
  if (nextDeal) NewGame(g);
  g.Replay.End();
  g.HandAborted = true;
  g.Table.WaitingForUser = false;
  g.Play.WaitingForCard = false;
  ArrangeWindows(g);
}
