#include "tablewin/cards_played_window.h"

#include "core/game.h"
#include "core/types.h"

namespace {
inline constexpr long kWhite = 0xFFFFFF;
inline constexpr long kLightGrey = 0xC0C0C0;  // red, green and blue 192
bool InGrid(int seat, int trick) { return seat >= 1 && seat <= 4 && trick >= 0 && trick <= 12; }
}  // namespace

void FormCardsPlayedModel::ResetTableEntry(Game&, int seat, int trick) {
  if (!InGrid(seat, trick)) return;
  Control& cell = Cells[trick][seat];
  cell.Caption.clear();
  cell.BackColor = kWhite;
  cell.Visible = false;
}

void FormCardsPlayedModel::ResetTable(Game& g) {
  for (int trick = 0; trick <= 12; ++trick)
    for (int seat = 1; seat <= 4; ++seat) ResetTableEntry(g, seat, trick);
}

void FormCardsPlayedModel::UpdateTable(Game&, int seat, int trick, int card) {
  if (!InGrid(seat, trick)) return;
  Cells[trick][seat].Caption = CardNumberLabel(card);
  Cells[trick][seat].Visible = true;
}

void FormCardsPlayedModel::TrickWinner(Game&, int seat, int trick) {
  if (!InGrid(seat, trick)) return;
  Cells[trick][seat].BackColor = kLightGrey;
}

void FormCardsPlayedModel::Show(Game& g) {
  g.CardsPlayedWindowLoaded = true;
  Loaded = true;
  for (int seat = 1; seat <= 4; ++seat)
    for (int trick = 0; trick <= 12 && g.Play.PlayedCards[trick + 1][seat] != 0; ++trick) {
      UpdateTable(g, seat, trick, g.Play.PlayedCards[trick + 1][seat]);
      if (g.Play.TrickWinnerSeat[trick + 1] == seat) TrickWinner(g, seat, trick);
    }
  Visible = true;
}
