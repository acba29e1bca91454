// The main window MDIDRAQ: the frame that holds every other window, with the
// whole menu bar as a model that the Qt menus mirror.
#pragma once

#include <vector>

#include "app/menu.h"
#include "core/controls.h"

struct Game;

struct MDIDRAQModel : WindowFrame {
  MDIDRAQModel();
  MDIDRAQModel(const MDIDRAQModel&) = delete;
  MDIDRAQModel& operator=(const MDIDRAQModel&) = delete;

  // The menus, in the order of the menu bar.
  std::vector<MenuItem*> MenuBar;
  // Every item by control name (separators excluded); nullptr when unknown.
  MenuItem* Find(const std::string& name);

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

 private:
  std::vector<MenuItem> separators_;
  std::vector<MenuItem*> all_;
};
