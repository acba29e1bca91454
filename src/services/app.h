// What the rest of the program calls of the main window and its dialogs: the
// walk-through, and the file and deal choosers.
#pragma once

#include <string>
#include <vector>

struct Game;

// The walk-through: with WalkThroughStep 0 it starts one; otherwise it goes
// on with the next step of the running one. It returns when the walk-through
// ends or is cancelled, and at its score-pad step, whose wait it hands back
// to the scoring of its hand that called it.
void RunWalkThrough(Game& g);

// The file chooser over the application folder's files with that extension
// (without the dot, any letter case): the name of the file the user chose,
// or empty when the chooser was closed without a choice.
std::string ShowSelectFile(Game& g, const std::string& extension);
// The deal chooser over the names of a file's deals: the place (0 the first)
// of the deal the user chose, or -1 when none was chosen.
int ShowChooseHand(Game& g, const std::vector<std::string>& names);
