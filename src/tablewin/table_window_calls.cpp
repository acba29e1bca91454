// The calls beside the hands: each seat's latest call in a display of seven
// places, a bid as its strain symbol once for each level, the other calls in
// letters.
#include "tablewin/table_game.h"
#include "tablewin/table_window.h"

void FormTheHandsModel::PlaceBid(TableGame& g, int seat, int place, int symbol) {
  if (seat < 1 || seat > 4 || place < 1 || place > 7) return;
  const int a = 7 * (seat - 1) + place;
  Control& image = PictureofBid[a];
  Control& label = LabelTextofBid[a];
  if (symbol == 14) {
    image.Pic = {};
    label.Visible = false;
    return;
  }
  // The symbol is drawn on the table's colour.
  PictureoftheBid.BackColor = g.TableBackColor;
  image.Visible = true;
  BringToFront(*this, image);
  label.Visible = false;
  if (symbol >= 1 && symbol <= 4) {
    PictureoftheBid.Pic = {Picture::Kind::Symbol, symbol};
    image.Pic = PictureoftheBid.Pic;
  } else if (symbol == 5) {
    image.Visible = false;
    label.Caption = "N";
    BringToFront(*this, label);
    label.Visible = true;
  }
}

void FormTheHandsModel::MakeBidVisible(TableGame& g, int seat, int strain, int level) {
  if (seat < 1 || seat > 4) return;
  const int base = 7 * (seat - 1);
  if (strain <= 0) {
    for (int place = 1; place <= 7; ++place) {
      PlaceBid(g, seat, place, 14);
      Control& label = LabelTextofBid[base + place];
      BringToFront(*this, label);
      label.Visible = true;
      label.Caption.clear();
    }
    const char* word = level == 0 ? "Pass" : level == 1 ? "Dbl" : level == 2 ? "Redbl" : "";
    const int first = level == 1 ? 3 : 2;
    for (int i = 0; word[i] != '\0'; ++i) LabelTextofBid[base + first + i].Caption = word[i];
    return;
  }
  for (int place = 1; place <= 7; ++place) {
    Control& label = LabelTextofBid[base + place];
    label.Caption.clear();
    SendToBack(*this, label);
    label.Visible = false;
  }
  if (level < 1 || level > 7) level = 0;  // a level that is no bid shows nothing
  const int d = (7 - level) / 2;
  for (int place = 1; place <= 7; ++place)
    PlaceBid(g, seat, place, place > d && place <= d + level ? strain : 14);
}
