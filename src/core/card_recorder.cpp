/*
 * Commits one card to the shared play records in steps that depend on their order. OpenCard and
 * RejectCard turn away a card that may not be played, before the trick's records change.
 * NoteCardPlayed and CloseCard then count on the card being marked played and lying in
 * CurrentTrick. Marks come first, while the suit length still includes the card; MakeCardKnown
 * saves the viewers' knowledge before CloseCard clears part of it; CloseTrick follows the fourth
 * card.
 */
#include "core/card_recorder.h"

#include <string>

#include "core/errors.h"
#include "core/game.h"
#include "core/play.h"
#include "core/queries.h"
#include "rules/auction.h"
#include "rules/types.h"

namespace {
// Why the seat may not play the card now; empty when it may. Checked before
// anything of the card is recorded, so a bad card never reaches a record.
std::string Refusal(const Game& g, int seat, int card) {
  const PlayRecord& p = g.Play;
  if (seat < 1 || seat > 4 || seat != g.Table.SeatToAct) return "PlayCard not the seat to act";
  // The range test stands first because the card number indexes CardPlayed and CardOwner in the
  // tests after it.
  if (card < 1 || card > 52 || g.CardPlayed[card] || g.Table.CardOwner[card] != seat ||
      !SeatHoldsCard(g, seat, card))
    return "PlayCard card not held " + CardNumberLabel(card) + " by " + SeatName(seat);
  if (p.CurrentTrick[seat] != 0) return "PlayCard seat has played to this trick";
  if (seat == g.TrickLeader) {
    for (int s = 1; s <= 4; ++s)
      if (p.CurrentTrick[s] != 0) return "PlayCard lead to a trick in progress";
  } else {
    if (g.TrickLeader < 1 || g.TrickLeader > 4 || p.CurrentTrick[g.TrickLeader] == 0 ||
        g.SuitLed == 0)
      return "No Suit To lead";
    if (IsRevoke(g, seat, card))
      return "PlayCard revoke " + CardNumberLabel(card) + " by " + SeatName(seat);
  }
  return "";
}
}  // namespace

bool TrickComplete(const PlayRecord& p) {
  for (int s = 1; s <= 4; ++s)
    if (p.CurrentTrick[s] == 0) return false;
  return true;
}

bool IsUserControlled(const Game& g, int seat) {
  const int human = g.Table.HumanSeat;
  if (human == 0) return false;
  return seat == human || (seat == PartnerOf(human) && g.SeatProfiles[seat].DeclaringSide);
}

bool IsRevoke(const Game& g, int seat, int card) {
  return seat != g.TrickLeader && g.SuitLed != 0 && SuitOf(card) != g.SuitLed &&
         CountSuit(g, seat, g.SuitLed) > 0;
}

bool OpenCard(Game& g, int seat) {
  // The count goes up before any test, so a call that answers false is counted too.
  ++g.CardsRecorded;
  const PlayRecord& p = g.Play;
  // Nothing to commit once the hand is abandoned, a take-back is pending or
  // the thirteen tricks are complete.
  if (g.HandAborted || p.PlayControl != PlaySignal::GoOn || p.TricksPlayed >= 13) return false;
  if (seat < 1 || seat > 4 || seat != g.Table.SeatToAct) {
    AbortHand(g, "PlayCard not the seat to act");
    return false;
  }
  return true;
}

bool RejectCard(Game& g, int seat, int card) {
  const std::string refusal = Refusal(g, seat, card);
  if (refusal.empty()) return false;
  AbortHand(g, refusal);
  return true;
}

