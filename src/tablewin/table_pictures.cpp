// The card pictures of the table window: the hands as the hand table holds
// them, the card played on its trick image, the trick collected or cleared,
// and the deck.
#include "tablewin/table_game.h"
#include "core/table_hands.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"

// Keeps the card images in step with the game's records. Whole hands are drawn slot by slot
// through PutCard, while a single play moves pictures between images. Remaining cards fill a
// hand's slots from 1 without gaps, so the tricks played give the last image in use.
void ArrangeHands(TableGame& g) {
  ArrangeHandSlots(g);
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= g.Table.CardsInHand[seat]; ++slot)
      g.FormTheHands.PutCard(g, seat, slot);
}

void ShowCardPlayed(TableGame& g, int seat, int card) {
  const TableRecord& t = g.Table;
  FormTheHandsModel& w = g.FormTheHands;
  if (const int slot = HandSlotOf(g, seat, card); slot != 0) {
    const int last = 13 - g.Play.TricksPlayed;
    const int base = 13 * (seat - 1);
    const int actor = t.SeatToAct;
    const PlayRecord& p = g.Play;
    const bool faceUp =
        g.HandFaceUp[actor] || actor == p.Dummy ||
        (actor == p.Declarer && t.HumanSeat != 0 && t.HumanSeat == p.Dummy) ||
        (actor == p.Declarer && g.WalkThroughRunning && p.Dummy == seat::South);
    if (faceUp) {
      w.cards[52 + seat].Pic = w.cards[base + slot].Pic;
      // With 4 tricks played, last is 9: playing slot 3 copies pictures 4..9 into 3..8, in
      // ascending order so none is overwritten before it is copied.
      for (int i = slot; i <= last - 1; ++i) w.cards[base + i].Pic = w.cards[base + i + 1].Pic;
    } else {
      // The hand shows backs, so the face comes from the card's code and the remaining images need
      // no shifting.
      const Picture face{g.Options.Faces ? Picture::Kind::Corner : Picture::Kind::Face,
                         FaceIndexOf(card)};
      w.card.Pic = {Picture::Kind::Face, FaceIndexOf(card)};
      w.cards[52 + seat].Pic = face;
    }
    w.cards[base + last].Pic = {};
    w.cards[base + last].Enabled = false;
  }
  w.cards[52 + t.SeatToAct].Visible = true;
}

void RedrawHand(TableGame& g, int seat) {
  if (!g.TableWindowLoaded) return;
  const int played = g.Play.TricksPlayed;
  for (int slot = 1; slot <= 12 - played; ++slot) g.FormTheHands.PutCard(g, seat, slot);
  // The last slot is drawn only while the seat has yet to play to the current trick.
  if (g.Play.CurrentTrick[seat] == 0 && played < 13)
    g.FormTheHands.PutCard(g, seat, 13 - played);
}

void ClearTrickImages(TableGame& g) {
  for (int s = 1; s <= 4; ++s) {
    g.FormTheHands.cards[52 + s].Pic = {};
    g.FormTheHands.cards[52 + s].Visible = false;
  }
}

void ShowTrickCollected(TableGame& g, int winner, int trick) {
  const int side = SideOf(winner);
  // TricksWon must already count this trick, since 0 names no North-South pile; the third
  // East-West trick gives 3 + 13 = 16.
  const int pile = g.TricksWon[side] + (side == 2 ? 13 : 0);
  if (pile <= 26) g.FormTheHands.PicTricksTaken[pile].Visible = true;
  if (g.Options.PickUpBeforeFirstPlay) ClearTrickImages(g);
  if (g.CardsPlayedWindowLoaded) g.FormCardsPlayed.TrickWinner(g, winner, trick);
}

void NextCardBack(TableGame& g) {
  g.FormTheHands.NextBackRequested = false;
  // Designs cycle through 53..65: 64 gives 65, and 65 wraps to 53.
  g.CardBackDesign = g.CardBackDesign >= 65 ? 53 : g.CardBackDesign + 1;
  const Picture back{Picture::Kind::Back, g.CardBackDesign};
  g.FormTheHands.card.Pic = back;
  g.FormTheHands.cards[0].Pic = back;
}
