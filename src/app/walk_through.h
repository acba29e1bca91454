// The walk-through: a guided tour of the program in steps 0 to 29, shown in
// the small navigation window FormShowOff with Forward, Back and Cancel. It
// runs inside the game's waits: its own waits pump events like every other,
// it deals, bids, plays and scores a hand of its own at a few steps, and the
// waits of the hand go on with it through the port (RunWalkThrough).
#pragma once

#include <array>
#include <string>

#include "core/controls.h"
#include "rules/arr.h"

struct Program;

// The navigation window.
struct FormShowOffModel : WindowFrame {
  Arr<Control, 1, 1> LabelShowOff{};  // the step's text
  Control CommandFwd, ComStop, CommandBack;

  FormShowOffModel();

  void Form_Load(Program& g);
  void Form_Unload(Program& g);
  // The window lost the focus to another window of the program.
  void Form_LostFocus(Program& g);
  void CommandFwd_Click(Program& g);
  void CommandBack_Click(Program& g);
  void ComStop_Click(Program& g);

  // Normal placement: 300 x 250 pixels in the middle of the table window.
  void PlaceOverTable(Program& g);
  // Side placement (the bidding box and the score pad): the full height of
  // the main window, right of the table window.
  void PlaceBesideTable(Program& g);
  // The three buttons and the text label laid out for the window's size.
  void LayOutControls();
  // What every step starts from: the normal placement, the three buttons
  // shown, Forward and Back enabled, the captions "Forward" and "Cancel".
  void PrepareStep(Program& g);

 private:
  // Writes a place or size; the first change in a step hides the window
  // until the step is shown.
  void Write(int& field, int value);
};

// The walk-through's own bookkeeping, beside the flags the floors below
// read (WalkThroughRunning in CoreState, WalkThroughStep in TableWinState).
struct WalkThroughState {
  // The highest step shown so far; kViewOnly marks a walk-through started
  // during a hand the user keeps.
  int FurthestStep = 0;
  // The user's seat while the computer plays all four (steps 12 and 18,
  // and 20 to 28); -1 while the walk-through has put no seat aside.
  int SeatPutAside = -1;
  // The walk-through has disabled the table's input; the menu items it
  // disabled were enabled as these say ("&Deal", "&Pick Cards ...",
  // "&Load CBF", "Restart &Hand", "Choose &Position", "&Tutorial").
  static constexpr int kCommands = 6;
  bool InputDisabled = false;
  std::array<bool, kCommands> CommandsEnabled{};
  // The walk-through plays its hand (step 18): the scoring of that hand
  // shows step 19 and hands the wait back to the scoring.
  bool PlayingItsHand = false;
  // Its hand reached no contract however often it was dealt again.
  bool NoContract = false;
  // Forward, Back or Cancel ended the wait of the step shown.
  bool StepAnswered = false;
};

inline constexpr int kViewOnly = 35;

// The navigation window's button height, twips.
inline constexpr int kShowOffButtonHeight = 390;

// The title and text of a step as the walk-through shows them (empty for
// steps 12, 18, 21, 27 and 29, which show nothing of their own).
std::string WalkThroughTitle(int step);
std::string WalkThroughText(const Program& g, int step);

// Disables or enables again the table's 57 card images and the menu items
// that would start or steer a hand beneath the walk-through ("&Deal",
// "&Pick Cards ...", "&Load CBF", "Restart &Hand", "Choose &Position") and
// "&Tutorial". Enabling puts each item back as it was before.
void DisableTableInput(Program& g);
void EnableTableInput(Program& g);

// The walk-through: with WalkThroughStep 0 it starts one; otherwise it goes
// on with the next step of the running one. It returns when the walk-through
// ends or is cancelled, and at its score-pad step, whose wait it hands back
// to the scoring of its hand that called it.
void RunWalkThrough(Program& g);
