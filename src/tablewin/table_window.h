// The table window FormTheHands: the four hands along the edges, the trick in
// the middle, the won tricks, the seat labels and calls, the contract, the
// vulnerability line, the hand number, the deck, and three buttons. It holds
// no game state of its own: it shows what the records hold.
#pragma once

#include "rules/arr.h"
#include "core/controls.h"

struct TableGame;

// The two captions of the review button: while the trick in progress
// shows, and while the last completed trick does.
inline constexpr const char* kReviewLastTrick = " Review Last Trick";
inline constexpr const char* kRestoreThisTrick = " Restore This Trick";

struct FormTheHandsModel : WindowFrame {
  // cards(0) the deck; 1..52 hand slot k of seat p at 13 * (p - 1) + k;
  // 53..56 the card seat p played to the current trick at 52 + p.
  Arr<Control, 0, 56> cards{};
  Control card;            // hidden drawing surface, 1065 x 1440 (71 x 96 pixels)
  Control PicSmallCard;    // hidden, 200 x 420: keeps the index corner of a face
  Control PictureoftheBid; // hidden, 300 x 360: drawing surface of call symbols
  Arr<Control, 1, 26> PicTricksTaken{};  // 1..13 North-South, 14..26 East-West
  Arr<Control, 1, 28> PictureofBid{};    // 7 * (seat - 1) + place
  Arr<Control, 1, 28> LabelTextofBid{};
  Arr<Control, 1, 12> LabelDirection{};  // "N","o","r","t","h", "S","o","u","t","h", "West", "East"
  Control LabelLevel, LabelSuit, LabelDoubled;
  Control LabelVulnerable;
  Control TxtGameNumber;
  Control ComRewind;           // "OOPS"
  Control CommandProblem;      // "Play Default", captioned "Default" by the layout
  Control ComReviewLastTrick;  // " Review Last Trick"

  // Layout globals, twips.
  int SouthRowTop = 0;
  int NorthRowTop = 0;
  int EastColumnLeft = 0;
  int WestColumnLeft = 0;

  // Set by a right-button press on the deck: the next click on the deck
  // shows the next card back instead of dealing.
  bool NextBackRequested = false;

  FormTheHandsModel();

  // The window between hands: deck shown, buttons hidden, contract and calls blank.
  void ResetForm(TableGame& g);

  // Loading and unloading the window; a click on its background or on a
  // passive control only moves the focus.
  void Form_Load(TableGame& g);
  void Form_Unload(TableGame& g);
  void Form_Click(TableGame& g);
  // Writes the hand number into the hand-number box; a text that differs
  // from the box's is the box's change event, which routes the focus as a
  // click on the window does. The Qt box only shows the text.
  void SetGameNumber(TableGame& g, const std::string& text);
  void TxtGameNumber_Change(TableGame& g);
  // Lays the window out from the main window's size; when nothing of it
  // changes, nothing moves unless the Faces option has just changed.
  void ReSize(TableGame& g, bool facesChanged = false);
  // Lays the freshly dealt hands out: every image back on its line and drawn.
  void deal(TableGame& g);
  // Draws hand slot `slot` of the seat: its face when the hand is shown,
  // else a back. Nothing outside the auction and the play.
  void PutCard(TableGame& g, int seat, int slot);
  // Shows a seat's latest call in its seven-place display: a bid as its
  // strain symbol repeated `level` times; strain 0 or less spells Pass, Dbl
  // or Redbl for levels 0, 1, 2 and leaves the display blank otherwise.
  void MakeBidVisible(TableGame& g, int seat, int strain, int level);
  // Draws one place (1..7) of a seat's call display: symbol 1..4 a suit,
  // 5 the letter "N", 14 blank.
  void PlaceBid(TableGame& g, int seat, int place, int symbol);
  // Marks the cards the user may click and raises the suggested card when
  // "Show &Computer Play" is checked (or, for a right-button click, when
  // `raiseSuggestion` asks for it).
  void SetPointer(TableGame& g);
  void SetPointer(TableGame& g, bool raiseSuggestion);
  // Click handlers of the card images (index 0 the deck) and of the three
  // buttons; "Play Default" clicks the image of the suggested card.
  void Cards_Click(TableGame& g, int index);
  // Acts as a click on image 2.
  void clickit(TableGame& g);
  // Reports that nothing should call it; does nothing else.
  void ResetReviewLastTrick(TableGame& g);
  // A press on the window or a card image: the right button shows the
  // suggested call or card on the user's turn, or asks for the next card
  // back on the deck.
  void Form_MouseDown(TableGame& g, MouseButton button);
  void cards_MouseDown(TableGame& g, int index, MouseButton button);
  // A key pressed anywhere on the window: Enter plays the suggested card
  // while "Show &Computer Play" is checked.
  void Form_KeyPress(TableGame& g, int key);
  // "OOPS", while the hand waits for the user's card: the last completed
  // trick and the trick in progress are taken back and the trick is led
  // again; with no trick complete the hand is dealt and bid again.
  void ComRewind_Click(TableGame& g);
  void CommandProblem_Click(TableGame& g);
  // " Review Last Trick" shows the last completed trick in the middle of the
  // table; clicked again (" Restore This Trick") the trick in progress.
  void ComReviewLastTrick_Click(TableGame& g);
  // Puts a hand image back on its seat's card line.
  void PutBackOnLine(int seat, int slot);
  // The last completed trick shows in the middle of the table.
  bool ReviewingLastTrick() const { return ComReviewLastTrick.Caption == kRestoreThisTrick; }
};

// Stacks each hand's thirteen images so that the index corners show on the
// side the options choose.
void SetPipOrder(TableGame& g);
