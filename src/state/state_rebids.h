// Module state of the rebids, bidding the fit, the later rounds without a fit
// and the ace asking. Everything here is per hand: ResetBiddingState puts it
// back to these initial values at every new hand.
#pragma once

struct RebidsState {
  // The partner of the seat whose later-round call is being decided, and the
  // points that partnership is counted to hold: set by OpenerRebid and
  // ResponderRebid just before BidTheFit reads them.
  int PartnerSeat = 0;
  int PartnershipPoints = 0;
  // The seat BidTheFit decides for, and the points it counts for partner.
  int FitBidder = 0;
  int PartnerPointEstimate = 0;
};
