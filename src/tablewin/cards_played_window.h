// The cards-played record FormCardsPlayed: the card each seat played to each
// trick, the winning card marked.
#pragma once

#include "core/arr.h"
#include "core/controls.h"

struct Game;

struct FormCardsPlayedModel : WindowFrame {
  Arr2<Control, 0, 12, 1, 4> Cells{};  // [trick 0..12][seat]

  // Clears every cell of the grid.
  void ResetTable(Game& g);
  void ResetTableEntry(Game& g, int seat, int trick);
  // Writes the card a seat played to a trick (0..12).
  void UpdateTable(Game& g, int seat, int trick, int card);
  // Marks the card that won the trick (0..12) with a grey background.
  void TrickWinner(Game& g, int seat, int trick);
  // Loads and shows the window, filled with the hand played so far.
  void Show(Game& g);
};
