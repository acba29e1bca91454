// What the table core's recorders call of the hand floor while their
// sequences are still in the core: the end of a replay (hand/replay.h).
#pragma once

struct Game;

void EndReplay(Game& g, bool restoreHumanSeat);
