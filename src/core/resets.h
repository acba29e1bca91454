// The resets that start every hand from a clean state.
#pragma once

struct Game;

// Every per-hand record of the table back to its start state, in the order
// the replay relies on: the recorded calls and cards move into the replay
// grids while a replay runs. The engines' and the windows' states of the
// hand are reset with it by the hand's ResetForNewHand.
void ResetHandState(Game& g);
void ResetBidKnowledge(Game& g);
void ClearHands(Game& g);
void ResetPlayRecord(Game& g);
void ResetAuction(Game& g);
void ResetPlanState(Game& g);
// Empties the owner table before a fresh shuffle, unless Same Hand is active.
void ClearDealLayout(Game& g);
