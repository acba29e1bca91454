// What the rest of the program calls of the card-location inference and the
// declarer planning engine.
#pragma once

struct Game;

// After every card (and once from dummy's exposure with the opening leader):
// builds or revises every player's beliefs about the unseen cards.
void UpdateThinks(Game& g, int seat);
// Puts the inference back to its start for a new deal and reads New Offense
// for the hand: the beliefs of a deal never depend on the hand before.
void ResetInference(Game& g);
// Takes back what the inference learnt from the seat's card, the latest one
// it revised: every belief, known holder, count and mark back as before the
// card. False, and nothing changes, when that card is not the latest.
bool TakeBackThinks(Game& g, int seat, int card);
// Whether the seat to act may count on its top card of the suit standing up,
// by its own beliefs: always for a defender; for the declaring side, when no
// defender is placed with a higher card, or the one who is is believed
// shorter in the suit than the seat.
bool SuitRunsForUs(const Game& g, int suit);
// Adapts the declarer plan to a card of the user's own choosing.
void ReviseTakeAfterUserCard(Game& g, int seat, int card);
// The declarer engine's state back to its start for a new hand.
void ResetDeclarerEngine(Game& g);

// The declarer engine's planning pass and the clearing of its round plans,
// which the inference runs at its first build.
void PlanThePlay(Game& g);
void ClearRoundPlans(Game& g);
