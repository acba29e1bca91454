// The steps of the card-location inference, for its driver and its tests.
//
// A view is built once per hand, when dummy goes down: it starts from what
// its seat knows (InitThinks), places the unseen honours, the rule of eleven,
// what the auction showed and the points each hand must hold, then the
// lengths each hand needs, and scatters the rest by coin toss. After that
// every revision is an exchange of two cards between the two hands the viewer
// cannot see, so each hidden hand keeps its number of cards.
#pragma once

#include <string>

#include "core/game.h"
#include "rules/types.h"

// ---- Small helpers over the knowledge tables.
inline int& ThinksOf(Game& g, int viewer, int card) {
  return g.Thinks[RankOf(card)][SuitOf(card)][viewer];
}
inline int ThinksOf(const Game& g, int viewer, int card) {
  return g.Thinks[RankOf(card)][SuitOf(card)][viewer];
}
inline bool FreeCard(const Game& g, int viewer, int card) {
  return !g.ThinkFixed[RankOf(card)][SuitOf(card)][viewer];
}
// Honour points of a rank: jack 1, queen 2, king 3, ace 4, the rest 0.
inline int HonourPoints(int rank) { return rank >= 10 ? rank - 9 : 0; }
// The card the opening leader led to trick 1; 0 before it.
inline int OpeningLeadCard(const Game& g) {
  return g.DeclarerLeft != 0 ? g.Play.PlayedCards[1][g.DeclarerLeft] : 0;
}
// Cards of all suits placed with the seat in the view.
int CardsPlacedWith(const Game& g, int viewer, int seat);
// A draw r in [0, 1) from the game's generator; a coin toss is heads when
// 2 r >= 1.
double DrawUnit(Game& g);
bool CoinHeads(Game& g);

// ---- Start of the beliefs, card placement and tallies.
void InitThinks(Game& g, int leader);
// Places the card with the seat (the opening lead always with its player);
// refused, with nothing changed, when the seat already has 13 cards placed.
bool AssignCard(Game& g, int viewer, int seat, int suit, int rank);
// AssignCard, then the card's reason when it was placed.
bool PlaceCard(Game& g, int viewer, int seat, int suit, int rank, std::string_view reason);
void TallyThinks(Game& g, int viewer);
// The consistency hook the driver calls once the views are built or
// revised: it tests nothing and is always true, so no call of it changes
// the course of the inference. Whether every view stays whole is for the
// tests to check, after every card of thousands of deals.
inline bool CheckThinks(const Game&, int) { return true; }

// ---- Placement steps of the first build, in the order the driver runs them.
void PlaceHonours(Game& g, int viewer);
void GiveCoverCards(Game& g, int viewer, int seat, int suit, int count);
void RuleOfEleven(Game& g, int viewer);
void PlaceFromBidding(Game& g, int viewer);
bool BidLowNotrump(const Game& g, int seat);
void PlaceForMinPoints(Game& g, int viewer);
void FillMinLength(Game& g, int viewer, int seat);
void SetNeededLengths(Game& g, int viewer);
void FillNeededLength(Game& g, int viewer);
void FillOut(Game& g, int viewer);

// ---- Card trades.
void TradeCards(Game& g, int viewer, int seatA, int seatB, int cardA, int cardB);
void SetTradeReason(Game& g, int viewer, int card, int otherCard);
bool TradeLowFromHand(Game& g, int viewer, int giver, int receiver, int suit, int card);
int GetFromWhoSuitToGetRidOf(Game& g, int viewer, int seat);
// Whether the viewer knows that the seat holds the card: a card it was shown
// (the declarer's honours) or has worked out. Such a card is never given
// away in an exchange while the hand has another to give.
inline bool KnownWith(const Game& g, int viewer, int seat, int card) {
  return g.KnownHolder[RankOf(card)][SuitOf(card)][viewer] == seat;
}
// The lowest card of the suit the view places with the seat and does not
// know to be there; 0 when there is none.
int LowestTradable(const Game& g, int viewer, int seat, int suit);
// The card the seat gives back for one it takes: its lowest card of the suit
// (suit 0: none preferred), else of the suit it can best spare, else of any
// suit. When it holds nothing but known cards: one of them when orKnown (the
// played card must come to its player), else 0 and no exchange is made for
// a mere inference. 0 as well once the hand has been stopped.
int GiveBackCard(Game& g, int viewer, int seat, int suit, bool orKnown = true);

// ---- Revision after a played card, and show-outs.
// The hand other than the player's that the viewer cannot see.
int OtherHiddenHand(const Game& g, int viewer, int player);
void RethinkPlayedCard(Game& g, int viewer, int player);
void NoLowerCard(Game& g, int viewer, int player);
void NoCardAboveWinner(Game& g, int viewer, int player);
void PointsShownOut(Game& g, int viewer, int player);
void ShowedOut(Game& g, int viewer, int player);
void ThisCardWasInSluffersHand(Game& g, int viewer, int player, int card);
