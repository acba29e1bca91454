// Module state of the card-play engine that lives across calls. All of it is
// per hand: ResetCardPlayState (cardplay.h) puts the whole record back to
// these values at every new hand, so a deal plays the same whatever was
// played before.
#pragma once

struct CardPlayState {
  // The hand of the declaring side that held fewer trumps at the last
  // cross-ruff count in which the two hands' trump counts differed.
  int ShortTrumpHand = 0;
};
