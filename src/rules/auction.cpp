/*
 * Works from plain values and keeps no state, so the same arguments give the same answer. The
 * declarer search and the trick winner both walk the seats in playing order with NextSeat, and the
 * trick winner lets CardBeats decide each card.
 */
#include "rules/auction.h"

#include "rules/types.h"

bool CallIsLegal(const AuctionSoFar& a, int seat, int code) {
  if (code == call::Pass) return true;
  const bool ours = a.lastBidder != 0 && SideOf(a.lastBidder) == SideOf(seat);
  if (code == call::Double) return a.contract != 0 && a.doubledState == doubling::Undoubled && !ours;
  if (code == call::Redouble) return a.contract != 0 && a.doubledState == doubling::Doubled && ours;
  return IsValidBidCode(code) && BidRanksAbove(code, a.contract);
}

bool AuctionHasEnded(int contract, int passesInRow) {
  return passesInRow >= 4 || (contract != 0 && passesInRow >= 3);
}

// The first scan keeps the last bid, the second finds who on that side first named its strain. If
// a player opens one heart and partner raises to four, the scans find partner's bid, then return
// the opener.
int DeclarerOf(const CallGrid& calls, int dealer) {
  int finalBid = 0, bidder = 0;
  for (int round = 1; round <= 7; ++round)
    for (int k = 0, seat = dealer; k < 4; ++k, seat = NextSeat(seat))
      if (IsBid(calls[round][seat])) {
        finalBid = calls[round][seat];
        bidder = seat;
      }
  if (finalBid == 0) return 0;
  const int strain = StrainOfCall(finalBid);
  for (int round = 1; round <= 7; ++round)
    for (int k = 0, seat = dealer; k < 4; ++k, seat = NextSeat(seat)) {
      const int c = calls[round][seat];
      if (IsBid(c) && StrainOfCall(c) == strain && SideOf(seat) == SideOf(bidder)) return seat;
    }
  return 0;
}

bool CardBeats(int card, int winning, int trump) {
  if (SuitOf(card) == SuitOf(winning)) return RankOf(card) > RankOf(winning);
  // A discard never wins, and without a trump suit only the suit led can.
  return IsSuit(trump) && SuitOf(card) == trump;
}

int TrickWinner(const Arr<int, 1, 4>& cards, int leader, int trump) {
  int winner = leader;
  for (int k = 1, seat = NextSeat(leader); k < 4; ++k, seat = NextSeat(seat))
    if (CardBeats(cards[seat], cards[winner], trump)) winner = seat;
  return winner;
}
