// The whole program: the game at the table with the main window, its menus
// and dialogs over it. The program, the autoplay tool and every test of a
// whole game build one.
#pragma once

#include "tablewin/table_game.h"

struct Program : TableGame {
  // Binds the menu items to their handlers.
  explicit Program(Platform& platform);
};
