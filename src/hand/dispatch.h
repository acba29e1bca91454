// Who chooses each card of the play, and the commit of the card chosen.
#pragma once

#include <string>

struct CardDecision;
struct TableGame;

// The opening lead of TrickLeader: the card play's choice, committed, and
// the marks it leaves for the card actually led.
void MakeOpeningLead(TableGame& g);
// The lead to every trick after the first: the declaring side's from the
// declarer engine under New Offense (after its planning pass), else from
// its classic plans; a defender's from the defence's later leads, after the
// declarer engine's planning pass. Committed, then the marks of the
// defence's leads for a card actually led.
void LeadToTrick(TableGame& g);
// The second, third or fourth card of the trick for the seat to act: the
// declaring side's from the declarer engine under New Offense, every other
// from the following rules. Committed.
void PlayNextCard(TableGame& g);

// What a decision's card must be for the commit to hand it to PlayCard:
// not 0 (the opening lead, a following card), or a card number 1 to 52 (a
// later lead, whose steps answer sentinels below 1).
enum class CardNeeded { NotZero, CardNumber };

// Commits a decision: its reasons go where the reasons window reads them
// (also when the decision ended the hand), a declarer engine's turn has the
// window compose its own texts, and the card goes to the commit point of a
// card (PlayCard); a decision without a card ends the hand with
// `noCardText`. Returns the card PlayCard played (the user's or the
// replay's in place of the decision's), 0 when nothing was handed to it.
int CommitCard(TableGame& g, const CardDecision& d, const std::string& noCardText, CardNeeded needed);
