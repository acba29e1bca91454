/*
 * Starts from the lowest card, lets a weak defender's length replace it, and last of all brings
 * the choice back under the winning card.
 */
#include "cardplay/ducking.h"

#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

int DuckInSuit(const Game& g, int suit) {
  const int seat = g.Table.SeatToAct;
  if (seat < 1 || seat > 4 || !IsSuit(suit)) return 0;
  int card = LowestCardInSuit(g, suit);
  if (!g.SeatProfiles[seat].DeclaringSide && HighestRankHeld(g, seat, suit) < 9) {
    switch (g.SuitProfiles[suit][seat].Length) {
      case 2:
        card = suit == g.Play.Trump ? LowestCardInSuit(g, suit) : HighestCardInSuit(g, suit);
        break;
      case 3:
      case 4:
        card = SecondHighestCardInSuit(g, suit);
        break;
      default:
        break;
    }
  }
  // A defender with nine and three of a side suit first picks the nine; if the seven is winning,
  // this turns it into the three.
  if (card != 0 && WinningSuit(g) == suit && RankOf(card) > WinningRank(g))
    card = NextLowerCardInSuit(g, suit, WinningRank(g));
  return card;
}
