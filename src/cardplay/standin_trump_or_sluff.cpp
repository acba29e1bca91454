/*
 * Runs its tests in an order the later steps depend on: the contract and the trump holding are
 * settled first, so the over-ruff and the low ruff can count on the seat having a trump.
 */
#include "cardplay/standin_trump_or_sluff.h"

#include "cardplay/card_queries.h"
#include "cardplay/discard.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

int TrumpOrSluff(Game& g, int& seat) {
  seat = g.Table.SeatToAct;
  const int trump = g.Play.Trump;
  if (!IsSuit(trump)) {
    g.ReasonsText += "This is no trump and though we would like to trump we must sluff. ";
    return ChooseDiscard(g, seat);
  }
  if (CountSuit(g, seat, trump) == 0) {
    g.ReasonsText += "We have no trump and though we would like to trump we must sluff. ";
    return ChooseDiscard(g, seat);
  }
  if (WinningSuit(g) == trump) {
    g.ReasonsText += "This trick has alredy been trumped, ";
    const int over = NextHigherCardInSuit(g, trump, WinningRank(g));
    // The winning card is a trump here, so the two ranks compare directly.
    if (RankOf(over) > WinningRank(g)) {
      g.ReasonsText += "but we can over trump it. ";
      return over;
    }
    g.ReasonsText += "and we can not go over it, so sluff. ";
    return ChooseDiscard(g, seat);
  }
  g.ReasonsText += "This trick has not been trumped, so trump it low. ";
  return LowestCardInSuit(g, trump);
}
