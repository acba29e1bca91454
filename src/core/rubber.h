// The state of the rubber read from the score pad (sides are absolute:
// 1 North-South, 2 East-West).
#pragma once

#include <string>

#include "state/records.h"

// The game in progress 1..3.
int GameInProgress(const ScorePadRecord& pad);
bool HasWonGame(const ScorePadRecord& pad, int side, int game);
// A side that has won game 1 or game 2 is vulnerable.
bool IsVulnerable(const ScorePadRecord& pad, int side);
// The side that made the final bid of the auction, whatever was doubled or
// passed after it: 1 North-South, 2 East-West, 0 when nobody bid.
int SideOfFinalBid(const AuctionRecord& auction, int dealer);

// True when the rubber has ended. With "Dont Score Hand" marked, a game 3
// on our side does not end it.
bool RubberIsOver(const ScorePadRecord& pad, int ourSide, bool dontScoreHand);

struct RubberBonus {
  int side = 0;
  int amount = 0;
  std::string reason;  // "We get a 700 bonus for winning 2 out of 2. "
};
// The bonus of a rubber that has ended: 500 to the winner of game 3 when the
// rubber went to three games, else 700 to the winner of game 1.
RubberBonus RubberBonusOf(const ScorePadRecord& pad, int ourSide);

// The table's vulnerability line: "Both Vul.", "We're Vul.", "They're Vul.",
// or empty when neither side is vulnerable.
std::string VulnerabilityText(const ScorePadRecord& pad, int ourSide);
