// What the rest of the program calls of the suit-combination planner. The
// planner answers the declarer planning engine's questions about the play of
// one suit.
#pragma once

struct Game;

// For a suit contract, plans the first rounds of a suit not yet led (the
// trump-drawing plan for trumps) into the working round-plan tables and
// commits round 1.
void CheckWhoShouldLeadFirst(Game& g, int suit);
