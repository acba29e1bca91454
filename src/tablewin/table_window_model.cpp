#include "tablewin/table_window.h"

#include "core/game.h"
#include "core/types.h"
#include "core/hand_cycle.h"
#include "core/queries.h"
#include "core/table_hands.h"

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
  static const char* const letters[] = {"N", "o", "r", "t", "h", "S", "o", "u", "t", "h", "West", "East"};
  for (int i = 1; i <= 12; ++i) {
    LabelDirection[i].Caption = letters[i - 1];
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
  TxtGameNumber.Width = 645;
  TxtGameNumber.Height = 330;
  ComRewind.Caption = "OOPS";
  ComRewind.Visible = false;
  CommandProblem.Caption = "Play Default";
  CommandProblem.Visible = false;
  ComReviewLastTrick.Caption = " Review Last Trick";
  ComReviewLastTrick.Width = 960;
  ComReviewLastTrick.Height = 645;
  ComReviewLastTrick.Visible = false;
}

namespace {
inline constexpr long kBlack = 0x000000;      // palette colour 0
inline constexpr long kLightGrey = 0xC0C0C0;  // palette colour 7
inline constexpr int kRaise = 5 * kTwipsPerPixel;
const char* const kDirectionLetters[] = {"N", "o", "r", "t", "h", "S", "o", "u", "t", "h"};
}  // namespace

void FormTheHandsModel::PutBackOnLine(int seat, int slot) {
  Control& image = cards[13 * (seat - 1) + slot];
  switch (seat) {
    case seat::South: Control::Set(image.Top, SouthRowTop); break;
    case seat::West: Control::Set(image.Left, WestColumnLeft); break;
    case seat::North: Control::Set(image.Top, NorthRowTop); break;
    case seat::East: Control::Set(image.Left, EastColumnLeft); break;
    default: break;
  }
}

void FormTheHandsModel::ResetForm(Game& g) {
  cards[0].Visible = true;
  cards[0].Enabled = true;
  ComRewind.Visible = false;
  CommandProblem.Visible = false;
  for (Control* label : {&LabelLevel, &LabelSuit, &LabelDoubled}) {
    label->Visible = false;
    label->Caption.clear();
  }
  ComReviewLastTrick.Caption = " Review Last Trick";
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
    if (i <= 10) LabelDirection[i].Caption = kDirectionLetters[i - 1];
  }
  for (auto& pile : PicTricksTaken) {
    pile.Visible = false;
    pile.Pic = cards[0].Pic;
  }
  for (int i = 1; i <= 56; ++i) {
    cards[i].Pic = {};
    cards[i].Visible = true;
  }
}

void FormTheHandsModel::deal(Game& g) {
  for (int slot = 1; slot <= 13; ++slot)
    for (int seat = 1; seat <= 4; ++seat) {
      PutBackOnLine(seat, slot);
      PutCard(g, seat, slot);
    }
  if (g.MainWindowState != 0 && !g.Options.Faces)
    for (auto& label : LabelDirection) label.Visible = true;
  cards[0].Visible = false;
}

void FormTheHandsModel::PutCard(Game& g, int seat, int slot) {
  if (!g.Auction.AuctionRunning && !g.Play.PlayRunning) return;
  Control& image = cards[13 * (seat - 1) + slot];
  image.Stretch = true;
  const int card = g.Table.HandSlots[slot][seat];
  if (card == 0) {
    image.Pic = {};  // an empty slot shows nothing
  } else if (HandShownFaceUp(g, seat)) {
    image.Pic = {g.Options.Faces ? Picture::Kind::Corner : Picture::Kind::Face, FaceIndexOf(card)};
  } else {
    image.Pic = g.Options.Faces ? PicTricksTaken[1].Pic : cards[0].Pic;
  }
  image.Visible = true;
}

void FormTheHandsModel::PlaceBid(Game& g, int seat, int place, int symbol) {
  const int a = 7 * (seat - 1) + place;
  Control& image = PictureofBid[a];
  Control& label = LabelTextofBid[a];
  if (symbol == 14) {
    image.Pic = {};
    label.Visible = false;
    return;
  }
  PictureoftheBid.BackColor = g.TableBackColor;
  image.Visible = true;
  label.Visible = false;
  if (symbol >= 1 && symbol <= 4) {
    PictureoftheBid.Pic = {Picture::Kind::Symbol, symbol};
    image.Pic = PictureoftheBid.Pic;
  } else if (symbol == 5) {
    image.Visible = false;
    label.Caption = "N";
    label.Visible = true;
  }
}

