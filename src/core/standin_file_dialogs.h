// Stands in for the file-choice dialog FormSelectFile and the deal-choice
// dialog FormChooseHand until the dialogs land: each gives the answer the
// dialog gives when the user closes it without picking.
#pragma once

#include <string>
#include <vector>

struct Game;

// FormSelectFile.WhatFile after the dialog: the first file of the
// application folder with that extension (without the dot), or empty.
std::string ShowSelectFile(Game& g, const std::string& extension);
// FormChooseHand.FCHWhichHand after the dialog: the first entry of the list.
std::string ShowChooseHand(Game& g, const std::vector<std::string>& names);
