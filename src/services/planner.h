// What the rest of the program calls of the card-location inference and the
// declarer planning engine.
#pragma once

#include <string_view>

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
// Writes why the viewer puts the card where it is (ThinkReason). Every
// reason of a hand is written through here: while the hand can be taken
// back, the text written over goes to the take-back's reason log.
void SetThinkReason(Game& g, int card, int viewer, std::string_view text);
// Whether the seat to act may count on its top card of the suit standing up,
// by its own beliefs: always for a defender; for the declaring side, when no
// defender is placed with a higher card, or the one who is is believed
// shorter in the suit than the seat.
bool SuitRunsForUs(const Game& g, int suit);
// Adapts the declarer plan to a card of the user's own choosing.
void ReviseTakeAfterUserCard(Game& g, int seat, int card);
// The declarer engine's state back to its start for a new hand.
void ResetDeclarerEngine(Game& g);

// The declarer engine's planning pass, before every lead from the second
// trick on and once at the inference's first build (it does nothing while
// New Offense is off).
void PlanThePlay(Game& g);
// One turn of declarer or dummy under New Offense: leaves the card chosen in
// Offensivelead (a lead) or OffensivePlay (following; 0 when it found none).
// The caller commits it; after an internal error the hand is abandoned.
void ComputerOffensePlay(Game& g);
// The declarer engine's own plans of a side suit, to which the
// suit-combination planner hands a suit the game plan sets up (a long suit
// of the long-suit establishment plan) or ruffs (under the cross-ruff plan).
void PlanLongSuit(Game& g, int suit);
void PlanRuffSuit(Game& g, int suit);

// ---- Questions of the declarer engine's model of the hands (rebuilt at
// every planning pass from the declarer's beliefs), as the suit-combination
// planner asks them. A live card is one some hand of the model holds; a
// defence card is a live card of a seat off the declaring side. Ranks 1..13
// and card numbers 1..52, 0 for none; n zero-based; a suit outside 1..4 gives 0.

// Live cards of the suit the seat holds.
int SuitLength(const Game& g, int seat, int suit);
// Rank of the seat's highest / (n+1)-th highest live card of the suit.
int HighestHeld(const Game& g, int seat, int suit);
int NthHighestHeld(const Game& g, int seat, int suit, int n);
// Card numbers: the highest / (n+1)-th highest defence card (n < 0 counts as 0).
int HighOut(const Game& g, int suit);
int NthHighOut(const Game& g, int suit, int n);
// Cards of the suit held by OurLeft and OurRight together.
int DefenceLength(const Game& g, int suit);
// Declaring-side cards of the suit above the rank.
int OffenseCardsAbove(const Game& g, int suit, int rank);
