// The reasons window FormWhy: five text panes.
#pragma once

#include "rules/arr.h"
#include "core/controls.h"

struct Game;

struct FormWhyModel : WindowFrame {
  Arr<Control, 1, 5> TextWhyWouldIDoThat{};

  // Refills the panes for the seat to act with the latest texts.
  void RefreshForm(Game& g);
  // Fits the window into the width the table leaves beside it.
  void ResizeWhy(Game& g);
};
