// The valuation of the four hands at the deal: points as declarer and as
// dummy, quick tricks (in half tricks), stoppers, the biddability of each
// suit and the bidding plan, with the point-count texts of each seat.
#pragma once

#include "bidding/bidding.h"

struct Game;

// Empties every point-count text of the four seats.
void ClearHandValueTexts(Game& g);
// The number of biddable suits (5 for a square hand), the plan of up to three
// suits and the half-stopper adjustment of one seat, from its suit values.
void PlanSuitOrder(Game& g, int seat);
