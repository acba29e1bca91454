// The declarer engine's model of where all 52 cards lie, and the questions
// asked of it.
//
// The engine never reads the defenders' real hands: it plans and plays from
// a model built from the declarer's beliefs (Thinks in the declarer's view;
// dummy uses the declarer's view). The model is rebuilt at every planning
// pass and at the start of every following turn. Within a turn the
// following play plays its card in the model; when the model had credited
// that card to another hand, the two hands exchange cards so that every hand
// keeps its count.
//
// A seat holds a card when LocalHolder gives the card that seat; a card is
// live when some hand of the model holds it. A defence card is a live card
// whose holder is not on the declaring side. n is zero-based: 0 asks for the
// highest card. Rank results are 1..13 and card results 1..52, 0 meaning
// none; a suit outside 1..4 (no trump is strain 5) gives 0 everywhere.
#pragma once

#include <string>

#include "core/view_queries.h"

struct Game;

// ---- Building and changing the model.

// Empties the model; OurHand becomes declarer.
void ResetLocalModel(Game& g);
// Builds the whole model from the declarer's beliefs and, once two tricks
// are complete, checks every hand's size; a wrong size ends the hand
// ("createlocalthinks ...").
void CreateLocalThinks(Game& g);
// Empties the hand lists of the four seats.
void ClearHandLists(Game& g);
// OurHand := seat, with its partner and the seats after and before it.
void SetOurHand(Game& g, int seat);
// Plays one card of the player in the model. When the model had the card in
// another hand, the player gives that hand its lowest card of the card's
// suit (or of the suit ChooseSwapSuit picks) in exchange.
void PlayThisCard(Game& g, int player, int card);
// Exchanges cardA, held by seatA, with cardB, held by seatB.
void SwapCards(Game& g, int seatA, int seatB, int cardA, int cardB);
// The suit from which the seat gives a card in an exchange: a side suit
// other than the suit led, the longest, the one with the lower top cards on
// equal lengths. 0 (after an internal error) when the seat has nothing.
int ChooseSwapSuit(Game& g, int seat);

// Why the model breaks its invariant (a card in two hands or in a hand that
// is not its holder's, a live card in no hand, a wrong count of gone cards,
// a hand whose cards do not add up to its count at the build less the cards
// it has played since, a rank set that disagrees with LocalHolder or
// CardLive); empty when it holds.
std::string LocalModelFault(const Game& g);

// ---- Questions of the model. SuitLength, HighestHeld, NthHighestHeld,
// HighOut, NthHighOut, DefenceLength and OffenseCardsAbove, which the
// suit-combination planner asks too, are in core/view_queries.h.

int LowestHeld(const Game& g, int seat, int suit);
// The seat's lowest card of the suit above the rank.
int NextHigherHeld(const Game& g, int seat, int suit, int rank);
// The seat's lowest card of the suit; when it holds none, the rank of HighOut.
int LowestHeldOrHighOut(const Game& g, int seat, int suit);
// The first seat whose hand list (slots 1 .. 13 - TricksPlayed) holds the card.
int WhoHoldsCard(const Game& g, int card);
// Cards of the suit in the seat's hand list, all 13 slots.
int CountSuitInHandList(const Game& g, int seat, int suit);
// Card numbers: the highest / (n+1)-th highest live card of the suit.
int HighestUnplayed(const Game& g, int suit);
int NthHighestUnplayed(const Game& g, int suit, int n);
// mode -1: the longer defender's length. Otherwise the shorter's; but when
// that is 0 and neither defender has shown out, half their total.
int DefenderLength(const Game& g, int suit, int mode);
// The highest live card of the suit is a defence card.
bool TopIsTheirs(const Game& g, int suit);
// Defence cards above the rank; 0 when the seat to act is a defender.
int DefenceCardsAbove(const Game& g, int suit, int rank);
// Defence cards strictly between two ranks, in either order.
int DefenceCardsBetween(const Game& g, int suit, int rankA, int rankB);
// Rank of the (n+1)-th highest of declarer's and dummy's cards together.
int NthHighestOurs(const Game& g, int suit, int n);
// The side suit in which the seat holds most cards (the lowest suit on ties);
// the trump strain when it holds nothing else.
int LongestSideSuit(const Game& g, int seat);
// Rank of the (n+1)-th highest card the declarer's beliefs give the seat.
int NthHighestThought(const Game& g, int seat, int suit, int n);
// Cards the declarer knows the seat holds and believes unplayed.
int CountPlacedWith(const Game& g, int seat, int suit);
// Card number of the (n+1)-th highest card the declarer's beliefs place,
// unplayed, with a seat off the declaring side.
int NthHighestPlacedOut(const Game& g, int suit, int n);
// The lowest live card above the rank that the declarer knows to be the
// seat's or whose holder he does not know.
int NextPossibleHeld(const Game& g, int seat, int suit, int rank);
// A defender's (n+1)-th highest possible card: live, not known to be its
// partner's. With fewer matches the lowest match; 0 with none.
int NthHighestOfDefender(const Game& g, int seat, int suit, int n);
// Suit contracts: the seat's side can run its cards (our top cards
// outnumber the defence in trumps and in each side suit partner holds).
bool HandIsGood(const Game& g, int seat);
// Every suit of the seat's hand runs and the defenders cannot ruff.
bool HandIsGoodFor(const Game& g, int seat);
// The seat to act's top card of the suit stands up: no defence card above
// it, unless that defender is believed shorter in the suit than the seat.
// Asked for a defender it raises "thinksnthighcardsgood defense" and gives true.
bool ThinksNthHighCardsGood(Game& g, int suit);
