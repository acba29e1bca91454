// What the rest of the program calls of the main window and its dialogs: the
// walk-through, the file and deal choosers, and the hand-arrangement dialog's
// stacking of the card images. The walk-through has a stand-in in src/app
// (standin_services.cpp) until it is built.
#pragma once

#include <string>
#include <vector>

struct Game;

// Walk-through: shows the current step and returns.
void RunWalkThrough(Game& g);

// The file chooser over the application folder's files with that extension
// (without the dot, any letter case): the name of the file the user chose,
// or empty when the chooser was closed without a choice.
std::string ShowSelectFile(Game& g, const std::string& extension);
// The deal chooser over the names of a file's deals: the place (0 the first)
// of the deal the user chose, or -1 when none was chosen.
int ShowChooseHand(Game& g, const std::vector<std::string>& names);

// Stacks each hand's thirteen images so that the index corners show on the
// side the options choose.
void SetPipOrder(Game& g);
