// Module state of the overcalls, take-out doubles, advancing, the competitive hooks and the rescue.
// Everything here is per hand: ResetBiddingState puts it back to these
// initial values at every new hand.
#pragma once

struct CompetitionState {};
