// State of the table windows: their models and the flags they share.
#pragma once

#include "tablewin/all_bids_window.h"
#include "tablewin/bid_table.h"
#include "tablewin/cards_played_window.h"
#include "tablewin/continue_window.h"
#include "tablewin/table_window.h"
#include "tablewin/why_window.h"

struct TableWinState {
  FormTheHandsModel FormTheHands;
  FormBidTableModel FormBidTable;
  FormAllBidsTableModel FormAllBidsTable;
  FormCardsPlayedModel FormCardsPlayed;
  FormWhyModel FormWhy;
  FormContinueModel FormContinue;
  bool BidBoxLostFocus = false;
  bool ContinueLostFocus = false;
  // A right press in the bidding box has shown a call's meaning: the next
  // click on a button only clears it.
  bool RightButtonShown = false;
};
