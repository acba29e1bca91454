/*
 * Works out the rubber afresh from the pad's below-line totals at each call and stores nothing.
 * HasWonGame holds the one test of 100 points, on which the game number, vulnerability, end of
 * rubber and bonus rest.
 */
#include "core/rubber.h"

#include "rules/types.h"

int GameInProgress(const ScorePadRecord& pad) {
  for (int game = 1; game <= 2; ++game)
    if (!HasWonGame(pad, 1, game) && !HasWonGame(pad, 2, game)) return game;
  // Reached when games 1 and 2 are both won, even if one side won both.
  return 3;
}

bool HasWonGame(const ScorePadRecord& pad, int side, int game) {
  return pad.BelowLine[side][game] >= 100;
}

bool IsVulnerable(const ScorePadRecord& pad, int side) {
  return HasWonGame(pad, side, 1) || HasWonGame(pad, side, 2);
}

int SideOfFinalBid(const AuctionRecord& auction, int dealer) {
  int side = 0;
  // Walks the calls in the order they were made, from the dealer on in each round, so the last bid
  // found overwrites the earlier ones.
  for (int round = 1; round <= 7; ++round)
    for (int k = 0, seat = dealer; k < 4; ++k, seat = NextSeat(seat))
      if (IsBid(auction.Calls[round][seat])) side = SideOf(seat);
  return side;
}

bool RubberIsOver(const ScorePadRecord& pad, int ourSide, bool dontScoreHand) {
  const int theirSide = OtherSide(ourSide);
  if (HasWonGame(pad, theirSide, 3)) return true;
  if (!dontScoreHand && HasWonGame(pad, ourSide, 3)) return true;
  for (int side : {ourSide, theirSide})
    if (HasWonGame(pad, side, 1) && HasWonGame(pad, side, 2)) return true;
  return false;
}

RubberBonus RubberBonusOf(const ScorePadRecord& pad, int ourSide) {
  const int theirSide = OtherSide(ourSide);
  RubberBonus b;
  const bool threeGames = pad.BelowLine[1][3] != 0 || pad.BelowLine[2][3] != 0;
  const int game = threeGames ? 3 : 1;
  // Without a third game one side won both, so game 1 names the winner. The rubber must be over:
  // otherwise their side is named by default.
  b.side = HasWonGame(pad, ourSide, game) ? ourSide : theirSide;
  b.amount = threeGames ? 500 : 700;
  b.reason = std::string(b.side == ourSide ? "We" : "They") + " get a " +
             std::to_string(b.amount) + " bonus for winning 2 out of " + (threeGames ? "3" : "2") +
             ". ";
  return b;
}

std::string VulnerabilityText(const ScorePadRecord& pad, int ourSide) {
  const bool we = IsVulnerable(pad, ourSide);
  const bool they = IsVulnerable(pad, OtherSide(ourSide));
  if (we && they) return "Both Vul.";
  if (we) return "We're Vul.";
  if (they) return "They're Vul.";
  return "";
}
