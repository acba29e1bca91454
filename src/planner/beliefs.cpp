#include "planner/beliefs.h"

#include <algorithm>

#include "planner/inference.h"
#include "services/planner.h"

int ViewFor(const Game& g, int seat) { return seat == g.Play.Dummy ? g.Play.Declarer : seat; }

int KnownHolderOf(const Game& g, int viewer, int card) {
  return g.KnownHolder[RankOf(card)][SuitOf(card)][viewer];
}

int ThoughtHolder(const Game& g, int viewer, int card) {
  return ThinksOf(g, ViewFor(g, viewer), card);
}

namespace {
// The viewer's entries of the suit (1..4), rank by rank. The queries below
// run in every placement and revision: the entries are read straight from
// the rows of Thinks, the viewer checked once by the first read.
struct ThoughtColumn {
  const CardViewTable<int>& thinks;
  std::size_t s, v;
  ThoughtColumn(const Game& g, int viewer, int suit)
      : thinks(g.Thinks), s(static_cast<std::size_t>(suit - 1)), v(static_cast<std::size_t>(viewer - 1)) {
    static_cast<void>(g.Thinks[1][suit][viewer]);
  }
  int operator[](int rank) const { return thinks.v[static_cast<std::size_t>(rank - 1)].v[s].v[v]; }
};
}  // namespace

int ThoughtSuitLength(const Game& g, int viewer, int seat, int suit) {
  if (!IsSuit(suit)) return 0;
  const ThoughtColumn thinks(g, viewer, suit);
  int n = 0;
#pragma GCC unroll 13
  for (int rank = 1; rank <= 13; ++rank) n += thinks[rank] == seat;
  return n;
}

int LowestThought(const Game& g, int viewer, int seat, int suit) {
  if (!IsSuit(suit)) return 0;
  const ThoughtColumn thinks(g, viewer, suit);
  for (int rank = 1; rank <= 13; ++rank)
    if (thinks[rank] == seat) return rank;
  return 0;
}

int HighestThoughtOf(const Game& g, int viewer, int seat, int suit) {
  return NthHighestThoughtOf(g, ViewFor(g, viewer), seat, suit, 0);
}

int NthHighestThoughtOf(const Game& g, int viewer, int seat, int suit, int n) {
  if (!IsSuit(suit)) return 0;
  const ThoughtColumn thinks(g, viewer, suit);
  for (int rank = 13; rank >= 1; --rank)
    if (thinks[rank] == seat && n-- == 0) return rank;
  return 0;
}

int ShortDefenderLength(const Game& g, int suit) {
  const int declarer = g.Play.Declarer;
  return std::min(ThoughtSuitLength(g, declarer, g.DeclarerLeft, suit),
                  ThoughtSuitLength(g, declarer, g.DeclarerRight, suit));
}

int LongDefenderLength(const Game& g, int suit) {
  const int declarer = g.Play.Declarer;
  return std::max(ThoughtSuitLength(g, declarer, g.DeclarerLeft, suit),
                  ThoughtSuitLength(g, declarer, g.DeclarerRight, suit));
}

bool SuitRunsForUs(const Game& g, int suit) {
  const int seat = g.Table.SeatToAct;
  if (!g.SeatProfiles[seat].DeclaringSide) return true;
  // Dummy on play reads the declarer's beliefs, not its own sparse view.
  const int view = ViewFor(g, seat);
  const int left = g.DeclarerLeft, right = g.DeclarerRight;
  int leftAbove = 0, rightAbove = 0;
  for (int rank = 13; rank >= 1; --rank) {
    const int holder = g.Thinks[rank][suit][view];
    if (holder == seat) break;
    if (holder == left && left != 0) ++leftAbove;
    if (holder == right && right != 0) ++rightAbove;
  }
  if (leftAbove == 0 && rightAbove == 0) return true;
  const int own = ThoughtSuitLength(g, view, seat, suit);
  if (leftAbove > 0 && ThoughtSuitLength(g, view, left, suit) < own) return true;
  if (rightAbove > 0 && ThoughtSuitLength(g, view, right, suit) < own) return true;
  return false;
}

void ClearPlacementNotes(Game& g) { g.PlacementNotes.fill(SuitPlacementNotes{}); }
