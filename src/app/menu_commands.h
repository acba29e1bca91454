// The Click handlers of the menu items, bound to the items of the menu model.
#pragma once

#include "app/main_window.h"

struct Program;

// File, Layout toggles and one-shot windows, score items, Tutorial.
void BindGameCommands(Program& g);
// Layout dialogs and Choose Position, Deal, Bid and Play Options.
void BindOptionMenus(Program& g);
// The Help items after Tutorial.
void BindHelpMenu(Program& g);

// A plain toggle of an option: its item's mark shows it.
inline void Toggle(bool& option) { option = !option; }
