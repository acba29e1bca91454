// The replay of a deal file at the table, and of the saved hand.
#pragma once

#include <string>

struct CbfDeal;
struct Game;

// Loads one deal of a CBF file of the application folder (empty name: the
// user chooses the file, and the deal when the file holds several) and
// replays it at the table. A file that cannot be read leaves every record as
// it was and tells the user why, naming the file and the line.
void LoadCbf(Game& g, std::string& fileName);
// Replays a checked deal at the table through the hand cycle, call by call
// and card by card; deletes the saved hand once the replayed hand has ended
// (when it is still the file it was when the replay began).
void ReplayCbfDeal(Game& g, const CbfDeal& deal);

// The replay script has nothing for this turn: "&Load CBF" is unchecked,
// replay mode ends and the continue window is hidden; with restoreHumanSeat
// a user's seat put aside for the replay comes back.
void EndReplay(Game& g, bool restoreHumanSeat);

// The replay script's turn: a script that has run out for it ends the
// replay (the user's seat back); otherwise, in a replay, the recorded call
// or card stands in place of the engine's.
void TakeScripted(Game& g, bool ranOut, int scripted, int& chosen);
// A stop of a replay at the user's turn (and at the deal): the replay bar
// up, then the wait until the user goes on, takes over or ends the replay.
void WaitAtReplayStop(Game& g, const char* name);

// Replays the saved hand and deletes the file. A saved hand that cannot be
// read is reported, and the marker emptied so it is not offered again.
void LoadLastHand(Game& g);
