// The auction record FormAllBidsTable ("Bids Made"): a grid of calls, one
// column a seat (South, West, North, East) and one row a round counted from
// the dealer's column; cell seat + 4 * row. Its last row also shows South's
// points (29) and quick tricks (32).
#pragma once

#include "rules/arr.h"
#include "core/controls.h"

struct TableGame;

struct FormAllBidsTableModel : WindowFrame {
  Control LabelTopLable;  // " S  W  N  E"
  Arr<Control, 1, 32> labelTableofBids{};

  FormAllBidsTableModel();

  // Blanks the auction grid.
  void ResetTable(TableGame& g);
  // Writes one call: the seat's column, the row of the round counted from
  // the dealer; strain 0 spells the pass, double and redouble.
  void UpdateTable(TableGame& g, int seat, int round, int strain, int level);

  // Loads the window hidden, in its place beside the table.
  void Form_Load(TableGame& g);
  // The calls of the rounds completed so far written again.
  void Form_Activate(TableGame& g);
  // A request to close is refused while "&Bids Made" is checked or the
  // auction runs, unless the program is ending.
  void QueryUnload(TableGame& g, bool& cancel);
  void Form_Unload(TableGame& g);
  // A click on the grid, the header or the window.
  void Form_Click(TableGame& g);
};

// The main window's request to unload the auction record.
void RequestUnloadAllBidsWindow(TableGame& g);
