// The table window's frame: loading and unloading, the deck, the
// vulnerability line, and the focus routing of its passive controls.
#include "tablewin/table_game.h"
#include "core/rubber.h"
#include "rules/scoring.h"
#include "tablewin/table_windows.h"
#include "tablewin/table_window.h"

void FormTheHandsModel::Form_Load(TableGame& g) {
  // The records and the score pad load with the table, shown as their
  // options say, at the left edge beside it; the continue window waits out
  // of sight.
  if (!g.AllBidsWindowLoaded) g.FormAllBidsTable.Form_Load(g);
  g.FormAllBidsTable.Visible = g.Options.BidsMadeUp;
  g.FormAllBidsTable.Left = 0;
  if (!g.CardsPlayedWindowLoaded) g.FormCardsPlayed.Form_Load(g);
  g.FormCardsPlayed.Visible = g.Options.CardsPlayedUp;
  g.FormCardsPlayed.Left = 0;
  if (!g.ScorePadLoaded) g.FormScore.Form_Load(g);
  g.FormScore.Visible = g.Options.ScorePadUp;
  g.FormScore.Left = 0;
  if (!g.Options.ShowReasons && g.WhyWindowLoaded) g.FormWhy.Visible = false;
  if (!g.ContinueWindowLoaded) g.FormContinue.Form_Load(g);

  ReSize(g);
  if (g.WhyWindowLoaded) g.FormWhy.ResizeWhy(g);

  if (g.MainWindowLoaded) {
    const std::string vulnerable = VulnerabilityText(g.ScorePad, g.OurSide);
    if (!vulnerable.empty()) LabelVulnerable.Caption = vulnerable;
  }

  SetPipOrder(g);
  cards[0].Pic = {Picture::Kind::Back, g.CardBackDesign};
  cards[0].Visible = true;
  BringToFront(*this, cards[0]);

  g.TableWindowLoaded = true;
  BackColor = g.TableBackColor;
  for (int i = 1; i <= 56; ++i) cards[i].Pic = {};
  SendToBack(g.MDIDRAQ, *this);
  ArrangeWindows(g);
}

void FormTheHandsModel::Form_Unload(TableGame& g) {
  Visible = false;
  g.TableWindowLoaded = false;
}

void FormTheHandsModel::SetGameNumber(TableGame& g, const std::string& text) {
  if (TxtGameNumber.Caption == text) return;
  TxtGameNumber.Caption = text;
  TxtGameNumber_Change(g);
}

void FormTheHandsModel::TxtGameNumber_Change(TableGame& g) { Form_Click(g); }

void FormTheHandsModel::Form_Click(TableGame& g) {
  if (g.ContinueWindowLoaded && g.FormContinue.Visible)
    g.FormContinue.HasFocus = true;
  else if (g.BidTableLoaded && g.Table.HumanSeat != 0)
    g.FormBidTable.HasFocus = true;
}
