// Stands in for the saved hand until the CBF writer and the saved-hand code
// land: nothing is stored.
#include "core/saved_hand_link.h"

void SaveLastHand(Game&) {}
