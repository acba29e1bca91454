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

struct Game;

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
