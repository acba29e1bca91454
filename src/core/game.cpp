#include "core/game.h"

Game::Game(Platform& platform) : platform_(&platform) { AppFolder = platform.AppFolder(); }
