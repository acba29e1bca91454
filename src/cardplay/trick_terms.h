// The words the following play and the later leads use about the trick in
// progress, for the seat to act: its position, its partner's card, who is
// winning, and what a seat has shown out of.
#pragma once

#include "core/game.h"
#include "rules/types.h"

// 1 plus the cards already played to the current trick.
inline int TrickPosition(const Game& g) {
  int n = 1;
  for (int s = 1; s <= 4; ++s)
    if (g.Play.CurrentTrick[s] != 0) ++n;
  return n;
}

// The card the seat to act's partner played to this trick; 0 not yet.
inline int PartnersCard(const Game& g) { return g.Play.CurrentTrick[PartnerOf(g.Table.SeatToAct)]; }

// True when the partner's card is the one winning the trick.
inline bool PartnerIsWinning(const Game& g) {
  const int card = PartnersCard(g);
  return card != 0 && card == g.Play.WinningCard;
}

inline bool NoTrumpContract(const Game& g) { return !IsSuit(g.Play.Trump); }
inline bool IsTrumpSuit(const Game& g, int suit) { return IsSuit(suit) && suit == g.Play.Trump; }

// The seat has shown out of the suit (a trump asked in no trump: never).
inline bool ShownOut(const Game& g, int seat, int suit) {
  return IsSuit(suit) && seat >= 1 && seat <= 4 && g.SuitProfiles[suit][seat].KnownVoid;
}
