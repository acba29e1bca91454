// Stands in for the hand-arrangement dialog's SetPipOrder until that dialog
// lands: the images of each hand are brought to the front in turn, so that
// the card brought last lies on top and the index corners of the others show.
#include "services/app.h"

#include "core/game.h"

namespace {
void Stack(Game& g, int from, int to) {
  FormTheHandsModel& t = g.FormTheHands;
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    BringToFront(t, t.cards[i]);
    if (i == to) break;
  }
}
}  // namespace

void SetPipOrder(Game& g) {
  const OptionsRecord& o = g.Options;
  if (o.PipsLeftSouth) Stack(g, 13, 1); else Stack(g, 1, 13);
  if (o.PipsLeftNorth) Stack(g, 27, 39); else Stack(g, 39, 27);
  if (o.PipsLeftEast) Stack(g, 40, 52); else Stack(g, 52, 40);
  if (o.PipsLeftWest) Stack(g, 26, 14); else Stack(g, 14, 26);
}
