// Stands in for the reasons window's own resize until the reasons window
// lands: the window keeps the place the window arrangement gives it.
#include "core/game.h"

void FormWhyModel::ResizeWhy(Game&) {}
