// The user's card input on the table: which cards may be clicked, the click
// that plays one, the suggested card shown and played on request, and the
// deck that deals.
#include "core/errors.h"
#include "tablewin/table_game.h"
#include "core/play.h"
#include "core/table_hands.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"
#include "tablewin/table_window.h"

namespace {
inline constexpr int kRaise = 5 * kTwipsPerPixel;  // the suggested card stands out 5 pixels

// The seat to act is the user's to play: the user's own seat, or the
// partner's when the user's side declares.
bool UserPlaysSeatToAct(const TableGame& g) { return IsUserControlled(g, g.Table.SeatToAct); }

// The user's turn to play (GetHumanCard) waits for the user's card.
bool WaitingForUsersCard(const TableGame& g) {
  return g.Play.PlayRunning && g.Play.WaitingForCard && UserPlaysSeatToAct(g);
}
}  // namespace

void FormTheHandsModel::SetPointer(TableGame& g) { SetPointer(g, g.Options.ShowComputerPlay); }

void FormTheHandsModel::SetPointer(TableGame& g, bool raiseSuggestion) {
  for (int i = 1; i <= 52; ++i) cards[i].MousePointer = Pointer::NoDrop;
  if (!UserPlaysSeatToAct(g)) return;
  const int s = g.Table.SeatToAct;
  for (int slot = 1; slot <= 13; ++slot) {
    cards[13 * (s - 1) + slot].MousePointer = Pointer::Arrow;
    if (!raiseSuggestion) continue;
    const bool suggested =
        g.Play.ChosenCard != 0 && g.Table.HandSlots[slot][s] == g.Play.ChosenCard;
    if (!suggested) {
      PutBackOnLine(s, slot);
      continue;
    }
    Control& image = cards[13 * (s - 1) + slot];
    switch (s) {
      case seat::South: Control::Set(image.Top, SouthRowTop - kRaise); break;
      case seat::West: Control::Set(image.Left, WestColumnLeft + kRaise); break;
      case seat::North: Control::Set(image.Top, NorthRowTop + kRaise); break;
      default: Control::Set(image.Left, EastColumnLeft - kRaise); break;
    }
  }
}

void FormTheHandsModel::Cards_Click(TableGame& g, int index) {
  if (g.FormContinue.Visible) {
    g.FormContinue.HasFocus = true;
    return;
  }
  if (g.BidTableLoaded && g.Table.HumanSeat != 0) {
    g.FormBidTable.HasFocus = true;
    return;
  }
  if (g.Replay.Running) {
    g.FormContinue.HasFocus = true;
    return;
  }
  if (ReviewingLastTrick()) return;
  if (NextBackRequested) {
    NextCardBack(g);
    return;
  }
  if (index == 0) {
    cards[0].Visible = false;
    g.port().StartHands();
    return;
  }
  // A card counts only while the hand waits for the user's card.
  if (index < 1 || index > 52 || cards[index].MousePointer != Pointer::Arrow) return;
  if (!WaitingForUsersCard(g)) return;
  const int s = g.Table.SeatToAct;
  const int slot = index - 13 * (s - 1);
  if (slot < 1 || slot > 13) return;
  const int card = g.Table.HandSlots[slot][s];
  if (card == 0) return;
  if (g.TrickLeader == s)
    g.SuitLed = SuitOf(card);
  else if (IsRevoke(g, s, card))
    return;  // must follow suit; refused without a word
  g.Play.ChosenCard = card;
  g.Play.WaitingForCard = false;
  for (int i = 1; i <= 13; ++i) PutBackOnLine(s, i);
}

void FormTheHandsModel::clickit(TableGame& g) { Cards_Click(g, 2); }

void FormTheHandsModel::ResetReviewLastTrick(TableGame& g) { ReportError(g, "ResetReviewLastTrick"); }

void FormTheHandsModel::CommandProblem_Click(TableGame& g) {
  const int s = g.Table.SeatToAct;
  if (s < 1 || s > 4 || g.SuggestedCard == 0) return;
  for (int slot = 1; slot <= 13; ++slot)
    if (g.Table.HandSlots[slot][s] == g.SuggestedCard) {
      Cards_Click(g, 13 * (s - 1) + slot);
      return;
    }
}

void FormTheHandsModel::Form_MouseDown(TableGame& g, MouseButton button) {
  if (g.Replay.Running && g.FormContinue.Visible) {
    g.FormContinue.HasFocus = true;
    return;
  }
  if (g.WalkThroughRunning && g.WalkThroughStep < 10) {
    g.port().FocusWalkThrough();
    return;
  }
  if (button != MouseButton::Right) return;
  const AuctionRecord& a = g.Auction;
  const int human = g.Table.HumanSeat;
  if (a.AuctionRunning) {
    // The bidding box points at the suggested call, on the user's turn only.
    if (!g.BidTableLoaded || human == 0 || g.Table.SeatToAct != human || !g.Play.WaitingForCard)
      return;
    g.FormBidTable.FocusSuggestion(g);
  } else if (g.Play.PlayRunning && !g.Options.ShowComputerPlay && WaitingForUsersCard(g)) {
    // The suggested card rises once, without turning the option on.
    SetPointer(g, /*raiseSuggestion=*/true);
  }
}

void FormTheHandsModel::cards_MouseDown(TableGame& g, int index, MouseButton button) {
  if (button != MouseButton::Right) return;
  if (index == 0)
    NextBackRequested = true;
  else
    Form_MouseDown(g, button);
}

void FormTheHandsModel::Form_KeyPress(TableGame& g, int key) {
  if (g.FormContinue.Visible) {
    g.FormContinue.HasFocus = true;
    return;
  }
  if (key != 13 || !g.Play.PlayRunning || !g.Options.ShowComputerPlay) return;
  // While the last trick is reviewed no card is played, the suggested one
  // included.
  if (ReviewingLastTrick()) return;
  if (!WaitingForUsersCard(g)) return;
  g.Play.WaitingForCard = false;
  for (int slot = 1; slot <= 13; ++slot) {
    PutBackOnLine(seat::South, slot);
    PutBackOnLine(seat::North, slot);
  }
}
