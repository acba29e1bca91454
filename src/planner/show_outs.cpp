// Show-outs: a seat that did not follow suit holds no more cards of the
// suit led. The declarer's view moves the cards of that suit it believed
// with him to his partner, each for one of the partner's cards of another
// suit; a defender's view only learns that the other hidden hand holds the
// cards of the suit it believed there.
#include "planner/inference.h"

void ShowedOut(Game& g, int viewer, int player) {
  const int d = OtherHiddenHand(g, viewer, player);
  const int played = g.Play.CurrentTrick[player];
  if (ThinksOf(g, viewer, played) == d) {
    const int back = GiveBackCard(g, viewer, player, SuitOf(played));
    if (back == 0) return;
    TradeCards(g, viewer, d, player, played, back);
    if (g.HandAborted) return;
  }
  const int led = g.SuitLed;
  if (!IsSuit(led)) return;
  for (int rank = 1; rank <= 13; ++rank) {
    const int card = CardOf(led, rank);
    const int holder = ThinksOf(g, viewer, card);
    if (holder == player)
      ThisCardWasInSluffersHand(g, viewer, player, card);
    else if (holder == d)
      g.KnownHolder[rank][led][viewer] = d;
  }
}

void ThisCardWasInSluffersHand(Game& g, int viewer, int player, int card) {
  if (viewer != g.Play.Declarer) return;
  const int other = player == g.DeclarerLeft ? g.DeclarerRight : g.DeclarerLeft;
  const int seatToAct = g.Table.SeatToAct;
  const int justPlayed = seatToAct >= 1 && seatToAct <= 4 ? g.Play.CurrentTrick[seatToAct] : 0;

  // Soft cards: those the view places with some hand without knowing it.
  Arr<int, 1, 4> soft{};
  for (int suit = 1; suit <= 4; ++suit) {
    if (g.SuitProfiles[suit][other].KnownVoid || suit == SuitOf(card)) continue;
    for (int rank = 1; rank <= 13; ++rank) {
      const int c = CardOf(suit, rank);
      if (c != justPlayed && g.KnownHolder[rank][suit][viewer] == 0 && ThinksOf(g, viewer, c) > 0)
        ++soft[suit];
    }
  }
  const auto tryIn = [&](int suit) {
    return !g.SuitProfiles[suit][player].KnownVoid &&
           TradeLowFromHand(g, viewer, other, player, suit, card);
  };

  Arr<bool, 1, 4> marked{};
  int first = 0;
  for (int suit = 1; suit <= 4; ++suit)
    if (suit != g.Play.Trump && (first == 0 || soft[suit] > soft[first])) first = suit;
  marked[first] = true;
  bool traded = tryIn(first);
  while (!traded) {
    int next = 0;
    for (int suit = 1; suit <= 4; ++suit)
      if (!marked[suit] && (next == 0 || soft[suit] > soft[next])) next = suit;
    if (next == 0) break;
    marked[next] = true;
    traded = tryIn(next);
  }
  // No other suit serves: the exchange is made in the suit led itself. The
  // shown-out marks stay as the play set them.
  if (!traded) TradeLowFromHand(g, viewer, other, player, SuitOf(card), card);
}
