// Holdings written as text for the members' tests.
//
//   PlanOf(SuitComboThreeTwo(), "AJT", "Qx", kDeclarerLong)
//
// plans A J T in declarer's hand opposite Q x in dummy's (ranks AKQJT98765432,
// "x" a low card: the lowest ranks that neither hand names, nine at most). With equal
// lengths the first hand is declarer's. Declarer sits South, dummy North.
#pragma once

#include <string>
#include <vector>

#include "suitcombo/rule_engine.h"

namespace fixture {

enum WhoIsLong { kDeclarerLong, kDummyLong };

suitcombo::Holding HoldingOf(const std::string& first, const std::string& second,
                             WhoIsLong who = kDeclarerLong);
// The same from the ranks of each hand, highest first.
suitcombo::Holding HoldingOfRanks(const std::vector<int>& first, const std::vector<int>& second,
                                  WhoIsLong who);

// A member's plan of a holding: the rule, the cells written ("lead=5
// notLead=long card=1 take2=short": seats by role, "long" and "short" or, for
// equal lengths, "declarer" and "dummy"; a later round after the table's
// name) and the sentence, in spades.
struct MemberPlan {
  int rule = 0;
  std::string writes;
  std::string sentence;
};
MemberPlan PlanOf(const suitcombo::Member& member, const std::string& first,
                  const std::string& second, WhoIsLong who = kDeclarerLong);

}  // namespace fixture