void FormTheHandsModel::MakeBidVisible(Game& g, int seat, int strain, int level) {
  if (seat < 1 || seat > 4) return;
  const int base = 7 * (seat - 1);
  if (strain <= 0) {
    for (int place = 1; place <= 7; ++place) {
      PlaceBid(g, seat, place, 14);
      LabelTextofBid[base + place].Visible = true;
      LabelTextofBid[base + place].Caption.clear();
    }
    const char* word = level == 0 ? "Pass" : level == 1 ? "Dbl" : level == 2 ? "Redbl" : "";
    const int first = level == 1 ? 3 : 2;
    for (int i = 0; word[i] != '\0'; ++i) LabelTextofBid[base + first + i].Caption = word[i];
    return;
  }
  for (int place = 1; place <= 7; ++place) {
    LabelTextofBid[base + place].Caption.clear();
    LabelTextofBid[base + place].Visible = false;
  }
  if (level < 1 || level > 7) level = 0;  // a level that is no bid shows nothing
  const int d = (7 - level) / 2;
  for (int place = 1; place <= 7; ++place)
    PlaceBid(g, seat, place, place > d && place <= d + level ? strain : 14);
}

void FormTheHandsModel::SetPointer(Game& g) {
  for (int i = 1; i <= 52; ++i) cards[i].MousePointer = Pointer::NoDrop;
  const int human = g.Table.HumanSeat;
  const int s = g.Table.SeatToAct;
  if (human == 0 || s < 1 || s > 4) return;
  if (s != human && !(s == PartnerOf(human) && g.SeatProfiles[s].DeclaringSide)) return;
  for (int slot = 1; slot <= 13; ++slot) {
    cards[13 * (s - 1) + slot].MousePointer = Pointer::Arrow;
    if (!g.MDIDRAQ.MenuShowComputerPlay.Checked) continue;
    const bool suggested =
        g.Play.ChosenCard != 0 && g.Table.HandSlots[slot][s] == g.Play.ChosenCard;
    if (!suggested) {
      PutBackOnLine(s, slot);
      continue;
    }
    Control& image = cards[13 * (s - 1) + slot];
    switch (s) {
      case seat::South: Control::Set(image.Top, SouthRowTop - kRaise); break;
      case seat::West: Control::Set(image.Left, WestColumnLeft + kRaise); break;
      case seat::North: Control::Set(image.Top, NorthRowTop + kRaise); break;
      default: Control::Set(image.Left, EastColumnLeft - kRaise); break;
    }
  }
}

void FormTheHandsModel::Cards_Click(Game& g, int index) {
  if (g.FormContinue.Visible) {
    g.FormContinue.HasFocus = true;
    return;
  }
  if (g.BidTableLoaded && g.Table.HumanSeat != 0) {
    g.FormBidTable.HasFocus = true;
    return;
  }
  if (g.ReplayMode) {
    g.FormContinue.HasFocus = true;
    return;
  }
  if (ComReviewLastTrick.Caption == " Restore This Trick") return;
  if (NextBackRequested) {
    NextCardBack(g);
    return;
  }
  if (index == 0) {
    cards[0].Visible = false;
    NewGame(g);
    return;
  }
  if (index < 1 || index > 52 || cards[index].MousePointer != Pointer::Arrow) return;
  if (!g.Play.WaitingForCard) return;
  const int s = g.Table.SeatToAct;
  const int slot = index - 13 * (s - 1);
  if (slot < 1 || slot > 13) return;
  const int card = g.Table.HandSlots[slot][s];
  if (card == 0) return;
  if (g.TrickLeader == s) {
    g.SuitLed = SuitOf(card);
  } else if (SuitOf(card) != g.SuitLed && CountSuit(g, s, g.SuitLed) > 0) {
    return;  // must follow suit; refused without a word
  }
  g.Play.ChosenCard = card;
  g.Play.WaitingForCard = false;
  for (int i = 1; i <= 13; ++i) PutBackOnLine(s, i);
}

void FormTheHandsModel::CommandProblem_Click(Game& g) {
  const int s = g.Table.SeatToAct;
  if (s < 1 || s > 4 || g.SuggestedCard == 0) return;
  for (int slot = 1; slot <= 13; ++slot)
    if (g.Table.HandSlots[slot][s] == g.SuggestedCard) {
      Cards_Click(g, 13 * (s - 1) + slot);
      return;
    }
}
