// What the rest of the program calls of the card-play engine.
#pragma once

struct CardDecision;
struct Game;

// The card play's own state back to its start, for a new hand.
void ResetCardPlayState(Game& g);

// ---- The choices of the cards of the play. Each chooses the card of the
// seat to act and returns it with its reasons; none commits it (the hand's
// dispatch, hand/dispatch.h, hands it to the commit point of a card,
// PlayCard).
// The opening lead of TrickLeader, made the seat to act, after the reading
// of what its side's auction has shown: nine rules in order, the first that
// yields a card wins; 0 when none does.
CardDecision ChooseOpeningLead(Game& g);
// The classic declaring side's lead (New Offense off) to a later trick: the
// clearing of side-suit losers, the no-trump lead (whose title line the
// reasons window shows once the card is in), or the lead of the plan in
// force (PlayPlan.Plan), each under its title line. The plan is recorded in
// HandNotes.PlanByTrick for the trick, so that a take-back can restore it.
CardDecision LeadByPlan(Game& g);
// The card the defender on lead (TrickLeader, made the seat to act) leads:
// the last card; a trump when partner is out of them; in no trump the
// opening-lead suit again, or a switch through dummy or to its weakness; in
// a suit contract the last defence lead again, partner's discard suit, a
// suit led before, a winner, through dummy or declarer to partner's suit, a
// trump, and at last the discard choice. Never 0 while the leader holds a
// card.
CardDecision ChooseDefenceLead(Game& g);
// The second, third or fourth card of the trick for the seat to act by the
// following rules: a first stage for both sides (the last card, a single
// card of the suit led, the doubleton honour), then the declaring side's
// own following rules or the defender's. `stage` names the rules that chose
// it (or found none). The low-lead marks are kept up to date on the way.
CardDecision FollowingCard(Game& g, const char*& stage);

// ---- The marks the later play reads, once a card is committed.
// The opening lead `card` the leader played: the suit of this defence lead,
// and for a low card of a side suit the low lead suit (kept from the
// declaring side when there are too few higher cards left with the
// defenders).
void MarkOpeningLead(Game& g, int leader, int card);
// A later lead: the last defence lead suit for a defender's lead, and one
// more lead of the low lead suit. Nothing when no card was led (an
// abandoned hand, a take-back).
void MarkTheLead(Game& g, bool defender);

// The classic declaring side's plan for the hand, once dummy is down.
void MakePlan(Game& g);
// The losers of declarer and dummy in every side suit (every suit in no
// trump), after the ruffs of the short hand: SuitProfiles[suit][seat].Losers.
void CountLosers(Game& g);
