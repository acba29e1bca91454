// The card play's questions about the hands, asked for the seat to act
// (Table.SeatToAct): the n-th card of a suit in its hand, its partner's
// ranks, the tricks its side can still afford to lose, and what it can tell
// of the cards it cannot see.
//
// A card is "out" for the seat when the seat does not hold it and either
// cannot account for it (KnownCards) or, the seat being a defender, it lies
// in dummy's hand. So for declarer and dummy the cards out are the
// defenders' unplayed cards; for a defender they are every unplayed card
// outside his own hand, dummy's included; at the opening lead, before dummy
// is down, every card outside the leader's hand is out.
//
// "The other hand the seat sees" is dummy's, or declarer's when the seat is
// dummy: for the declaring side that is the partner, for a defender dummy.
//
// Every question is worked out afresh from the records: nothing is cached.
// A suit outside 1..4 (no trump passed for a suit), a rank outside 1..13 or
// a seat to act that is no seat gives "none" (0 or false); no question reads
// another suit's card or outside a table.
#pragma once

#include <string>

#include "rules/texts.h"

struct Game;

// StrainName, the strain words the reasons splice in, is rules/texts.h's.

// ---- The hand of the seat to act.
// Card numbers; 0 when the seat is void. A holding shorter than asked gives
// its lowest card: the second-highest of a doubleton is its lower card, the
// second-lowest of a doubleton its higher card, and a singleton answers all.
int HighestCardInSuit(const Game& g, int suit);
int SecondHighestCardInSuit(const Game& g, int suit);
int ThirdHighestCardInSuit(const Game& g, int suit);
int FourthHighestCardInSuit(const Game& g, int suit);
int LowestCardInSuit(const Game& g, int suit);
int SecondLowestCardInSuit(const Game& g, int suit);

// Ranks 1..13 of the highest and second-highest card of the suit in the hand
// of the seat to act's partner; 0 when the partner is void.
int PartnerHighestRank(const Game& g, int suit);
int PartnerSecondHighestRank(const Game& g, int suit);

// ---- Any seat's hand.
// True when the seat holds the rank of the suit; a rank outside 1..13 is no
// card.
bool SeatHoldsRank(const Game& g, int seat, int suit, int rank);
// The seat's cards of the suit above the rank.
int SeatCardsAbove(const Game& g, int seat, int suit, int rank);

// Further tricks the declaring side can lose and still make the contract:
// 7 - level - the defenders' tricks so far (negative once it is defeated).
int SpareLosers(const Game& g);

// ---- What the seat to act can tell of the cards.
// True when the other hand the seat sees holds the card.
bool PartnerOrDummyHoldsCard(const Game& g, int suit, int rank);
// The cards of the suit declarer cannot account for, whoever asks.
int CardsOut(const Game& g, int suit);
// Rank of the highest / second-highest card of the suit out for the seat;
// 0 when none (fewer than two).
int HighestCardOut(const Game& g, int suit);
int SecondHighestCardOut(const Game& g, int suit);
// Ranks strictly between the two (in either order) that the seat cannot
// account for, and for a defender those in dummy's hand. The seat's own
// cards are not left out: at the opening lead they count too.
int CardsOutBetween(const Game& g, int suit, int rankA, int rankB);

// Declaring side only (a defender gets 0 or false, as said):
// Ranks above `rank` held by the seat or its partner.
int OurCardsAbove(const Game& g, int suit, int rank);
// Unplayed ranks above `rank` held by neither the seat nor its partner.
int TheirCardsAbove(const Game& g, int suit, int rank);
// True when the partner holds a card of the suit equal to this one: every
// rank between them is the partnership's or was played to an earlier trick.
bool SameAsPartnersCard(const Game& g, int card);

// Declaring side only; asked for a defender they end the hand through the
// internal-error protocol and answer 0:
// Rank of the n-th highest card of the suit held by the seat and its partner
// together; 0 when they hold fewer than n.
int WhichPshipHighCard(Game& g, int suit, int n);
// The seat (the seat to act or its partner) that holds that card. Each
// partnership card met counts one off n; when the partnership holds fewer
// than n cards the answer is the holder of its lowest card, and `left`
// (when given) receives what is left of n: n less their cards, 0 when they
// hold n or more. No card at all gives 0 and leaves n whole.
int WhoHasPshipHighCard(Game& g, int suit, int n, int* left = nullptr);
// The longest holding one defender can have in the suit.
int TheirSuitLength(Game& g, int suit);

// The suit whose cards in the seat's hand and the other hand it sees add up
// to the higher sum of ranks; suit A on a tie.
int StrongerSuit(const Game& g, int suitA, int suitB);
