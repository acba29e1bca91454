// What the rest of the program calls of the card-location inference and the
// declarer planning engine.
#pragma once

struct Game;

// After every card (and once from dummy's exposure with the opening leader):
// builds or revises every player's beliefs about the unseen cards.
void UpdateThinks(Game& g, int seat);
// Adapts the declarer plan to a card of the user's own choosing.
void ReviseTakeAfterUserCard(Game& g, int seat, int card);
// The declarer engine's state back to its start for a new hand.
void ResetDeclarerEngine(Game& g);
