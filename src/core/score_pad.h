// The score pad FormScore.
#pragma once

#include "core/arr.h"
#include "core/controls.h"

struct Game;

struct FormScoreModel : WindowFrame {
  // Points above the line of North-South (1) and East-West (2).
  Arr<Control, 1, 2> LabelAbovetheLine{};

  // Scores the finished hand on the pad and waits while its result is shown.
  void UpdateScoreCard(Game& g);
  // Clears the pad for a new rubber.
  void WipeOutScore(Game& g);
};
