// Stands in for the declaring side's classic leads after the first trick,
// not yet built: legal, simple cards (draw trumps, cash a winner, else lead
// from the long suit).
#include "cardplay/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"
#include "services/cardplay.h"

namespace {
int Seat(const Game& g) { return g.Table.SeatToAct; }
bool Holds(const Game& g, int card) { return SeatHoldsCard(g, Seat(g), card); }

// A card no card still out can beat in its suit.
bool IsMaster(const Game& g, int card) {
  for (int r = RankOf(card) + 1; r <= 13; ++r) {
    const int higher = CardOf(SuitOf(card), r);
    if (!g.CardPlayed[higher] && !Holds(g, higher)) return false;
  }
  return true;
}

int LongestSuitHeld(const Game& g, bool avoidTrumps) {
  int best = 0;
  for (int suit = 4; suit >= 1; --suit) {
    if (avoidTrumps && suit == g.Play.Trump) continue;
    if (CountSuit(g, Seat(g), suit) > (best == 0 ? 0 : CountSuit(g, Seat(g), best))) best = suit;
  }
  return best;
}
}  // namespace

int ClassicLeadCard(const Game& g) {
  const int seat = Seat(g);
  const int trump = g.Play.Trump;
  if (IsSuit(trump) && CountSuit(g, seat, trump) > 0) {
    int outside = 0;
    for (int rank = 1; rank <= 13; ++rank) {
      const int card = CardOf(trump, rank);
      if (!g.CardPlayed[card] && !Holds(g, card) && g.Table.CardOwner[card] != PartnerOf(seat))
        ++outside;
    }
    if (outside > 0) return HighestCardInSuit(g, trump);
  }
  for (int suit = 1; suit <= 4; ++suit) {
    const int top = HighestCardInSuit(g, suit);
    if (top != 0 && suit != trump && IsMaster(g, top)) return top;
  }
  int suit = LongestSuitHeld(g, true);
  if (suit == 0) suit = LongestSuitHeld(g, false);
  const int top = HighestCardInSuit(g, suit);
  if (RankOf(top) == 13 && Holds(g, top - 1)) return top;  // ace from ace-king
  return LowestCardInSuit(g, suit);
}
