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
// Revises the committed round plans of the suit when the second defender
// shows out of partner's lead: let partner's card ride while their trumps
// are out; in no trump, keep our controls when we are short of top cards.
void UpdateTakeTable(Game& g, int suit);
// The card the player (declarer or dummy, the seat to act, void in the suit
// led) discards, a side suit's or, with nothing else left, the lowest
// trump. A call for the turn in progress explains itself in SluffReasons;
// any other call is silent. 0 only for a player without a card.
int CPChooseSluff(Game& g, int player);
// The rounds of each side suit the seat to act holds that it is expected
// to lose to the defenders, into SuitProfiles Losers (of declarer and dummy).
void CountDefenceWinners(Game& g);
