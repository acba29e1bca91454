// The take-back of the play ("OOPS"): what the engines carry into each trick
// is kept before the trick is led, and taking the trick back returns the
// records, the engines and the table window to that moment.
#pragma once

struct Game;
struct TableGame;

// No checkpoint of the hand before is kept any more, for a new deal.
void ResetPlayCheckpoints(Game& g);

// Before each lead of the play, keeps what the engines carry from trick to
// trick (the play plan, the declarer engine's and the card play's own
// state), so that taking the trick back returns them to this moment.
void KeepPlayCheckpoint(TableGame& g);

// While the hand waits for the user's card: the last completed trick and the
// trick in progress are taken back and the trick is led again; with no trick
// complete the hand is dealt and bid again. Does nothing while the computer
// plays, in the pause after a trick's fourth card, or while a take-back runs.
void TakeBackTrick(TableGame& g);
