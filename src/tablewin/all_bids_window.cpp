/*
 * Shows the auction as a grid of text labels and manages the window that holds it. Loading places
 * the window and sets the flag that the unload request tests first. UpdateTable writes single
 * calls, and activation replays finished rounds through that same method, reading the codes from
 * g.Auction.
 */
#include "tablewin/all_bids_window.h"

#include "tablewin/table_game.h"
#include "rules/types.h"

namespace {
constexpr int kColumnLefts[] = {25, 400, 750, 1125};

// The window's place when it loads: centred in the main window while the
// table sits at its left edge, else at the left edge at its remembered top
// where it fits there.
void PlaceOnLoad(TableGame& g, FormAllBidsTableModel& w) {
  const MDIDRAQModel& m = g.MDIDRAQ;
  // The fit is strict: with a height of 2310, a remembered top of 5000 is kept only if the main
  // window is taller than 7310; otherwise the top is 0.
  const int top = m.Height > g.AllBidsWindowTop + w.Height ? g.AllBidsWindowTop : 0;
  if (!g.TableWindowLoaded) {
    w.Top = top;
    w.Left = -w.Width;
  } else if (g.FormTheHands.Left == 0) {
    w.Left = (m.ScaleWidth - w.Width) / 2;
    w.Top = (m.ScaleHeight - w.Height) / 2;
  } else {
    w.Top = top;
    w.Left = 0;
  }
}
}  // namespace

FormAllBidsTableModel::FormAllBidsTableModel() {
  Caption = "Bids Made";
  Visible = false;
  Width = 1560;
  Height = 2310;
  BackColor = kWhite;
  LabelTopLable.Caption = " S  W  N  E";
  LabelTopLable.FontSize = 13.5;
  LabelTopLable.Width = 1560;
  LabelTopLable.Height = 360;
  for (int row = 0; row <= 7; ++row)
    for (int seat = 1; seat <= 4; ++seat) {
      Control& label = labelTableofBids[seat + 4 * row];
      label.Left = kColumnLefts[seat - 1];
      // Rows step by 240 but labels are 255 high, so neighbours overlap by 15; the last row ends
      // at 360 + 1680 + 255 = 2295, inside the window's 2310.
      label.Top = 360 + 240 * row;
      label.Width = 375;
      label.Height = 255;
    }
}

void FormAllBidsTableModel::ResetTable(TableGame&) {
  for (auto& label : labelTableofBids) label.Caption.clear();
}

void FormAllBidsTableModel::UpdateTable(TableGame& g, int seat, int round, int strain, int level) {
  // Each round starts in the dealer's column, so a seat before the dealer
  // writes one row lower.
  const int index = seat < g.Table.Dealer ? seat + 4 * round : seat + 4 * round - 4;
  // With dealer 3, round 1 puts seat 3 in cell 3 and seat 2 in cell 6; in round 8 seat 2 would
  // need cell 34, so its call is dropped.
  if (seat < 1 || seat > 4 || index < 1 || index > 32) return;
  std::string text;
  if (strain == 0)
    text = level == 0 ? "  P" : level == 1 ? "  D" : level == 2 ? "  R" : "   ";
  else if (strain >= 1 && strain <= 5)
    text = "  " + std::to_string(level) + StrainLetter(strain);
  else
    text = "   ";
  labelTableofBids[index].Caption = text;
  labelTableofBids[index].Visible = true;
}

void FormAllBidsTableModel::Form_Load(TableGame& g) {
  Visible = false;
  g.AllBidsWindowLoaded = true;
  PlaceOnLoad(g, *this);
  if (!g.TableWindowLoaded) return;
  const SeatProfileRecord& south = g.SeatProfiles[seat::South];
  // Cells 29 and 32 also belong to the auction's last row, so a late call written there replaces
  // the figure.
  if (g.Options.ShowPoints) labelTableofBids[29].Caption = Num(south.TotalPoints);
  if (g.Options.ShowQuickTricks)
    labelTableofBids[32].Caption = HalfTricksText(south.QuickTricks);
}

void FormAllBidsTableModel::Form_Activate(TableGame& g) {
  const AuctionRecord& a = g.Auction;
  if (!a.AuctionRunning && !g.Play.PlayRunning) return;
  const int dealer = g.Table.Dealer;
  if (dealer < 1 || dealer > 4) return;
  for (int round = 1; round < a.Round && round <= 7; ++round) {
    int seat = dealer;
    do {
      // The user's own cells are left as they stand; for other seats a code of 34 splits into
      // strain 3 and level 4.
      if (seat != g.Table.HumanSeat) {
        const int code = a.Calls[round][seat];
        UpdateTable(g, seat, round, code / 10, code % 10);
      }
      seat = NextSeat(seat);
    } while (seat != dealer);
  }
}

void FormAllBidsTableModel::QueryUnload(TableGame& g, bool& cancel) {
  if (g.ExitingProgram) return;
  if (g.Options.BidsMadeShown || g.Auction.AuctionRunning) cancel = true;
}

void FormAllBidsTableModel::Form_Unload(TableGame& g) {
  Visible = false;
  g.AllBidsWindowLoaded = false;
}

void FormAllBidsTableModel::Form_Click(TableGame& g) {
  if (g.Replay.Running) g.FormContinue.HasFocus = true;
}

void RequestUnloadAllBidsWindow(TableGame& g) {
  if (!g.AllBidsWindowLoaded) return;
  bool cancel = false;
  g.FormAllBidsTable.QueryUnload(g, cancel);
  // Form_Unload does not check for a refusal itself, so QueryUnload has to be asked first.
  if (!cancel) g.FormAllBidsTable.Form_Unload(g);
}
