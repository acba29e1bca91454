// What the rest of the program calls of the card-location inference and the
// declarer planning engine.
#pragma once

struct Game;

// After every card (and once from dummy's exposure with the opening leader):
// builds or revises every player's beliefs about the unseen cards.
void UpdateThinks(Game& g, int seat);
// The declarer engine's planning pass, before every lead from the second
// trick on (it does nothing while New Offense is off).
void PlanThePlay(Game& g);
// One turn of declarer or dummy under New Offense: leaves the card chosen in
// Offensivelead (a lead) or OffensivePlay (following; 0 when it found none).
// The caller commits it; after an internal error the hand is abandoned.
void ComputerOffensePlay(Game& g);
// Adapts the declarer plan to a card of the user's own choosing.
void ReviseTakeAfterUserCard(Game& g, int seat, int card);
// The declarer engine's state back to its start for a new hand.
void ResetDeclarerEngine(Game& g);
