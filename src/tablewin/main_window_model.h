// The main window MDIDRAQ as data: the frame that holds every other window,
// with the whole menu bar as a model that the Qt menus mirror. The table
// windows are placed inside the frame and set some items' captions and
// enabled state; the marks show the options. The window's handlers, and the
// items' Click handlers, are the program's.
#pragma once

#include <string>
#include <vector>

#include "core/controls.h"
#include "state/options.h"
#include "state/replay_state.h"
#include "tablewin/menu.h"

struct MDIDRAQModel : WindowFrame {
  // The items of the menu bar with their captions, in order; the program
  // binds their handlers.
  MDIDRAQModel();
  MDIDRAQModel(const MDIDRAQModel&) = delete;
  MDIDRAQModel& operator=(const MDIDRAQModel&) = delete;

  // The menus, in the order of the menu bar.
  std::vector<MenuItem*> MenuBar;

  MenuItem MenuFile, MenuDeal, MenuRestartHand, MenuPickCards, MenuSaveCBF, MenuExit;
  MenuItem MenuLayout, MenuBidsUp, MenuCardsPlayedUp, MenuScoreUp, MenuWhy,
      MenuSetHandArrangement, MenuSetSpeed, MenuSetBackgroundColor, MenuShowCards,
      MenuSmallMonitor, MenuChoosePosition, MenuFaces;
  MenuItem DealOptions, MenuHandNumber, MenuBestHands, MenuWorstHands, MenuSameDealer,
      MenuSameHand, MenuChooseDealer, MenuLoadCBF;
  MenuItem MenuBidOptions, MenuShowCompBid, MenuShowBids, MenuSetAggressiveness, MenuMajors,
      MenuShowPoints, MenuShowQuickTricks, Menu1LevelBids, MenuDecideatTime, MenuPlayThem,
      MenuScoreThem, MenuThrowThem;
  MenuItem MenuPlayOptions, MenuShowComputerPlay, MenuShowCardsPlayed, MenuAutoplayLastCards,
      MenuPickUpTricks, MenuAfterFirstPlay, MenuBeforeFirstPlay, MenuReviewButton,
      MenuNewOffense;
  MenuItem MenuScoreOptions, MenuShowWonLostRubbers, MenuShowScore, MenuDontScoreHand,
      MenuClearScores, MenuClearScorePad, MenuClearRubberScores, MenuClearAllScores;
  MenuItem MenuHelp, MenuTutor, MenuMouse, MenuAboutBridge, MenuHelpConventions,
      MenuHelpDefense, MenuHelpOffense, NewOffensivePlay, MenuHelpPoints, MenuHtml, MenuAbout,
      MenuReportProblem, MenuTurnOffErrors;

  // The client area inside the frame and below the menu bar, twips. Width and
  // Height (of Control) are the whole window's, menu bar included.
  int ScaleWidth = 0;
  int ScaleHeight = 0;
  // The close of the window has been agreed to: the program is ending.
  bool CloseApproved = false;
  // The resize handler is setting the minimum size itself: the size it
  // writes is no resize of the user's.
  bool EnforcingMinimumSize = false;

  // A click on a menu item: runs its handler, if it has one and the item
  // is enabled.
  void ClickMenu(MenuItem& item);

  // From now on the marks of the option items show the options' fields,
  // and "&Load CBF" shows whether a deal file's hand is at the table: each
  // reads and sets its field. The start-up does it once the settings are
  // read; until then only "Decide at Time" is checked, as designed.
  void ShowOptions(OptionsRecord& options, ReplayRecord& replay);

 private:
  std::vector<MenuItem> separators_;
};
