/*
 * Runs the modal card-picking dialog and then starts the deal laid out in it. PickCards shows the
 * form; Form_Load clears the table's layout and sizes the controls, and Form_Activate puts the 52
 * images in their suit rows. Drops, clicks and the fill-out place cards through GiveCard, which
 * keeps CardOwner, HandSlots and PickedCount in step. CommandPlay_Click needs four full hands and
 * sets PlayChosen, which PickCards reads after the dialog closes to decide whether to deal.
 */
#include "app/pick_cards_dialog.h"

#include <cmath>

#include "app/main_window.h"
#include "app/program.h"
#include "hand/hand_resets.h"
#include "rules/types.h"

namespace {

constexpr int kButtonWidth = 1200;  // twips
constexpr int kPixel = kTwipsPerPixel;

// A fresh draw in [0, 1).
double Draw(Program& g) { return g.Random() / 4294967296.0; }

// Leaves PickedCount and the images alone: CommandReset_Click resets them itself, and after
// Form_Load the first Form_Activate does.
void ClearLayout(Program& g) {
  g.Table.CardOwner.fill(0);
  g.CardPlayed.fill(false);
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 13; ++slot) g.Table.HandSlots[slot][seat] = 0;
}

// Checks box `seat` of a group as clicked and unchecks the other three.
void OnlyOne(Arr<Control, 1, 4>& group, int seat) {
  for (int s = 1; s <= 4; ++s)
    if (s != seat) group[s].Value = 0;
}

}  // namespace

FormPickCardsModel::FormPickCardsModel() {
  Caption = "PickCards";
  const char* seats[] = {"South", "West", "North", "East"};
  const char* suits[] = {"Club", "Diamond", "Heart", "Spade"};
  for (int i = 1; i <= 4; ++i) {
    FrameHand[i].Caption = seats[i - 1];
    FrameSuit[i].Caption = suits[i - 1];
    CheckDeal[i].Caption = "Deal";
    CheckHere[i].Caption = "Here";
  }
  CheckHere[seat::South].Value = 1;
  CommandPlay.Caption = "Play";
  CommandFillout.Caption = "Fillout";
  CommandReset.Caption = "Reset";
  CommandFaces.Caption = "Faces";
  CommandCancel.Caption = "Cancel";
}

void FormPickCardsModel::Form_Load(Program& g) {
  ResetForNewHand(g);
  ClearLayout(g);
  PlayChosen = false;
  shown_ = false;

  Platform& p = g.platform();
  Height = p.ScreenHeight() - 50 * kPixel;
  Width = p.ScreenWidth() * 8 / 10;
  Top = 25 * kPixel;
  Left = (p.ScreenWidth() - Width) / 2;
  RowHeight = Height / 10;

  // A dealer of 0 becomes South, so that one Deal box starts checked.
  if (g.Table.Dealer == 0) g.Table.Dealer = seat::South;
  for (int s = 1; s <= 4; ++s) {
    CheckDeal[s].Value = s == g.Table.Dealer;
    CheckHere[s].Value = s == seat::South;
  }

  const int frameLeft = Width / 20;
  const int frameWidth = Width * 9 / 10;
  for (int i = 1; i <= 4; ++i) {
    for (Control* frame : {&FrameHand[i], &FrameSuit[i]}) {
      frame->Left = frameLeft;
      frame->Width = frameWidth;
      frame->Height = RowHeight;
    }
    // Hand rows start at 0.5 to 3.5 row heights and suit rows at 4.5 to 7.5, so the last ends at
    // 8.5, above the buttons at 9.
    FrameHand[i].Top = RowHeight * (i - 1) + RowHeight / 2;
    FrameSuit[i].Top = RowHeight * (i + 3) + RowHeight / 2;
    // The Deal box above the Here box, at the frame's left.
    CheckDeal[i].Left = CheckHere[i].Left = frameLeft + 90;
    CheckDeal[i].Width = CheckHere[i].Width = 900;
    CheckDeal[i].Height = CheckHere[i].Height = RowHeight * 2 / 5;
    CheckDeal[i].Top = FrameHand[i].Top + RowHeight / 8;
    CheckHere[i].Top = CheckDeal[i].Top + CheckDeal[i].Height;
  }

  const int centre = Width / 2 - kButtonWidth / 2;
  const int step = kButtonWidth + kButtonWidth / 4;
  Control* buttons[] = {&CommandPlay, &CommandFillout, &CommandReset, &CommandFaces,
                        &CommandCancel};
  for (int i = 0; i < 5; ++i) {
    buttons[i]->Left = centre + (i - 2) * step;
    buttons[i]->Top = Height - RowHeight;
    buttons[i]->Width = kButtonWidth;
    buttons[i]->Height = RowHeight / 2;
  }
  CommandPlay.Enabled = false;

  CardHeight = static_cast<int>(std::lround(RowHeight * 0.9));
  // Fifteen steps to a row: column 1 starts two steps in, leaving room for the boxes, and column
  // 13 ends at the frame's right edge, give or take rounding.
  CardStep = frameWidth / 15;
}

