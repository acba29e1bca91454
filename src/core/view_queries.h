// Read-only questions about what the players believe of the cards they
// cannot see, and about the declarer engine's model of the hands, asked by
// card play, by the planner and by the suit-combination planner. Nothing
// here changes a belief or the model: building and revising them is the
// planner's.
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

#include "core/game.h"
#include "rules/types.h"
#include "state/records.h"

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
// Whether the seat to act may count on its top card of the suit standing up,
// by its own beliefs: always for a defender; for the declaring side, when no
// defender is placed with a higher card, or the one who is is believed
// shorter in the suit than the seat.
bool SuitRunsForUs(const Game& g, int suit);

// ---- The declarer engine's model of the hands (rebuilt at every planning
// pass from the declarer's beliefs; planner/local_model.h builds it). A seat
// holds a card when LocalHolder gives the card that seat; a live card is one
// some hand of the model holds; a defence card is a live card of a seat off
// the declaring side. Ranks 1..13 and card numbers 1..52, 0 for none; n
// zero-based; a suit outside 1..4 gives 0.

// LocalHolder rank by rank: the ranks of the suit (1..4) it gives a number
// that is no seat (0 asks for the unplaced cards, -seat for the seat's
// played ones).
unsigned ScannedModelRanks(const Game& g, int seat, int suit);
// The ranks of the suit (1..4) LocalHolder gives the seat, as a rank set
// (rules/types.h). Asked thousands of times a hand: a seat's set is read
// without a further index check.
inline unsigned ModelRanks(const Game& g, int seat, int suit) {
  if (!IsSeat(seat)) return ScannedModelRanks(g, seat, suit);
  return g.LocalRanks.v[static_cast<std::size_t>(seat - 1)].v[static_cast<std::size_t>(suit - 1)];
}
// The defence cards of the suit (1..4), as a rank set.
unsigned DefenceRanks(const Game& g, int suit);

// Live cards of the suit the seat holds.
int SuitLength(const Game& g, int seat, int suit);
// Rank of the seat's highest / (n+1)-th highest live card of the suit.
int HighestHeld(const Game& g, int seat, int suit);
int NthHighestHeld(const Game& g, int seat, int suit, int n);
// Card numbers: the highest / (n+1)-th highest defence card (n < 0 counts as 0).
int HighOut(const Game& g, int suit);
int NthHighOut(const Game& g, int suit, int n);
// Cards of the suit held by OurLeft and OurRight together.
int DefenceLength(const Game& g, int suit);
// Declaring-side cards of the suit above the rank.
int OffenseCardsAbove(const Game& g, int suit, int rank);
