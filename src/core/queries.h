// Read-only questions about the hands, the current trick and the played
// cards. The hand of a seat is Table.HandSlots in display order; within a suit
// the slots run high to low when the units digit of HandArrangement is 9,
// low to high otherwise. Queries marked "seat to act" work on the hand of
// Table.SeatToAct. A void or an absent card gives 0 (or false).
#pragma once

struct Game;

int TricksLeft(const Game& g);
// True when the seat is declarer or dummy (false for a number that is no seat).
bool OnDeclaringSide(const Game& g, int seat);
int WinningSuit(const Game& g);
int WinningRank(const Game& g);
// Suit of the card the leader of trick 1 played to it.
int OpeningLeadSuit(const Game& g);
// Tricks won so far by the seat to act's side (side == OurSide) or by its
// opponents (side == TheirSide); any other side ends the hand
// ("trickstakenby no who") and gives 0.
int TricksTakenBy(Game& g, int side);
// Cards of the suit the viewer can account for.
int KnownCardsInSuit(const Game& g, int viewer, int suit);

int CountSuit(const Game& g, int seat, int suit);
// True when the seat holds exactly one card of the card's suit.
bool IsSingletonSuit(const Game& g, int seat, int card);
// The n-th highest card of the suit in the seat's hand. n above 7 counts from
// the bottom and is rewritten to CountSuit - (13 - n): 13 the lowest card.
// Fewer than n cards gives the lowest.
int NthCardInSuit(const Game& g, int seat, int suit, int& n);
int NthCardInSuit(const Game& g, int seat, int suit, int&& n);
int HighestRankHeld(const Game& g, int seat, int suit);
int LowestRankHeld(const Game& g, int seat, int suit);

// Seat to act.
bool HoldsCard(const Game& g, int suit, int rank);
int NextLowerCardInSuit(const Game& g, int suit, int rank);
int NextHigherCardInSuit(const Game& g, int suit, int rank);
int CheapestWinner(const Game& g, int suit);
int CoverOrDuck(const Game& g, int suit);
bool GapBelowTopCard(const Game& g, int suit);

// Position of a seat relative to Table.Dealer: 1 dealer .. 4 dealer's
// right-hand opponent. A seat that is none of the four ends the hand through
// AbortHand ("Getposition no player") and gives 0.
int GetPosition(Game& g, int seat);

// True when the seat holds the card now (in its hand table).
bool SeatHoldsCard(const Game& g, int seat, int card);
// The ranks of the suit the seat holds now, as a rank set (rules/types.h);
// empty for a number that is no seat or no suit.
unsigned HandRanks(const Game& g, int seat, int suit);