void NoteCardPlayed(Game& g, int who, int card) {
  PlayRecord& p = g.Play;
  const int s = SuitOf(card);
  if (s == p.Trump) p.TrickRuffed = true;
  if (CardBeats(card, p.WinningCard, p.Trump)) p.WinningCard = card;
  if (who == g.TrickLeader) {
    // The voids are copied before this card can add a mark of its own, into the row of the trick
    // under way: with 4 tricks played, row 5.
    for (int suit = 1; suit <= 4; ++suit)
      for (int s = 1; s <= 4; ++s)
        p.VoidsAtLead[p.TricksPlayed + 1][suit][s] = g.SuitProfiles[suit][s].KnownVoid;
    p.WinningCard = card;
    g.SuitLed = s;
    p.TrickLeaderSeat[p.TricksPlayed + 1] = who;
  }

  // Shown-out marks: public once every player can tell.
  auto& led = g.SuitProfiles[g.SuitLed][who];
  const int dummy = p.Dummy;
  // Length still includes this card, as CloseCard lowers it later. A dummy length of 1 therefore
  // means its last card of the suit, and since dummy lies open everyone sees the void.
  if (s != g.SuitLed || (who == dummy && dummy != 0 && g.SuitProfiles[s][dummy].Length < 2))
    led.KnownVoid = true;
  if (!led.KnownVoid && dummy != 0) {
    int n = 0;
    for (int rank = 1; rank <= 13; ++rank)
      if (g.CardPlayed[CardOf(s, rank)]) ++n;
    const int d = g.SuitProfiles[s][dummy].Length;
    const int e = p.CurrentTrick[dummy] != 0 && SuitOf(p.CurrentTrick[dummy]) == s ? 1 : 0;
    // Cards played and cards left in dummy that make up the whole suit leave none for the other
    // three hands: with dummy yet to play to the trick, 10 played and 3 in dummy give 13.
    if (n + d - e == 13) {
      g.SuitProfiles[s][SeatFrom(dummy, +1)].KnownVoid = true;
      g.SuitProfiles[s][SeatFrom(dummy, -1)].KnownVoid = true;
      g.SuitProfiles[s][PartnerOf(dummy)].KnownVoid = true;
      if (d == 0) g.SuitProfiles[s][dummy].KnownVoid = true;
    }
  }

  p.PlayedCards[p.TricksPlayed + 1][who] = card;
}

void MakeCardKnown(Game& g, int who, int card) {
  PlayRecord& p = g.Play;
  const int r = RankOf(card), s = SuitOf(card);
  // This copy must precede the overwriting below and CloseCard, which zeroes KnownHolder;
  // otherwise a take-back would restore the changed values.
  KnowledgeBeforePlay& before = p.KnownBeforePlay[p.TricksPlayed + 1][who];
  for (int v = 1; v <= 4; ++v) {
    before.KnownCards[v] = g.KnownCards[r][s][v];
    before.KnownHolder[v] = g.KnownHolder[r][s][v];
  }
  for (int v = 1; v <= 4; ++v) g.KnownCards[r][s][v] = 1;
}

void CloseCard(Game& g, int who, int card) {
  const int r = RankOf(card), s = SuitOf(card);
  for (int v = 1; v <= 4; ++v) g.KnownHolder[r][s][v] = 0;
  --g.SuitProfiles[s][who].Length;
  // On the fourth card the turn stays where it is until CloseTrick gives it to the winner.
  if (!TrickComplete(g.Play)) g.Table.SeatToAct = NextSeat(who);
}

ClosedTrick CloseTrick(Game& g) {
  PlayRecord& p = g.Play;
  if (p.TricksPlayed > 12) return {};
  int winner = 0;
  for (int s = 1; s <= 4 && winner == 0; ++s)
    if (p.CurrentTrick[s] == p.WinningCard) winner = s;
  if (!TrickComplete(p) || winner == 0) {
    AbortHand(g, "CollectTrick no whole trick");
    return {};
  }
  g.TrickLeader = winner;
  ++g.TricksWon[SideOf(winner)];
  p.CurrentTrick.fill(0);
  g.Table.SeatToAct = winner;
  // Taken before the count goes up: the first trick is returned as 0, while its winner is stored
  // at index 1.
  const ClosedTrick closed{winner, p.TricksPlayed};
  ++p.TricksPlayed;
  p.TrickWinnerSeat[p.TricksPlayed] = winner;
  p.TrickRuffed = false;
  p.WinningCard = 0;
  return closed;
}
