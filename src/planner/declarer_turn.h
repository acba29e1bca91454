// The declarer engine's choices within one turn: the lead and the card
// played when following.
#pragma once

struct Game;

// Chooses the suit and card of a lead of the declaring side: Offensivelead.
void ChooseLead(Game& g);
// Chooses the card declarer or dummy plays second, third or fourth to a
// trick: OffensivePlay, with its sentences in FollowReasons; plays it in the
// model.
void CPFollowSuit(Game& g);
// The engine's model-consistency hook: no check, never a fault.
bool CPNoGood(Game& g);
