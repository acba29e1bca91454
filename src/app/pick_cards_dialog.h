// The pick-cards dialog FormPickCards ("PickCards"): the user lays out a
// deal card by card -- drags a card from its suit row onto a hand, or clicks
// it to send it to the hand whose Here box is checked, clicks a placed card
// to take it back -- lets the program deal out the rest ("Fillout"), picks
// the dealer with the Deal boxes and presses "Play". The dialog works on the
// owner table and the hand slots of the table record directly.
//
// The rows from the top: the four hands (South, West, North, East), then the
// four suits (Club .. Spade), then the five buttons. Places are in twips
// from the dialog's top-left corner.
#pragma once

#include "app/dialog.h"
#include "rules/arr.h"

struct FormPickCardsModel : DialogModel {
  struct CardImage : Control {
    bool DragMode = false;  // a card in a suit row can be dragged
  };

  Arr<Control, 1, 4> FrameHand{};  // by seat
  Arr<Control, 1, 4> FrameSuit{};  // by suit
  Arr<Control, 1, 4> CheckDeal{};  // Value 1 checked
  Arr<Control, 1, 4> CheckHere{};
  Arr<CardImage, 1, 52> ImageCard{};
  Control CommandPlay, CommandFillout, CommandReset, CommandFaces, CommandCancel;

  Arr<int, 1, 4> PickedCount{};
  bool CornerView = false;  // each image shows the card's index corner at full size
  int RowHeight = 0;
  int CardHeight = 0;
  int CardStep = 0;
  // "Play" closed the dialog: the picked deal is to be played.
  bool PlayChosen = false;
  // The deal flags as they were before "Play" forced them on.
  bool SavedSameDealer = false;
  bool SavedSameHand = false;

  FormPickCardsModel();
  bool HasCloseBox() const override { return false; }

  void Form_Load(Program& g) override;
  void Form_Activate(Program& g) override;
  // A card image dropped on the hand frame of a seat.
  void FrameHand_DragDrop(Program& g, int seat, int card);
  void ImageCard_Click(Program& g, int card);
  // The user clicked a box; Value already shows the click.
  void CheckDeal_Click(Program& g, int seat);
  void CheckHere_Click(Program& g, int seat);
  void CommandFaces_Click(Program& g);
  void CommandFillout_Click(Program& g);
  void CommandReset_Click(Program& g);
  void CommandPlay_Click(Program& g);
  void CommandCancel_Click(Program& g);

  // True when every hand holds thirteen cards.
  bool DealComplete() const;

 private:
  // Puts a card's image in column `column` of a frame's row, on top.
  void Place(int card, const Control& frame, int column, bool draggable);
  void PlaceInSuitRow(int card);
  void PlaceInHand(int card, int seat, int column);
  void GiveCard(Program& g, int card, int seat);
  void DrawFaces();
  bool shown_ = false;
};

// "&Pick Cards ...": the dialog, then the picked deal played through the
// hand cycle when the user pressed "Play".
void PickCards(Program& g);
