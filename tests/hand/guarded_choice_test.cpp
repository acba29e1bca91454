// An internal error while an engine decides: the reasons window keeps what
// the rules had said up to it, and the error goes on to the error protocol.
#include "hand/guarded_choice.h"

#include <gtest/gtest.h>

#include "rules/arr.h"
#include "support/support.h"

namespace {

TEST(ChooseUnderErrorGuard, AnInternalErrorInsideTheRulesLeavesWhatTheySaidInTheReasonsWindow) {
  TestGame t;
  Program& g = t.g;
  g.ReasonsText = "the reasons of the card before";
  g.DecisionReasons.Clear();
  EXPECT_THROW(ChooseUnderErrorGuard(g,
                                     [&] {
                                       g.DecisionReasons.Append("Our partner lead. ");
                                       Arr<int, 1, 4> seats{};
                                       return seats[9];  // a rule reads outside a table
                                     }),
               IndexError);
  EXPECT_EQ(g.ReasonsText, "Our partner lead. ");
}

TEST(ChooseUnderErrorGuard, AChoiceThatEndsWellLeavesTheReasonsToTheCommit) {
  TestGame t;
  Program& g = t.g;
  g.ReasonsText = "the reasons of the card before";
  g.DecisionReasons.Clear();
  const int card = ChooseUnderErrorGuard(g, [&] {
    g.DecisionReasons.Append("Follow suit low. ");
    return 7;
  });
  EXPECT_EQ(card, 7);
  EXPECT_EQ(g.ReasonsText, "the reasons of the card before");
}

}  // namespace
