// Rubber-bridge scoring by the Laws, as small pure functions: the amounts of
// one hand and the explanation the reasons window shows for them. The state
// of the rubber read from the score pad is in core/rubber.h.
//
// Amounts:
//   contract points below the line: 20 a trick in clubs and diamonds, 30 in
//     hearts and spades, 40 for the first and 30 for each further trick in
//     no trump; doubled twice, redoubled four times.
//   overtricks: their trick value undoubled; doubled 100 each (200
//     vulnerable), redoubled 200 each (400 vulnerable).
//   the insult: 50 for making a doubled contract, 100 for a redoubled one.
//   undertricks: undoubled 50 each (100 vulnerable); doubled not vulnerable
//     100 for the first, 200 for the second and third, 300 for each after;
//     doubled vulnerable 200 for the first and 300 for each after;
//     redoubled twice the doubled amounts.
//   slams: small 500 (750 vulnerable), grand 1000 (1500 vulnerable).
//   rubber: 700 for two games to none, 500 for two games to one.
// Honours are not scored and there is no part-score bonus.
#pragma once

#include <string>

// The largest value one cell of the pad holds; sums stop there.
inline constexpr int kPadLimit = 32767;

// Below the line for a contract made, undoubled.
int ContractPoints(int level, int strain);
// The value of one overtrick.
int OvertrickValue(int strain, int doubledState, bool vulnerable);
// The insult bonus for a doubled (1) or redoubled (2) contract made; 0 undoubled.
int InsultBonus(int doubledState);
// The penalty for going down by `undertricks` (1..13).
int UndertrickPenalty(int undertricks, int doubledState, bool vulnerable);
// The slam bonus for a contract of this level made; 0 below six.
int SlamBonus(int level, bool vulnerable);

// One hand scored: what declarer's side gets when the contract is made, or
// what the defenders get when it is set, and the sentences that explain it.
struct HandScore {
  bool made = false;
  int overtricks = 0;
  int undertricks = 0;
  int below = 0;    // contract points, for declarer's side
  int above = 0;    // overtricks, insult and slam bonus, for declarer's side
  int penalty = 0;  // for the defenders
  std::string reasons;
};

// level 1..7, strain 1..5, doubledState 0..2, tricks 0..13 taken by
// declarer's side.
HandScore ScoreHand(int level, int strain, int doubledState, bool vulnerable, int tricks);

// Adds to a cell of the pad, stopping at kPadLimit.
int AddPoints(int current, int amount);
