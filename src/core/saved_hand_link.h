// The saved hand, which the problem report stores before it shows the error.
// Declared here until the saved-hand code lands with its own header.
#pragma once

struct Game;

// Stores the hand in progress as LastHand.cbf and sets SavedHandMarker.
void SaveLastHand(Game& g);
