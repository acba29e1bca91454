// Positions for the opening side's rules: a hand for the seat to act after
// an auction, and the call the opener's or the responder's rules choose for
// it, with the reasons, before anything commits it.
#pragma once

#include <string>
#include <vector>

#include "support/support.h"

struct Position {
  int dealer;
  const char* calls;            // the auction so far, from the dealer ("1H (1S) P")
  const char* hand;             // the hand of the seat to act; the rest are dealt from what is left
  bool fiveCardMajors = false;  // both sides open five-card majors in first and second seat
  int humanSeat = 0;            // 0: the computer holds every seat
};

// A call as the tables of cases write it: "1S", "P", "X", or "none" for a
// call left undecided (committed as a pass).
int CaseCall(const std::string& text);
std::string CallText(int code);

// Deals the hand to the seat to act after the auction and records the
// auction; returns that seat.
int SetUpPosition(TestGame& t, const Position& p);

struct Chosen {
  int call;
  std::string reasons;
};
Chosen ChooseAsOpener(TestGame& t);
Chosen ChooseAsResponder(TestGame& t);

// How a row's reasons are matched: whole, or only as their beginning where
// the rules hand over to the rebid procedures, whose reasons follow.
enum class Reasons { Exact, StartWith };

// One row of a table of cases: where the seat stands, the call chosen and
// the exact reasons. The call "rebids" is the rebid procedures' own choice
// and is not checked.
struct CallCase {
  const char* name;
  Position at;
  const char* call;
  std::string reasons;
  Reasons match = Reasons::Exact;
};
void ExpectOpenerCalls(const std::vector<CallCase>& cases);
void ExpectResponderCalls(const std::vector<CallCase>& cases);

// The phrases of the opening table's bands and hand types.
namespace table_phrases {
inline const std::string k13 = "We have between 13 points and 16 points. ";
inline const std::string k16 = "We have between 16 points and 19 points. ";
inline const std::string k19 = "We have between 19 points and 22 points. ";
inline const std::string k22 = "We have between 22 points and 25 points. ";
inline const std::string k25 = "We have more than 25 points. ";
inline const std::string kOne = "We have only one biddable suit. ";
inline const std::string kMore = "We have more than one biddable suit. ";
inline const std::string kSquare = "We have a square hand. ";
}  // namespace table_phrases
