// What the rest of the program calls of the bidding engine: the valuation of
// the deal, the role entries that choose a call, the reading of what a call
// has shown.
#pragma once

struct CallDecision;
struct Game;

// The bidding engine's own state back to its start for a new hand: the
// point-count texts, the opener's marks and the later rounds' partnership
// counts. The reset of a new hand (ResetForNewHand, hand/hand_resets.h) calls
// it with the other per-hand resets, and so does the rebuild of the auction
// for the bidding box's rebid.
void ResetBiddingState(Game& g);

// Values the four hands of a fresh deal (points, quick tricks, the bidding
// plan, the point-count texts), from clean profiles.
void EvaluateHands(Game& g);

// The role entries. Each chooses the call of Table.SeatToAct and returns
// it with its reasons; it commits nothing. The call stands in
// Auction.Calls[Auction.Round][seat] as the rules left it, where the commit
// point of a call (Bid2Screen, hand/call_commit.h) takes it (and where the
// rules and the auction queries saw it while it was being chosen).
CallDecision OpenerBid(Game& g);
CallDecision ResponderBid(Game& g);
CallDecision DefenderBid(Game& g);
CallDecision AdvancerBid(Game& g);
// What the role entry's call marks once Bid2Screen has committed it,
// when the call committed is the one chosen: the opener's marks for its next
// call, and the side's take-out double.
void NoteCommittedCall(Game& g, const CallDecision& d);

// Reads the meaning of the seat to act's call of this round: narrows its shown
// point range and writes the meaning text. Only the commit point of a call
// (Bid2Screen) calls it, once for each call it commits.
void DeclarePoints(Game& g);
// The same reading for a call that is only being considered: the user's
// right-button preview in the bidding box, and every refresh of the reasons
// window. It reads the human seat's call of this round into HumanBidMeaning
// and leaves everything else as it was: no shown range, role or meaning of a
// call already made changes. It does nothing for an undecided cell (-1) or
// for a seat other than the human seat.
void PreviewCallMeaning(Game& g);

// The competitive hooks, which Bid2Screen runs on the engine's call before
// the user's turn: a pass may become a penalty double, a call may become a
// pass when a part score is enough.
void ConsiderPenaltyDouble(Game& g, int seat);
void PartScoreStop(Game& g);
