/*
 * Lists the decision tables by the lengths of the two hands and finds the one for a given holding,
 * trying the entries in turn with the longer hand put first.
 */
#include "suitcombo/members.h"

namespace suitcombo {

const std::vector<MemberEntry>& AllMembers() {
  // Taking these addresses calls each builder, so the first use of the list constructs the tables;
  // the objects returned have to outlive it.
  static const std::vector<MemberEntry> members{
      {1, 1, &SuitComboOneOne()},      {2, 1, &SuitComboTwoOne()},
      {3, 1, &SuitComboThreeOne()},    {2, 2, &SuitComboTwoTwo()},
      {3, 2, &SuitComboThreeTwo()},    {4, 1, &SuitComboFourOne()},
      {3, 3, &SuitComboThreeThree()},  {4, 2, &SuitComboFourTwo()},
      {5, 1, &SuitComboFiveOne()},     {4, 3, &SuitComboFourThree()},
      {5, 2, &SuitComboFiveTwo()},     {6, 1, &SuitComboSixOne()},
      {4, 4, &SuitComboFourFour()},    {5, 3, &SuitComboFiveThree()},
      {6, 2, &SuitComboSixTwo()},      {7, 1, &SuitComboSevenOne()},
      {5, 4, &SuitComboFiveFour()},    {6, 3, &SuitComboSixThree()},
      {7, 2, &SuitComboSevenTwo()},    {8, 1, &SuitComboEightOne()},
      {5, 5, &SuitComboFiveFive()},    {6, 4, &SuitComboSixFour()},
      {7, 3, &SuitComboSevenThree()},  {8, 2, &SuitComboEightTwo()},
      {9, 1, &SuitComboNineOne()},     {6, 5, &SuitComboSixFive()},
      {7, 4, &SuitComboSevenFour()},   {8, 3, &SuitComboEightThree()},
      {9, 2, &SuitComboNineTwo()},     {10, 1, &SuitComboTenOne()},
  };
  return members;
}

const Member* MemberFor(int longCount, int shortCount) {
  // Entries store the longer length first, so 4 and 5 must become 5 and 4 to find
  // SuitComboFiveFour.
  if (longCount < shortCount) std::swap(longCount, shortCount);
  for (const MemberEntry& e : AllMembers())
    if (e.longCount == longCount && e.shortCount == shortCount) return e.member;
  return nullptr;
}

}  // namespace suitcombo
