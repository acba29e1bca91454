// The reasons window: what its panes show, their layout, fitting the window
// beside the table, and the user's drags of borders and texts.
#include "tablewin/why_window.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "bidding/bidding.h"
#include "tablewin/table_game.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"
#include "tablewin/location_reasons.h"
#include "tablewin/play_reasons.h"

namespace {
constexpr int kPx = kTwipsPerPixel;  // twips per pixel, across and down
constexpr int kMinimumPane = 315;
constexpr int kMinimumWidth = 2475;

// The first pane (lowest index) given the kind of text, for the auction or
// for the play; nullptr when no pane has it.
Control* FirstPane(TableGame& g, int kind, bool auction) {
  for (int i = 1; i <= 5; ++i) {
    const WhyPaneLayout& pane = g.Options.WhyPanes[i];
    if ((auction ? pane.AuctionContent : pane.PlayContent) == kind)
      return &g.FormWhy.TextWhyWouldIDoThat[i];
  }
  return nullptr;
}

void Write(TableGame& g, int kind, bool auction, const std::string& text) {
  if (Control* pane = FirstPane(g, kind, auction)) pane->Caption = text;
}

// The text of a kind during the play; nothing fills the pane of the spare
// kind.
std::string PlayText(const TableGame& g, int kind, bool weDeclare) {
  switch (kind) {
    case why_kind::MeaningsOrPlay: return weDeclare ? g.PlayReasonsText : DefenseReasons(g);
    case why_kind::ReasonsOrLocations: return CardLocationGrid(g) + DistributionReasons(g) + g.PlacementText;
    case why_kind::ValueOrPlan: return weDeclare ? g.PlanReasonsText : g.ReasonsText;
    default: return "";
  }
}
}  // namespace

FormWhyModel::FormWhyModel() {
  Caption = "Why Would I do that";
  Visible = false;
  Width = 3300;
  Height = 6000;
  for (Control& pane : TextWhyWouldIDoThat) {
    pane.MousePointer = Pointer::Arrow;
    pane.FontSize = 8.25;
  }
}

void FormWhyModel::RefreshForm(TableGame& g) {
  const int human = g.Table.HumanSeat;
  if (human < 1 || human > 4) return;
  const int toAct = g.Table.SeatToAct;
  const bool weDeclare = g.SeatProfiles[human].DeclaringSide;
  const bool running = g.Auction.AuctionRunning || g.Play.PlayRunning;
  // The texts of an opponent's turn stay his own; the scoring of a hand
  // hides nothing, whoever won the last trick.
  if (running && !weDeclare && toAct != human && toAct != PartnerOf(human)) return;
  if (g.Auction.AuctionRunning) {
    PreviewCallMeaning(g);
    Write(g, why_kind::MeaningsOrPlay, true, g.BidMeanings + g.HumanBidMeaning);
    Write(g, why_kind::ReasonsOrLocations, true, g.ReasonsText);
    Write(g, why_kind::ValueOrPlan, true, HandValueReasons(g, toAct));
  } else if (g.Play.PlayRunning) {
    // The panes follow the play of the declarer engine and the beliefs only.
    if (!g.Options.NewOffense) return;
    for (int kind : {why_kind::MeaningsOrPlay, why_kind::ValueOrPlan, why_kind::ReasonsOrLocations,
                     why_kind::Spare})
      Write(g, kind, false, PlayText(g, kind, weDeclare));
  } else if (g.Table.HandBeingScored) {
    TextWhyWouldIDoThat[1].Caption = g.ReasonsText;
    for (int i = 2; i <= 5; ++i) TextWhyWouldIDoThat[i].Caption.clear();
  }
}

