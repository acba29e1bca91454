// The body of every wait: keeps the child windows in place around the table
// window, then lets the toolkit dispatch pending events once.
#pragma once

struct Game;

void ArrangeWindows(Game& g);

// Hides the side records whose Layout item is unchecked (the auction record,
// the cards-played record, the score pad) once the user's call or card is in:
// a record the user opened for a look closes again.
void HideUncheckedSideWindows(Game& g);
