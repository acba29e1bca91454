// Helpers for the tests of the main window's dialogs and menus: the lines
// of the settings file written from a game, clicks as the user makes them on
// the dialogs' controls, and a game without pauses.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialog.h"
#include "app/settings.h"
#include "core/game.h"
#include "settings_fixture.h"
#include "support/support.h"

// The lines of the settings file as SaveSettings would write it now.
inline std::vector<std::string> SettingsLines(Program& g) { return LinesOf(SettingsText(g)); }

// Line n (1-based) of the settings file.
inline std::string SettingsLine(Program& g, int n) { return SettingsLines(g).at(n - 1); }

// A click on a check box: its state flips, then its handler runs.
template <typename Handler>
void ClickBox(Control& box, Handler handler) {
  box.Value = box.Value ? 0 : 1;
  handler();
}

// Acts on the one dialog of type D the next ShowModal opens; fails the test
// when another dialog opens.
template <typename D>
std::function<void(Game&, ModalDialog&)> OnDialog(std::function<void(Game&, D&)> act) {
  return [act](Game& g, ModalDialog& d) {
    D* dialog = dynamic_cast<D*>(&d);
    ASSERT_NE(dialog, nullptr) << "the dialog opened is " << d.Title();
    act(g, *dialog);
  };
}
