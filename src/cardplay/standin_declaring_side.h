// Stands in for the declaring side's own following rules until they are
// built.
#pragma once

struct Game;

// The card of declarer or dummy (the seat to act) following to a trick, not
// committed: follow suit winning as cheaply as possible, else low; a void
// ruffs or discards by the ruff-or-discard choice.
int StandInDeclaringSideFollow(Game& g);
