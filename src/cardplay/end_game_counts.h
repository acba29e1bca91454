// The end game's reading of the trumps and its count of winners, for the
// declaring side: the seat to act (declarer or dummy) and its partner.
#pragma once

#include "rules/arr.h"

struct Game;

// The trump fields of EndGameState for the trick leader and its partner
// (all 0 in no trump).
void ReadTrumpSituation(Game& g);

// The winners of the seat to act and of its partner, and the suits in
// which partner has none.
struct EndGameWinners {
  int LeaderTricks = 0;
  int PartnerTricks = 0;
  Arr<bool, 1, 4> LeaderWinnerSuits{};
  Arr<bool, 1, 4> PartnerWinnerSuits{};
  Arr<bool, 1, 4> LosingSuitMarks{};
};
// Counts them without writing anything.
EndGameWinners CountEndGameWinnersOf(const Game& g);
// Counts them and writes the counts and marks into PlayPlan (LeaderTricks,
// PartnerTricks, the winner suits) and EndGameState (LeaderPartner,
// LosingSuitMarks): for the end-game lead steps, and for the third hand,
// whose count the next lead's steps may read.
void CountEndGameWinners(Game& g);
