// The bidding box FormBidTable: one button per call code (0 "PASS", 1 "Dbl" or
// "ReDbl", 2 the restart button "rebid", 11..57 the bids).
#pragma once

#include "core/arr.h"
#include "core/controls.h"

struct Game;

struct FormBidTableModel : WindowFrame {
  Arr<Control, 0, 57> bidtable{};

  // Sizes the box and centres it over the table window.
  void ReSize(Game& g);
};
