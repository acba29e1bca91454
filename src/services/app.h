// What the rest of the program calls of the main window and its dialogs: the
// walk-through, the file and deal choosers, and the hand-arrangement dialog's
// stacking of the card images. Dialogs not built yet have stand-ins in
// src/app (standin_*.cpp) that the real ones replace.
#pragma once

#include <string>
#include <vector>

struct Game;

// Walk-through: shows the current step and returns.
void RunWalkThrough(Game& g);

// FormSelectFile.WhatFile after the file chooser: the file the user picked
// with that extension (without the dot), or empty.
std::string ShowSelectFile(Game& g, const std::string& extension);
// FormChooseHand.FCHWhichHand after the deal chooser: the name of the deal
// picked from the list.
std::string ShowChooseHand(Game& g, const std::vector<std::string>& names);

// Stacks each hand's thirteen images so that the index corners show on the
// side the options choose.
void SetPipOrder(Game& g);
