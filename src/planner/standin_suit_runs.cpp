// Stands in for the inference's SuitRunsForUs until the beliefs are kept:
// with no beliefs every suit runs for us, as the question answers over an
// empty belief table. The inference's own answer replaces this file.
#include "services/planner.h"

bool SuitRunsForUs(const Game&, int) { return true; }
