// The options record: the user's menu choices kept in the settings file, and
// the few kept for the run only. Flags are bool; the file writes them as
// #TRUE# and #FALSE#. Each option's menu item shows its field here (the item's
// check mark is bound to it), and every part of the program reads the field.
#pragma once

#include "rules/arr.h"

// The kinds of text a pane of the reasons window is given (PlayContent,
// AuctionContent), by the number the settings file keeps: during the auction
// the calls' meanings, the reasons of the call, the hand's value; during the
// play the play's reasons (or, defending, the lead table), where the cards
// lie, the plan (or, defending, the card's reasons). The spare kind empties
// its pane; None hides it.
namespace why_kind {
inline constexpr int None = 0, MeaningsOrPlay = 1, ReasonsOrLocations = 2, ValueOrPlan = 3, Spare = 5;
}

// One pane of the reasons window.
struct WhyPaneLayout {
  int PaneHeight = -20;   // twips; negative = a percentage of the usable height
  int PlayContent = 0;    // 0 hidden, 1..3 a kind of text (why_kind)
  int AuctionContent = 0;
  friend bool operator==(const WhyPaneLayout&, const WhyPaneLayout&) = default;
};

// What becomes of a one-level contract when a human seat exists ("1 &Level
// Bids"); the numbers are the settings file's.
enum class OneLevelChoice { DecideAtTime = 0, ThrowThemOut = 1, PlayThem = 2, ScoreThem = 3 };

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
  int OneLevelBids = 0;  // a OneLevelChoice; any other number counts as Decide at Time
  bool ReviewUntilPlayed = false;
  bool PlayLastCards = true;
  bool PickUpBeforeFirstPlay = true;
  bool PickUpAfterFirstPlay = false;
  bool SmallMonitor = false;
  Arr<WhyPaneLayout, 1, 5> WhyPanes{{{{-20, 1, 1}, {-20, 2, 2}, {-20, 3, 3}, {-20, 0, 0}, {-20, 0, 0}}}};
  bool NewOffense = true;
  bool ChooseDealer = false;

  // Not kept in the settings file.
  // The windows up now by their Layout items ("&Bids Made", "&Cards Played",
  // "&Score", "Show &Reasons"), which the items' marks show. Each starts from
  // its option above when the settings are read, and the items set both; the
  // table's layout takes a window down when the table needs the room, which
  // leaves the option kept for the next start as it was.
  bool BidsMadeShown = false;
  bool CardsPlayedShown = false;
  bool ScorePadShown = false;
  bool ReasonsShown = false;
  // "Turn Off Errors" (Help): internal errors are not reported.
  bool TurnOffErrors = false;
  friend bool operator==(const OptionsRecord&, const OptionsRecord&) = default;

  OneLevelChoice OneLevel() const {
    return OneLevelBids >= 1 && OneLevelBids <= 3 ? static_cast<OneLevelChoice>(OneLevelBids)
                                                  : OneLevelChoice::DecideAtTime;
  }
  // "&After First Play" shows checked only while "&Before First Play" does
  // not, whatever the file holds for both.
  bool PickUpAfterFirstPlayShown() const { return PickUpAfterFirstPlay && !PickUpBeforeFirstPlay; }
};
