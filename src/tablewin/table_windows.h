// What the rest of the program calls of the table window and its side
// windows: the arrangement of the windows in every wait, the continue
// window's modes, the reasons window and the texts it composes for the
// engines, the card pictures, dummy's display and its honours, and the wait
// for the user's card.
#pragma once

struct DummyHonours;
struct TableGame;

// The body of every wait: keeps the child windows in place around the table
// window, then lets the toolkit dispatch pending events once.
void ArrangeWindows(TableGame& g);

// ---- The card pictures of the table window.
// Rebuilds the hand table of all four seats (ArrangeHandSlots) and draws
// every card of it.
void ArrangeHands(TableGame& g);
// The card played on the seat's trick image, in the face its hand shows
// (the hand's picture when the seat to act plays face up, else the card's
// face), the hand's pictures closing the gap; the trick image shown. Drawn
// before the card leaves the hand table.
void ShowCardPlayed(TableGame& g, int seat, int card);
// Redraws the cards the seat still holds.
void RedrawHand(TableGame& g, int seat);
// Empties and hides the four cards of the trick in the middle of the table.
void ClearTrickImages(TableGame& g);
// A trick collected: one more card on the winner's side's pile (its tricks
// counted with this one), the trick cleared from the table when the cards
// are picked up before the next card, and the winner marked in the
// cards-played record for the trick (numbered from 0).
void ShowTrickCollected(TableGame& g, int winner, int trick);
// Shows the next card-back design on the deck.
void NextCardBack(TableGame& g);

// Dummy laid down on the table: its hand redrawn face up (declarer's, for a
// user who is dummy) and the direction labels that name it; then the
// honours of the declaring side, if any, scored above the line, raised
// face up in their hand and announced in the continue window until the user
// goes on.
void ShowDummy(TableGame& g);
void AnnounceHonours(TableGame& g, const DummyHonours& honours);

// The user's turn to play: waits for the user's card for the seat, with
// the table window's buttons, pointer and focus set for it; `card` is the
// suggestion on entry and the chosen card on return (a card the user is
// forced to play is taken at once).
void GetHumanCard(TableGame& g, int seat, int& card);

// Hides the side records whose Layout item is unchecked (the auction record,
// the cards-played record, the score pad) once the user's call or card is in:
// a record the user opened for a look closes again.
void HideUncheckedSideWindows(TableGame& g);

// What SetContinueMode does to the continue window: Show and
// CentreOverTable act on it as it is; the others are its layouts (Hide
// included), one of which it holds at a time.
enum class ContinueLayout {
  Show = -1,            // shown as it is laid out
  Hide = 0,             // hidden; while a file's hand is at the table, the
                        // replay bar instead, and the file's script runs again
  Waiting = 1,          // "Waiting for you." with Continue
  RubbersWon = 2,       // the rubbers won by each side
  ReplayBar = 3,        // Continue, Play and Finished along the bottom of the table
  HandResult = 4,       // the contract, the tricks made, Review, Continue and Stop
  CentreOverTable = 5,  // moved to the middle of the table
};

// Lays out, shows or hides the continue window.
void SetContinueMode(TableGame& g, ContinueLayout mode);
// The continue window laid out as the replay bar, and shown.
void ShowReplayBar(TableGame& g);

// Reasons window: unloads it.
void UnloadWhyWindow(TableGame& g);

// Reasons window: composes the texts of the declarer engine's turn that has
// just ended (a lead when FollowReasons is empty, a following card
// otherwise) and refreshes the window; exactly one of Offensivelead and
// OffensivePlay must be set, or the hand ends as an internal error.
void BuildWhatAll(TableGame& g);

// The reasons window's texts of the hand before back to empty, for a new
// deal.
void ResetTableWinState(TableGame& g);

// The windows back to their between-hands state: the table window and the
// side records emptied, the menu's hand values and the deal items as at the
// start.
void ResetDisplay(TableGame& g);
