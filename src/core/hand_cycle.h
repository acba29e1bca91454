// The hand cycle: deal, auction, play and the end of the hand, with the
// pauses that pace it for the user.
#pragma once

struct Game;

// Plays hands until one has been played to its end, or was abandoned without
// a restart, or the walk-through takes over after the deal. Hands that end
// without play (passed out, thrown out, scored without play) are followed at
// once by the next deal.
void NewGame(Game& g);
// One auction from the dealer until it ends.
void RunAuction(Game& g);
// The call of the seat to act, from the role entry its place in the auction
// gives it: opener (or no opening yet), responder, advancer or defender.
void CallOfSeatToAct(Game& g);
// True while the auction goes on: fewer than three consecutive passes, or
// three in the first round.
bool AuctionGoesOn(const Game& g);
// Ends a played hand on the table and scores it.
void FinishHand(Game& g);

// A timed pause of h hundredths of a second on the monotonic clock; nothing
// when there is no human seat or h is 9 or less.
void WaitHundredths(Game& g, int h);
// A pause setting of the play or the auction: 999 waits for Continue in the
// continue window, anything else is a timed pause. Nothing in a replay.
void PauseFor(Game& g, int setting, const char* name);
// Lays out, shows or hides the continue window: -1 show, 0 hide, 1 waiting,
// 2 rubbers won, 3 replay bar, 4 hand result, 5 centre over the table.
void SetContinueMode(Game& g, int mode);

// The replay script has nothing for this turn: "&Load CBF" is unchecked,
// replay mode ends and the continue window is hidden; with restoreHumanSeat
// a user's seat put aside for the replay comes back.
void EndReplay(Game& g, bool restoreHumanSeat);
