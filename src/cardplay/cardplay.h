// What the rest of the program calls of the card-play engine.
#pragma once

#include "cardplay/card_queries.h"

struct Game;

// The card play's own state back to its start, for a new hand.
void ResetCardPlayState(Game& g);

// The choosing and committing of the cards of the play.
void MakeOpeningLead(Game& g);
void LeadToTrick(Game& g);
void PlayNextCard(Game& g);
void MakePlan(Game& g);
