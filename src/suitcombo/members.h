// The holding members of the suit-combination planner: one decision table
// for each holding of declarer and dummy from one card opposite one up to ten
// opposite one (totals 2 to 11), named as the plans name them.
#pragma once

#include <vector>

#include "suitcombo/rule_engine.h"

namespace suitcombo {

// The openings of the sentences that the tables share; a member declares its
// other openings itself. B("tail") makes "Our best bet in " + the suit word +
// tail.
namespace openings {
inline constexpr Opening B{"Our best bet in ", false};
inline constexpr Opening I{"In ", false};
inline constexpr Opening M{"It really does not matter who leads in ", true};
inline constexpr Opening N{"It really does not matter who leads ", false};
}  // namespace openings

// The member that plans the holding with these lengths of the long and the
// short hand (equal lengths: either order); nullptr where no member plans it
// (a void hand, totals below 2 or above 11).
const Member* MemberFor(int longCount, int shortCount);

// Every member with its lengths, shortest total first.
struct MemberEntry {
  int longCount, shortCount;
  const Member* member;
};
const std::vector<MemberEntry>& AllMembers();

// One card opposite.
const Member& SuitComboOneOne();
const Member& SuitComboTwoOne();
const Member& SuitComboThreeOne();
const Member& SuitComboFourOne();
const Member& SuitComboFiveOne();
const Member& SuitComboSixOne();
const Member& SuitComboSevenOne();
const Member& SuitComboEightOne();
const Member& SuitComboNineOne();
const Member& SuitComboTenOne();
// Two cards opposite.
const Member& SuitComboTwoTwo();
const Member& SuitComboThreeTwo();
const Member& SuitComboFourTwo();
const Member& SuitComboFiveTwo();
const Member& SuitComboSixTwo();
const Member& SuitComboSevenTwo();
const Member& SuitComboEightTwo();
const Member& SuitComboNineTwo();
// Three cards opposite.
const Member& SuitComboThreeThree();
const Member& SuitComboFourThree();
const Member& SuitComboFiveThree();
const Member& SuitComboSixThree();
const Member& SuitComboSevenThree();
const Member& SuitComboEightThree();
// Four and five cards opposite.
const Member& SuitComboFourFour();
const Member& SuitComboFiveFour();
const Member& SuitComboSixFour();
const Member& SuitComboSevenFour();
const Member& SuitComboFiveFive();
const Member& SuitComboSixFive();

}  // namespace suitcombo
