// The auction record FormAllBidsTable ("Bids Made"): a grid of calls, one
// column a seat (South, West, North, East) and one row a round counted from
// the dealer's column; cell seat + 4 * row. Its last row also shows South's
// points (29) and quick tricks (32).
#pragma once

#include "rules/arr.h"
#include "core/controls.h"

struct Game;

struct FormAllBidsTableModel : WindowFrame {
  Control LabelTopLable;  // " S  W  N  E"
  Arr<Control, 1, 32> labelTableofBids{};

  FormAllBidsTableModel();

  // Blanks the auction grid.
  void ResetTable(Game& g);
  // Writes one call: the seat's column, the row of the round counted from
  // the dealer; strain 0 spells the pass, double and redouble.
  void UpdateTable(Game& g, int seat, int round, int strain, int level);

  // Loads the window hidden, in its place beside the table.
  void Form_Load(Game& g);
  // The calls of the rounds completed so far written again.
  void Form_Activate(Game& g);
  // A request to close is refused while "&Bids Made" is checked or the
  // auction runs, unless the program is ending.
  void QueryUnload(Game& g, bool& cancel);
  void Form_Unload(Game& g);
  // A click on the grid, the header or the window.
  void Form_Click(Game& g);
};

// The main window's request to unload the auction record.
void RequestUnloadAllBidsWindow(Game& g);
