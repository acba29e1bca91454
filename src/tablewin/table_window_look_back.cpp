// The table window's look back: "OOPS" asks the port for the take-back of
// the last completed trick with whatever has been played to the trick in
// progress (the hand's TakeBackTrick, which has the trick led again, or
// deals the hand again when no trick is complete); " Review Last Trick"
// shows the four cards of the last completed trick until it is clicked
// again.
#include "tablewin/table_game.h"
#include "rules/types.h"
#include "tablewin/table_window.h"

void FormTheHandsModel::ComRewind_Click(TableGame& g) {
  if (g.FormContinue.Visible) {
    g.FormContinue.HasFocus = true;
    return;
  }
  g.port().TakeBackTrick();
}

void FormTheHandsModel::ComReviewLastTrick_Click(TableGame& g) {
  const PlayRecord& p = g.Play;
  const bool review = ComReviewLastTrick.Caption == kReviewLastTrick;
  if (review && (p.TricksPlayed < 1 || p.TricksPlayed > 13)) return;
  ComReviewLastTrick.Caption = review ? kRestoreThisTrick : kReviewLastTrick;
  const Picture::Kind kind = g.Options.Faces ? Picture::Kind::Corner : Picture::Kind::Face;
  for (int seat = 1; seat <= 4; ++seat) {
    Control& image = cards[52 + seat];
    const int card = review ? p.PlayedCards[p.TricksPlayed][seat] : p.CurrentTrick[seat];
    image.Pic = card == 0 ? Picture{} : Picture{kind, FaceIndexOf(card)};
    if (review) image.Visible = true;
  }
}
