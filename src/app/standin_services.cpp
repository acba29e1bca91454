// Stand-in for the walk-through: does the least that serves until it lands.
#include "services/app.h"

// Stands in until the walk-through lands.
void RunWalkThrough(Game&) {}
