// The score pad FormScore.
#pragma once

#include "core/controls.h"

struct Game;

struct FormScoreModel : WindowFrame {};
