// The two choosers of the deal-file commands:
//
//   FormSelectFile  "Select File"  a deal file of the application folder,
//                                  for Load CBF and for adding to a file
//   FormChooseHand  "Which hand ?" one deal of a file that holds several
//
// Each hands its result back through public members read after it closes.
// Closing either with its close box before choosing chooses nothing.
#pragma once

#include <string>
#include <vector>

#include "app/dialog.h"

struct ListBox : Control {
  std::vector<std::string> List;
  int ListIndex = -1;  // the selected line, -1 none
};

struct FormSelectFileModel : DialogModel {
  // The extension of the files listed, without the dot ("CBF"); files match
  // it in any letter case.
  std::string WhatExtention;
  // The chosen file's name, without its folder.
  std::string WhatFile;
  // True once a file has been chosen in this opening.
  bool Chosen = false;
  Control Dir1;   // the folder listed: the application folder
  ListBox File1;  // its files with the extension, in name order

  FormSelectFileModel();
  void Form_Load(Program& g) override;
  // The selection moved to a line (the arrow keys): nothing is chosen yet.
  void File1_Select(Program& g, int index);
  // A line of the file list chosen (a click, a double click, or Enter on
  // the selected line): the dialog closes with it.
  void File1_Choose(Program& g, int index);
};

struct FormChooseHandModel : DialogModel {
  // The text of the chosen line, and its place in the list (-1 none).
  std::string FCHWhichHand;
  int WhichIndex = -1;
  ListBox List1;

  FormChooseHandModel();
  void Form_Load(Program& g) override;
  void List1_Click(Program& g, int index);
  // Selects the line and closes the dialog.
  void List1_DblClick(Program& g, int index);
};

// The deal files of the application folder with that extension (any letter
// case), in name order.
std::vector<std::string> FilesWithExtension(const Program& g, const std::string& extension);

// The file chooser over the application folder's files with that extension
// (without the dot, any letter case): the name of the file the user chose,
// or empty when the chooser was closed without a choice.
std::string ShowSelectFile(Program& g, const std::string& extension);
// The deal chooser over the names of a file's deals: the place (0 the first)
// of the deal the user chose, or -1 when none was chosen.
int ShowChooseHand(Program& g, const std::vector<std::string>& names);
