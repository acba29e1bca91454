// State of the application shell: the options, the settings kept beside them
// in the settings file, and the flags of the main window and its children.
#pragma once

#include <string>

#include "app/arrange_hands_dialog.h"
#include "app/file_dialogs.h"
#include "app/option_dialogs.h"
#include "state/options.h"
#include "app/pick_cards_dialog.h"
#include "app/main_window.h"
#include "app/walk_through.h"
#include "rules/arr.h"

struct AppState {
  MDIDRAQModel MDIDRAQ;
  OptionsRecord Options;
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

  // Settings kept in the settings file besides the options.
  std::string DealFilterString;
  bool KeepDealFilter = false;
  std::string SavedHandMarker;  // "RestartFromCBF" while a saved hand waits
  int HandArrangement = 2159;
  int PauseAfterBid = 25;       // hundredths of a second; 999 waits for Continue
  int PauseAfterAllBids = 0;
  int PauseAfterCard = 25;
  int PauseAfterTrick = 50;
  long TableBackColor = 16711680;  // RGB number, red in the low byte
  Arr<bool, 1, 4> HandFaceUp{{{true, false, false, false}}};
  Arr<int, 1, 4> BidAggressiveness{{{2, 2, 2, 2}}};  // 0 Timid .. 4 Reckless
  Arr<bool, 1, 2> FourCardMajors{{{true, true}}};    // indexed through OurSide/TheirSide
  int WalkThroughPrompt = 6;    // 6 offer the walk-through at start-up, 7 never
  int CardBackDesign = 57;      // 53..65
  Arr<int, 1, 2> SpareSettings{};
  int MainWindowState = 2;      // 2 maximised
  int AllBidsWindowTop = 0;
  int CardsPlayedWindowTop = 2340;
  int ScorePadTop = 5850;
  static constexpr int HandNumberPool = 32767;

  // Deal options toggled by the menu and forced by the pick-cards dialog.
  bool SameDealerActive = false;
  bool SameHandActive = false;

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
