/*
 * Resets the card play by overwriting only the CardPlayState part of Game.
 */
#include "cardplay/cardplay.h"
#include "core/game.h"

void ResetCardPlayState(Game& g) { static_cast<CardPlayState&>(g) = CardPlayState{}; }
