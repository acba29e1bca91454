/*
 * Runs the life of a modal dialog, from load through the platform's modal loop to a single unload.
 */
#include "app/dialog.h"

#include "app/program.h"

void DialogModel::Unload(Program& g) {
  if (!Loaded) return;
  Form_Unload(g);
  Loaded = false;
  Visible = false;
}

void DialogModel::CentreOnMainWindow(const Program& g) {
  const MDIDRAQModel& m = g.MDIDRAQ;
  Top = m.Height / 2 - Height / 2;
  Left = m.Width / 2 - Width / 2;
}

void ShowModal(Program& g, DialogModel& dialog) {
  if (dialog.Loaded) return;
  dialog.Loaded = true;
  dialog.Modal = true;
  dialog.owner_ = &g;
  dialog.Form_Load(g);
  dialog.Visible = true;
  // The destructor lowers the count even if RunModal throws, and only after the final Unload, so
  // Form_Unload still counts its own dialog as open.
  struct Open {
    Program& g;
    explicit Open(Program& game) : g(game) { ++g.ModalDialogsOpen; }
    ~Open() { --g.ModalDialogsOpen; }
  } open{g};
  g.platform().RunModal(g, dialog);
  // A dialog the platform gave up on (the program closing) still closes.
  dialog.Unload(g);
}

void SelectOf(Arr<Control, 0, 1>& pair, int index) {
  pair[index].Value = 1;
  pair[1 - index].Value = 0;
}
