// The hand-arrangement dialog FormArrangeHands ("Hand Arrangement"): how the
// cards of each hand are ordered on the table, and on which side of each
// card its index corner stays visible where the cards overlap. Closing it
// stores the choice and lays the hands out again at once.
//
// The arrangement code HandArrangement has four digits, each one group of
// check boxes (0 when no box of the group is checked):
//   thousands  11 "Trump on the Left" (1), 12 "Trump on the Right" (2)
//   hundreds   1 "Majors Left of Minors", 2 "Minors Left of Majors",
//              3 "Majors in the Middle", 4 "Minors in the Middle"
//   tens       5 "Short Suits on End", 6 "Black on the Left", 7 "Red on the Left"
//   units      8 "Aces on the Left", 9 "Aces on the Right"
#pragma once

#include "app/dialog.h"
#include <vector>

#include "rules/arr.h"

struct FormArrangeHandsModel : DialogModel {
  Arr<Control, 1, 12> Checksuit{};  // Value 1 checked; box 10 does not exist
  Control LabelPips1, LabelPips2;   // "Pips on the", "Left or Right"
  // Each seat's pair: index 1 (captioned with the seat) pips on the left,
  // index 0 pips on the right. Value 1 selected.
  Arr<Control, 0, 1> PipSouth{}, PipWest{}, PipNorth{}, PipEast{};

  FormArrangeHandsModel();
  // The option buttons of a seat.
  Arr<Control, 0, 1>& Pips(int seat);
  // The boxes of the group that box i belongs to.
  static std::vector<int> GroupOf(int i);

  void Form_Load(Program& g) override;
  // Shows the stored settings when the dialog is first activated; a later
  // activation (after another window had the focus) keeps what the user
  // has clicked since.
  void Form_Activate(Program& g) override;
  // The user clicked box i; Value already shows the click. At most one box
  // of a group stays checked; the suit-order and colour groups keep their
  // last box, since every hand needs a suit order.
  void Checksuit_Click(Program& g, int i);
  // The user selected pip button `index` of a seat.
  void Pip_Click(Program& g, int seat, int index);
  // Stores the code and the pip sides and lays the hands out by them.
  void Form_Unload(Program& g) override;

  // The code the boxes now show.
  int Code() const;

 private:
  bool shown_ = false;
};

// The dialog's choice of sides takes effect through the table window's
// SetPipOrder (tablewin/table_window.h), which stacks each hand's thirteen
// card images so that their index corners show on the chosen side.
