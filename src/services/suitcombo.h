// What the rest of the program calls of the suit-combination planner. The
// planner answers the declarer planning engine's questions about the play of
// one suit; nothing outside the planner calls it yet.
#pragma once

struct Game;
