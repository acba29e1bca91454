// The controls of the window models: plain data with the properties the
// windows name (caption, visible, enabled, place and size in twips, colours,
// picture, check mark). The Qt views mirror them; engine code reads and
// writes them as it would the toolkit's controls.
#pragma once

#include <string>

// 1440 twips to the inch; the usual display has 15 twips to the pixel.
inline constexpr int kTwipsPerPixel = 15;

// Colours of the sixteen-colour palette the windows use, as RGB numbers (red
// in the low byte).
inline constexpr long kBlack = 0x000000;      // palette colour 0
inline constexpr long kDarkRed = 0x000080;    // palette colour 4
inline constexpr long kLightGrey = 0xC0C0C0;  // palette colour 7
inline constexpr long kWhite = 0xFFFFFF;      // palette colour 15

// What an image control shows.
struct Picture {
  enum class Kind {
    None,        // nothing
    Face,        // a whole card face; index = face index 0..51
    Corner,      // the top-left index corner of a face (200 x 420 twips of it)
    Back,        // a card back; index = back design 53..65
    Symbol,      // a call symbol: index = strain 1..5 (suit pictures, "N")
  };
  Kind kind = Kind::None;
  int index = 0;
  friend bool operator==(const Picture&, const Picture&) = default;
};

// The card-drawing library's numbering of a face: suit - 1 for an ace,
// 4 * rank + suit - 1 for the deuce to the king.
constexpr int FaceIndexOf(int card) {
  const int suit = (card - 1) / 13 + 1;
  const int rank = (card - 1) % 13 + 1;
  return rank == 13 ? suit - 1 : 4 * rank + suit - 1;
}

enum class Pointer { Default, Arrow, NoDrop };

// The mouse button of a press.
enum class MouseButton { Left, Right, Middle };

struct Control {
  std::string Caption;
  bool Visible = true;
  bool Enabled = true;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  long BackColor = -1;  // RGB number, red in the low byte; -1 the toolkit's default
  long ForeColor = -1;
  double FontSize = 0;  // points; 0 the toolkit's default
  bool FontBold = false;
  Pointer MousePointer = Pointer::Default;
  Picture Pic;          // image controls
  bool Stretch = false;
  int Value = 0;        // check boxes, option buttons, scroll bars
  bool HasFocus = false;  // set to ask for the focus; the view gives it
  int ZOrder = 0;       // stacking among siblings: a higher value lies above

  // Writes a place or size only when it differs, as the windows do so that
  // an unchanged control is not repainted. Returns true when it changed.
  static bool Set(int& field, int value) {
    if (field == value) return false;
    field = value;
    return true;
  }
  friend bool operator==(const Control&, const Control&) = default;
};

// The window frame of a child window or dialog.
// Whether the window is loaded is the table game's flag of that window
// (TableWindowLoaded, BidTableLoaded, ...), the only one.
struct WindowFrame : Control {
  int WindowState = 0;  // 0 normal, 1 minimised, 2 maximised
  bool Modal = false;
  // The stacking values handed out so far to the controls (or child windows)
  // of this window, for BringToFront and SendToBack.
  int TopZOrder = 0;
  int BottomZOrder = 0;
};

// Puts a control (or a child window) above, or below, all its siblings.
inline void BringToFront(WindowFrame& parent, Control& child) { child.ZOrder = ++parent.TopZOrder; }
inline void SendToBack(WindowFrame& parent, Control& child) { child.ZOrder = --parent.BottomZOrder; }