// Lays out the cards once for each load; a later activation must not send picked cards back to
// their rows. CornerView is false before CommandFaces_Click flips it, so the dialog opens in
// corner view.
void FormPickCardsModel::Form_Activate(Program& g) {
  if (shown_) return;
  shown_ = true;
  CornerView = false;
  for (int card = 1; card <= 52; ++card) PlaceInSuitRow(card);
  PickedCount.fill(0);
  CommandFaces_Click(g);
}

void FormPickCardsModel::Place(int card, const Control& frame, int column, bool draggable) {
  CardImage& image = ImageCard[card];
  image.Left = frame.Left + (column + 1) * CardStep;
  image.Top = frame.Top + CardHeight / 10;
  image.Width = CardStep;
  image.Height = CardHeight;
  image.DragMode = draggable;
  BringToFront(*this, image);
}

void FormPickCardsModel::PlaceInSuitRow(int card) {
  Place(card, FrameSuit[SuitOf(card)], RankOf(card), true);
}

void FormPickCardsModel::PlaceInHand(int card, int seat, int column) {
  Place(card, FrameHand[seat], column, false);
}

// Callers must have checked that the card has no owner and the hand holds fewer than 13. Slots 1
// to PickedCount stay filled without gaps.
void FormPickCardsModel::GiveCard(Program& g, int card, int seat) {
  const int slot = ++PickedCount[seat];
  g.Table.CardOwner[card] = seat;
  g.Table.HandSlots[slot][seat] = card;
  PlaceInHand(card, seat, slot);
}

bool FormPickCardsModel::DealComplete() const {
  for (int s = 1; s <= 4; ++s)
    if (PickedCount[s] != 13) return false;
  return true;
}

void FormPickCardsModel::FrameHand_DragDrop(Program& g, int seat, int card) {
  if (seat < 1 || seat > 4 || card < 1 || card > 52) return;
  if (g.Table.CardOwner[card] != 0 || PickedCount[seat] >= 13) return;
  GiveCard(g, card, seat);
  CommandPlay.Enabled = DealComplete();
}

void FormPickCardsModel::ImageCard_Click(Program& g, int card) {
  if (card < 1 || card > 52) return;
  TableRecord& t = g.Table;
  const int owner = t.CardOwner[card];
  if (owner != 0) {
    // Back to its suit row; the later cards of the hand close up.
    t.CardOwner[card] = 0;
    PlaceInSuitRow(card);
    int& count = PickedCount[owner];
    int slot = 1;
    while (slot <= count && t.HandSlots[slot][owner] != card) ++slot;
    // With five cards and slot 3 taken out, the cards in slots 4 and 5 move to 3 and 4, slot 5
    // becomes 0 and the count 4.
    for (; slot < count; ++slot) {
      const int next = t.HandSlots[slot + 1][owner];
      t.HandSlots[slot][owner] = next;
      ImageCard[next].Left -= CardStep;
    }
    if (count >= 1) t.HandSlots[count][owner] = 0;
    if (count > 0) --count;
    CommandPlay.Enabled = DealComplete();
    return;
  }
  int seat = 0;
  for (int s = 1; s <= 4 && seat == 0; ++s)
    if (CheckHere[s].Value) seat = s;
  // With no Here box checked, or that hand full, the click does nothing.
  if (seat == 0 || PickedCount[seat] >= 13) return;
  GiveCard(g, card, seat);
  CommandPlay.Enabled = DealComplete();
  if (CommandPlay.Enabled || PickedCount[seat] < 13) return;
  // This hand is full: the next one to fill takes the Here check.
  for (int s = 1; s <= 4; ++s)
    if (PickedCount[s] < 13) {
      CheckHere[s].Value = 1;
      OnlyOne(CheckHere, s);
      break;
    }
}

void FormPickCardsModel::CheckDeal_Click(Program&, int seat) {
  if (seat >= 1 && seat <= 4) OnlyOne(CheckDeal, seat);
}

