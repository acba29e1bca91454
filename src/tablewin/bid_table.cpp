// The bidding box: the user's only way to make a call.
#include "tablewin/bid_table.h"

#include "bidding/bidding.h"
#include "core/call_recorder.h"
#include "core/errors.h"
#include "tablewin/table_game.h"
#include "core/resets.h"
#include "rules/types.h"
#include "core/wait.h"
#include "tablewin/table_layout.h"

namespace {

bool UsersTurn(const TableGame& g) {
  return g.Table.HumanSeat != 0 && g.Table.SeatToAct == g.Table.HumanSeat;
}

// The box waits for the user's call.
bool Armed(const TableGame& g) { return UsersTurn(g) && g.Play.WaitingForCard; }

}  // namespace

void NoteUsersRole(TableGame& g, int u, int code) {
  AuctionRecord& a = g.Auction;
  const int partner = PartnerOf(u);
  if ((code != call::Pass && a.Opener == 0) || a.Opener == u) {
    a.Opener = u;
  } else if (a.Opener != 0) {
    if (a.Responder == u || (a.Opener == partner && a.Responder == 0)) {
      a.Responder = u;
    } else if ((code != call::Pass && a.Overcaller == 0) || a.Overcaller == u) {
      a.Overcaller = u;
    } else if (a.Overcaller == partner && a.Advancer == 0) {
      a.Advancer = u;
    }
  }
}

namespace {
// The button that makes a call: the double button serves for the redouble.
int ButtonOfCall(int code) {
  if (code == call::Redouble) return bidbutton::Double;
  return code == call::Pass || code == call::Double || IsValidBidCode(code) ? code : call::Pass;
}

}  // namespace

FormBidTableModel::FormBidTableModel() {
  Visible = false;
  bidtable[bidbutton::Pass].Caption = "PASS";
  bidtable[bidbutton::Double].Caption = "Dbl";
  bidtable[bidbutton::Rebid].Caption = "rebid";
  for (int code = 3; code <= 57; ++code) {
    Control& button = bidtable[code];
    button.Visible = IsValidBidCode(code);
    if (button.Visible) button.Caption = std::to_string(code % 10) + StrainLetter(code / 10);
  }
}

void FormBidTableModel::Form_Load(TableGame& g) {
  g.BidBoxLostFocus = false;
  ReSize(g);
  g.BidTableLoaded = true;
  Visible = g.Table.HumanSeat != 0 && !g.Replay.Running;
}

void FormBidTableModel::Form_Unload(TableGame& g) {
  g.BidTableLoaded = false;
  Visible = false;
}

void FormBidTableModel::ReSize(TableGame& g) {
  const FormTheHandsModel& t = g.FormTheHands;
  BidBoxLayoutInput in;
  in.Table = {t.Left, t.Top, t.Width, t.Height};
  in.SouthRowTop = t.SouthRowTop;
  in.EastColumnLeft = t.EastColumnLeft;
  in.PxX = in.PxY = kTwipsPerPixel;
  const BidBoxLayout layout = ComputeBidBoxLayout(in);
  Left = layout.Box.Left;
  Top = layout.Box.Top;
  Width = layout.Box.Width;
  Height = layout.Box.Height;
  for (int code = 0; code <= 57; ++code) {
    const Rect& r = layout.Buttons[code];
    Control& button = bidtable[code];
    Control::Set(button.Left, r.Left);
    Control::Set(button.Top, r.Top);
    Control::Set(button.Width, r.Width);
    Control::Set(button.Height, r.Height);
    button.FontSize = layout.FontSizes[code];
  }
  BringToFront(*this, bidtable[bidbutton::Pass]);
}

void FormBidTableModel::FocusButton(int index) {
  for (Control& button : bidtable) button.HasFocus = false;
  bidtable[index].HasFocus = true;
  HasFocus = true;
}

namespace {
// The top row of the box, left to right, over the five strains: PASS spans
// clubs and diamonds, rebid hearts, Dbl spades and no trump.
constexpr int kTopRow[] = {call::Pass, 2, call::Double};
int TopColumnOf(int index) { return index == call::Pass ? 0 : index == 2 ? 1 : 2; }
int TopColumnOver(int strain) { return strain <= 2 ? 0 : strain == 3 ? 1 : 2; }
int StrainUnder(int topColumn) { return topColumn == 0 ? 1 : topColumn == 1 ? 3 : 4; }
}  // namespace

int FormBidTableModel::ButtonBeside(int index, int across, int down) const {
  const auto usable = [this](int code) {
    return code >= 0 && code <= 57 && bidtable[code].Visible && bidtable[code].Enabled;
  };
  const bool top = index >= 0 && index <= 2;
  if (!top && !IsValidBidCode(index)) return index;
  const int level = top ? 0 : index % 10;
  if (across != 0) {
    if (top) {
      for (int col = TopColumnOf(index) + across; col >= 0 && col <= 2; col += across)
        if (usable(kTopRow[col])) return kTopRow[col];
    } else {
      for (int strain = index / 10 + across; strain >= 1 && strain <= 5; strain += across)
        if (usable(10 * strain + level)) return 10 * strain + level;
    }
    return index;
  }
  if (down == 0) return index;
  const int strain = top ? StrainUnder(TopColumnOf(index)) : index / 10;
  for (int row = level + down; row >= 0 && row <= 7; row += down) {
    if (row > 0) {
      if (usable(10 * strain + row)) return 10 * strain + row;
      continue;
    }
    // Up into the top row: the button over the strain, else the nearest.
    const int col = TopColumnOver(strain);
    for (int step = 0; step <= 2; ++step)
      for (int c : {col - step, col + step})
        if (c >= 0 && c <= 2 && usable(kTopRow[c])) return kTopRow[c];
  }
  return index;
}

