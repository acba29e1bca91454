// The texts of the first placement of the cards for the reasons window.
#pragma once

struct Game;

// Composes the explanation of the first placement of the cards from the
// declarer's placement notes, and the diagram of the beliefs it left
// (PlacementText, CardPlacementText). The first build runs it once a hand,
// when the declarer's view is built and before the lead card is marked
// played in it; it lets no window event run, so nothing can act on beliefs
// that are half built.
void PlacementReasons(Game& g);
