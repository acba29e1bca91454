// The table window's frame: loading and unloading, the deck, the
// vulnerability line, and the focus routing of its passive controls.
#include "core/game.h"
#include "tablewin/arrange_windows.h"
#include "tablewin/table_window.h"

namespace {

bool Vulnerable(const Game& g, int side) {
  return g.ScorePad.BelowLine[side][1] >= 100 || g.ScorePad.BelowLine[side][2] >= 100;
}

}  // namespace

void FormTheHandsModel::Form_Load(Game& g) {
  Loaded = true;
  g.FormAllBidsTable.Visible = g.Options.BidsMadeUp;
  g.FormAllBidsTable.Left = 0;
  g.FormCardsPlayed.Visible = g.Options.CardsPlayedUp;
  g.FormCardsPlayed.Left = 0;
  g.FormScore.Visible = g.Options.ScorePadUp;
  g.FormScore.Left = 0;
  if (!g.Options.ShowReasons) g.FormWhy.Visible = false;

  ReSize(g);

  if (g.MainWindowLoaded) {
    const bool ours = Vulnerable(g, g.OurSide);
    const bool theirs = Vulnerable(g, g.TheirSide);
    if (ours && theirs)
      LabelVulnerable.Caption = "Both Vul.";
    else if (ours)
      LabelVulnerable.Caption = "We're Vul.";
    else if (theirs)
      LabelVulnerable.Caption = "They're Vul.";
  }

  cards[0].Pic = {Picture::Kind::Back, g.CardBackDesign};
  cards[0].Visible = true;

  g.TableWindowLoaded = true;
  BackColor = g.TableBackColor;
  for (int i = 1; i <= 56; ++i) cards[i].Pic = {};
  SendToBack(g.MDIDRAQ, *this);
  ArrangeWindows(g);
}

void FormTheHandsModel::Form_Unload(Game& g) {
  Loaded = false;
  Visible = false;
  g.TableWindowLoaded = false;
}

void FormTheHandsModel::Form_Click(Game& g) {
  if (g.ContinueWindowLoaded && g.FormContinue.Visible)
    g.FormContinue.HasFocus = true;
  else if (g.BidTableLoaded && g.Table.HumanSeat != 0)
    g.FormBidTable.HasFocus = true;
}
