// The commit point of a card: the record steps of the card recorder, run in
// order with the replay script, the user's turn, the review stop of a
// replay, the windows and the inference between them; and the collection of
// a trick.
#include "hand/card_commit.h"

#include "core/card_recorder.h"
#include "tablewin/table_game.h"
#include "core/play.h"
#include "core/saved_hand.h"
#include "core/table_hands.h"
#include "hand/replay.h"
#include "planner/planner.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"

namespace {
// The replay script: in a replay the recorded card replaces the engine's; a
// script that has no card for this turn has run out, and the replay ends.
void TakeScriptedCard(TableGame& g, int seat, int& card) {
  const PlayRecord& p = g.Play;
  const int scripted = p.ReplayCards[p.TricksPlayed + 1][seat];
  TakeScripted(g, ReplayScriptActive(g) && scripted == 0, scripted, card);
}

// The user's turn: the reasons window shows the suggestion's reasons once,
// then the user's card; the declarer engine adapts its plan to a card of the
// user's own choosing.
void UsersTurn(TableGame& g, int seat, int& card, int suggestion, bool& refreshed) {
  if (!refreshed && g.WhyWindowLoaded) g.FormWhy.RefreshForm(g);
  refreshed = true;
  GetHumanCard(g, seat, card);
  if (card != suggestion && g.Table.HumanSeat != 0 &&
      g.SeatProfiles[g.Table.HumanSeat].DeclaringSide && g.Options.NewOffense)
    ReviseTakeAfterUserCard(g, seat, card);
}

}  // namespace

void PlayCard(TableGame& g, int& seat, int& card) {
  if (!OpenCard(g, seat)) return;
  PlayRecord& p = g.Play;
  const int suggestion = card;
  TakeScriptedCard(g, seat, card);

  ArrangeWindows(g);
  if (!g.Options.PickUpBeforeFirstPlay && g.Table.SeatToAct == g.TrickLeader) ClearTrickImages(g);

  bool refreshed = false;
  for (;;) {
    if (IsUserControlled(g, seat)) UsersTurn(g, seat, card, suggestion, refreshed);
    if (g.HandAborted || p.TricksPlayed >= 13 || p.PlayControl != PlaySignal::GoOn || g.Quitting) return;
    if (RejectCard(g, seat, card)) return;
    p.CurrentTrick[seat] = card;
    if (TrickComplete(p) && p.TricksPlayed == 12 && g.Replay.Running) {
      SetContinueMode(g, ContinueLayout::Hide);
      g.Replay.Pause();
    }
    // The review stop: a replay halts at each of the user's cards once dummy
    // is down, and the user may take over from there.
    if (!g.Replay.FileLoaded && g.Table.HumanSeat != 0 && IsUserControlled(g, seat) &&
        g.Replay.Running && p.DummyExposed) {
      WaitAtReplayStop(g, "the user's card in a replayed hand");
      if (g.HandAborted || g.Quitting || p.PlayControl != PlaySignal::GoOn) {
        p.CurrentTrick[seat] = 0;
        return;
      }
      if (!g.Replay.Running) {
        card = suggestion;
        p.CurrentTrick[seat] = 0;
        continue;
      }
    }
    break;
  }

  g.CardPlayed[card] = true;
  ShowCardPlayed(g, seat, card);
  TakeCardFromHand(g, seat, card);
  seat = g.Table.SeatToAct;
  const int who = seat;
  if (g.CardsPlayedWindowLoaded) g.FormCardsPlayed.UpdateTable(g, who, p.TricksPlayed, card);
  if (g.FormTheHands.Visible && g.Table.HumanSeat != 0) g.FormTheHands.HasFocus = true;

  NoteCardPlayed(g, who, card);
  if (g.CardCommitted) g.CardCommitted(g, who, card);
  MakeCardKnown(g, who, card);
  // The inference learns from the card while its holder is still known and
  // before its length drops and the turn passes.
  UpdateThinks(g, who);
  CloseCard(g, who, card);
}

void ExposeDummy(TableGame& g) {
  const DummyHonours honours = LayDummyDown(g);
  ShowDummy(g);
  AnnounceHonours(g, honours);
  UpdateThinks(g, g.TrickLeader);
}

void CollectTrick(TableGame& g) {
  const ClosedTrick closed = CloseTrick(g);
  if (closed.winner != 0) ShowTrickCollected(g, closed.winner, closed.trick);
}