void FormWhyModel::WhatWhyPercent(TableGame& g) {
  auto& layout = g.Options.WhyPanes;
  int shown = 0;
  for (int i = 1; i <= 5; ++i) {
    TextWhyWouldIDoThat[i].Visible = layout[i].PlayContent != why_kind::None;
    if (TextWhyWouldIDoThat[i].Visible) ++shown;
  }
  if (shown == 0) return;
  const int usable = Height - (25 * kPx + 2 * kPx * (shown - 1));
  int placed = 0, top = 2 * kPx;
  for (int i = 1; i <= 5; ++i) {
    Control& pane = TextWhyWouldIDoThat[i];
    if (!pane.Visible) continue;
    ++placed;
    int& stored = layout[i].PaneHeight;
    int height;
    if (placed < shown) {
      if (stored < 0) stored = static_cast<int>(std::nearbyint(usable * -stored / 100.0));
      if (stored < kMinimumPane) stored = kMinimumPane;
      // Every pane below keeps at least the least height.
      height = std::min(stored - kPx, usable - top - kMinimumPane * (shown - placed));
    } else {
      height = usable - (top + kPx);
      // A height stored negative would be read as a percentage next time.
      stored = std::max(height, 0);
    }
    pane.Left = 0;
    pane.Width = Width - 10 * kPx;
    pane.Top = top;
    pane.Height = std::max(height, 0);
    top += pane.Height + kPx;
  }
}

void FormWhyModel::ResizeWhy(TableGame& g) {
  if (!g.MainWindowLoaded || ResizeBusy) return;
  ResizeBusy = true;
  bool changed = false;
  if (Width < kMinimumWidth) {
    Width = kMinimumWidth;
    changed = true;
    g.FormTheHands.ReSize(g);
    // The table's layout unloads this window when the two do not fit side
    // by side: there is nothing left to size then.
    if (!g.WhyWindowLoaded) {
      ResizeBusy = false;
      return;
    }
  }
  const MDIDRAQModel& m = g.MDIDRAQ;
  const FormTheHandsModel& table = g.FormTheHands;
  changed |= Control::Set(Width, m.Width - (table.Left + table.Width + 12 * kPx));
  changed |= Control::Set(Height, m.Height - 50 * kPx);
  if (changed) WhatWhyPercent(g);
  // A window on show goes beside the table at once, not only at the next
  // pass of a wait (between hands nothing waits).
  if (Visible) DockBesideTable(g);
  ResizeBusy = false;
}

void FormWhyModel::DockBesideTable(TableGame& g) {
  const FormTheHandsModel& table = g.FormTheHands;
  Control::Set(Top, 0);
  Control::Set(Height, g.MDIDRAQ.Height - 50 * kPx);
  Control::Set(Left, table.Left + table.Width + 2 * kPx);
}

void FormWhyModel::Form_Load(TableGame& g) {
  Visible = false;
  Left = g.MDIDRAQ.Width;
  g.WhyWindowLoaded = true;
  if (g.TableWindowLoaded && (g.Auction.AuctionRunning || g.Play.PlayRunning)) {
    RefreshForm(g);
    if (g.FormContinue.Visible)
      g.FormContinue.HasFocus = true;
    else if (g.BidTableLoaded)
      g.FormBidTable.HasFocus = true;
    else
      g.FormTheHands.HasFocus = true;
  }
  ArrangeWindows(g);
}

void FormWhyModel::Form_Unload(TableGame& g) {
  Visible = false;
  g.WhyWindowLoaded = false;
  PaneDragActive = false;
}

void FormWhyModel::QueryUnload(TableGame& g, bool& cancel) {
  if (g.Options.ReasonsShown && !g.ExitingProgram) cancel = true;
}

void FormWhyModel::Form_GotFocus(TableGame& g) {
  if (g.ProblemReportMode) return;  // its texts are there to be copied
  if (g.FormContinue.Visible)
    g.FormContinue.HasFocus = true;
  else if (g.BidTableLoaded)
    g.FormBidTable.HasFocus = true;
  else if (g.TableWindowLoaded && g.FormTheHands.Visible)
    g.FormTheHands.HasFocus = true;
}

void FormWhyModel::Form_LostFocus(TableGame& g) {
  if (!g.Options.ReasonsShown) Visible = false;
}