void FormPickCardsModel::CheckHere_Click(Program&, int seat) {
  if (seat >= 1 && seat <= 4) OnlyOne(CheckHere, seat);
}

void FormPickCardsModel::DrawFaces() {
  for (int card = 1; card <= 52; ++card) {
    CardImage& image = ImageCard[card];
    image.Pic = {Picture::Kind::Face, FaceIndexOf(card)};
    // The corner view shows the top-left part of the card at full size; the
    // other the whole card scaled into the image.
    image.Stretch = !CornerView;
  }
}

void FormPickCardsModel::CommandFaces_Click(Program&) {
  CornerView = !CornerView;
  DrawFaces();
}

// Deals one card at a time round the table. j is the size a hand should reach in the current
// round, and seats already there are passed over: if South has 3 cards and the others none, South
// gets nothing until j is 4.
void FormPickCardsModel::CommandFillout_Click(Program& g) {
  TableRecord& t = g.Table;
  int n = 0;
  for (int card = 1; card <= 52; ++card)
    if (t.CardOwner[card] == 0) ++n;
  if (n == 0) {
    CommandPlay.Enabled = DealComplete();
    return;
  }
  int p = static_cast<int>((n - 1) * Draw(g)) + 1;
  int s = seat::South, j = 1;
  auto nextSeat = [&s, &j] {
    s = NextSeat(s);
    if (s == seat::South) ++j;
  };
  for (; n >= 1; --n) {
    while (PickedCount[s] >= j) nextSeat();
    int k = static_cast<int>(n * Draw(g)) + 1;
    // The k-th card not yet placed, counted from p upward.
    int c = p;
    // Wraps from 52 to 1 and counts only unowned cards; as k is at most n, it ends within one
    // round. With p = 50, k = 2 and cards 50 and 52 taken, 51 counts first and card 1 is the pick.
    for (;;) {
      if (t.CardOwner[c] == 0 && --k == 0) break;
      c = c == 52 ? 1 : c + 1;
    }
    GiveCard(g, c, s);
    p = c == 52 ? 1 : c + 1;
    nextSeat();
  }
  CommandPlay.Enabled = DealComplete();
}

void FormPickCardsModel::CommandReset_Click(Program& g) {
  CommandPlay.Enabled = false;
  ClearLayout(g);
  for (int card = 1; card <= 52; ++card) PlaceInSuitRow(card);
  PickedCount.fill(0);
}

// If no Deal box is checked, Table.Dealer keeps the value it had.
void FormPickCardsModel::CommandPlay_Click(Program& g) {
  if (!DealComplete()) return;
  for (int s = 1; s <= 4; ++s)
    if (CheckDeal[s].Value) {
      g.Table.Dealer = s;
      break;
    }
  g.Table.SeatToAct = g.Table.Dealer;
  // Saved before both are forced on, since PickCards puts these values back after MenuDeal_Click
  // returns.
  SavedSameDealer = g.SameDealerActive;
  SavedSameHand = g.SameHandActive;
  g.SameDealerActive = true;
  g.SameHandActive = true;
  PlayChosen = true;
  Unload(g);
}

void FormPickCardsModel::CommandCancel_Click(Program& g) {
  // A deal not picked to the end is dropped: the next deal, with Same Hand
  // on too, starts from a fresh shuffle instead of part of a layout.
  if (!DealComplete()) ClearLayout(g);
  Unload(g);
}

void PickCards(Program& g) {
  if (g.Auction.AuctionRunning || g.Play.PlayRunning) return;
  MDIDRAQModel& m = g.MDIDRAQ;
  const int state = m.WindowState;
  m.WindowState = 2;
  FormPickCardsModel& d = g.FormPickCards;
  ShowModal(g, d);
  m.WindowState = state;
  if (!d.PlayChosen || g.Quitting) return;
  d.PlayChosen = false;
  g.Table.HandNumber = 0;
  // Both items stay disabled while MenuDeal_Click runs, so neither can be chosen from the menu in
  // the meantime.
  m.MenuDeal.Enabled = false;
  m.MenuPickCards.Enabled = false;
  MenuDeal_Click(g);
  m.MenuDeal.Enabled = true;
  m.MenuPickCards.Enabled = true;
  // Restored only now, because MenuDeal_Click has to run with both flags on.
  g.SameDealerActive = d.SavedSameDealer;
  g.SameHandActive = d.SavedSameHand;
}
