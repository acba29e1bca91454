// The options record: the user's menu choices kept in the settings file.
// Flags are bool; the file writes them as #TRUE# and #FALSE#.
#pragma once

#include "rules/arr.h"

// One pane of the reasons window.
struct WhyPaneLayout {
  int PaneHeight = -20;   // twips; negative = a percentage of the usable height
  int PlayContent = 0;    // 0 hidden, 1..3 a kind of text
  int AuctionContent = 0;
  friend bool operator==(const WhyPaneLayout&, const WhyPaneLayout&) = default;
};

struct OptionsRecord {
  bool ShowPoints = false;
  bool ShowQuickTricks = false;
  bool BidsMadeUp = false;
  bool CardsPlayedUp = false;
  bool ScorePadUp = false;
  bool SameDealer = false;
  bool SameHand = false;
  bool ShowComputerBid = false;
  bool ShowComputerPlay = false;
  bool BestHands = false;
  bool WorstHands = false;
  bool ShowReasons = false;
  bool DontScoreHand = false;
  bool PipsLeftSouth = true;
  bool PipsLeftNorth = true;
  bool PipsLeftEast = true;
  bool PipsLeftWest = true;
  bool Faces = false;
  int OneLevelBids = 0;  // 0 Decide at Time, 1 Throw Them Out, 2 Play Them, 3 Score Them
  bool ReviewUntilPlayed = false;
  bool PlayLastCards = true;
  bool PickUpBeforeFirstPlay = true;
  bool PickUpAfterFirstPlay = false;
  bool SmallMonitor = false;
  Arr<WhyPaneLayout, 1, 5> WhyPanes{{{{-20, 1, 1}, {-20, 2, 2}, {-20, 3, 3}, {-20, 0, 0}, {-20, 0, 0}}}};
  bool NewOffense = true;
  bool ChooseDealer = false;
  friend bool operator==(const OptionsRecord&, const OptionsRecord&) = default;
};
