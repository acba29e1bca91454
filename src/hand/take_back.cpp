#include "hand/take_back.h"

#include <cstdlib>

#include "cardplay/cardplay.h"
#include "tablewin/table_game.h"
#include "core/play.h"
#include "core/table_hands.h"
#include "planner/planner.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"
#include "tablewin/table_window.h"

namespace {
// The cards of a trick in the order they were played, from its leader.
struct TrickCards {
  int count = 0;
  int seats[4] = {};
  int cards[4] = {};
};

TrickCards CardsOf(const Arr<int, 1, 4>& row, int leader) {
  TrickCards t;
  if (leader < 1 || leader > 4) return t;
  for (int i = 0, seat = leader; i < 4; ++i, seat = NextSeat(seat))
    if (row[seat] != 0) {
      t.seats[t.count] = seat;
      t.cards[t.count++] = row[seat];
    }
  return t;
}

// Returns the card the player played to the trick to the knowledge of the
// hand: the viewers account for it and know its holder as they did before
// it was played (its holder and dummy, and every viewer for dummy's cards
// and honours shown). `restored` says that the inference has already put
// its beliefs and known holders back as they stood before the earliest
// card taken back; they stand.
void UnplayCard(TableGame& g, int player, int card, int trick, bool restored) {
  const int r = RankOf(card), s = SuitOf(card);
  const KnowledgeBeforePlay& before = g.Play.KnownBeforePlay[trick][player];
  g.CardPlayed[card] = false;
  ++g.SuitProfiles[s][player].Length;
  for (int v = 1; v <= 4; ++v) {
    g.KnownCards[r][s][v] = before.KnownCards[v];
    if (!restored) g.KnownHolder[r][s][v] = before.KnownHolder[v];
    g.Thinks[r][s][v] = std::abs(g.Thinks[r][s][v]);
    SetThinkReason(g, card, v, "It's been unplayed.");
  }
}

// The suit of the latest lead by a defender among the tricks that remain.
int LatestDefenceLead(const TableGame& g) {
  const PlayRecord& p = g.Play;
  for (int trick = p.TricksPlayed; trick >= 1; --trick) {
    const int leader = p.TrickLeaderSeat[trick];
    if (leader >= 1 && leader <= 4 && !g.SeatProfiles[leader].DeclaringSide)
      return SuitOf(p.PlayedCards[trick][leader]);
  }
  return 0;
}

// The classic declarer's plan and marks back as they were when the trick
// now taken back was led, where no checkpoint of the trick was kept.
void RestorePlayPlan(TableGame& g, int trick) {
  PlayPlanRecord& plan = g.PlayPlan;
  if (trick - 1 > 0) {
    const int then = g.HandNotes.PlanByTrick[trick - 1];
    if (then != game_plan::None && then != plan.Plan) plan.Plan = then;
    if (plan.Plan == game_plan::CrossRuff && plan.CrossRuffing) plan.CrossRuffing = false;
  }
  plan.NoFinesse = false;
  // The trump-finesse hand is marked (negative) once it has won a trick and
  // so had the lead: the mark again says whether a trick that remains was its.
  if (const int hand = std::abs(plan.TrumpFinesseHand); hand != 0) {
    bool won = false;
    for (int t = 1; t <= g.Play.TricksPlayed; ++t)
      if (g.Play.TrickWinnerSeat[t] == hand) won = true;
    plan.TrumpFinesseHand = won ? -hand : hand;
  }
}

// Each part of the game a checkpoint keeps, with its copy in the checkpoint:
// `copy(live, kept)` copies one way for a keep and the other for a restore,
// so that both always cover the same parts.
template <class Copy>
void EachKeptPart(TableGame& g, PlayCheckpoint& c, Copy copy) {
  copy(g.PlayPlan, c.PlayPlan);
  copy(g.LongSuit, c.LongSuit);
  copy(g.DrawTrumps, c.DrawTrumps);
  copy(g.Play.LowLeadSuit, c.LowLeadSuit);
  copy(g.Play.LowLeadSuitRepeats, c.LowLeadSuitRepeats);
  for (int suit = 1; suit <= 4; ++suit)
    for (int seat = 1; seat <= 4; ++seat)
      copy(g.SuitProfiles[suit][seat].Losers, c.Losers[suit][seat]);
  copy(g.KnownCards, c.KnownCards);
  copy(g.KnownHolder, c.KnownHolder);
  copy(static_cast<DeclarerState&>(g), c.Declarer);
  copy(static_cast<CardPlayState&>(g), c.CardPlay);
  copy(static_cast<SuitComboState&>(g), c.SuitCombo);
}

// What the engines carried from trick to trick, back as it stood before the
// trick was led.
void RestoreCheckpoint(TableGame& g, PlayCheckpoint& c) {
  EachKeptPart(g, c, [](auto& live, const auto& kept) { live = kept; });
}
}  // namespace

