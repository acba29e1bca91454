// Dummy laid down on the table: its hand redrawn face up with the labels
// that name it, and the honours of the declaring side shown and announced.
#include <cstdlib>

#include "tablewin/table_game.h"
#include "core/play.h"
#include "core/table_hands.h"
#include "core/wait.h"
#include "rules/scoring.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"

namespace {
inline constexpr int kRaise = 5 * kTwipsPerPixel;

void Mark(Control& label) {
  label.BackColor = kWhite;
  label.ForeColor = kLightGrey;
}

// An honour card's image moved toward the centre of the table (by `amount`
// twips; a negative amount puts it back).
void Nudge(TableGame& g, int seat, int slot, int amount) {
  Control& image = g.FormTheHands.cards[13 * (seat - 1) + slot];
  switch (seat) {
    case seat::South: image.Top -= amount; break;
    case seat::West: image.Left += amount; break;
    case seat::North: image.Top += amount; break;
    default: image.Left -= amount; break;
  }
}
}  // namespace

void ShowDummy(TableGame& g) {
  const PlayRecord& p = g.Play;
  const int dummy = p.Dummy, declarer = p.Declarer;
  // When the user is dummy, it is declarer's hand that gets redrawn instead.
  const int redrawn = dummy == g.Table.HumanSeat ? declarer : dummy;
  for (int slot = 1; slot <= 13; ++slot) g.FormTheHands.PutCard(g, redrawn, slot);

  auto& labels = g.FormTheHands.LabelDirection;
  static const char* const kDummy[] = {"D", "u", "m", "m", "y"};
  switch (declarer) {
    case seat::South:
      for (int i = 1; i <= 5; ++i) labels[i].Caption = kDummy[i - 1];
      for (int i = 6; i <= 10; ++i) Mark(labels[i]);
      break;
    case seat::North:
      for (int i = 1; i <= 5; ++i) Mark(labels[i]);
      // Labels 6 to 10 take letters 0 to 4, hence the 5 subtracted.
      for (int i = 6; i <= 10; ++i) labels[i].Caption = kDummy[i - 1 - 5];
      break;
    case seat::West: Mark(labels[11]); break;
    case seat::East: Mark(labels[12]); break;
    default: break;
  }
}

void AnnounceHonours(TableGame& g, const DummyHonours& h) {
  // Holder 0 means no honours to announce: no score is added and no wait begins.
  if (h.holder == 0) return;
  const int holder = h.holder;
  const int side = g.Auction.DeclaringSide;
  Control& box = g.FormScore.LabelAbovetheLine[side];
  // The worth is added to what the box already shows, so "40" with 100 becomes 140; an empty
  // caption counts as 0.
  box.Caption = Num(std::atol(box.Caption.c_str()) + h.worth);

  const bool faceUp = g.HandFaceUp[holder];
  // Set before the cards are redrawn, and restored after the wait before they are redrawn again.
  g.HandFaceUp[holder] = true;
  for (int card : h.cards) {
    const int slot = HandSlotOf(g, holder, card);
    if (slot == 0) continue;
    g.FormTheHands.PutCard(g, holder, slot);
    Nudge(g, holder, slot, kRaise);
  }
  // While this is set, Continue ends only the wait; without it, a click during a replay would also
  // end the replay.
  g.HonoursWaiting = true;
  g.Table.WaitingForUser = true;
  SetContinueMode(g, ContinueLayout::Waiting);
  // Centring uses the window's size, so it follows the Waiting layout that sets it.
  SetContinueMode(g, ContinueLayout::CentreOverTable);
  // Written after the Waiting layout, which puts its own caption on the window.
  g.FormContinue.Caption = h.worth == 150 ? "150 Honors" : "100 Honors";
  SetContinueMode(g, ContinueLayout::Show);
  WaitWhile(g, "the honours announcement", [&g] { return g.Table.WaitingForUser; });
  g.HonoursWaiting = false;
  g.HandFaceUp[holder] = faceUp;
  // Slots are looked up afresh after the wait, and a card no longer found in the hand is skipped.
  for (int card : h.cards) {
    const int slot = HandSlotOf(g, holder, card);
    if (slot == 0) continue;
    g.FormTheHands.PutCard(g, holder, slot);
    g.FormTheHands.PutBackOnLine(holder, slot);
  }
}
