// The reasons window FormWhy: five text panes.
#pragma once

#include "core/arr.h"
#include "core/controls.h"

struct Game;

struct FormWhyModel : WindowFrame {
  Arr<Control, 1, 5> TextWhyWouldIDoThat{};

  // Rebuilds the panes from the reason texts of the latest decision.
  void RefreshForm(Game& g);
};
