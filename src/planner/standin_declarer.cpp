// Stands in for the declarer engine's following play until it lands: the
// card played is the classic declarer play's.
#include "core/game.h"
#include "planner/declarer_turn.h"
#include "planner/local_model.h"
#include "services/cardplay.h"

void CPFollowSuit(Game& g) {
  // The classic play's reasons (a discard's) are the follow text.
  const int card = ClassicFollowCard(g);
  g.FollowReasons =
      g.ReasonsText.empty() ? "We follow with the card of the classic declarer play. " : g.ReasonsText;
  g.OffensivePlay = card;
  if (card == 0) return;
  for (int seat = 1; seat <= 4; ++seat) g.SimTrick[g.TurnRow][seat] = g.Play.CurrentTrick[seat];
  g.SimTrick[g.TurnRow][g.OurHand] = card;
  PlayThisCard(g, g.OurHand, card);
}
