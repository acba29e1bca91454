// The continue window FormContinue: Continue, Review and Stop, and the labels
// of a hand's result. SetContinueMode (tablewin/table_windows.h) shapes it
// for each wait; these are its own handlers.
#pragma once

#include "core/controls.h"

struct TableGame;

struct FormContinueModel : WindowFrame {
  Control ComWaitForYou, CommandReview, CommandStop;
  Control LabelBid, LabelMaking, LabelScoreBid, LabelScoreMade;
  Control TextSubject, TextMessage;  // the problem report's texts
  // Set when the window lost the focus during a replayed walk-through.
  bool FocusLost = false;
  // Review replays in progress.
  int ReviewDepth = 0;

  // Hidden until a wait shows it.
  FormContinueModel();

  void Form_Load(TableGame& g);
  void Form_Unload(TableGame& g);
  // A public member of the window that does nothing.
  void ActivateContinue() {}
  void Form_GotFocus(TableGame& g);
  // The window itself (not one of its buttons) lost the focus.
  void Form_LostFocus(TableGame& g);

  // Continue: the waiting loop goes on; in a replay the user takes over.
  void ComWaitForYou_Click(TableGame& g);
  // Review: the finished hand replayed; in a replay the next call or card.
  void CommandReview_Click(TableGame& g);
  // Stop: the hand given up, or a replayed saved hand played out alone.
  void CommandStop_Click(TableGame& g);
};
