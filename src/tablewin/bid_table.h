// The bidding box FormBidTable: one button per call code (0 "PASS", 1 "Dbl" or
// "ReDbl", 2 the restart button "rebid", 11..57 the bids).
#pragma once

#include "core/arr.h"
#include "core/controls.h"

struct Game;

struct FormBidTableModel : WindowFrame {
  Arr<Control, 0, 57> bidtable{};

  // Hidden until the user's first turn to call.
  FormBidTableModel() { Visible = false; }

  // Sizes the box and centres it over the table window.
  void ReSize(Game& g);
  // The user's turn to call: offers the legal calls and waits until a click
  // has written the user's call into the auction.
  void DoHumanBid(Game& g);
  // A click on the button of call code `index`.
  void bidtable_Click(Game& g, int index);
};
