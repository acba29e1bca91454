// The rules of the auction and of a trick, without a game: which calls are
// legal, when the auction has ended, who declares, and which card wins a
// trick. The call recorder, the card recorder, the reader of deal files and
// the bidding engine all ask these.
#pragma once

#include "rules/arr.h"
#include "rules/types.h"

// The calls of an auction by round and seat ([round][seat], rounds 1..7;
// row 0 is never used); -1 where no call has been made.
using CallGrid = Arr2<int, 0, 7, 1, 4>;

// What the legality of the next call depends on.
struct AuctionSoFar {
  int contract = 0;      // the last bid, 0 before any
  int lastBidder = 0;    // the seat that made it
  int doubledState = doubling::Undoubled;  // doubling:: 0 undoubled, 1 doubled, 2 redoubled
};

// True when the seat may make the call now: a pass always; a double of the
// opponents' undoubled contract; a redouble of the seat's side's contract
// that the opponents doubled; a bid that ranks above the contract.
bool CallIsLegal(const AuctionSoFar& a, int seat, int code);

// True when the auction has ended: four passes without a bid, or three passes
// in a row after a bid.
bool AuctionHasEnded(int contract, int passesInRow);

// The declarer of the final bid in the grid: the first player of the side
// that made it to name its strain. 0 when the grid holds no bid.
int DeclarerOf(const CallGrid& calls, int dealer);

// True when `card` played to a trick beats the card that wins it so far
// (`winning`, which was led or ruffed): a higher card of the same suit, or a
// trump on a card of another suit. trump 1..4, anything else for no trump.
bool CardBeats(int card, int winning, int trump);

// The seat that wins a complete trick: `cards` by seat, led by `leader`.
int TrickWinner(const Arr<int, 1, 4>& cards, int leader, int trump);
