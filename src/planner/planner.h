// What the rest of the program calls of the card-location inference and the
// declarer planning engine.
#pragma once

#include <string>
#include <string_view>

struct CardDecision;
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
// Adapts the declarer plan to a card of the user's own choosing.
void ReviseTakeAfterUserCard(Game& g, int seat, int card);
// The declarer engine's state back to its start for a new hand.
void ResetDeclarerEngine(Game& g);

// The declarer engine's planning pass, before every lead from the second
// trick on and once at the inference's first build (it does nothing while
// New Offense is off).
void PlanThePlay(Game& g);
// One turn of declarer or dummy under New Offense: returns the card chosen,
// which it also leaves in Offensivelead (a lead) or OffensivePlay
// (following; 0 when it found none). Its sentences are the reasons window's
// own texts of the turn (FollowReasons and the plans), which the commit
// composes when the decision says so; the card's reasons are empty. The
// caller commits it; after an internal error the hand is abandoned.
CardDecision ComputerOffensePlay(Game& g);

// The four hands as the declarer believes them, North at the top, West and
// East side by side, South below.
std::string DistributionDiagram(const Game& g);
