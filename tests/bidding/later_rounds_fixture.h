// Positions for the later-round rules (the rebids, bidding the fit, the
// rounds without a fit and the ace asking): four hands, the dealer and the
// calls so far, recorded as the commit of a call would; the seat to act is the
// next to call, with empty reasons.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "bidding/decide.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/auction_fixture.h"
#include "support/bridge_text.h"
#include "support/support.h"

struct Position {
  TestGame t;
  Program& g = t.g;

  // Hands by seat South, West, North, East; an empty text is dealt from the
  // cards left over.
  Position(const std::array<std::string, 4>& hands, int dealer, const std::string& calls) {
    DealAndValue(g, hands);
    StartAuction(g, dealer);
    RecordCalls(g, calls);
    g.DecisionReasons.Clear();
  }

  int Seat() const { return g.Table.SeatToAct; }
  int Call() const { return CallNow(g, g.Table.SeatToAct); }
  const std::string& Reasons() const { return g.DecisionReasons.Text(); }
  SeatProfileRecord& Profile(int seat) { return g.SeatProfiles[seat]; }
  // The range a seat's calls have shown.
  void Shown(int seat, int min, int max) {
    g.SeatProfiles[seat].ShownMinPoints = min;
    g.SeatProfiles[seat].ShownMaxPoints = max;
  }
  // Records the call now in the seat to act's cell (a pass when undecided)
  // and clears the reasons for the next seat.
  void Commit() {
    const int call = Call();
    RecordCall(g, call < 0 ? 0 : call);
    g.DecisionReasons.Clear();
  }
};

// A case of the rebid procedures: South deals; the procedure decides for the
// seat to act after the calls, once `adjust` has set up what the case needs.
struct RebidCase {
  const char* what;
  std::array<std::string, 4> hands;  // South, West, North, East
  const char* calls;
  std::function<void(Position&)> adjust;
  int call;
  std::string reasons;
};

inline void CheckRebid(const RebidCase& c, void (*rebid)(Game&, int)) {
  Position p(c.hands, seat::South, c.calls);
  if (c.adjust) c.adjust(p);
  rebid(p.g, p.Seat());
  EXPECT_EQ(p.Call(), c.call) << c.what;
  EXPECT_EQ(p.Reasons(), c.reasons) << c.what;
}
