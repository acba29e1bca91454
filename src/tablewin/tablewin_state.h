// State of the table windows: the main window's frame and menu, the table
// window and its side windows, and the flags they share.
#pragma once

#include <string>

#include "tablewin/all_bids_window.h"
#include "tablewin/bid_table.h"
#include "tablewin/cards_played_window.h"
#include "tablewin/continue_window.h"
#include "tablewin/main_window_model.h"
#include "tablewin/table_window.h"
#include "tablewin/table_windows.h"
#include "tablewin/why_window.h"
#include "tablewin/score_pad.h"

struct TableWinState {
  MDIDRAQModel MDIDRAQ;
  FormTheHandsModel FormTheHands;
  FormBidTableModel FormBidTable;
  FormAllBidsTableModel FormAllBidsTable;
  FormCardsPlayedModel FormCardsPlayed;
  FormWhyModel FormWhy;
  FormContinueModel FormContinue;
  FormScoreModel FormScore;
  // The layout the continue window was last given.
  ContinueLayout ContinueMode = ContinueLayout::Hide;
  bool BidBoxLostFocus = false;
  bool ContinueLostFocus = false;
  // A right press in the bidding box has shown a call's meaning: the next
  // click on a button only clears it.
  bool RightButtonShown = false;
  // The suggestion to the user: the engine's choice for the user's turn, as
  // it came in, which the "Play Default" button plays. It stays as it was
  // whatever card the user clicks (Play.ChosenCard), until a take-back
  // clears both.
  int SuggestedCard = 0;
  // Dummy's honours are on show: a press of the continue window then only
  // ends that wait, even in a replay.
  bool HonoursWaiting = false;
  // The step the walk-through shows (0 before its first). The walk-through
  // (app/) writes it; it is kept here because the table window and the
  // bidding box read it: a press on either while the early steps show gives
  // the focus back to the walk-through's window.
  int WalkThroughStep = 0;

  // Texts of the reasons window composed for the hand in progress (cleared
  // at every deal by ResetTableWinState): the declarer engine's play and plan
  // texts of its last turn, for a declaring user.
  std::string PlayReasonsText;
  std::string PlanReasonsText;

  // Shell state that the windows read.
  bool MainWindowLoaded = false;
  bool ExitingProgram = false;
  bool SideWindowOpened = false;
  bool ProblemReportMode = false;

  // Loaded flags of the windows.
  bool TableWindowLoaded = false;
  bool BidTableLoaded = false;
  bool WhyWindowLoaded = false;
  bool AllBidsWindowLoaded = false;
  bool CardsPlayedWindowLoaded = false;
  bool ScorePadLoaded = false;
  bool ContinueWindowLoaded = false;
};
