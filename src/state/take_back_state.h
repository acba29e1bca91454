// State of the take-back: what the engines carried into each trick, kept
// before the trick was led so that taking the trick back returns to it.
#pragma once

#include "rules/arr.h"
#include "state/cardplay_state.h"
#include "state/declarer_state.h"
#include "state/records.h"
#include "state/suitcombo_state.h"

// What the engines carry from trick to trick, as it stood just before a
// trick was led: a take-back of the trick puts it back.
struct PlayCheckpoint {
  bool Kept = false;
  PlayPlanRecord PlayPlan;
  int LongSuit = 0;
  bool DrawTrumps = false;
  int LowLeadSuit = 0;
  int LowLeadSuitRepeats = 0;
  Arr2<int, 1, 4, 1, 4> Losers{};  // [suit][seat]
  CardViewTable<int> KnownCards{};
  CardViewTable<int> KnownHolder{};
  DeclarerState Declarer;
  CardPlayState CardPlay;
  SuitComboState SuitCombo;
};

struct TakeBackState {
  // [trick]: the checkpoint kept before the trick was led.
  Arr<PlayCheckpoint, 1, 13> PlayCheckpoints{};
  // A take-back ("OOPS") is under way: a press of OOPS meanwhile does
  // nothing.
  bool TakeBackRunning = false;
};
