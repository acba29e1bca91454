// The body of every wait: keeps the child windows in place around the table
// window, then lets the toolkit dispatch pending events once.
#pragma once

struct Game;

void ArrangeWindows(Game& g);
