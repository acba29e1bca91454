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
};
