// The least of the bidding box that the hand needs: the user's turn to call
// with only the legal calls enabled, and the click that writes the call and
// notes the user's role in the auction. The full box (the meaning of a call
// under the right button, the restart button "rebid", its layout) lands with
// the bidding-box window.
#include "core/call_recorder.h"
#include "core/game.h"
#include "core/types.h"
#include "core/wait.h"

void FormBidTableModel::DoHumanBid(Game& g) {
  const AuctionRecord& a = g.Auction;
  const int seat = g.Table.SeatToAct;
  g.BidTableLoaded = true;
  Loaded = true;
  Visible = true;

  bidtable[0].Caption = "PASS";
  bidtable[0].Enabled = true;
  // One button serves the double and the redouble; it is enabled only when
  // one of them is legal (a double of partner's bid, or a redouble of
  // nothing, is never offered).
  Control& dbl = bidtable[1];
  dbl.Caption = a.DoubledState == 0 ? "Dbl" : "ReDbl";
  dbl.Enabled = IsLegalCall(g, seat, call::Double);
  bidtable[2].Caption = "rebid";
  bidtable[2].Enabled = false;
  for (int code = 3; code <= 57; ++code) {
    Control& button = bidtable[code];
    const bool isBid = IsValidBidCode(code);
    button.Visible = isBid;
    button.Enabled = isBid && BidRanksAbove(code, a.Contract);
  }
  if (g.Table.HumanSeat >= 1 && g.Table.HumanSeat <= 4)
    for (int slot = 1; slot <= 13; ++slot)
      g.FormTheHands.cards[13 * (g.Table.HumanSeat - 1) + slot].Visible = true;
  if (g.MDIDRAQ.MenuShowCompBid.Checked && g.SuggestedCall >= 0 && g.SuggestedCall <= 57)
    bidtable[g.SuggestedCall].HasFocus = true;
  if (g.MDIDRAQ.MenuWhy.Checked && g.WhyWindowLoaded) g.FormWhy.RefreshForm(g);

  if (!g.ReplayMode) {
    g.Table.WaitingForUser = true;
    g.Play.WaitingForCard = true;
    WaitWhile(g, "the user's call", [&g] { return g.Table.WaitingForUser; });
  }

  if (g.ScorePadLoaded && !g.MDIDRAQ.MenuScoreUp.Checked) g.FormScore.Visible = false;
  if (g.AllBidsWindowLoaded && !g.MDIDRAQ.MenuBidsUp.Checked) g.FormAllBidsTable.Visible = false;
  if (g.CardsPlayedWindowLoaded && !g.MDIDRAQ.MenuCardsPlayedUp.Checked)
    g.FormCardsPlayed.Visible = false;
  g.BidMeanings.clear();
}

void FormBidTableModel::bidtable_Click(Game& g, int index) {
  const int u = g.Table.HumanSeat;
  if (u == 0 || g.Table.SeatToAct != u || !g.Play.WaitingForCard) return;
  if (index < 0 || index > 57 || !bidtable[index].Enabled || !bidtable[index].Visible) return;
  if (index == 2) return;  // the restart lands with the full bidding box
  AuctionRecord& a = g.Auction;
  g.Play.WaitingForCard = false;
  a.Calls[a.Round][u] = index;
  const int partner = PartnerOf(u);
  if (a.Opener == 0 && index > 0) {
    a.Opener = u;
  } else if (a.Opener == partner && a.Responder == 0) {
    a.Responder = u;
  } else if (index > 0 && a.Opener != 0 && SideOf(a.Opener) != SideOf(u) &&
             (a.Overcaller == 0 || a.Overcaller == u)) {
    a.Overcaller = u;
  } else if (a.Overcaller == partner && a.Advancer == 0) {
    a.Advancer = u;
  }
  g.Table.WaitingForUser = false;
}
