// What the settings file keeps: the options, and the settings beside them.
#pragma once

#include <string>

#include "rules/arr.h"
#include "state/options.h"

struct SettingsRecord {
  OptionsRecord Options;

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

  // A saved hand waits to be replayed at the next start, or is being
  // replayed now.
  bool ResumingSavedHand() const { return !SavedHandMarker.empty(); }
};
