// The replay of a deal file at the table, and of the saved hand.
#pragma once

struct CbfDeal;
struct TableGame;

// Replays a checked deal at the table through the hand cycle, call by call
// and card by card; deletes the saved hand once the replayed hand has ended
// (when it is still the file it was when the replay began).
void ReplayCbfDeal(TableGame& g, const CbfDeal& deal);

// Ends the replay, whatever ended it (the hand over, a script run out, a
// take-over, a give-up): no file's hand is at the table and no script runs,
// and the continue window is hidden; with restoreHumanSeat a user's seat put
// aside for the replay comes back.
void EndReplay(TableGame& g, bool restoreHumanSeat);

// The replay script's turn: a script that has run out for it ends the
// replay (the user's seat back); otherwise, in a replay, the recorded call
// or card stands in place of the engine's.
void TakeScripted(TableGame& g, bool ranOut, int scripted, int& chosen);
// A stop of a replay at the user's turn (and at the deal): the replay bar
// up, then the wait until the user goes on, takes over or ends the replay.
void WaitAtReplayStop(TableGame& g, const char* name);
