/*
 * Sets the table window's fixed sizes, captions and starting visibility, empties it between hands,
 * and draws the four hands on it. The pictures share one array: cards[0] is the deck, 1 to 52 are
 * the hands at thirteen a seat, and 53 to 56 are the trick in the middle. deal puts each hand
 * picture back on its seat's line and has PutCard choose what it shows from Table.HandSlots, so
 * the hand table must be filled, and the auction or play marked as running, before it is called.
 */
#include "tablewin/table_window.h"

#include "tablewin/table_game.h"
#include "rules/types.h"
#include "core/queries.h"
#include "core/table_hands.h"

namespace {
// The seat labels: North and South spelt down the table's edges a letter to
// a label, West and East whole.
const char* const kDirectionLetters[] = {"N", "o", "r", "t", "h",  // North
                                         "S", "o", "u", "t", "h",  // South
                                         "West", "East"};
}  // namespace

FormTheHandsModel::FormTheHandsModel() {
  Visible = false;
  card.Visible = false;
  card.Width = 1065;
  card.Height = 1440;
  PicSmallCard.Visible = false;
  PicSmallCard.Width = 200;
  PicSmallCard.Height = 420;
  PictureoftheBid.Visible = false;
  PictureoftheBid.Width = 300;
  PictureoftheBid.Height = 360;
  for (auto& pile : PicTricksTaken) {
    pile.Width = 285;
    pile.Height = 360;
    pile.Visible = false;
    pile.Stretch = true;
  }
  for (auto& image : cards) image.Stretch = true;
  for (auto& image : PictureofBid) image.Stretch = true;
  for (int i = 1; i <= 12; ++i) {
    // Labels count from 1 and the letters from 0: label 6 takes entry 5, the "S" of South, and
    // label 11 takes "West".
    LabelDirection[i].Caption = kDirectionLetters[i - 1];
    LabelDirection[i].FontBold = true;
    LabelDirection[i].Visible = false;
  }
  for (auto& label : LabelTextofBid) label.FontBold = true;
  for (Control* label : {&LabelLevel, &LabelSuit, &LabelDoubled}) {
    label->Width = 330;
    label->Height = 330;
    label->FontSize = 13.5;
    label->Visible = false;
  }
  LabelVulnerable.FontSize = 12;
  LabelVulnerable.FontBold = true;
  // The hand number is kept for the deal, not shown.
  TxtGameNumber.Width = 645;
  TxtGameNumber.Height = 330;
  TxtGameNumber.Visible = false;
  ComRewind.Caption = "OOPS";
  ComRewind.Visible = false;
  CommandProblem.Caption = "Play Default";
  CommandProblem.Visible = false;
  ComReviewLastTrick.Caption = kReviewLastTrick;
  ComReviewLastTrick.Width = 960;
  ComReviewLastTrick.Height = 645;
  ComReviewLastTrick.Visible = false;
}

void FormTheHandsModel::PutBackOnLine(int seat, int slot) {
  // Seat 3, slot 5 is picture 13 * 2 + 5 = 31. Just the coordinate across the seat's line is set;
  // the place along it stays as it is.
  Control& image = cards[13 * (seat - 1) + slot];
  switch (seat) {
    case seat::South: Control::Set(image.Top, SouthRowTop); break;
    case seat::West: Control::Set(image.Left, WestColumnLeft); break;
    case seat::North: Control::Set(image.Top, NorthRowTop); break;
    case seat::East: Control::Set(image.Left, EastColumnLeft); break;
    default: break;
  }
}

void FormTheHandsModel::ResetForm(TableGame& g) {
  cards[0].Visible = true;
  cards[0].Enabled = true;
  // The deck lies above the empty trick images in the middle of the ring,
  // so that a click on it deals.
  BringToFront(*this, cards[0]);
  ComRewind.Visible = false;
  CommandProblem.Visible = false;
  for (Control* label : {&LabelLevel, &LabelSuit, &LabelDoubled}) {
    label->Visible = false;
    label->Caption.clear();
  }
  // The caption is also the button's state: its click handler reads from it whether to review or
  // restore, so a new hand must start from this one.
  ComReviewLastTrick.Caption = kReviewLastTrick;
  ComReviewLastTrick.Visible = false;
  for (int seat = 1; seat <= 4; ++seat)
    for (int place = 1; place <= 7; ++place) PlaceBid(g, seat, place, 14);
  for (int i = 1; i <= 52; ++i) {
    cards[i].Visible = true;
    cards[i].Enabled = true;
  }
  for (int i = 12; i >= 1; --i) {
    LabelDirection[i].Visible = false;
    LabelDirection[i].BackColor = kLightGrey;
    LabelDirection[i].ForeColor = kBlack;
    // Labels 11 and 12 keep the captions they have.
    if (i <= 10) LabelDirection[i].Caption = kDirectionLetters[i - 1];
  }
  for (auto& pile : PicTricksTaken) {
    pile.Visible = false;
    pile.Pic = cards[0].Pic;
  }
  // Starts at 1 so that the deck keeps its back, which PutCard copies for hidden cards.
  for (int i = 1; i <= 56; ++i) {
    cards[i].Pic = {};
    cards[i].Visible = true;
  }
}

void FormTheHandsModel::deal(TableGame& g) {
  for (int slot = 1; slot <= 13; ++slot)
    for (int seat = 1; seat <= 4; ++seat) {
      PutBackOnLine(seat, slot);
      PutCard(g, seat, slot);
    }
  if (g.MainWindowState != 0 && !g.Options.Faces)
    for (auto& label : LabelDirection) label.Visible = true;
  cards[0].Visible = false;
}

void FormTheHandsModel::PutCard(TableGame& g, int seat, int slot) {
  // Outside the auction and the play the picture is left as it was.
  if (!g.Auction.AuctionRunning && !g.Play.PlayRunning) return;
  Control& image = cards[13 * (seat - 1) + slot];
  image.Stretch = true;
  const int card = g.Table.HandSlots[slot][seat];
  if (card == 0) {
    image.Pic = {};  // an empty slot shows nothing
  } else if (HandShownFaceUp(g, seat)) {
    image.Pic = {g.Options.Faces ? Picture::Kind::Corner : Picture::Kind::Face, FaceIndexOf(card)};
  } else {
    // Face-down cards copy a back already on the table: the first trick pile's with Options.Faces
    // on, otherwise the deck's.
    image.Pic = g.Options.Faces ? PicTricksTaken[1].Pic : cards[0].Pic;
  }
  image.Visible = true;
}

