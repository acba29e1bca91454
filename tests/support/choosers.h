// A user who takes the first line of the file chooser and of the deal
// chooser, for tests of the deal-file commands.
#pragma once

#include "app/file_dialogs.h"
#include "platform/scripted_platform.h"

inline void ChooseFirstLines(ScriptedPlatform& p) {
  // Each chooser answers to the program that opened it.
  p.onModal = [](Game&, ModalDialog& d) {
    if (auto* files = dynamic_cast<FormSelectFileModel*>(&d)) files->File1_Choose(*files->Owner(), 0);
    if (auto* deals = dynamic_cast<FormChooseHandModel*>(&d)) deals->List1_DblClick(*deals->Owner(), 0);
  };
}
