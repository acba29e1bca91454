// The game layer reaching up into the hand layer: the layer check must fail here.
#pragma once
#include "rules/cards.h"
#include "hand/cycle.h"
