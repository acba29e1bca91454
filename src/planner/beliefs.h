// The beliefs of every player about the cards he cannot see, read through
// one family of queries.
//
// The beliefs live in the knowledge tables of the table core, indexed by
// rank, suit and viewer (the seat whose belief an entry is):
//   Thinks      seat 1..4 the viewer believes (or knows) holds the card;
//               -seat once that seat has played it; 0 not placed.
//   KnownHolder seat the viewer knows holds the card; 0 none known, or played.
//   ThinkFixed  the card's place is settled (known, or placed by a rule).
//   ThinkReason why the viewer puts the card where it is.
// Only the declarer's view and the two defenders' views are kept; dummy's
// view holds only what dummy saw when it went down. A card counts as placed
// with a seat when its entry equals that seat, so played and unplaced cards
// never count.
#pragma once

#include <cstddef>

#include "state/records.h"

struct Game;

// Hands each entry of the suit (1..4) in the viewer's column of a knowledge
// table to `each`, with its rank less one, from the deuce up. The queries of
// every placement, revision and planning pass read the column this way,
// straight from the rows, the viewer checked once: a number that is no seat
// raises the IndexError of the first read.
template <typename Each>
void EachInColumn(const CardViewTable<int>& table, int viewer, int suit, Each each) {
  static_cast<void>(table[1][suit][viewer]);
  const std::size_t s = static_cast<std::size_t>(suit - 1), v = static_cast<std::size_t>(viewer - 1);
#pragma GCC unroll 13
  for (std::size_t r = 0; r < 13; ++r) each(r, table.v[r].v[s].v[v]);
}

// How many entries of the suit (1..4) in the viewer's column pass the test.
template <typename Test>
int CountWhere(const CardViewTable<int>& table, int viewer, int suit, Test test) {
  int n = 0;
  EachInColumn(table, viewer, suit, [&](std::size_t, int entry) { n += test(entry) ? 1 : 0; });
  return n;
}

// The ranks of the suit (1..4) whose entry in the viewer's column passes the
// test, as a rank set (rules/types.h).
template <typename Test>
unsigned RanksWhere(const CardViewTable<int>& table, int viewer, int suit, Test test) {
  unsigned ranks = 0;
  EachInColumn(table, viewer, suit,
               [&](std::size_t r, int entry) { ranks |= static_cast<unsigned>(test(entry)) << r; });
  return ranks;
}

int KnownHolderOf(const Game& g, int viewer, int card);
// Reads the declarer's view when asked for dummy's.
int ThoughtHolder(const Game& g, int viewer, int card);
// Cards of the suit placed with the seat; 0 for no trump (suit 5).
int ThoughtSuitLength(const Game& g, int viewer, int seat, int suit);
// Lowest rank of the suit placed with the seat; 0 none.
int LowestThought(const Game& g, int viewer, int seat, int suit);
// Highest rank of the suit placed with the seat; 0 none or no trump. Reads
// the declarer's view when asked for dummy's.
int HighestThoughtOf(const Game& g, int viewer, int seat, int suit);
// Rank of the (n+1)-th highest card of the suit placed with the seat (n = 0
// the highest); 0 when the seat has n or fewer.
int NthHighestThoughtOf(const Game& g, int viewer, int seat, int suit, int n);
// The smaller and the larger of the two defenders' lengths in the declarer's
// view; 0 for no trump.
int ShortDefenderLength(const Game& g, int suit);
int LongDefenderLength(const Game& g, int suit);
// SuitRunsForUs, a belief query the card play asks too, is in services/planner.h.

// Empties the placement notes of the four suits.
void ClearPlacementNotes(Game& g);
