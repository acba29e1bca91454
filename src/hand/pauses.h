// The pauses of the hand that a pause setting names.
#pragma once

struct TableGame;

// A pause setting of the play or the auction: 999 waits for Continue in the
// continue window, anything else is a timed pause. Nothing in a replay.
void PauseFor(TableGame& g, int setting, const char* name);
