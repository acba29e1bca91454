// State of the table windows: their models and the flags they share.
#pragma once

#include <string>

#include "tablewin/all_bids_window.h"
#include "tablewin/bid_table.h"
#include "tablewin/cards_played_window.h"
#include "tablewin/continue_window.h"
#include "tablewin/table_window.h"
#include "tablewin/why_window.h"
#include "tablewin/score_pad.h"
#include "services/tablewin.h"

struct TableWinState {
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

  // Texts of the reasons window composed for the hand in progress (cleared
  // at every deal by ResetTableWinState): the declarer engine's play and plan
  // texts of its last turn, for a declaring user.
  std::string PlayReasonsText;
  std::string PlanReasonsText;
};
