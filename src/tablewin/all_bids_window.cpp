#include "tablewin/all_bids_window.h"

#include "core/game.h"
#include "core/types.h"

void FormAllBidsTableModel::ResetTable(Game&) {
  for (auto& label : labelTableofBids) label.Caption.clear();
}

void FormAllBidsTableModel::UpdateTable(Game& g, int seat, int round, int strain, int level) {
  // Each round starts in the dealer's column, so a seat before the dealer
  // writes one row lower.
  const int index = seat < g.Table.Dealer ? seat + 4 * round : seat + 4 * round - 4;
  if (seat < 1 || seat > 4 || index < 1 || index > 32) return;
  static const char* const kLetters[] = {"C", "D", "H", "S", "N"};
  std::string text;
  if (strain == 0)
    text = level == 0 ? "  P" : level == 1 ? "  D" : level == 2 ? "  R" : "   ";
  else if (strain >= 1 && strain <= 5)
    text = "  " + std::to_string(level) + kLetters[strain - 1];
  else
    text = "   ";
  labelTableofBids[index].Caption = text;
  labelTableofBids[index].Visible = true;
}
