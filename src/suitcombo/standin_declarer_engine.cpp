#include "suitcombo/standin_declarer_engine.h"

#include "core/game.h"
#include "rules/types.h"

namespace suitcombo {
namespace {

bool Live(const Game& g, int suit, int rank) { return !g.CardPlayed[CardOf(suit, rank)]; }
int Owner(const Game& g, int suit, int rank) { return g.Table.CardOwner[CardOf(suit, rank)]; }
bool Defender(const Game& g, int seat) {
  return seat != 0 && seat != g.Play.Declarer && seat != g.Play.Dummy;
}
}  // namespace

int SuitLength(const Game& g, int seat, int suit) {
  if (suit < 1 || suit > 4) return 0;
  int count = 0;
  for (int rank = 1; rank <= 13; ++rank) count += Live(g, suit, rank) && Owner(g, suit, rank) == seat;
  return count;
}

int NthHighestHeld(const Game& g, int seat, int suit, int n) {
  if (suit < 1 || suit > 4 || seat < 1 || seat > 4) return 0;
  for (int rank = 13; rank >= 1; --rank) {
    if (!Live(g, suit, rank) || Owner(g, suit, rank) != seat) continue;
    if (n-- == 0) return rank;
  }
  return 0;
}

int HighestHeld(const Game& g, int seat, int suit) { return NthHighestHeld(g, seat, suit, 0); }

int DefenceLength(const Game& g, int suit) {
  if (suit < 1 || suit > 4) return 0;
  int count = 0;
  for (int rank = 1; rank <= 13; ++rank)
    count += Live(g, suit, rank) && Defender(g, Owner(g, suit, rank));
  return count;
}

int NthHighOut(const Game& g, int suit, int n) {
  if (suit < 1 || suit > 4) return 0;
  if (n < 0) n = 0;
  for (int rank = 13; rank >= 1; --rank) {
    if (!Live(g, suit, rank) || !Defender(g, Owner(g, suit, rank))) continue;
    if (n-- == 0) return CardOf(suit, rank);
  }
  return 0;
}

int HighOut(const Game& g, int suit) { return NthHighOut(g, suit, 0); }

int OffenseCardsAbove(const Game& g, int suit, int rank) {
  if (suit < 1 || suit > 4) return 0;
  int count = 0;
  for (int r = rank + 1; r <= 13; ++r) {
    const int owner = Owner(g, suit, r);
    count += Live(g, suit, r) && owner != 0 && !Defender(g, owner);
  }
  return count;
}

void PlanRuffSuit(Game&, int) {}
void PlanLongSuit(Game&, int) {}

}  // namespace suitcombo
