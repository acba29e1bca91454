// State of the application shell: the main window's dialogs, the
// walk-through, and the flags only the shell reads.
#pragma once

#include "app/arrange_hands_dialog.h"
#include "app/file_dialogs.h"
#include "app/option_dialogs.h"
#include "app/pick_cards_dialog.h"
#include "app/walk_through.h"

struct AppState {
  // The dialogs of the main window.
  FormArrangeHandsModel FormArrangeHands;
  FormWhosVisibleModel FormWhosVisible;
  FormMajorsModel FormMajors;
  FormSetSpeedModel FormSetSpeed;
  FormPlayerAggressivenessModel FormPlayerAggressiveness;
  FormPickCardsModel FormPickCards;
  FormSelectFileModel FormSelectFile;
  FormChooseHandModel FormChooseHand;
  // The walk-through's navigation window and bookkeeping.
  FormShowOffModel FormShowOff;
  WalkThroughState WalkThrough;

  // Shell state.
  // Modal dialogs open now (ShowModal), one inside another.
  int ModalDialogsOpen = 0;
  // A settings file has been read in this run (the first-run monitor
  // question is asked only before that).
  bool SettingsFileRead = false;
  // The program ends without closing the main window: at start-up when no
  // card pictures can be drawn or the user declines to rebuild a corrupt
  // settings file.
  bool ProgramEnded = false;
  // The colour the colour chooser last returned in this run (black at first).
  long ColorChooserColor = 0;
  // The walk-through's navigation window is loaded.
  bool WalkThroughWindowLoaded = false;
};
