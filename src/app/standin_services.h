// Services of the table core, the walk-through and the side windows that the
// main window calls and that are not built yet. Each stands in until its
// subsystem lands; the real one replaces the declaration and the body in
// standin_services.cpp.
#pragma once

struct Game;

// Table core: the next card-back design on the deck.
void NextCardBack(Game& g);
// Table core: the layout of the continue window (0 hides it).
void SetContinueMode(Game& g, int mode);
// Walk-through: shows the current step and returns.
void RunWalkThrough(Game& g);
// Side windows: a request to unload, which each window refuses while it is
// to stay up.
void UnloadWhyWindow(Game& g);
void RequestUnloadAllBidsWindow(Game& g);
void RequestUnloadCardsPlayedWindow(Game& g);
