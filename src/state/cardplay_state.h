// Module state of the card-play engine that lives across calls. All of it is
// per hand: ResetCardPlayState (cardplay.h) puts the whole record back to
// these values at every new hand, so a deal plays the same whatever was
// played before.
#pragma once

#include "rules/arr.h"

// What the end-game plan and its lead steps share: the trick leader's
// partner and the entries back, the suits led so far, the trumps of both
// hands, the leader's suits, and the suits in which partner has no winner.
// The end-game driver refreshes every field it uses before a step reads it.
struct EndGameRecord {
  int LeaderPartner = 0;
  int EntriesBack = 0;  // in half entries: 2 = one entry
  Arr<bool, 1, 4> SuitLedMarks{};
  int LeaderTopTrump = 0;
  int LeaderTrumpCount = 0;
  int PartnerTrumpCount = 0;
  int TrumpsOut = 0;
  int SuitsHeld = 0;
  int OnlySuit = 0;
  // Partner holds the suit and has no winner in it; for trumps: the
  // partnership holds no trump above the highest trump out.
  Arr<bool, 1, 4> LosingSuitMarks{};
  friend bool operator==(const EndGameRecord&, const EndGameRecord&) = default;
};

struct CardPlayState {
  // The hand of the declaring side that held fewer trumps at the last
  // cross-ruff count in which the two hands' trump counts differed.
  int ShortTrumpHand = 0;
  EndGameRecord EndGameState;
  friend bool operator==(const CardPlayState&, const CardPlayState&) = default;
};
