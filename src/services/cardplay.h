// What the rest of the program calls of the card-play engine.
#pragma once

struct Game;

// The table core's card-knowledge queries that the planner and the suit
// combinations read (core/card_queries.h).
// The card number of the highest / lowest card of the suit in the hand of
// Table.SeatToAct; 0 when it holds none.
int HighestCardInSuit(const Game& g, int suit);
int LowestCardInSuit(const Game& g, int suit);
// Ranks strictly between a and b whose card is out for the seat to act.
int CardsOutBetween(const Game& g, int suit, int rankA, int rankB);

// Rank of the highest card of the suit out for the seat to act (neither held
// nor accounted for; for a defender dummy's cards count as out); 0 none.
int HighestCardOut(const Game& g, int suit);
// For the declaring side (0 for a defender): ranks of the suit above `rank`
// held by the seat to act or its partner, and the unplayed ones held by
// neither, from the real hands.
int OurCardsAbove(const Game& g, int suit, int rank);
int TheirCardsAbove(const Game& g, int suit, int rank);
// The cards of the suit declarer cannot account for, whoever asks.
int CardsOut(const Game& g, int suit);

// The card play's own state back to its start, for a new hand.
void ResetCardPlayState(Game& g);

// The choosing and committing of the cards of the play.
void MakeOpeningLead(Game& g);
void LeadToTrick(Game& g);
void PlayNextCard(Game& g);
void MakePlan(Game& g);
// The losers of declarer and dummy in every side suit (every suit in no
// trump), after the ruffs of the short hand: SuitProfiles[suit][seat].Losers.
void CountLosers(Game& g);
