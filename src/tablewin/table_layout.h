// The layout of the table window and of the bidding box as pure functions of
// the main window's size and state and the layout options. FormTheHands.ReSize
// and FormBidTable.ReSize apply what these compute; tests call them directly.
//
// Everything is in twips; pxX and pxY are the screen's twips per pixel across
// and down (15 on the usual display).
#pragma once

#include "rules/arr.h"

struct Rect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// What the table layout reads.
struct TableLayoutInput {
  int MainWidth = 0;    // the main window's outer width and height
  int MainHeight = 0;
  int MainState = 0;    // 0 normal, 1 minimised, 2 maximised
  int PxX = 15;
  int PxY = 15;
  bool Faces = false;
  bool SmallMonitor = false;
  bool ShowReasonsOption = false;   // Options.ShowReasons
  bool ReasonsShown = false;        // Options.ReasonsShown, the "Show &Reasons" mark
  bool ReasonsLoaded = false;
  int ReasonsWidth = 0;
  // The score pad, the auction record or the cards-played record is loaded:
  // they stand at the left edge, beside the table.
  bool SideWindowsLoaded = false;
  Rect Deck;            // where the deck lies now (the plain fans keep it there)
  int VulnerableWidth = 0;
  int VulnerableHeight = 0;
  int NumberWidth = 645;   // TxtGameNumber
  int NumberHeight = 330;
  int ContractLabelSize = 330;  // LabelLevel, LabelSuit, LabelDoubled are square
  int ReviewWidth = 960;        // ComReviewLastTrick keeps its size
  int ReviewHeight = 645;
};

struct TableLayout {
  enum class Kind { Ring, Fans, NaturalSize };
  Kind kind = Kind::Fans;
  Rect Table;             // the window itself: TL, TT, TW, TH
  int CardWidth = 0;      // W and H, one hand card
  int CardHeight = 0;
  int SouthRowTop = 0, NorthRowTop = 0, EastColumnLeft = 0, WestColumnLeft = 0;
  Arr<Rect, 0, 56> Cards{};          // the deck, the 52 hand slots, the 4 trick cards
  Arr<Rect, 1, 26> Piles{};          // won tricks, 1..13 North-South, 14..26 East-West
  Arr<Rect, 1, 28> Calls{};          // the call displays, 7 * (seat - 1) + place
  double CallFontSize = 0;           // points
  Arr<Rect, 1, 12> Directions{};     // "N","o","r","t","h", "S","o","u","t","h", "West", "East"
  double DirectionFontSize = 0;
  bool DirectionsHidden = false;     // Faces on: no seat labels
  Rect Rewind, Problem, Review, Vulnerable, Level, Suit, Doubled, Number;
  // Side effects the window carries out.
  bool CloseSideWindows = false;     // Small Monitor with the reasons window up
  bool UnloadReasons = false;        // no room for the reasons window
};

TableLayout ComputeTableLayout(const TableLayoutInput& in);

// What the bidding box's layout reads of the table window.
struct BidBoxLayoutInput {
  Rect Table;
  int SouthRowTop = 0;     // the table's height less one card's
  int EastColumnLeft = 0;  // its width less one card's
  int PxX = 15;
  int PxY = 15;
};

struct BidBoxLayout {
  Rect Box;                   // in the main window's client area
  int ButtonWidth = 0;        // W and H
  int ButtonHeight = 0;
  Arr<Rect, 0, 57> Buttons{}; // by call code, inside the box; 3..10 and the like unused
  Arr<double, 0, 57> FontSizes{};
};

BidBoxLayout ComputeBidBoxLayout(const BidBoxLayoutInput& in);
