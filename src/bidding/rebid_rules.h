// Small pieces shared by the later-round rules: the rebids, bidding the fit,
// the rounds without a fit and the ace asking. Internal to the bidding engine.
#pragma once

#include <string>

#include "bidding/decide.h"

struct Game;

namespace rebid {
// The strain's name followed by a full stop and a blank ("Spades. ").
std::string Named(int strain);

// The ace asking, with the route of the slam try chosen by the caller: four
// clubs (Gerber) when clubsRoute is set, four no trump (Blackwood) otherwise.
void AskOrAnswerAces(Game& g, int seat, bool clubsRoute);
}  // namespace rebid
