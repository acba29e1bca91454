// Four small option dialogs of the main window, each opened modally by its
// menu item and closed with its close box; none has an OK or Cancel button:
//
//   FormWhosVisible           "Who Should be Seen"  which hands show face up
//   FormMajors                "Majors"              four- or five-card majors
//   FormSetSpeed              "SetSpeed"            the four pauses
//   FormPlayerAggressiveness  "Player Bidding Aggressiveness"
//
// Option buttons and check boxes hold their state in Value (1 selected or
// checked, 0 not). The views set Value as the user clicks and then call the
// click handler, as the toolkit's controls do.
#pragma once

#include "app/dialog.h"
#include "rules/arr.h"

// "Who Should be Seen": a column of two option buttons for each seat and one
// for all three other seats; index 1 is Visible, index 0 Invisible.
struct FormWhosVisibleModel : DialogModel {
  static constexpr int kAll = 5;  // the column of the All buttons
  Arr<Control, 1, 5> labelWhosVisible{};  // "S", "W", "N", "E", "ALL"
  Arr<Control, 0, 1> ButtonVisibleSouth{}, ButtonVisibleWest{}, ButtonVisibleNorth{},
      ButtonVisibleEast{}, ButtonVisibleAll{};
  Control LabelRows;  // "Visible   Invisible"

  FormWhosVisibleModel();
  // The buttons of a seat's column (1..4), or of All (kAll).
  Arr<Control, 0, 1>& Buttons(int column);

  void Form_Load(Program& g) override;
  // The user selected button `index` of a column.
  void Button_Click(Program& g, int column, int index);

 private:
  void Select(int column, int index);
};

// "Majors": for each partnership a pair of check boxes, index 0 "4 Card
// Majors" and index 1 "5 Card Majors", of which exactly one is checked.
struct FormMajorsModel : DialogModel {
  Control LabelNS, LabelEW;  // "North South", "East West"
  Arr<Control, 0, 1> CheckNS{}, CheckEW{};

  FormMajorsModel();
  void Form_Load(Program& g) override;
  // The user clicked box `index` of a column (0 North-South, 1 East-West);
  // Value already shows the click.
  void Check_Click(Program& g, int column, int index);
  void Form_Unload(Program& g) override;
};

// A horizontal scroll bar.
struct ScrollBar : Control {
  int Min = 0;
  int Max = 999;
  int SmallChange = 1;
  int LargeChange = 25;
};

// "SetSpeed": a row for each pause, its label, scroll bar (0..999) and a
// read-only text box. Rows 1..4: after a bid (ScrollWaitAfterBid, TextPAB),
// after all bids (ScrollWaitAfterAllBids, textPAAB), after a card
// (ScrollWaitAfterCard, TextPACP), after a trick (ScrollWaitAfterTrick,
// TextPATP).
struct FormSetSpeedModel : DialogModel {
  Arr<Control, 1, 4> Label{};
  Arr<ScrollBar, 1, 4> Scroll{};
  Arr<Control, 1, 4> Text{};

  FormSetSpeedModel();
  // The pause setting of a row.
  static int& Pause(Program& g, int row);

  void Form_Load(Program& g) override;
  // Shows every pause. A stored pause beyond the bars' range stands in its
  // text box as it is, with the bar at its end; it changes only when the
  // user moves the bar.
  void Form_Activate(Program& g) override;
  // The user moved a row's bar (a drag of the thumb, a step, a page); the
  // view has put the new position in Value.
  void Scroll_Change(Program& g, int row);
};

// "Player Bidding Aggressiveness": for each seat a column of five option
// buttons, index 0 Timid .. 4 Reckless, top to bottom.
struct FormPlayerAggressivenessModel : DialogModel {
  Arr<Control, 1, 4> LabelSeat{};   // "S", "W", "N", "E"
  Arr<Control, 0, 4> LabelLevel{};  // "Timid" .. "Reckless"
  Arr<Control, 0, 4> SAggress{}, WAggress{}, NAggress{}, EAggress{};

  FormPlayerAggressivenessModel();
  Arr<Control, 0, 4>& Buttons(int seat);

  void Form_Load(Program& g) override;
  void Aggress_Click(Program& g, int seat, int index);
};
