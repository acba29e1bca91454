/*
 * Lists the deal files of a folder and runs the two choosers. Each Show function puts its input
 * into the dialog's members, runs it with ShowModal and reads the result from the same members
 * afterwards. The dialog objects live on between uses, so each Form_Load clears the earlier
 * choice.
 */
#include "app/file_dialogs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/program.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  // The cast keeps bytes above 127 from reaching tolower as negative values, which it does not
  // accept.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::vector<std::string> FilesWithExtension(const Program& g, const std::string& extension) {
  const std::string wanted = "." + Lower(extension);
  std::vector<std::string> files;
  std::error_code ec;
  // The error-code forms end the loop on a missing folder or a failed step, keeping the names
  // found so far, instead of throwing.
  for (fs::directory_iterator it(g.AppFolder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (Lower(it->path().extension().string()) == wanted) files.push_back(name);
  }
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    // Names that differ only in letter case compare equal in lower case, so the exact spelling
    // settles their order.
    return la != lb ? la < lb : a < b;
  });
  return files;
}

FormSelectFileModel::FormSelectFileModel() {
  Caption = "Select File";
  Width = 4800;
  Height = 4500;
}

void FormSelectFileModel::Form_Load(Program& g) {
  CentreOnMainWindow(g);
  Chosen = false;
  Dir1.Caption = g.AppFolder;
  File1.List = FilesWithExtension(g, WhatExtention);
  File1.ListIndex = File1.List.empty() ? -1 : 0;
}

void FormSelectFileModel::File1_Select(Program&, int index) {
  if (index < 0 || index >= static_cast<int>(File1.List.size())) return;
  File1.ListIndex = index;
}

void FormSelectFileModel::File1_Choose(Program& g, int index) {
  // The Loaded test drops a choice that arrives after the dialog has closed.
  if (!Loaded || index < 0 || index >= static_cast<int>(File1.List.size())) return;
  File1.ListIndex = index;
  WhatFile = File1.List[index];
  Chosen = true;
  Unload(g);
}

FormChooseHandModel::FormChooseHandModel() {
  Caption = "Which hand ?";
  Left = 4005;
  Top = 2565;
  Width = 4200;
  Height = 3600;
}

void FormChooseHandModel::Form_Load(Program&) {
  // Each opening starts without a choice: a deal chosen in an earlier use is
  // not taken for this file's.
  FCHWhichHand.clear();
  WhichIndex = -1;
  List1.ListIndex = -1;
}

void FormChooseHandModel::List1_Click(Program&, int index) {
  if (index < 0 || index >= static_cast<int>(List1.List.size())) return;
  List1.ListIndex = index;
  FCHWhichHand = List1.List[index];
  WhichIndex = index;
}

void FormChooseHandModel::List1_DblClick(Program& g, int index) {
  List1_Click(g, index);
  if (WhichIndex >= 0) Unload(g);
}

std::string ShowSelectFile(Program& g, const std::string& extension) {
  FormSelectFileModel& d = g.FormSelectFile;
  d.WhatExtention = extension;
  ShowModal(g, d);
  // WhatFile keeps its value from an earlier opening, so Chosen decides whether it counts.
  return d.Chosen ? d.WhatFile : "";
}

int ShowChooseHand(Program& g, const std::vector<std::string>& names) {
  FormChooseHandModel& d = g.FormChooseHand;
  d.List1.List = names;
  ShowModal(g, d);
  // A single click is enough for a choice: closing the dialog afterwards returns that line.
  return d.WhichIndex;
}
