/*
 * Answers questions about where a viewer places the cards by scanning one suit in that viewer's
 * column of the knowledge tables. Lengths are counted, while lowest and highest ranks come from a
 * set of matching ranks. The defender lengths and SuitRunsForUs are built on these counts, and
 * nothing is cached, so each answer follows the tables as they stand.
 */
#include "planner/beliefs.h"

#include <algorithm>

#include "planner/inference.h"
#include "services/planner.h"

namespace {
// Two queries stand for the declaring side: asked for dummy, they read the
// declarer's view. Every other query reads the view it is given.
int ViewFor(const Game& g, int seat) { return seat == g.Play.Dummy ? g.Play.Declarer : seat; }
}  // namespace

int KnownHolderOf(const Game& g, int viewer, int card) {
  return g.KnownHolder[RankOf(card)][SuitOf(card)][viewer];
}

int ThoughtHolder(const Game& g, int viewer, int card) {
  return ThinksOf(g, ViewFor(g, viewer), card);
}

int ThoughtSuitLength(const Game& g, int viewer, int seat, int suit) {
  if (!IsSuit(suit)) return 0;
  return CountWhere(g.Thinks, viewer, suit, [seat](int holder) { return holder == seat; });
}

int LowestThought(const Game& g, int viewer, int seat, int suit) {
  if (!IsSuit(suit)) return 0;
  // Bit rank - 1 stands for a rank: cards of rank 4 and 13 set bits 3 and 12, and the answer is 4.
  return BottomRankOf(RanksWhere(g.Thinks, viewer, suit, [seat](int holder) { return holder == seat; }));
}

int HighestThoughtOf(const Game& g, int viewer, int seat, int suit) {
  // Dummy is exchanged for declarer here; a direct call to NthHighestThoughtOf reads dummy's own
  // view.
  return NthHighestThoughtOf(g, ViewFor(g, viewer), seat, suit, 0);
}

int NthHighestThoughtOf(const Game& g, int viewer, int seat, int suit, int n) {
  if (!IsSuit(suit) || n < 0) return 0;
  return NthTopRankOf(RanksWhere(g.Thinks, viewer, suit, [seat](int holder) { return holder == seat; }), n);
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
  // A defender to act gets true without any look at the cards.
  if (!g.SeatProfiles[seat].DeclaringSide) return true;
  // The seat's own view: dummy's holds only what it saw going down and its
  // own played cards, so its walk meets few defenders' cards.
  const int view = seat;
  const int left = g.DeclarerLeft, right = g.DeclarerRight;
  int leftAbove = 0, rightAbove = 0;
  for (int rank = 13; rank >= 1; --rank) {
    const int holder = g.Thinks[rank][suit][view];
    if (holder == seat) break;
    // Unplaced cards have holder 0, so a defender's seat still at 0 would match them all without
    // the second test.
    if (holder == left && left != 0) ++leftAbove;
    if (holder == right && right != 0) ++rightAbove;
  }
  if (leftAbove == 0 && rightAbove == 0) return true;
  const int own = ThoughtSuitLength(g, view, seat, suit);
  // Length can outlast a higher card: with four cards against a left defender who has one card
  // above and three in the suit, the answer is true; against four cards there and none above on
  // the right, it is false.
  if (leftAbove > 0 && ThoughtSuitLength(g, view, left, suit) < own) return true;
  if (rightAbove > 0 && ThoughtSuitLength(g, view, right, suit) < own) return true;
  return false;
}

void ClearPlacementNotes(Game& g) { g.PlacementNotes.fill(SuitPlacementNotes{}); }
