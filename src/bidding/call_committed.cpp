// What the bidding engine marks once the call it chose is in. The marks
// follow the call as committed: a call the rules chose for the user's seat
// is only a suggestion, which the user may not make, and a pass that the
// competitive hooks turn into a penalty double is not the call chosen.
#include "bidding/bidding.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
// The opener's marks for the closing rule of its next call.
void NoteOpenersCall(Game& g, const CallDecision& d) {
  if (g.HandAborted || d.round < 1 || d.round > 7) return;
  const int committed = g.Auction.Calls[d.round][d.seat];
  if (committed != (d.code < 0 ? call::Pass : d.code)) return;
  if (d.passedForGame) g.OpenerMarks[0] = true;
  if (d.preempted) g.OpenerMarks[1] = true;
}

// The side's first action is a take-out double only once the double is
// made and the seat stands as the side's overcaller: a pass that the
// penalty-double hook of the commit turns into a double makes no overcaller.
void NoteDefendersCall(Game& g, const CallDecision& d) {
  AuctionRecord& a = g.Auction;
  const bool committed = !g.HandAborted && g.Table.SeatToAct != d.seat;
  if (d.firstDefenceCall && committed && a.Calls[d.round][d.seat] == call::Double &&
      a.Overcaller == d.seat)
    a.TakeoutDoubleFirst = true;
}
}  // namespace

void NoteCommittedCall(Game& g, const CallDecision& d) {
  if (d.passedForGame || d.preempted) NoteOpenersCall(g, d);
  NoteDefendersCall(g, d);
}
