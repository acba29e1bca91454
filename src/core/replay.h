// The replay script: the calls and cards of a deal file or the saved hand,
// played back at the table until the script runs out or the user takes over.
#pragma once

struct Game;

// The replay script has nothing for this turn: "&Load CBF" is unchecked,
// replay mode ends and the continue window is hidden; with restoreHumanSeat
// a user's seat put aside for the replay comes back.
void EndReplay(Game& g, bool restoreHumanSeat);

// The user's seat back after Stop gave it to the computer for the rest of a
// replayed hand: the replay is over, and the next hand is the user's again.
void GiveSeatBack(Game& g);
