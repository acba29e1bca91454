// A defender's lead to the second trick and every later one.
#pragma once

struct Game;

// ChooseDefenceLead, the defence's later lead, is in cardplay/cardplay.h.

// True when one more trick for the side on lead defeats the contract: it
// has exactly seven less the contract's level.
bool NextTrickSetsContract(const Game& g);
