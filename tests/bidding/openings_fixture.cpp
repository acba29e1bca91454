/*
 * Stages one auction position per table row and compares the call and reasons chosen there with
 * the row's. A row's text goes through SetUpPosition, which deals and replays the auction, then
 * through one chooser, whose result is read back from the game without being committed. Setup has
 * to come first, since the choosers read the seat to act from the table.
 */
#include "openings_fixture.h"

#include <gtest/gtest.h>

#include "bidding/decide.h"
#include "bidding/openings.h"
#include "rules/types.h"
#include "support/auction_fixture.h"
#include "support/bridge_text.h"

int CaseCall(const std::string& text) { return text == "none" ? -1 : ParseCall(text); }

std::string CallText(int code) {
  if (code == -1) return "none";
  if (code == call::Pass) return "P";
  if (code == call::Double) return "X";
  if (code == call::Redouble) return "XX";
  static const char* const kStrains[] = {"C", "D", "H", "S", "N"};
  // Anything that is not a bid stops here, so the strain index below stays within 0 to 4.
  if (!IsValidBidCode(code)) return "code " + std::to_string(code);
  return std::to_string(LevelOfCall(code)) + kStrains[StrainOfCall(code) - 1];
}

int SetUpPosition(TestGame& t, const Position& p) {
  const std::vector<int> calls = ParseCalls(p.calls);
  int seat = p.dealer;
  // The hand must be dealt before the auction is replayed, so the seat to act is counted out
  // first: four calls lead back to the dealer.
  for (std::size_t i = 0; i < calls.size(); ++i) seat = NextSeat(seat);
  DealAndValue(t.g, seat, p.hand);
  t.g.FourCardMajors[1] = !p.fiveCardMajors;
  t.g.FourCardMajors[2] = !p.fiveCardMajors;
  StartAuction(t.g, p.dealer, p.humanSeat);
  for (int code : calls) RecordCall(t.g, code);
  return seat;
}

Chosen ChooseAsOpener(TestGame& t) {
  openings::ChooseOpenerCall(t.g);
  return {CallNow(t.g, t.g.Table.SeatToAct), t.g.DecisionReasons.Text()};
}

Chosen ChooseAsResponder(TestGame& t) {
  openings::ChooseResponderCall(t.g);
  return {CallNow(t.g, t.g.Table.SeatToAct), t.g.DecisionReasons.Text()};
}

namespace {
void ExpectCalls(const std::vector<CallCase>& cases, Chosen (*choose)(TestGame&)) {
  for (const CallCase& c : cases) {
    TestGame t;
    SetUpPosition(t, c.at);
    const Chosen chosen = choose(t);
    if (std::string(c.call) != "rebids") {
      // Both sides pass through CallText so that a failure prints "2H" or "none" instead of bare
      // codes.
      EXPECT_EQ(CallText(chosen.call), CallText(CaseCall(c.call))) << c.name;
    }
    if (c.match == Reasons::Exact) {
      EXPECT_EQ(chosen.reasons, c.reasons) << c.name;
    }
    else
      EXPECT_EQ(chosen.reasons.substr(0, c.reasons.size()), c.reasons) << c.name;
  }
}
}  // namespace

void ExpectOpenerCalls(const std::vector<CallCase>& cases) { ExpectCalls(cases, ChooseAsOpener); }
void ExpectResponderCalls(const std::vector<CallCase>& cases) {
  ExpectCalls(cases, ChooseAsResponder);
}
