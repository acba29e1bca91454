// The continue window FormContinue: Continue, Review and Stop, and the labels
// of a hand's result.
#pragma once

#include "core/controls.h"

struct Game;

struct FormContinueModel : WindowFrame {
  Control ComWaitForYou, CommandReview, CommandStop;
  Control LabelBid, LabelMaking, LabelScoreBid, LabelScoreMade;
  // Reviews of a finished hand running one inside the other.
  int ReviewDepth = 0;

  // Hidden until a wait shows it.
  FormContinueModel() { Visible = false; }

  // Every button ends the wait it was shown for.
  void ComWaitForYou_Click(Game& g);
  void CommandReview_Click(Game& g);
  void CommandStop_Click(Game& g);
};
