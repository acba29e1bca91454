// The cards-played record FormCardsPlayed ("Played"): the card each seat
// played to each trick, one column a seat and one row a trick (0..12), the
// winning card of each trick in grey.
#pragma once

#include "rules/arr.h"
#include "core/controls.h"

struct TableGame;

struct FormCardsPlayedModel : WindowFrame {
  Arr2<Control, 0, 12, 1, 4> Cells{};  // [trick 0..12][seat]

  FormCardsPlayedModel();

  // Clears every cell of the grid.
  void ResetTable(TableGame& g);
  void ResetTableEntry(TableGame& g, int seat, int trick);
  // Writes the card a seat played to a trick (0..12).
  void UpdateTable(TableGame& g, int seat, int trick, int card);
  // Marks the card that won the trick (0..12) with a grey background.
  void TrickWinner(TableGame& g, int seat, int trick);

  // Loads the window in its place, filled with the hand played so far.
  void Form_Load(TableGame& g);
  // Loads the window when it is not loaded and shows it.
  void Show(TableGame& g);
  // A request to close is refused while "&Cards Played" is checked, unless
  // the program is ending.
  void QueryUnload(TableGame& g, bool& cancel);
  void Form_Unload(TableGame& g);
  void Form_MouseDown(TableGame& g);
};

// The main window's request to unload the cards-played record.
void RequestUnloadCardsPlayedWindow(TableGame& g);
