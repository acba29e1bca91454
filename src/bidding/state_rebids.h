// Module state of the rebids, bidding the fit, the later rounds without a fit and the ace asking (PartnerSeat and PartnershipPoints among them).
// Everything here is per hand: ResetBiddingState puts it back to these
// initial values at every new hand.
#pragma once

struct RebidsState {};
