/*
 * Four dialog models that copy program settings into their controls when loaded and carry the
 * user's choices back into the program. Card visibility, pauses and bidding levels are stored as
 * each click or scroll is handled, while the majors choice stays in the check boxes until the
 * dialog unloads. Click and scroll handlers drop out-of-range indexes before they reach the
 * arrays. Settings are changed in memory here; nothing in these handlers writes them to disc.
 */
#include "app/option_dialogs.h"

#include <algorithm>

#include "app/program.h"
#include "rules/types.h"

// ---- Who Should be Seen

FormWhosVisibleModel::FormWhosVisibleModel() {
  Caption = "Who Should be Seen";
  Width = 4200;
  Height = 2100;
  const char* heads[] = {"S", "W", "N", "E", "ALL"};
  for (int c = 1; c <= 5; ++c) {
    labelWhosVisible[c].Caption = heads[c - 1];
    Buttons(c)[1].Caption = "";
    Buttons(c)[0].Caption = "";
  }
  LabelRows.Caption = "Visible   Invisible";
  // Placeholder state, South visible and the rest hidden; Form_Load replaces it with the real
  // settings.
  SelectOf(ButtonVisibleSouth, 1);
  for (int c = 2; c <= 5; ++c) SelectOf(Buttons(c), 0);
}

// Any column other than 1 to 4 yields the All pair, so callers check the range first.
Arr<Control, 0, 1>& FormWhosVisibleModel::Buttons(int column) {
  switch (column) {
    case 1: return ButtonVisibleSouth;
    case 2: return ButtonVisibleWest;
    case 3: return ButtonVisibleNorth;
    case 4: return ButtonVisibleEast;
    default: return ButtonVisibleAll;
  }
}

void FormWhosVisibleModel::Select(int column, int index) { SelectOf(Buttons(column), index); }

void FormWhosVisibleModel::Form_Load(Program& g) {
  CentreOnMainWindow(g);
  bool all = true;
  for (int seat = 1; seat <= 4; ++seat) {
    Select(seat, g.HandFaceUp[seat] ? 1 : 0);
    all = all && g.HandFaceUp[seat];
  }
  // All reads Visible only if all four hands, South included, are face up; one hidden hand makes
  // it Invisible.
  Select(kAll, all ? 1 : 0);
  // The user's own hand cannot be turned face down seat by seat.
  for (int seat = 1; seat <= 4; ++seat) Buttons(seat)[0].Visible = true;
  const int human = g.Table.HumanSeat;
  // The loop above first restores all four buttons, since the human may have sat elsewhere at an
  // earlier opening. With no seat chosen yet (0), none is hidden.
  if (human >= 1 && human <= 4) Buttons(human)[0].Visible = false;
}

void FormWhosVisibleModel::Button_Click(Program& g, int column, int index) {
  if (column < 1 || column > 5 || (index != 0 && index != 1)) return;
  Select(column, index);
  if (column != kAll) {
    g.HandFaceUp[column] = index == 1;
    return;
  }
  // All sets the three other seats; South is not touched.
  for (int seat = seat::West; seat <= seat::East; ++seat) {
    // The buttons and the flags change together, so the seat columns show the result of All at
    // once.
    Select(seat, index);
    g.HandFaceUp[seat] = index == 1;
  }
}

// ---- Majors

FormMajorsModel::FormMajorsModel() {
  Caption = "Majors";
  Width = 3600;
  Height = 1800;
  LabelNS.Caption = "North South";
  LabelEW.Caption = "East West";
  for (Arr<Control, 0, 1>* column : {&CheckNS, &CheckEW}) {
    (*column)[0].Caption = "4 Card Majors";
    (*column)[1].Caption = "5 Card Majors";
    SelectOf(*column, 0);
  }
}

void FormMajorsModel::Form_Load(Program& g) {
  CentreOnMainWindow(g);
  SelectOf(CheckNS, g.FourCardMajors[g.OurSide] ? 0 : 1);
  SelectOf(CheckEW, g.FourCardMajors[g.TheirSide] ? 0 : 1);
}

