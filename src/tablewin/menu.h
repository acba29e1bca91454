// One item of the main window's menu bar, as the menu model holds it. The Qt
// menus mirror these items; a click on a Qt item calls the model's handler.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The check mark of a menu item. The item of an option shows the option's
// field of the options record: its mark is bound to that field (by the menu
// model when it is built), so reading the mark reads the field and setting it
// sets the field, and the menu and the record never disagree. A mark may also
// be bound to a reading of several fields (one of a group of choices) with
// the write that makes it so. An unbound mark keeps its own state. A copy
// takes the state, never the binding.
class CheckMark {
 public:
  CheckMark() = default;
  CheckMark(const CheckMark& other) : own_(other) {}
  CheckMark& operator=(const CheckMark& other) { return *this = static_cast<bool>(other); }
  CheckMark& operator=(bool on) {
    if (write_)
      write_(on);
    else
      own_ = on;
    return *this;
  }
  operator bool() const { return read_ ? read_() : own_; }

  void Bind(bool& field) {
    read_ = [&field] { return field; };
    write_ = [&field](bool on) { field = on; };
  }
  void Bind(std::function<bool()> read, std::function<void(bool)> write) {
    read_ = std::move(read);
    write_ = std::move(write);
  }

 private:
  bool own_ = false;
  std::function<bool()> read_;
  std::function<void(bool)> write_;
};

struct MenuItem {
  std::string Name;     // the control name, e.g. "MenuDeal"
  std::string Caption;  // with the ampersand of the access key
  CheckMark Checked;
  bool Enabled = true;
  bool Visible = true;
  bool Separator = false;
  std::vector<MenuItem*> Items;  // a menu or submenu: its items in order
  // The item's Click handler; empty while no handler is bound to it. The
  // program binds it with itself captured.
  std::function<void()> Click;
};
