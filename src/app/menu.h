// One item of the main window's menu bar, as the menu model holds it. The Qt
// menus mirror these items; a click on a Qt item calls the model's handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Game;

struct MenuItem {
  std::string Name;     // the control name, e.g. "MenuDeal"
  std::string Caption;  // with the ampersand of the access key
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  bool Separator = false;
  std::vector<MenuItem*> Items;  // a menu or submenu: its items in order
  // The item's Click handler; empty while no handler is bound to it.
  std::function<void(Game&)> Click;
};
