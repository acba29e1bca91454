// What the rest of the program calls of the suit-combination planner.
#pragma once

struct Game;

// Plans round 1 of a suit (1..4) that the declaring side has not led yet, in
// a suit contract: the trump plan, or the hand-over of a side suit to the
// ruff or long-suit plan, or the create-a-void or no-chance test, or the
// plan of the holding. Writes the working round-plan tables (round 1, for a
// few holdings rounds 2 and 3 too), commits round 1 and keeps the reason in
// SuitReasons[suit]. The planning pass calls it for every suit not yet led.
void CheckWhoShouldLeadFirst(Game& g, int suit);
