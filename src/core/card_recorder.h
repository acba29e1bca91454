// The card recorder's record steps: what committing a card changes in the
// play's records, step by step. The hand's commit point (PlayCard,
// hand/card_commit.h) runs them in order, with the replay script, the
// user's turn, the review stop of a replay, the windows and the inference
// between them.
#pragma once

struct Game;
struct PlayRecord;

// Counts the card; true when there is a card to commit: the hand goes on,
// no take-back is pending, the thirteen tricks are not complete, and the
// seat is the seat to act (otherwise the hand ends).
bool OpenCard(Game& g, int seat);
// A card the seat may not play now (one it does not hold, a revoke, a
// second card to the trick, a lead to a trick in progress) ends the hand as
// the internal error it is, before anything of it is recorded; true when it
// did.
bool RejectCard(Game& g, int seat, int card);
// True when every seat has played to the trick.
bool TrickComplete(const PlayRecord& p);
// The marks a card leaves once it is on the table: a ruff, the card winning
// the trick, at the lead the voids known then, the suit led and the leader,
// the shown-out marks every player can tell, and the trick's record.
void NoteCardPlayed(Game& g, int who, int card);
// Every viewer knows the card now; what each knew of it before is kept for
// the take-back.
void MakeCardKnown(Game& g, int who, int card);
// The card leaves its holder's known holdings and length, and the turn
// passes on unless the trick is complete.
void CloseCard(Game& g, int who, int card);

// Closes the trick after its fourth card: the lead, the trick and the seat
// to act go to its winner; the trick, numbered from 0 before the count goes
// up, is returned with its winner. After thirteen tricks nothing changes; a
// trick that is not whole ends the hand; both return winner 0.
struct ClosedTrick {
  int winner = 0;
  int trick = 0;
};
ClosedTrick CloseTrick(Game& g);
