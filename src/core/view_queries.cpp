#include "core/view_queries.h"

#include <algorithm>

#include "core/game.h"
#include "rules/types.h"

namespace {
// Two queries stand for the declaring side: asked for dummy, they read the
// declarer's view. Every other query reads the view it is given.
int ViewFor(const Game& g, int seat) { return seat == g.Play.Dummy ? g.Play.Declarer : seat; }
}  // namespace

int KnownHolderOf(const Game& g, int viewer, int card) {
  return g.KnownHolder[RankOf(card)][SuitOf(card)][viewer];
}

int ThoughtHolder(const Game& g, int viewer, int card) {
  return g.Thinks[RankOf(card)][SuitOf(card)][ViewFor(g, viewer)];
}

int ThoughtSuitLength(const Game& g, int viewer, int seat, int suit) {
  if (!IsSuit(suit)) return 0;
  return CountWhere(g.Thinks, viewer, suit, [seat](int holder) { return holder == seat; });
}

int LowestThought(const Game& g, int viewer, int seat, int suit) {
  if (!IsSuit(suit)) return 0;
  return BottomRankOf(RanksWhere(g.Thinks, viewer, suit, [seat](int holder) { return holder == seat; }));
}

int HighestThoughtOf(const Game& g, int viewer, int seat, int suit) {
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
  if (!g.SeatProfiles[seat].DeclaringSide) return true;
  // The seat's own view: dummy's holds only what it saw going down and its
  // own played cards, so its walk meets few defenders' cards.
  const int view = seat;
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

namespace {
// The ranks of the suit held by the seats on the declaring side, or off it,
// live or not.
unsigned SideRanks(const Game& g, int suit, bool declaring) {
  const std::size_t s = static_cast<std::size_t>(suit - 1);
  unsigned ranks = 0;
  for (std::size_t seat = 0; seat < 4; ++seat)
    if (g.SeatProfiles.v[seat].DeclaringSide == declaring) ranks |= g.LocalRanks.v[seat].v[s];
  return ranks;
}

// The ranks of the set whose cards are live.
unsigned LiveOnly(const Game& g, int suit, unsigned ranks) {
  return ranks & g.LiveRanks.v[static_cast<std::size_t>(suit - 1)];
}

// Offence cards (live cards of the declaring side) of the suit, as a rank set.
unsigned OffenceRanks(const Game& g, int suit) { return LiveOnly(g, suit, SideRanks(g, suit, true)); }
}  // namespace

[[gnu::noinline]] unsigned ScannedModelRanks(const Game& g, int seat, int suit) {
  unsigned ranks = 0;
  for (int rank = 1; rank <= 13; ++rank)
    if (g.LocalHolder[rank][suit] == seat) ranks |= RankBit(rank);
  return ranks;
}

unsigned DefenceRanks(const Game& g, int suit) { return LiveOnly(g, suit, SideRanks(g, suit, false)); }

int SuitLength(const Game& g, int seat, int suit) {
  return IsSuit(suit) ? RanksIn(ModelRanks(g, seat, suit)) : 0;
}

int HighestHeld(const Game& g, int seat, int suit) { return NthHighestHeld(g, seat, suit, 0); }

int NthHighestHeld(const Game& g, int seat, int suit, int n) {
  return IsSuit(suit) ? NthTopRankOf(ModelRanks(g, seat, suit), n) : 0;
}

int HighOut(const Game& g, int suit) { return NthHighOut(g, suit, 0); }

int NthHighOut(const Game& g, int suit, int n) {
  if (!IsSuit(suit)) return 0;
  const int rank = NthTopRankOf(DefenceRanks(g, suit), n);
  return rank == 0 ? 0 : CardOf(suit, rank);
}

int DefenceLength(const Game& g, int suit) {
  return SuitLength(g, g.OurLeft, suit) + SuitLength(g, g.OurRight, suit);
}

int OffenseCardsAbove(const Game& g, int suit, int rank) {
  return IsSuit(suit) ? RanksIn(OffenceRanks(g, suit) & RanksAbove(rank)) : 0;
}
