// Dummy laid down: what every player can see once dummy's hand is face up,
// and the honours held in one hand of the declaring side.
#include <initializer_list>
#include <vector>

#include "core/game.h"
#include "core/play.h"
#include "core/table_hands.h"
#include "rules/types.h"

namespace {
// Writes both tables together, so a card marked here as known to a viewer also has its holder on
// record for that viewer.
void Know(Game& g, int card, int holder, int viewer) {
  g.KnownCards[RankOf(card)][SuitOf(card)][viewer] = 1;
  g.KnownHolder[RankOf(card)][SuitOf(card)][viewer] = holder;
}

// One card with another owner settles it. An empty list would count as held.
bool HoldsAll(const Game& g, int seat, std::initializer_list<int> cards) {
  for (int card : cards)
    if (g.Table.CardOwner[card] != seat) return false;
  return true;
}
}  // namespace

// Play.Dummy and Play.Declarer must be set before the call, because the other two seats are worked
// out from declarer.
DummyHonours LayDummyDown(Game& g) {
  PlayRecord& p = g.Play;
  const int dummy = p.Dummy, declarer = p.Declarer;
  const int leader = SeatFrom(declarer, +1), rho = SeatFrom(declarer, -1);
  p.DummyExposed = true;

  for (int i = 1; i <= 13; ++i) {
    if (const int c = g.Table.HandSlots[i][dummy]; c != 0)
      for (int v = 1; v <= 4; ++v) Know(g, c, dummy, v);
    // Declarer's cards become known to declarer and to dummy, but not to the two defenders. Each
    // defender is marked only for its own cards and dummy's.
    if (const int c = g.Table.HandSlots[i][declarer]; c != 0) {
      Know(g, c, declarer, declarer);
      Know(g, c, declarer, dummy);
    }
    if (const int c = g.Table.HandSlots[i][leader]; c != 0 && i <= 12) Know(g, c, leader, leader);
    if (const int c = g.Table.HandSlots[i][rho]; c != 0) Know(g, c, rho, rho);
  }

  // Honours in one hand of the declaring side, dummy's first.
  DummyHonours h;
  if (p.Trump == suit::NoTrump) {
    const std::initializer_list<int> aces{13, 26, 39, 52};
    for (int seat : {dummy, declarer})
      if (h.holder == 0 && HoldsAll(g, seat, aces)) h.holder = seat;
    if (h.holder != 0) {
      h.worth = 150;
      h.cards.assign(aces);
    }
  } else if (p.Trump >= 1 && p.Trump <= 4) {
    // Rank 13 is the ace, so ranks 12, 11 and 10 are king, queen and jack. Ace to jack in one hand
    // give 100, and the ten (rank 9) in the same hand makes it 150.
    const int t = p.Trump;
    for (int seat : {dummy, declarer})
      if (h.holder == 0 && HoldsAll(g, seat, {CardOf(t, 13), CardOf(t, 12), CardOf(t, 11),
                                               CardOf(t, 10)}))
        h.holder = seat;
    if (h.holder != 0) {
      h.worth = 100;
      h.cards = {CardOf(t, 10), CardOf(t, 11), CardOf(t, 12), CardOf(t, 13)};
      if (g.Table.CardOwner[CardOf(t, 9)] == h.holder) {
        h.worth += 50;
        // Put in front so that the list keeps rising by rank, 9 to 13.
        h.cards.insert(h.cards.begin(), CardOf(t, 9));
      }
    }
  }
  // The honours shown are public.
  for (int card : h.cards)
    if (HandSlotOf(g, h.holder, card) != 0)
      for (int v = 1; v <= 4; ++v) Know(g, card, h.holder, v);
  return h;
}
