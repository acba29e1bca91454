// What the rest of the program calls of the table window and its side
// windows: the body of every wait, the continue window's modes and the
// reasons window's unloading.
#pragma once

struct Game;

// The body of every wait: keeps the child windows in place around the table
// window, then lets the toolkit dispatch pending events once.
void ArrangeWindows(Game& g);

// Hides the side records whose Layout item is unchecked (the auction record,
// the cards-played record, the score pad) once the user's call or card is in:
// a record the user opened for a look closes again.
void HideUncheckedSideWindows(Game& g);

// Lays out, shows or hides the continue window: -1 show, 0 hide, 1 waiting,
// 2 rubbers won, 3 replay bar, 4 hand result, 5 centre over the table.
void SetContinueMode(Game& g, int mode);

// Reasons window: unloads it.
void UnloadWhyWindow(Game& g);

// Reasons window: composes the texts of the declarer engine's turn that has
// just ended (a lead when FollowReasons is empty, a following card
// otherwise) and refreshes the window; exactly one of Offensivelead and
// OffensivePlay must be set.
void BuildWhatAll(Game& g);
