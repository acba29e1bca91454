// The Click handlers of the menu items, bound to the items of the menu model.
#pragma once

#include "app/main_window.h"

// File, Layout toggles and one-shot windows, score items, Tutorial.
void BindGameCommands(MDIDRAQModel& m);
// Layout dialogs and Choose Position, Deal, Bid and Play Options.
void BindOptionMenus(MDIDRAQModel& m);
// The Help items after Tutorial.
void BindHelpMenu(MDIDRAQModel& m);

// A plain toggle of an option: its item's mark shows it.
inline void Toggle(bool& option) { option = !option; }