void ResetPlayCheckpoints(Game& g) {
  for (PlayCheckpoint& checkpoint : g.PlayCheckpoints) checkpoint.Kept = false;
}

void KeepPlayCheckpoint(TableGame& g) {
  const int trick = g.Play.TricksPlayed + 1;
  if (trick < 1 || trick > 13) return;
  PlayCheckpoint& c = g.PlayCheckpoints[trick];
  c.Kept = true;
  EachKeptPart(g, c, [](const auto& live, auto& kept) { kept = live; });
}

namespace {
// Nothing complete to take back: the hand is dealt and bid again with the
// same cards and dealer.
void RestartTheHand(TableGame& g) {
  g.RestartHandRequested = true;
  g.Play.WaitingForCard = false;
  for (int slot = 1; slot <= 13; ++slot) {
    g.FormTheHands.PutBackOnLine(seat::South, slot);
    g.FormTheHands.PutBackOnLine(seat::North, slot);
  }
  g.Play.PlayControl = PlaySignal::Restart;
}

// The cards of the trick in progress and of the last complete trick t go
// back to their hands, and the records of the cards played forget them.
void UnplayTricks(TableGame& g, int t) {
  PlayRecord& p = g.Play;
  // What the inference learnt from each card goes first, the latest card
  // first, so that each card finds its own snapshot on top.
  const TrickCards inProgress = CardsOf(p.CurrentTrick, g.TrickLeader);
  const TrickCards last = CardsOf(p.PlayedCards[t], p.TrickLeaderSeat[t]);
  Arr<bool, 1, 52> restored{};
  for (const TrickCards* trick : {&inProgress, &last})
    for (int i = trick->count - 1; i >= 0; --i)
      restored[trick->cards[i]] = TakeBackThinks(g, trick->seats[i], trick->cards[i]);

  for (int seat = 1; seat <= 4; ++seat) {
    if (const int card = p.CurrentTrick[seat]; card != 0) {
      if (g.CardsPlayedWindowLoaded) g.FormCardsPlayed.ResetTableEntry(g, seat, t);
      UnplayCard(g, seat, card, t + 1, restored[card]);
      p.PlayedCards[t + 1][seat] = 0;
      p.CurrentTrick[seat] = 0;
      if (t < 13) p.TrickLeaderSeat[t + 1] = 0;
    }
    if (const int card = p.PlayedCards[t][seat]; card != 0)
      UnplayCard(g, seat, card, t, restored[card]);
    p.PlayedCards[t][seat] = 0;
    if (g.CardsPlayedWindowLoaded) g.FormCardsPlayed.ResetTableEntry(g, seat, t - 1);
  }
  ClearTrickImages(g);
}

// The shown-out marks as they stood before trick t was led, and the first
// discards made in the tricks taken back undone.
void RestoreSeatKnowledge(Game& g, int t) {
  for (int suit = 1; suit <= 4; ++suit)
    for (int seat = 1; seat <= 4; ++seat)
      g.SuitProfiles[suit][seat].KnownVoid = g.Play.VoidsAtLead[t][suit][seat];
  for (int seat = 1; seat <= 4; ++seat) {
    SeatProfileRecord& profile = g.SeatProfiles[seat];
    if (profile.FirstDiscardSuit != 0 && profile.FirstDiscardTrick >= t - 1) {
      profile.FirstDiscardSuit = 0;
      profile.FirstDiscardTrick = 0;
    }
  }
}

// Trick t goes back from the side that won it, and its cards' buttons on the
// table can be pressed again.
void ReturnTheTrick(TableGame& g, int t) {
  PlayRecord& p = g.Play;
  const int winner = p.TrickWinnerSeat[t];
  p.TrickWinnerSeat[t] = 0;
  if (winner >= 1 && winner <= 4) {
    const int side = SideOf(winner);
    const int pile = g.TricksWon[side] + (side == 2 ? 13 : 0);
    if (g.TricksWon[side] > 0 && pile >= 1 && pile <= 26)
      g.FormTheHands.PicTricksTaken[pile].Visible = false;
    if (g.TricksWon[side] > 0) --g.TricksWon[side];
  }
  p.TrickLeaderSeat[t] = 0;
  p.TricksPlayed = t - 1;
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 14 - t && slot <= 13; ++slot)
      g.FormTheHands.cards[13 * (seat - 1) + slot].Enabled = true;
}

