// The texts of the reasons window about where the cards lie and what each
// hand is worth, for its fixed-pitch panes: the grid of who holds each card,
// the current and starting distributions with the table of reasons per card,
// and the point count of a hand. Each builder only reads the game; the
// four-hand diagram and the explanation of the first placement are the
// inference's (planner/planner.h).
#pragma once

#include <string>

struct TableGame;

// Who holds each card in the eyes of the declarer (the seat to act when it
// defends): a row a suit, clubs first, a column a rank, ace first; a
// capital for a believed holder, a small letter for a known one.
std::string CardLocationGrid(const TableGame& g);
// Why the viewer puts each card where it is: the high cards one by one, the
// little ones counted by reason, spades first.
std::string WhichCardsAreWhere(const TableGame& g, int viewer);
// The current and the starting diagrams and the table of reasons for the
// seat to act; empty until dummy has played to the first trick.
std::string DistributionReasons(const TableGame& g);
// How the seat's points were counted, suit by suit, and its trump bonus.
std::string HandValueReasons(const TableGame& g, int seat);

