// The declaring side's wishes for each round of each suit (who should lead
// it, who should not, which card, who should win it and whose led card
// should ride), in working tables that are scratch for one turn and in their
// committed copies, the plan as last decided.
//
// The round read or written for a suit is its current round: while planning
// and leading TimesSuitLed counts completed tricks only and the round is
// TimesSuitLed + 1; in a following turn it also counts the trick in progress
// and the round of the suit led is TimesSuitLed itself.
#pragma once

struct Game;

// The suit's current round while planning and leading, TimesSuitLed + 1; 0
// when the suit has no round left (or is no suit).
int CurrentRound(const Game& g, int suit);

// Empties every cell of the ten tables; the inference runs it at its first
// build.
void ClearRoundPlans(Game& g);
// Re-plans one suit for its current round and commits all its rounds.
void UpdateWhoShouldLeadFirstForReal(Game& g, int suit);
// The committed copy of one suit := its working tables, rounds 1..13, with
// its control mark and plan text.
void CommitSuitPlan(Game& g, int suit);
// The working WhoShouldLead, WhoShouldNotLead, CardToLead and WhoShouldTake
// := their committed copies (WhoLetsItRide keeps its value).
void RestoreWorkingPlans(Game& g);
