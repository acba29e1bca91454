// The small modal dialogs of the main window: each is a model in the engine
// (its controls and handlers) that a thin view mirrors, and is opened with
// ShowModal, which returns once the dialog has closed.
#pragma once

#include <string>

#include "core/controls.h"
#include "platform/platform.h"
#include "rules/arr.h"

struct Program;

struct DialogModel : WindowFrame, ModalDialog {
  // Whether the dialog is open: a dialog's only loaded flag (the windows'
  // flags are the game's).
  bool Loaded = false;

  // The window's events. Load runs as the dialog opens, before it is shown;
  // Activate each time it becomes the active window; Unload as it closes.
  virtual void Form_Load(Program& g) {}
  virtual void Form_Activate(Program& g) {}
  virtual void Form_Unload(Program& g) {}
  // False for a dialog whose window has no close box: only its own buttons
  // close it.
  bool HasCloseBox() const override { return true; }

  const std::string& Title() const override { return Caption; }
  bool IsOpen() const override { return Loaded; }
  // The platform's events reach the program that opened the dialog.
  void Activate(Game&) override {
    if (owner_) Form_Activate(*owner_);
  }
  void CloseBox(Game&) override {
    if (owner_ && HasCloseBox()) Unload(*owner_);
  }
  // Closes the dialog: runs its Unload once.
  void Unload(Program& g);
  // The program that opened the dialog; nullptr before it is first shown.
  Program* Owner() const { return owner_; }

 protected:
  friend void ShowModal(Program& g, DialogModel& dialog);
  Program* owner_ = nullptr;

  // Sets the dialog's place so that it stands in the middle of the main window.
  void CentreOnMainWindow(const Program& g);
};

// Opens the dialog modally and returns once it has closed. A dialog that is
// already open is left as it is.
void ShowModal(Program& g, DialogModel& dialog);

// Selects option button `index` (0 or 1) of a pair and clears the other.
void SelectOf(Arr<Control, 0, 1>& pair, int index);
