/*
 * Builds an auction position for the bidding tests and drives it. The constructor deals and values
 * before the auction starts; Record then replays given calls, while Act lets the program choose
 * one. Both clear the caller's NotYetCalled flag.
 */
#include "competition_fixture.h"

#include <stdexcept>

#include "core/game.h"
#include "hand/hand_cycle.h"
#include "rules/types.h"
#include "support/auction_fixture.h"
#include "support/bridge_text.h"

Competition::Competition(int dealer, const std::array<std::string, 4>& hands, int humanSeat) {
  DealAndValue(g, hands);
  StartAuction(g, dealer, humanSeat);
  for (int seat = 1; seat <= 4; ++seat) g.NotYetCalled[seat] = true;
}

void Competition::Record(const std::string& calls) {
  for (int code : ParseCalls(calls)) {
    // Read before RecordCall, which moves the turn on; afterwards the flag of the next seat would
    // be cleared instead.
    const int seat = g.Table.SeatToAct;
    RecordCall(g, code);
    g.NotYetCalled[seat] = false;
  }
}

bool Competition::RoutedToAdvancer() const {
  const int s = g.Table.SeatToAct;
  return g.Auction.Overcaller != 0 && g.Auction.Overcaller == PartnerOf(s);
}

int Competition::Act() {
  AuctionRecord& a = g.Auction;
  const int seat = g.Table.SeatToAct, round = a.Round;
  if (a.Opener == 0 || a.Opener == seat || a.Opener == PartnerOf(seat))
    throw std::logic_error("Act: " + SeatName(seat) + " is not a defender");
  CallOfSeatToAct(g);
  g.NotYetCalled[seat] = false;
  return a.Calls[round][seat];
}
