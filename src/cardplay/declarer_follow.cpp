/*
 * Sends the seat to act to the second, third or fourth hand rules by its place in the trick, and
 * answers 0 for any other position.
 */
#include "cardplay/declarer_follow.h"

#include "cardplay/trick_terms.h"
#include "core/game.h"

int DeclarerFollowCard(Game& g) {
  switch (TrickPosition(g)) {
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
