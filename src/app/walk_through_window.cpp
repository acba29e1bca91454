// The walk-through's navigation window FormShowOff: its captions, its two
// placements over and beside the table, the layout of its buttons and text,
// and its loading and focus.
#include "app/walk_through.h"

#include "app/program.h"

namespace {

constexpr int kPx = kTwipsPerPixel;

}  // namespace

// ---- The navigation window

FormShowOffModel::FormShowOffModel() {
  Caption = "Walking through the features";
  Visible = false;
  MousePointer = Pointer::Arrow;
  LabelShowOff[1].FontSize = 12;
  for (Control* b : {&CommandFwd, &ComStop, &CommandBack}) {
    b->FontSize = 12;
    b->Height = kShowOffButtonHeight;
  }
  CommandFwd.Caption = "Forward";
  ComStop.Caption = "Cancel";
  CommandBack.Caption = "Back";
}

void FormShowOffModel::Write(int& field, int value) {
  if (field == value) return;
  Visible = false;
  field = value;
}

void FormShowOffModel::PlaceOverTable(Program& g) {
  const FormTheHandsModel& t = g.FormTheHands;
  Write(Height, 250 * kPx);
  Write(Width, 300 * kPx);
  Write(Top, t.Top + t.Height / 2 - Height / 2);
  Write(Left, t.Left + t.Width / 2 - Width / 2);
}

void FormShowOffModel::PlaceBesideTable(Program& g) {
  const FormTheHandsModel& t = g.FormTheHands;
  Write(Top, 0);
  Write(Height, g.MDIDRAQ.Height - 50 * kPx);
  Write(Left, t.Left + t.Width);
  Write(Width, g.MDIDRAQ.Width - (Left + 8 * kPx));
}

void FormShowOffModel::LayOutControls() {
  const int b = Width / 4;
  const int q = b / 4;
  for (Control* button : {&CommandFwd, &ComStop, &CommandBack}) Write(button->Width, b);
  Write(CommandFwd.Left, Width / 4 - q - b / 2);
  Write(ComStop.Left, Width / 2 - b / 2);
  Write(CommandBack.Left, q + (3 * Width) / 4 - b / 2);
  Write(CommandFwd.Top, Height - 2 * CommandFwd.Height);
  Write(ComStop.Top, Height - 2 * ComStop.Height);
  Write(CommandBack.Top, Height - 2 * CommandFwd.Height);
  Control& label = LabelShowOff[1];
  Write(label.Top, 0);
  Write(label.Left, 0);
  Write(label.Height, Height - CommandFwd.Height);
  Write(label.Width, Width - 6 * kPx);
  BringToFront(*this, label);
}

void FormShowOffModel::PrepareStep(Program& g) {
  PlaceOverTable(g);
  for (Control* b : {&CommandFwd, &ComStop, &CommandBack}) b->Visible = true;
  CommandFwd.Enabled = true;
  CommandBack.Enabled = true;
  CommandFwd.Caption = "Forward";
  ComStop.Caption = "Cancel";
}

void FormShowOffModel::Form_Load(Program& g) {
  Visible = false;
  PrepareStep(g);
  Visible = false;
  g.WalkThroughWindowLoaded = true;
}

void FormShowOffModel::Form_Unload(Program& g) {
  Visible = false;
  HasFocus = false;
  g.WalkThroughWindowLoaded = false;
}

void FormShowOffModel::Form_LostFocus(Program& g) {
  // The window takes the focus back from the table and the side windows;
  // the continue window, while it is up for the user's press, and a dialog
  // the user opened keep it. (The continue window stays loaded from the
  // start on, so being loaded says nothing of its use.)
  const bool continueUp = g.ContinueWindowLoaded && g.FormContinue.Visible;
  if (g.WalkThroughRunning && !continueUp && g.ModalDialogsOpen == 0) HasFocus = true;
}
