// Stands in for the hand-arrangement dialog's SetPipOrder until that dialog
// lands.
#pragma once

struct Game;

// Stacks each hand's thirteen images so that the index corners show on the
// side the options choose.
void SetPipOrder(Game& g);
