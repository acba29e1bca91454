// The auction record FormAllBidsTable: a grid of calls, cell seat + 4 * row.
#pragma once

#include "core/arr.h"
#include "core/controls.h"

struct Game;

struct FormAllBidsTableModel : WindowFrame {
  Arr<Control, 1, 32> labelTableofBids{};

  // Blanks the auction grid.
  void ResetTable(Game& g);
  // Writes one call: the seat's column, the row of the round counted from
  // the dealer; strain 0 spells the pass, double and redouble.
  void UpdateTable(Game& g, int seat, int round, int strain, int level);
};
