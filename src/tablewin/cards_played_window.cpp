/*
 * Keeps a grid of the cards played, one cell for a seat and trick, and handles the loading,
 * placing and closing of its window. Cells start hidden; UpdateTable fills and shows one,
 * TrickWinner then colours it, and ResetTableEntry undoes both. Form_Load rebuilds the grid from
 * the play record, so the window can be opened in the middle of a hand. CardsPlayedWindowLoaded is
 * the shared flag that loading sets, unloading clears, and Show and the unload request test.
 */
#include "tablewin/cards_played_window.h"

#include "tablewin/table_game.h"
#include "rules/types.h"

namespace {
constexpr int kColumnLefts[] = {60, 420, 780, 1140};
// The grid has a row for each trick, 0 to 12; nothing is written outside it.
bool InGrid(int seat, int trick) { return seat >= 1 && seat <= 4 && trick >= 0 && trick <= 12; }
}  // namespace

FormCardsPlayedModel::FormCardsPlayedModel() {
  Caption = "Played";
  Visible = false;
  Width = 1560;
  Height = 3135;
  BackColor = kWhite;
  for (int trick = 0; trick <= 12; ++trick)
    for (int seat = 1; seat <= 4; ++seat) {
      Control& cell = Cells[trick][seat];
      cell.Left = kColumnLefts[seat - 1];
      // Rows are 240 apart but 255 high, so neighbours overlap by 15 twips; the last ends at 240 *
      // 12 + 255 = 3135, the window's height.
      cell.Top = 240 * trick;
      cell.Width = 375;
      cell.Height = 255;
      cell.Visible = false;
      cell.BackColor = kWhite;
    }
}

void FormCardsPlayedModel::ResetTableEntry(TableGame&, int seat, int trick) {
  if (!InGrid(seat, trick)) return;
  Control& cell = Cells[trick][seat];
  cell.Caption.clear();
  // UpdateTable leaves the colour alone, so a winner's grey must be cleared here or it would carry
  // over to the next card.
  cell.BackColor = kWhite;
  cell.Visible = false;
}

void FormCardsPlayedModel::ResetTable(TableGame& g) {
  for (int trick = 0; trick <= 12; ++trick)
    for (int seat = 1; seat <= 4; ++seat) ResetTableEntry(g, seat, trick);
}

void FormCardsPlayedModel::UpdateTable(TableGame&, int seat, int trick, int card) {
  if (!InGrid(seat, trick)) return;
  Cells[trick][seat].Caption = CardNumberLabel(card);
  Cells[trick][seat].Visible = true;
}

void FormCardsPlayedModel::TrickWinner(TableGame&, int seat, int trick) {
  if (!InGrid(seat, trick)) return;
  Cells[trick][seat].BackColor = kLightGrey;
}

void FormCardsPlayedModel::Form_Load(TableGame& g) {
  g.CardsPlayedWindowLoaded = true;
  const MDIDRAQModel& m = g.MDIDRAQ;
  // The remembered top is used only if the whole window fits below it: with a top of 1000 the main
  // window must be higher than 4135.
  const bool fits = m.Height > g.CardsPlayedWindowTop + Height;
  if (!g.TableWindowLoaded) {
    // Out of sight until the table window's load places it.
    Top = fits ? g.CardsPlayedWindowTop : 0;
    Left = -Width;
  } else if (g.FormTheHands.Left == 0) {
    Left = (m.ScaleWidth - Width) / 2;
    Top = (m.ScaleHeight - Height) / 2;
  } else {
    Top = fits ? g.CardsPlayedWindowTop : m.Height - Height;
    Left = 0;
  }
  // The hand so far: tricks 1 to 13 of the record, rows 0 to 12.
  for (int seat = 1; seat <= 4; ++seat)
    for (int trick = 0; trick <= 12 && g.Play.PlayedCards[trick + 1][seat] != 0; ++trick) {
      // A seat's column stops at its first empty entry, so in an unfinished trick the seats yet to
      // play have one row fewer.
      UpdateTable(g, seat, trick, g.Play.PlayedCards[trick + 1][seat]);
      if (g.Play.TrickWinnerSeat[trick + 1] == seat) TrickWinner(g, seat, trick);
    }
  if (g.TableWindowLoaded) BringToFront(g.MDIDRAQ, *this);
}

void FormCardsPlayedModel::Show(TableGame& g) {
  if (!g.CardsPlayedWindowLoaded) Form_Load(g);
  Visible = true;
}

void FormCardsPlayedModel::QueryUnload(TableGame& g, bool& cancel) {
  // Setting cancel keeps the window loaded; otherwise the caller's value is left as it was, so it
  // must start out false.
  if (!g.ExitingProgram && g.Options.CardsPlayedShown) cancel = true;
}

void FormCardsPlayedModel::Form_Unload(TableGame& g) {
  Visible = false;
  g.CardsPlayedWindowLoaded = false;
}

void FormCardsPlayedModel::Form_MouseDown(TableGame& g) {
  if (g.Replay.Running) g.FormContinue.HasFocus = true;
}

void RequestUnloadCardsPlayedWindow(TableGame& g) {
  if (!g.CardsPlayedWindowLoaded) return;
  bool cancel = false;
  g.FormCardsPlayed.QueryUnload(g, cancel);
  if (!cancel) g.FormCardsPlayed.Form_Unload(g);
}
