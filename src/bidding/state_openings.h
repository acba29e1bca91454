// Module state of the opening bids, the opener's second call and later rounds, and the responses.
// Everything here is per hand: ResetBiddingState puts it back to these
// initial values at every new hand.
#pragma once

struct OpeningsState {};