void FormBidTableModel::DoHumanBid(TableGame& g) {
  AuctionRecord& a = g.Auction;
  const int seat = g.Table.SeatToAct;
  if (!g.BidTableLoaded) {
    Form_Load(g);
    Visible = true;
  }

  // One button serves the double and the redouble: "ReDbl" only when an
  // opponent has doubled our side's bid, never over partner's double.
  Control& dbl = bidtable[bidbutton::Double];
  const bool redouble = a.DoubledState == doubling::Doubled && IsLegalCall(g, seat, call::Redouble);
  dbl.Caption = redouble ? "ReDbl" : "Dbl";
  dbl.Enabled = IsLegalCall(g, seat, call::Double);
  for (int code = 11; code <= 57; ++code)
    if (IsValidBidCode(code)) bidtable[code].Enabled = IsLegalCall(g, seat, code);
  bidtable[bidbutton::Pass].Enabled = true;
  bidtable[bidbutton::Rebid].Enabled = true;

  for (int slot = 1; slot <= 13; ++slot) g.FormTheHands.cards[slot].Visible = true;
  // The focus points at the suggestion when "Show &Computer Bid" is checked.
  if (!g.Replay.Running) {
    FocusButton(g.Options.ShowComputerBid ? ButtonOfCall(a.Calls[a.Round][seat])
                                                  : bidbutton::Pass);
  }
  if (g.Options.ShowReasons && g.WhyWindowLoaded) g.FormWhy.RefreshForm(g);

  if (!g.Replay.Running) {
    g.Table.WaitingForUser = true;
    g.Play.WaitingForCard = true;
    WaitWhile(g, "the user's call", [&g] {
      if (g.WalkThroughRunning) g.port().RunWalkThrough();
      return g.Table.WaitingForUser && !g.HandAborted;
    });
  }

  HideUncheckedSideWindows(g);
  g.BidMeanings.clear();
}

void FormBidTableModel::bidtable_Click(TableGame& g, int index) {
  // While the walk-through runs the box is there to be looked at: a call
  // made beneath it, in a hand the user keeps, would end the step and leave
  // the box waiting for a call already made.
  if (!Armed(g) || g.WalkThroughRunning) return;
  if (g.RightButtonShown || ClickBusy) {
    g.RightButtonShown = false;
    return;
  }
  if (index < 0 || index > 57 || !bidtable[index].Visible || !bidtable[index].Enabled) return;
  if (index == bidbutton::Rebid) {
    Rebid(g);
    return;
  }
  AuctionRecord& a = g.Auction;
  const int u = g.Table.HumanSeat;
  g.Play.WaitingForCard = false;
  ClickBusy = true;
  a.Calls[a.Round][u] = index;
  NoteUsersRole(g, u, index);
  g.Table.WaitingForUser = false;
  ClickBusy = false;
}

// Takes back the user's call of the previous round: the auction is rebuilt
// and the user calls that round again. The commit point of the call that
// waited for this click (Bid2Screen) then returns without committing it.
void FormBidTableModel::Rebid(TableGame& g) {
  AuctionRecord& a = g.Auction;
  const int takenBack = a.Round - 1;
  if (takenBack < 1) return;
  g.Play.WaitingForCard = false;
  g.BidMeanings.clear();
  g.HumanBidMeaning.clear();
  g.ReasonsText.clear();
  if (!g.port().RebidRound(takenBack)) return;
  if (g.HandAborted || g.Quitting || !a.AuctionRunning) return;
  g.Play.PlayControl = PlaySignal::Restart;
}

void FormBidTableModel::FocusSuggestion(TableGame& g) {
  int& cell = g.Auction.Calls[g.Auction.Round][g.Table.SeatToAct];
  if (cell == call::Redouble) {
    FocusButton(bidbutton::Double);
    return;
  }
  if (cell < 0) cell = call::Pass;
  FocusButton(ButtonOfCall(g.SuggestedCall));
}

void FormBidTableModel::Form_MouseDown(TableGame& g, MouseButton button) {
  if (g.Replay.Running) {
    g.FormContinue.HasFocus = true;
    return;
  }
  if (g.WalkThroughRunning && g.WalkThroughStep < 10) {
    g.port().FocusWalkThrough();
    return;
  }
  if (button == MouseButton::Right && g.Auction.AuctionRunning && Armed(g)) FocusSuggestion(g);
}

void FormBidTableModel::bidtable_MouseDown(TableGame& g, int index, MouseButton button) {
  if (button != MouseButton::Right || index == bidbutton::Rebid || index < 0 || index > 57)
    return;
  if (!Armed(g) || !bidtable[index].Visible || !bidtable[index].Enabled) return;
  Form_MouseDown(g, button);
  // What the call would mean, read without changing what the calls made so
  // far have shown.
  const AuctionRecord& a = g.Auction;
  const int code = index == call::Double && a.DoubledState == doubling::Doubled ? call::Redouble : index;
  g.Auction.Calls[a.Round][g.Table.SeatToAct] = code;
  PreviewCallMeaning(g);
  if (g.WhyWindowLoaded) g.FormWhy.RefreshForm(g);
  FocusButton(index);
  g.RightButtonShown = true;
}

void FormBidTableModel::bidtable_GotFocus(TableGame& g, int index) {
  g.BidBoxLostFocus = false;
  if (index < 0 || index > 57) return;
  for (Control& button : bidtable) button.HasFocus = false;
  bidtable[index].HasFocus = true;
}

void FormBidTableModel::bidtable_LostFocus(TableGame& g, int index) {
  // The button keeps its mark: the focus comes back to it, the suggestion
  // included, when the box takes the focus back.
  g.BidBoxLostFocus = true;
}
