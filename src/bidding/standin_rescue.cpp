// Stands in for the rescue from a double until it lands: no rule decides.
#include "bidding/rules.h"

void RunFromDouble(Game&) {}
