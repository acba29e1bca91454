// What the table core's card recorder calls of the hand floor while its
// sequence is still in the core: the end of a replay (hand/replay.h).
#pragma once

struct Game;

void EndReplay(Game& g, bool restoreHumanSeat);
