// The main window MDIDRAQ: the frame that holds every other window, with the
// whole menu bar as a model that the Qt menus mirror.
#pragma once

#include <vector>

#include "app/menu.h"
#include "core/controls.h"
#include "state/options.h"
#include "state/replay_state.h"

struct Game;

struct MDIDRAQModel : WindowFrame {
  // The items of the menu bar with their captions, in order; the program
  // binds their handlers.
  MDIDRAQModel();
  MDIDRAQModel(const MDIDRAQModel&) = delete;
  MDIDRAQModel& operator=(const MDIDRAQModel&) = delete;

  // The menus, in the order of the menu bar.
  std::vector<MenuItem*> MenuBar;
  // Every item by control name (separators excluded); nullptr when unknown.
  MenuItem* Find(const std::string& name);

  // "&Deal": deals and plays hands until one ends. The pick-cards dialog
  // plays a picked deal through it.
  void MenuDeal_Click(Game& g);
  // Plays the cards of the hand once the auction has a contract.
  void DoneBidding(Game& g);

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

  // The window's handlers.
  void Load(Game& g);
  // Every request to close the window (Exit, the close box, the desktop
  // shutting down) goes through here: the closing questions, the settings
  // written. When the close goes ahead every wait unwinds (Game::Quitting)
  // and the view then closes the window, which calls Unload.
  void RequestClose(Game& g);
  void QueryUnload(Game& g, bool& cancel);
  void Unload(Game& g);
  void Resize(Game& g);
  void Activate(Game& g);
  void Click(Game& g);
  void MouseDown(Game& g);
  // A click on a menu item: runs its handler, if it has one.
  void ClickMenu(Game& g, MenuItem& item);

  void MenuExit_Click(Game& g);
  void MenuSetBackgroundColor_Click(Game& g);
  void MenuSmallMonitor_Click(Game& g);
  void MenuFaces_Click(Game& g);

  // Binds every item to its handler: the program does it once it is built.
  void BindHandlers();
  // From now on the marks of the option items show the options' fields,
  // and "&Load CBF" shows whether a deal file's hand is at the table: each
  // reads and sets its field. The start-up does it once the settings are
  // read; until then only "Decide at Time" is checked, as designed.
  void ShowOptions(OptionsRecord& options, ReplayRecord& replay);

 private:
  bool EnforcingMinimumSize = false;
  std::vector<MenuItem> separators_;
  std::vector<MenuItem*> all_;
};
