// What the rest of the program calls of the bidding engine: the valuation of
// the deal, the role entries that choose a call, the reading of what a call
// has shown, and the auction queries used outside the engine.
#pragma once

struct Game;

// Values the four hands of a fresh deal (points, quick tricks, the bidding
// plan, the point-count texts), from clean profiles.
void EvaluateHands(Game& g);

// The role entries. Each chooses the call of Table.SeatToAct, writes it into
// Auction.Calls[Auction.Round][seat] with its reasons in ReasonsText, and
// commits it with Bid2Screen.
void OpenerBid(Game& g);
void ResponderBid(Game& g);
void DefenderBid(Game& g);
void AdvancerBid(Game& g);

// Reads the meaning of the seat to act's call of this round: narrows its shown
// point range and writes the meaning text.
void DeclarePoints(Game& g);

// Competitive hooks of the call recorder.
void ConsiderPenaltyDouble(Game& g, int seat);
void PartScoreStop(Game& g);

// Auction queries.
int LastBidOf(const Game& g, int seat);   // -1 when none
int FirstBidOf(const Game& g, int seat);  // 0 when none
int LowestLevelFor(const Game& g, int strain);
int FindAceAsker(Game& g);                // works on Table.SeatToAct
int TopFiveCount(const Game& g, int seat, int suit);
void ReadPartnershipSuits(Game& g, int seat);
