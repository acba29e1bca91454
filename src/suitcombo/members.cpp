#include "suitcombo/members.h"

namespace suitcombo {

const std::vector<MemberEntry>& AllMembers() {
  static const std::vector<MemberEntry> members{
      {1, 1, &SuitComboOneOne()},    {2, 1, &SuitComboTwoOne()},
      {3, 1, &SuitComboThreeOne()},  {2, 2, &SuitComboTwoTwo()},
      {3, 2, &SuitComboThreeTwo()},  {4, 1, &SuitComboFourOne()},
      {4, 2, &SuitComboFourTwo()},   {5, 1, &SuitComboFiveOne()},
      {5, 2, &SuitComboFiveTwo()},   {6, 1, &SuitComboSixOne()},
      {6, 2, &SuitComboSixTwo()},    {7, 1, &SuitComboSevenOne()},
      {7, 2, &SuitComboSevenTwo()},  {8, 1, &SuitComboEightOne()},
      {8, 2, &SuitComboEightTwo()},  {9, 1, &SuitComboNineOne()},
      {9, 2, &SuitComboNineTwo()},   {10, 1, &SuitComboTenOne()},
  };
  return members;
}

const Member* MemberFor(int longCount, int shortCount) {
  if (longCount < shortCount) std::swap(longCount, shortCount);
  for (const MemberEntry& e : AllMembers())
    if (e.longCount == longCount && e.shortCount == shortCount) return e.member;
  return nullptr;
}

}  // namespace suitcombo