void FormWhyModel::Form_MouseDown(TableGame&, int y) {
  // The gap between a shown pane and the next shown pane below it; a pane
  // hidden between them (its kind moved away) keeps no border of its own.
  for (int i = 1; i <= 4; ++i) {
    const Control& upper = TextWhyWouldIDoThat[i];
    if (!upper.Visible) continue;
    int below = i + 1;
    while (below <= 5 && !TextWhyWouldIDoThat[below].Visible) ++below;
    if (below > 5) return;
    const Control& lower = TextWhyWouldIDoThat[below];
    if (y <= upper.Top + upper.Height - 30 || y >= lower.Top + 30) continue;
    DragUpperPane = i;
    DragLowerPane = below;
    PaneDragActive = true;
    DragLastY = y;
    DragTopLimit = upper.Top + 5 * kPx;
    DragBottomLimit = lower.Top + lower.Height - 5 * kPx;
    return;
  }
}

void FormWhyModel::Form_MouseMove(TableGame& g, int y) {
  if (!PaneDragActive) return;
  const int d = std::abs(DragLastY - y);
  if (y + d >= DragBottomLimit || y - d <= DragTopLimit || d <= 10) return;
  int& upper = g.Options.WhyPanes[DragUpperPane].PaneHeight;
  int& lower = g.Options.WhyPanes[DragLowerPane].PaneHeight;
  if (upper < 0) upper = TextWhyWouldIDoThat[DragUpperPane].Height;
  if (lower < 0) lower = TextWhyWouldIDoThat[DragLowerPane].Height;
  upper += y - DragLastY;
  lower -= y - DragLastY;
  DragLastY = y;
  WhatWhyPercent(g);
}

void FormWhyModel::Form_MouseUp(TableGame& g) {
  PaneDragActive = false;
  DragUpperPane = DragLowerPane = 0;
  DragLastY = DragTopLimit = DragBottomLimit = 0;
  if (g.Replay.Running) g.FormContinue.HasFocus = true;
}

void FormWhyModel::Pane_MouseDown(TableGame& g, int k) {
  if (k < 1 || k > 5) return;
  if (g.ProblemReportMode) TextWhyWouldIDoThat[k].HasFocus = true;
}

void FormWhyModel::Pane_MouseUp(TableGame& g, int k, int y) {
  if (g.ProblemReportMode || k < 1 || k > 5) return;
  // The pane the press was released over: above pane k, or below it.
  int target = 0;
  if (y < 0) {
    int reach = 0;
    for (int j = k - 1; j >= 1 && j >= k - 4 && target == 0; --j) {
      reach += TextWhyWouldIDoThat[j].Height + 2 * kPx;
      if (-y < reach) target = j;
    }
  } else if (y >= TextWhyWouldIDoThat[k].Height) {
    int reach = TextWhyWouldIDoThat[k].Height;
    for (int j = k + 1; j <= 5 && j <= k + 4 && target == 0; ++j) {
      reach += TextWhyWouldIDoThat[j].Height + 2 * kPx;
      if (y < reach) target = j;
    }
  }
  if (target == 0) return;
  WhyPaneLayout& from = g.Options.WhyPanes[k];
  WhyPaneLayout& to = g.Options.WhyPanes[target];
  if (g.Auction.AuctionRunning)
    std::swap(from.AuctionContent, to.AuctionContent);
  else
    std::swap(from.PlayContent, to.PlayContent);
  TextWhyWouldIDoThat[k].Caption.clear();
  RefreshForm(g);
  if (g.Auction.AuctionRunning && g.Table.HumanSeat != 0 && g.AllBidsWindowLoaded)
    g.FormAllBidsTable.HasFocus = true;
}

void ShowWhyWindow(TableGame& g) {
  if (!g.WhyWindowLoaded) g.FormWhy.Form_Load(g);
  g.FormWhy.Visible = true;
  g.FormWhy.ResizeWhy(g);
}

void UnloadWhyWindow(TableGame& g) { g.FormWhy.Form_Unload(g); }

void ResetTableWinState(TableGame& g) {
  g.PlayReasonsText.clear();
  g.PlanReasonsText.clear();
}
