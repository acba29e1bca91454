// Stands in for the reasons window until it lands: the least of its refresh
// that the hand needs (who it explains for, the reading of the user's call
// during the auction, and the latest texts in the panes their layout names),
// and a resize that leaves the window where the window arrangement puts it.
// The composed play texts and the hand-value text land with the window.
#include "services/bidding.h"
#include "services/tablewin.h"
#include "core/errors.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
Control* FirstPane(Game& g, int kind, bool auction) {
  for (int i = 1; i <= 5; ++i) {
    const WhyPaneLayout& pane = g.Options.WhyPanes[i];
    if ((auction ? pane.AuctionContent : pane.PlayContent) == kind)
      return &g.FormWhy.TextWhyWouldIDoThat[i];
  }
  return nullptr;
}
}  // namespace

void FormWhyModel::RefreshForm(Game& g) {
  const int human = g.Table.HumanSeat;
  if (human == 0) return;
  const int s = g.Table.SeatToAct;
  if (s != human && s != PartnerOf(human) && !g.SeatProfiles[human].DeclaringSide) return;
  if (g.Auction.AuctionRunning) {
    PreviewCallMeaning(g);
    if (Control* pane = FirstPane(g, 1, true)) pane->Caption = g.BidMeanings + g.HumanBidMeaning;
    if (Control* pane = FirstPane(g, 2, true)) pane->Caption = g.ReasonsText;
    if (Control* pane = FirstPane(g, 3, true)) pane->Caption.clear();
  } else if (!g.Play.PlayRunning && g.Table.HandBeingScored) {
    TextWhyWouldIDoThat[1].Caption = g.ReasonsText;
    for (int i = 2; i <= 5; ++i) TextWhyWouldIDoThat[i].Caption.clear();
  } else if (g.Play.PlayRunning) {
    if (Control* pane = FirstPane(g, 2, false)) pane->Caption = g.ReasonsText;
  }
}

void FormWhyModel::ResizeWhy(Game&) {}

// Its loaded flag stays off until the reasons window lands.
void UnloadWhyWindow(Game& g) {
  g.WhyWindowLoaded = false;
}

// The checks of the declarer engine's turn and its play text; the
// declarer-plan and lead-situation texts land with the window.
void BuildWhatAll(Game& g) {
  if (g.HandAborted) return;
  if (!g.FollowReasons.empty()) {
    if (g.OffensivePlay == 0) {
      AbortHand(g, "BuildWhatAll OffensivePlay = 0");
      return;
    }
    if (g.Offensivelead != 0) {
      AbortHand(g, "BuildWhatAll Offensivelead != 0");
      return;
    }
    g.ReasonsText = g.FollowReasons + g.SluffReasons;
    g.SluffReasons.clear();
  } else {
    if (g.OffensivePlay != 0) {
      AbortHand(g, "BuildWhatAll OffensivePlay != 0");
      return;
    }
    if (g.Offensivelead == 0) {
      AbortHand(g, "BuildWhatAll Offensivelead = 0");
      return;
    }
    // The play text of a lead: why this suit, then why this card.
    g.ReasonsText = g.FirstLeadSuitReasons + g.FirstLeadCardReasons;
  }
  g.FirstLeadSuitReasons.clear();
  if (g.MDIDRAQ.MenuWhy.Checked && g.WhyWindowLoaded) g.FormWhy.RefreshForm(g);
}
