// Every split of the thirteen ranks between declarer, dummy and the
// defenders, for every holding pattern that has its member: each holding is
// decided by exactly one rule of its member (every member ends in a rule that
// always holds, so no holding falls out of a table), and the rules that never
// fire are pinned here, on the member and through the driver, whose
// create-a-void and no-chance tests take some holdings first.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "holding_fixture.h"
#include "suitcombo/members.h"
#include "suitcombo/suit_plan.h"

using namespace suitcombo;

namespace {

struct Tally {
  long holdings = 0;
  long unmatched = 0;
  std::set<int> fired;         // on the member
  std::set<int> viaDriver;     // holdings the driver's own tests leave to the member
};

std::vector<int> RanksOf(unsigned cards) {
  std::vector<int> ranks;
  for (int rank = 13; rank >= 1; --rank)
    if (cards & (1u << (rank - 1))) ranks.push_back(rank);
  return ranks;
}

void Run(const Member& m, unsigned longCards, unsigned shortCards, bool declarerLong, Tally& t) {
  const std::vector<int> L = RanksOf(longCards), S = RanksOf(shortCards);
  const Holding h =
      fixture::HoldingOfRanks(L, S, declarerLong ? fixture::kDeclarerLong : fixture::kDummyLong);
  const Decision d = Decide(m, h);
  ++t.holdings;
  if (!d.rule) {
    ++t.unmatched;
    return;
  }
  t.fired.insert(d.number());
  const unsigned theirs = 0x1fffu & ~(longCards | shortCards);
  const std::vector<int> out = RanksOf(theirs);
  const int theirTop = out.empty() ? 0 : out[0];
  int above = 0;
  for (int r : L) above += r > theirTop;
  for (int r : S) above += r > theirTop;
  const SideSuitFacts facts{std::max(L[0], S[0]), theirTop, static_cast<int>(out.size()),
                            static_cast<int>(L.size()), static_cast<int>(S.size()), above};
  if (SideSuitWayOf(facts) == SideSuitWay::Member) t.viaDriver.insert(d.number());
}

Tally RunPattern(const Member& m, int longCount, int shortCount) {
  Tally t;
  for (unsigned longCards = 0; longCards < (1u << 13); ++longCards) {
    if (__builtin_popcount(longCards) != longCount) continue;
    for (unsigned shortCards = 0; shortCards < (1u << 13); ++shortCards) {
      if ((shortCards & longCards) || __builtin_popcount(shortCards) != shortCount) continue;
      Run(m, longCards, shortCards, true, t);
      if (longCount != shortCount) Run(m, longCards, shortCards, false, t);
    }
  }
  return t;
}

std::set<int> RulesOf(const Member& m) {
  std::set<int> rules;
  for (const Group& g : m.groups)
    for (const Rule& r : g.rules) rules.insert(r.number);
  return rules;
}

std::string Missing(const std::set<int>& all, const std::set<int>& fired) {
  std::string text;
  for (int rule : all)
    if (!fired.count(rule)) text += (text.empty() ? "" : " ") + std::to_string(rule);
  return text;
}

// The rules that never fire, member by member: on the member itself, and
// among the holdings that the driver hands to the member.
const std::map<std::string, std::pair<const char*, const char*>> kNeverFire = {
    {"SuitComboOneOne", {"", ""}},
    {"SuitComboTwoOne", {"", "11"}},
    {"SuitComboThreeOne", {"", "3 5 10"}},
    {"SuitComboFourOne", {"", "1 2 3 4 5 6 7 8 9 14 16 17 18 19"}},
    {"SuitComboFiveOne", {"", "2"}},
    {"SuitComboSixOne", {"", "2"}},
    {"SuitComboSevenOne", {"", "2"}},
    {"SuitComboEightOne", {"", ""}},
    {"SuitComboNineOne", {"", ""}},
    {"SuitComboTenOne", {"11", "11"}},
    {"SuitComboTwoTwo", {"", "18 19 20"}},
    {"SuitComboThreeTwo", {"", "60"}},
    {"SuitComboFourTwo", {"", "1 2 19 20 56"}},
    {"SuitComboFiveTwo", {"", ""}},
    {"SuitComboSixTwo", {"", ""}},
    {"SuitComboSevenTwo", {"", ""}},
    {"SuitComboEightTwo", {"34", "34"}},
    {"SuitComboNineTwo", {"18 19 26 32 33 34", "18 19 26 32 33 34"}},
    {"SuitComboThreeThree", {"", "25"}},
    {"SuitComboFourThree", {"", "56"}},
    {"SuitComboFiveThree", {"", ""}},
    {"SuitComboSixThree", {"", ""}},
    {"SuitComboSevenThree", {"", ""}},
    {"SuitComboEightThree", {"", ""}},
    {"SuitComboFourFour", {"", ""}},
    {"SuitComboFiveFour", {"", ""}},
    {"SuitComboSixFour", {"", ""}},
    {"SuitComboSevenFour", {"", ""}},
    {"SuitComboFiveFive", {"", ""}},
    {"SuitComboSixFive", {"", ""}},
};

TEST(EveryHolding, IsDecidedByOneRuleOfItsMember) {
  for (const MemberEntry& e : AllMembers()) {
    const Tally t = RunPattern(*e.member, e.longCount, e.shortCount);
    const std::set<int> all = RulesOf(*e.member);
    EXPECT_GT(t.holdings, 0) << e.member->name;
    EXPECT_EQ(t.unmatched, 0) << e.member->name;
    const std::string never = Missing(all, t.fired), neverViaDriver = Missing(all, t.viaDriver);
    const auto pinned = kNeverFire.find(e.member->name);
    const std::string expected = pinned == kNeverFire.end() ? "?" : pinned->second.first;
    const std::string expectedViaDriver = pinned == kNeverFire.end() ? "?" : pinned->second.second;
    EXPECT_EQ(never, expected) << e.member->name << ": the rules that never fire";
    EXPECT_EQ(neverViaDriver, expectedViaDriver)
        << e.member->name << ": the rules that never fire through the driver";
    std::cout << e.member->name << " " << t.holdings << " holdings; never: [" << never
              << "]; never through the driver: [" << neverViaDriver << "]\n";
  }
}

}  // namespace
