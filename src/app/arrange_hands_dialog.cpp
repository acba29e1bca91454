/*
 * Translates between the program's stored card-order settings and the check boxes and option
 * buttons the user sees. Loading clears the boxes, the first activation fills them from the stored
 * code and pip flags, and clicks then change only the dialog's own controls. Unloading is the one
 * place that writes back: it packs the boxes into a code again and copies the pip sides. The box
 * numbers themselves carry the code's digits, so renumbering a box changes what is stored.
 */
#include "app/arrange_hands_dialog.h"

#include <vector>

#include "app/program.h"
#include "core/table_hands.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"
#include "tablewin/table_window.h"

namespace {

// Box 10 is left out because the constructor hides it and no digit of the code stands for it.
constexpr int kBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};

// Returns a reference so that the activation can read the flag and the unload can write it through
// the same lookup.
bool& PipsLeft(OptionsRecord& o, int seat) {
  switch (seat) {
    case seat::South: return o.PipsLeftSouth;
    case seat::West: return o.PipsLeftWest;
    case seat::North: return o.PipsLeftNorth;
    default: return o.PipsLeftEast;
  }
}

// The first checked box of a group, 0 when none is.
int FirstChecked(const FormArrangeHandsModel& d, std::initializer_list<int> group) {
  for (int i : group)
    if (d.Checksuit[i].Value) return i;
  return 0;
}

}  // namespace

FormArrangeHandsModel::FormArrangeHandsModel() {
  Caption = "Hand Arrangement";
  Width = 3900;
  Height = 5700;
  const char* captions[13] = {"",
                              "Majors Left of Minors",
                              "Minors Left of Majors",
                              "Majors in the Middle",
                              "Minors in the Middle",
                              "Short Suits on End",
                              "Black on the Left",
                              "Red on the Left",
                              "Aces on the Left",
                              "Aces on the Right",
                              "",
                              "Trump on the Left",
                              "Trump on the Right"};
  for (int i = 1; i <= 12; ++i) Checksuit[i].Caption = captions[i];
  Checksuit[10].Visible = false;
  LabelPips1.Caption = "Pips on the";
  LabelPips2.Caption = "Left or Right";
  const char* seats[] = {"South", "West", "North", "East"};
  for (int seat = 1; seat <= 4; ++seat) {
    Pips(seat)[1].Caption = seats[seat - 1];
    Pips(seat)[1].Value = 1;
  }
}

Arr<Control, 0, 1>& FormArrangeHandsModel::Pips(int seat) {
  switch (seat) {
    case seat::South: return PipSouth;
    case seat::West: return PipWest;
    case seat::North: return PipNorth;
    default: return PipEast;
  }
}

// Box 10 and numbers outside 1 to 12 belong to no group, and the empty result makes
// Checksuit_Click ignore them.
std::vector<int> FormArrangeHandsModel::GroupOf(int i) {
  if (i >= 1 && i <= 4) return {1, 2, 3, 4};
  if (i >= 5 && i <= 7) return {5, 6, 7};
  if (i == 8 || i == 9) return {8, 9};
  if (i == 11 || i == 12) return {11, 12};
  return {};
}

void FormArrangeHandsModel::Form_Load(Program& g) {
  CentreOnMainWindow(g);
  // Lets the next activation read the settings afresh; otherwise a reopened dialog would keep the
  // boxes just cleared.
  shown_ = false;
  for (int i : kBoxes) Checksuit[i].Value = 0;
}

void FormArrangeHandsModel::Form_Activate(Program& g) {
  if (shown_) return;
  shown_ = true;
  for (int seat : {seat::West, seat::South, seat::North, seat::East})
    SelectOf(Pips(seat), PipsLeft(g.Options, seat) ? 1 : 0);
  // For example, 2159 splits into 2, 1, 5 and 9, which checks boxes 12, 1, 5 and 9.
  const int code = g.HandArrangement;
  const int thousands = code / 1000 % 10, hundreds = code / 100 % 10, tens = code / 10 % 10,
            units = code % 10;
  for (int i : kBoxes) Checksuit[i].Value = 0;
  if (thousands == 1 || thousands == 2) Checksuit[thousands + 10].Value = 1;
  // A code without a suit order or a colour rule shows the first box of the
  // group, which is what the hand arrangement then uses.
  Checksuit[hundreds >= 1 && hundreds <= 4 ? hundreds : 1].Value = 1;
  Checksuit[tens >= 5 && tens <= 7 ? tens : 5].Value = 1;
  // Other digits leave both ace boxes clear, which Code() turns back into 0.
  if (units == 8 || units == 9) Checksuit[units].Value = 1;
}

void FormArrangeHandsModel::Checksuit_Click(Program&, int i) {
  const std::vector<int> group = GroupOf(i);
  if (group.empty()) return;
  for (int other : group)
    if (other != i) Checksuit[other].Value = 0;
  // Boxes 1 to 7 are checked again even when the click cleared them; boxes 8, 9, 11 and 12 may be
  // left with none checked.
  const bool needsOne = i <= 7;
  if (needsOne) Checksuit[i].Value = 1;
}

void FormArrangeHandsModel::Pip_Click(Program&, int seat, int index) {
  if (seat < 1 || seat > 4 || (index != 0 && index != 1)) return;
  SelectOf(Pips(seat), index);
}

// Reverses the split made on activation: boxes 12, 1, 5 and 9 give 2000 + 100 + 50 + 9 = 2159.
int FormArrangeHandsModel::Code() const {
  const int trump = Checksuit[11].Value ? 1000 : Checksuit[12].Value ? 2000 : 0;
  const int order = 100 * FirstChecked(*this, {1, 2, 3, 4});
  const int colour = 10 * FirstChecked(*this, {5, 6, 7});
  const int aces = FirstChecked(*this, {8, 9});
  return trump + order + colour + aces;
}

void FormArrangeHandsModel::Form_Unload(Program& g) {
  // Stored before ArrangeHands is called, so the new layout can follow the new code.
  g.HandArrangement = Code();
  // The hands on the table are laid out again at once, in the middle of a
  // hand too (cards already played stay out).
  if (g.Auction.AuctionRunning || g.Play.PlayRunning) ArrangeHands(g);
  for (int seat : {seat::West, seat::South, seat::North, seat::East})
    PipsLeft(g.Options, seat) = Pips(seat)[1].Value != 0;
  SetPipOrder(g);
}