// Only the boxes change here; the program's settings stay as they were until Form_Unload.
void FormMajorsModel::Check_Click(Program&, int column, int index) {
  if (index != 0 && index != 1) return;
  // Exactly one box of a column stays checked: a click on the checked box
  // leaves it checked.
  SelectOf(column == 0 ? CheckNS : CheckEW, index);
}

void FormMajorsModel::Form_Unload(Program& g) {
  // Box 0 alone decides: since one box of the pair is checked, an unchecked box 0 means five-card
  // majors.
  g.FourCardMajors[g.OurSide] = CheckNS[0].Value != 0;
  g.FourCardMajors[g.TheirSide] = CheckEW[0].Value != 0;
}

// ---- SetSpeed

FormSetSpeedModel::FormSetSpeedModel() {
  Caption = "SetSpeed";
  Width = 5400;
  Height = 2700;
  const char* labels[] = {"Pause After Bid", "Pause After All Bids", "Pause After Card Played",
                          "Pause After Trick Played"};
  for (int row = 1; row <= 4; ++row) {
    Label[row].Caption = labels[row - 1];
    Text[row].Enabled = false;  // read-only
  }
}

// Returns a reference, so the same lookup serves for reading in Form_Activate and for storing in
// Scroll_Change.
int& FormSetSpeedModel::Pause(Program& g, int row) {
  switch (row) {
    case 1: return g.PauseAfterBid;
    case 2: return g.PauseAfterAllBids;
    case 3: return g.PauseAfterCard;
    default: return g.PauseAfterTrick;
  }
}

void FormSetSpeedModel::Form_Load(Program& g) { CentreOnMainWindow(g); }

void FormSetSpeedModel::Form_Activate(Program& g) {
  for (int row = 1; row <= 4; ++row) {
    const int pause = Pause(g, row);
    // A stored pause of 1500 puts the bar at 999 while the text shows 1500, and the setting itself
    // is not altered.
    Scroll[row].Value = std::clamp(pause, Scroll[row].Min, Scroll[row].Max);
    Text[row].Caption = Num(pause);
  }
}

void FormSetSpeedModel::Scroll_Change(Program& g, int row) {
  if (row < 1 || row > 4) return;
  ScrollBar& bar = Scroll[row];
  // The clamped position overwrites the stored pause: stepping down by 1 from a bar at 999 stores
  // 998, even if the setting was 1500.
  bar.Value = std::clamp(bar.Value, bar.Min, bar.Max);
  Pause(g, row) = bar.Value;
  Text[row].Caption = Num(bar.Value);
}

// ---- Player Bidding Aggressiveness

FormPlayerAggressivenessModel::FormPlayerAggressivenessModel() {
  Caption = "Player Bidding Aggressiveness";
  Width = 4800;
  Height = 2700;
  BackColor = kLightGrey;
  const char* seats[] = {"S", "W", "N", "E"};
  const char* levels[] = {"Timid", "Cautious", "Normal", "Aggressive", "Reckless"};
  for (int seat = 1; seat <= 4; ++seat) LabelSeat[seat].Caption = seats[seat - 1];
  for (int i = 0; i <= 4; ++i) LabelLevel[i].Caption = levels[i];
}

Arr<Control, 0, 4>& FormPlayerAggressivenessModel::Buttons(int seat) {
  switch (seat) {
    case 1: return SAggress;
    case 2: return WAggress;
    case 3: return NAggress;
    default: return EAggress;
  }
}

void FormPlayerAggressivenessModel::Form_Load(Program& g) {
  CentreOnMainWindow(g);
  // The stored level is the button index itself, so level 3 selects Aggressive; a value outside 0
  // to 4 would leave the seat's column with nothing selected.
  for (int seat = 1; seat <= 4; ++seat)
    for (int i = 0; i <= 4; ++i) Buttons(seat)[i].Value = g.BidAggressiveness[seat] == i;
}

void FormPlayerAggressivenessModel::Aggress_Click(Program& g, int seat, int index) {
  if (seat < 1 || seat > 4 || index < 0 || index > 4) return;
  // Selecting one button clears the other four of that seat, leaving the other seats' columns
  // alone.
  for (int i = 0; i <= 4; ++i) Buttons(seat)[i].Value = i == index;
  g.BidAggressiveness[seat] = index;
}