// What the engines carried into trick t comes back, and the play goes on
// from the lead of trick t: the lead again, or the opening lead.
void BackToTheLead(TableGame& g, int t) {
  PlayRecord& p = g.Play;
  PlayCheckpoint& checkpoint = g.PlayCheckpoints[t];
  if (checkpoint.Kept)
    RestoreCheckpoint(g, checkpoint);
  else
    RestorePlayPlan(g, t);
  p.TrickRuffed = false;
  p.WinningCard = 0;
  g.SuitLed = 0;
  for (int slot = 1; slot <= 13; ++slot) {
    g.FormTheHands.PutBackOnLine(seat::South, slot);
    g.FormTheHands.PutBackOnLine(seat::North, slot);
  }

  if (t - 1 > 0) {
    g.TrickLeader = p.TrickWinnerSeat[t - 1];
    p.PlayControl = PlaySignal::LeadAgain;
  } else {
    g.TrickLeader = SeatFrom(p.Dummy, -1);
    p.PlayControl = PlaySignal::BackToOpeningLead;
    // Back before the opening lead, dummy goes face down again until the
    // lead is made anew: the leader chooses without seeing it, and the
    // beliefs are built again when dummy goes down.
    if (checkpoint.Kept) p.DummyExposed = false;
  }
  p.LastDefenceLeadSuit = LatestDefenceLead(g);

  // With a checkpoint the losers are those the engines counted then.
  if (!checkpoint.Kept) {
    g.Table.SeatToAct = p.Declarer;
    CountLosers(g);
  }
  g.Table.SeatToAct = g.TrickLeader;
}
}  // namespace

void TakeBackTrick(TableGame& g) {
  FormTheHandsModel& table = g.FormTheHands;
  PlayRecord& p = g.Play;
  // Only the wait for the user's card can be interrupted: while the
  // computer plays, or in the pause after a trick's fourth card, the records
  // are moving under the button.
  if (!p.PlayRunning || !p.WaitingForCard || !IsUserControlled(g, g.Table.SeatToAct)) return;
  if (g.TakeBackRunning) return;

  const int t = p.TricksPlayed;
  if (t == 0) {
    RestartTheHand(g);
    return;
  }

  g.TakeBackRunning = true;
  table.ComRewind.Enabled = false;
  table.HasFocus = true;
  table.ComReviewLastTrick.Caption = kReviewLastTrick;

  UnplayTricks(g, t);
  RestoreSeatKnowledge(g, t);
  ReturnTheTrick(g, t);
  BackToTheLead(g, t);
  ArrangeHands(g);

  p.WaitingForCard = false;
  p.ChosenCard = 0;
  g.SuggestedCard = 0;
  g.TakeBackRunning = false;
}
