// The classic declaring side's leads to tricks 2 to 13: the step that clears
// side-suit losers, the no-trump lead, and the four plans (long-suit
// establishment, cross-ruff, high cards and out, end game) with their lead
// steps.
//
// The leader is TrickLeader, who is also the seat to act, so every card
// query answers for it; "partner" is the leader's partner (declarer or
// dummy). A step answers a card of the leader's hand, or 0 when it finds
// none and the caller goes on to its next step; a step that finds none
// keeps what it wrote, and its sentences stand ahead of the next step's.
// The plan routines always answer a card while the leader holds one; they
// write the reasons of it, and the lead dispatch (LeadByPlan,
// cardplay/cardplay.h) returns it.
#pragma once

struct Game;

// The title line the lead dispatch writes for a plan (1 "Long Suit Est.",
// 2 "Cross Ruff", 3 "High Cards And Out", any other "End Game.").
const char* PlanTitle(int plan);

// ---- The lead dispatch's steps.
// A card that gets rid of side-suit losers before the plan's own step: a
// safe winner partner can discard on, or a start on the losing suits when
// the side has more losers than it can spare. 0 while the trump rules want
// to act (they are the plan's step to take).
int ClearLosersLead(Game& g);
// Every lead in no trump: losers first while the contract is not safe,
// cashing out once it is, else the long suit (plan 1) or high cards and out
// (plan 3); hands over to the end game otherwise.
int LongSuitLead(Game& g);

// ---- The plans (PlayPlan.Plan 1 to 4). Each may hand over to a later plan,
// setting PlayPlan.Plan, and answers that plan's card.
int PlayLongSuit(Game& g);
int PlayCrossRuff(Game& g);
int HighCardsAndOutLead(Game& g);
int PlayEndGame(Game& g);

// ---- The long-suit plan's steps.
// The card that works on a suit to establish: suits never led only
// (`neverLedOnly`), the leader's suit or partner's (`owner`), suits with a
// singleton in one hand only (`singletonOnly`).
int EstablishSuit(Game& g, bool neverLedOnly, int owner, bool singletonOnly);

// ---- The cross-ruff's steps.
// Cross-ruffs the hand out when the counted tricks make it: sets
// PlayPlan.CrossRuffing and NoFinesse.
int CrossRuffOut(Game& g);
// A side-suit winner the defenders cannot ruff.
int CashSafeWinner(Game& g);
// A side suit in which partner holds one card or none; with
// `useDesignatedSuits` also the suits that have a short hand.
int LeadTowardPartnerVoid(Game& g, bool useDesignatedSuits);
// A side suit in which one hand holds a singleton, to void it for ruffing.
int ClearSingletonForRuff(Game& g);
// With two side suits ready to ruff: one held by both hands, or a
// designated suit headed by a master; none when the first designated suit
// that qualifies is one the leader holds none of.
int LeadWithTwoRuffSuits(Game& g);
// A finesse toward, or the top card of, a suit whose short hand is `seat`
// (`establish`), or a finesse in a suit no hand is short in.
int EstablishOrFinesseToPartner(Game& g, bool cash, int seat, bool establish);
// Whether to lead trumps now, and which, weighing the trumps free for ruffs
// against the ruffs the plan counts on.
int ManageCrossRuffTrumps(Game& g);
// The suit to lead when no cross-ruff step found a card; 0 none. Appends the
// sentence that names it.
int ChooseBestSuit(Game& g);

// ---- The end game's steps. They answer a card or 0, except where said.
int CashOurWinners(Game& g, bool considerTrumps);
int LeadToPartnerWinners(Game& g, bool trumpsOutRule);
int FindFinesseAnySuit(Game& g, bool trumpFlag, int largestGap);
// Always a card while the leader holds the suit.
int LeadOnlySuit(Game& g, int suit);
int LeadWhenAllTrumpsOurs(Game& g);
int LeadWithTwoCardsLeft(Game& g);
// A suit 1..4 whose lowest card the end game leads, or 0.
int PickLastResortSuit(Game& g);
// Two or more trumps out: a card, minus a suit whose lowest card to lead,
// or 0.
int LeadAgainstTrumpsOut(Game& g);
int LeadAgainstOneTrump(Game& g);
// The winners of both hands taken in the order the entries allow (the
// split of winners in a suit contract, the cash-out in no trump).
int TakeWinnersInTurn(Game& g);
