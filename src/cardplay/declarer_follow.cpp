#include "cardplay/declarer_follow.h"

#include "core/game.h"

int DeclarerFollowCard(Game& g) {
  int played = 0;
  for (int seat = 1; seat <= 4; ++seat)
    if (g.Play.CurrentTrick[seat] != 0) ++played;
  switch (played + 1) {
    case 2:
      return SecondHandCard(g);
    case 3:
      return ThirdHandCard(g);
    case 4:
      return FourthHandCard(g);
    default:
      return 0;
  }
}
