// A game at the table: the game with the table windows over it. What the
// table windows keep of their own belongs here; a routine of the table
// floors that works on a window takes this.
#pragma once

#include "core/game.h"

struct TableGame : Game {
  explicit TableGame(Platform& platform) : Game(platform) {}
};
