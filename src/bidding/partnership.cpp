/*
 * Finds where a seat's own lengths and the lengths partner has shown add up to a fit, then whether
 * no trump should be preferred and whether the hand can stand it. The partnership is read first
 * because the shown lengths and natural bids drive every later test. Results are left in the
 * seat's profile, where the rebid rules branch on them.
 */
#include "bidding/partnership.h"

#include "core/auction_queries.h"
#include "core/partnership_reading.h"
#include "rules/bid_codes.h"
#include "core/game.h"
#include "rules/types.h"

void FindFit(Game& g, int seat, int actor) {
  const int last = LastBidOf(g, seat, actor);
  if (last == kFourNoTrump || last == kFiveNoTrump)
    return;  // asking for aces or kings: keep the fit
  SeatProfileRecord& p = g.SeatProfiles[seat];
  const AuctionRecord& a = g.Auction;
  const int partner = PartnerOf(seat);
  auto own = [&](int suit) -> SuitProfileRecord& { return g.SuitProfiles[suit][seat]; };
  for (int suit = 1; suit <= 4; ++suit) own(suit).CombinedLength = 0;
  ReadPartnershipSuits(g, seat, actor);
  p.FitSuit = 0;
  p.SecondFitSuit = 0;

  for (int suit = 1; suit <= 4; ++suit) {
    const int combined = own(suit).Length + g.SuitProfiles[suit][partner].ShownLength;
    own(suit).CombinedLength = combined;
    if (combined >= 8) {
      // An equal length also takes over, so the higher suit wins a tie: eight hearts and eight
      // spades give spades as the fit and hearts as the second.
      if (p.FitSuit == 0 || combined >= own(p.FitSuit).CombinedLength) {
        p.SecondFitSuit = p.FitSuit;
        p.FitSuit = suit;
      } else if (p.SecondFitSuit == 0 || own(p.SecondFitSuit).CombinedLength < combined) {
        p.SecondFitSuit = suit;
      }
    } else if (combined == 7 && p.SecondFitSuit == 0) {
      p.SecondFitSuit = suit;
    }
  }

  if (a.PartnerNaturalBids[5] > 0) {
    bool suitsNoTrump = true;
    for (int suit = 1; suit <= 4; ++suit) {
      const int n = own(suit).Length, h = own(suit).HighCardPoints;
      if (n < 2) suitsNoTrump = false;
      if (n == 2 && a.PartnerNaturalBids[suit] == 0 && h <= 3) suitsNoTrump = false;
      if (n == 3 && h < 1) suitsNoTrump = false;
    }
    // Partner has bid no trump and every suit can stand it, so no trump becomes the fit and the
    // suit fit moves down to second.
    if (suitsNoTrump) {
      if (p.FitSuit != 0) p.SecondFitSuit = p.FitSuit;
      p.FitSuit = 5;
    }
  }

  if (p.NoTrumpOk == -1) return;
  p.NoTrumpOk = 1;
  for (int suit = 1; suit <= 4; ++suit) {
    const int n = own(suit).Length, h = own(suit).HighCardPoints;
    const bool theyBidIt = a.OpponentsNaturalBids[suit] > 0;
    const bool partnerBidIt = a.PartnerNaturalBids[suit] > 0;
    bool fails = false;
    // The shorter the suit, the more it needs: a singleton must hold the ace. Doubletons and
    // three-card suits fail outright if the opponents bid them, and pass if only partner did.
    if (n <= 1)
      fails = h < 4;
    else if (n == 2)
      fails = theyBidIt || (!partnerBidIt && h < 3);
    else if (n == 3)
      fails = theyBidIt || (!partnerBidIt && h < 2);
    if (fails) p.NoTrumpOk = 0;
  }
}

void FindFit(Game& g, int seat) { FindFit(g, seat, g.Table.SeatToAct); }
