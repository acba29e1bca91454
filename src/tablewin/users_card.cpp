// The user's card: the table window's buttons, pointer and focus for the
// user's turn, the wait for the click (or the replay's Continue, or the
// walk-through), and the table tidied once the card is chosen.
#include "tablewin/table_game.h"
#include "core/queries.h"
#include "core/wait.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"

void GetHumanCard(TableGame& g, int seat, int& card) {
  PlayRecord& p = g.Play;
  FormTheHandsModel& w = g.FormTheHands;
  const int human = g.Table.HumanSeat;
  const bool handled =
      human != 0 && (seat == human || (seat == PartnerOf(human) &&
                                       g.SeatProfiles[human].DeclaringSide && !p.WaitingForCard));
  if (!handled) {
    if (seat == g.TrickLeader) ClearTrickImages(g);
    return;
  }
  const int suggestion = card;
  w.ComRewind.Visible = true;
  p.WaitingForCard = true;
  p.ChosenCard = card;
  g.SuggestedCard = card;
  w.HasFocus = true;
  w.SetPointer(g);
  w.ComRewind.Enabled = true;
  if (g.Options.ShowComputerPlay) {
    w.CommandProblem.Enabled = true;
    w.CommandProblem.Visible = true;
    w.CommandProblem.HasFocus = true;
  }
  const bool onLeadOrDeclaring =
      seat == g.TrickLeader ||
      (p.CurrentTrick[PartnerOf(seat)] == 0 && g.SeatProfiles[seat].DeclaringSide);
  const bool leaderDefends =
      g.TrickLeader < 1 || g.TrickLeader > 4 || !g.SeatProfiles[g.TrickLeader].DeclaringSide;
  if (p.TricksPlayed > 0 && onLeadOrDeclaring &&
      (leaderDefends || g.Options.PickUpBeforeFirstPlay))
    w.ComReviewLastTrick.Visible = true;

  const bool forced =
      g.Options.PlayLastCards &&
      (p.TricksPlayed == 12 || (seat != g.TrickLeader && SuitOf(suggestion) == g.SuitLed &&
                                IsSingletonSuit(g, seat, suggestion)));
  if (forced) {
    p.ChosenCard = suggestion;
    p.WaitingForCard = false;
  } else {
    // In a replay the continue window's Continue steps on to the recorded
    // card; it must be up, or nothing could end this wait.
    if (g.Replay.Running && !g.FormContinue.Visible) ShowReplayBar(g);
    // The walk-through, when it runs, goes on from this wait; the card
    // stays the suggested one until the user chooses another.
    WaitWhile(g, "the user's card", [&] {
      if (g.WalkThroughRunning) {
        g.port().RunWalkThrough();
        p.ChosenCard = suggestion;
      }
      return p.WaitingForCard && !g.HandAborted;
    });
  }
  if (g.HandAborted || g.Quitting) return;

  HideUncheckedSideWindows(g);
  w.ComReviewLastTrick.Visible = false;
  if (seat == g.TrickLeader)
    for (int s = 1; s <= 4; ++s) w.cards[52 + s].Visible = false;
  for (int s = 1; s <= 4; ++s)
    for (int slot = 1; slot <= 12 - p.TricksPlayed; ++slot) w.PutBackOnLine(s, slot);
  if (p.PlayControl == PlaySignal::GoOn) card = p.ChosenCard;
}
