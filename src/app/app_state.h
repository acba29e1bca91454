// State of the application shell: the main window, its dialogs, the
// walk-through, and the flags of the main window and its children.
#pragma once

#include "app/arrange_hands_dialog.h"
#include "app/file_dialogs.h"
#include "app/option_dialogs.h"
#include "app/pick_cards_dialog.h"
#include "app/main_window.h"
#include "app/walk_through.h"

struct AppState {
  MDIDRAQModel MDIDRAQ;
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
  bool MainWindowLoaded = false;
  bool ExitingProgram = false;
  bool SideWindowOpened = false;
  bool ProblemReportMode = false;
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

  // Loaded flags of the windows.
  bool TableWindowLoaded = false;
  bool BidTableLoaded = false;
  bool WhyWindowLoaded = false;
  bool AllBidsWindowLoaded = false;
  bool CardsPlayedWindowLoaded = false;
  bool ScorePadLoaded = false;
  bool ContinueWindowLoaded = false;
  bool WalkThroughWindowLoaded = false;
};
