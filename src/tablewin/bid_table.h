// The bidding box FormBidTable: one button per call code (0 "PASS", 1 "Dbl" or
// "ReDbl", 2 the restart button "rebid", 11..57 the bids).
#pragma once

#include "rules/arr.h"
#include "core/controls.h"

struct TableGame;

// The user's place in the auction, noted as the user calls: opener,
// responder, overcaller or advancer by the calls so far. The role entries
// note the computer seats' roles themselves.
void NoteUsersRole(TableGame& g, int u, int code);

// The buttons of the box by their index: the pass and the double (which also
// serves for the redouble) at their call codes, the restart button "rebid",
// and each bid at its call code 11..57.
namespace bidbutton {
inline constexpr int Pass = 0, Double = 1, Rebid = 2;
}

struct FormBidTableModel : WindowFrame {
  Arr<Control, 0, 57> bidtable{};
  // Rebid restarts in progress, and a click being handled.
  int RebidDepth = 0;
  bool ClickBusy = false;

  // Hidden until the user's first turn to call.
  FormBidTableModel();

  void Form_Load(TableGame& g);
  void Form_Unload(TableGame& g);
  // Sizes the box and its buttons from the table window and centres it there.
  void ReSize(TableGame& g);
  // The user's turn to call: offers the legal calls and waits until a click
  // has written the user's call into the auction.
  void DoHumanBid(TableGame& g);
  // A click on the button of call code `index`; "rebid" (2) takes back the
  // user's call of the previous round.
  void bidtable_Click(TableGame& g, int index);
  // A press on a button: the right button shows what that call would mean.
  void bidtable_MouseDown(TableGame& g, int index, MouseButton button);
  // A press on the box's background.
  void Form_MouseDown(TableGame& g, MouseButton button);
  void bidtable_GotFocus(TableGame& g, int index);
  void bidtable_LostFocus(TableGame& g, int index);

  // Gives the focus to one button (and the box).
  void FocusButton(int index);
  // The button one step from `index` across the grid of calls: `across` -1
  // or 1 along its level (the top row PASS, rebid, Dbl), `down` -1 or 1 to
  // the level above or below in the same strain. Buttons that cannot be
  // pressed are stepped over; `index` itself when nothing lies that way.
  int ButtonBeside(int index, int across, int down) const;
  // The focus to the button of the suggested call (the double button for a
  // redouble); a cell still without a call becomes a pass.
  void FocusSuggestion(TableGame& g);

 private:
  void Rebid(TableGame& g);
};
