// The revision of a view after a card it did not see: the card comes into
// its player's believed hand, and what the card says of the rest of his
// hand moves cards between the two hidden hands, always by exchange.
#include "core/view_queries.h"
#include "planner/inference.h"

namespace {
// Corrects one viewer's beliefs after a card he had placed elsewhere, or after play that rules
// cards out of the player's hand. Each function finds the other hidden hand and swaps one card for
// one through TradeCards, so the number of cards in each hand does not change. A picker that
// returns 0 has nothing to trade, and HandAborted is tested after a trade before more are made.
int PlayedCardOf(const Game& g, int player) { return g.Play.CurrentTrick[player]; }
}  // namespace

int OtherHiddenHand(const Game& g, int viewer, int player) {
  const int declarer = g.Play.Declarer;
  if (viewer == declarer) return PartnerOf(player);
  // A defender sees dummy, so what is hidden from him is declarer and his own partner; declarer's
  // two hidden hands are the defenders.
  return player == PartnerOf(viewer) ? declarer : PartnerOf(viewer);
}

void RethinkPlayedCard(Game& g, int viewer, int player) {
  const int d = OtherHiddenHand(g, viewer, player);
  const int played = PlayedCardOf(g, player);
  const int back = GiveBackCard(g, viewer, player, SuitOf(played));
  if (back == 0) return;
  // The played card is taken from d without a check, so the view must have it there when this is
  // called.
  TradeCards(g, viewer, player, d, back, played);
}

void NoLowerCard(Game& g, int viewer, int player) {
  const int d = OtherHiddenHand(g, viewer, player);
  const int played = PlayedCardOf(g, player);
  const int suit = SuitOf(played);
  // The played card must be in the player's hand first, or the trades below could not leave it as
  // his lowest.
  if (ThinksOf(g, viewer, played) != player) {
    const int back = GiveBackCard(g, viewer, player, suit);
    if (back == 0) return;
    TradeCards(g, viewer, d, player, played, back);
    if (g.HandAborted) return;
  }
  for (int rank = RankOf(played) - 1; rank >= 1; --rank) {
    if (ThoughtSuitLength(g, viewer, d, suit) == 0) return;
    const int card = CardOf(suit, rank);
    if (ThinksOf(g, viewer, card) != player || KnownWith(g, viewer, player, card)) continue;
    // Trading within the suit keeps both hands' believed lengths in it.
    const int low = LowestTradable(g, viewer, d, suit);
    if (low == 0) return;
    TradeCards(g, viewer, player, d, card, low);
    if (g.HandAborted) return;
  }
}

void NoCardAboveWinner(Game& g, int viewer, int player) {
  const int d = OtherHiddenHand(g, viewer, player);
  const int played = PlayedCardOf(g, player);
  const int suit = SuitOf(played);
  if (ThinksOf(g, viewer, played) == d) {
    const int back = GiveBackCard(g, viewer, player, suit);
    if (back == 0) return;
    TradeCards(g, viewer, d, player, played, back);
    if (g.HandAborted) return;
  }
  for (int rank = 13; rank > RankOf(g.Play.WinningCard); --rank) {
    const int card = CardOf(suit, rank);
    const int holder = ThinksOf(g, viewer, card);
    if (holder == player) {
      if (KnownWith(g, viewer, player, card)) continue;
      const int spare = GiveBackCard(g, viewer, d, 0, false);
      if (g.HandAborted) return;
      // Without a spare the card stays where it is, and the lower ranks are still tried.
      if (spare == 0) continue;
      TradeCards(g, viewer, player, d, card, spare);
      if (g.HandAborted) return;
    } else if (holder == d) {
      g.KnownHolder[rank][suit][viewer] = d;
    }
  }
}

void PointsShownOut(Game& g, int viewer, int player) {
  const int d = OtherHiddenHand(g, viewer, player);
  for (int suit = 1; suit <= 4; ++suit) {
    // A hand known to be void cannot take an honour of the suit.
    if (g.SuitProfiles[suit][d].KnownVoid) continue;
    for (int rank = 10; rank <= 13; ++rank) {
      const int honour = CardOf(suit, rank);
      if (ThinksOf(g, viewer, honour) != player || KnownWith(g, viewer, player, honour)) continue;
      const int spare = GiveBackCard(g, viewer, d, 0, false);
      if (g.HandAborted) return;
      if (spare == 0) continue;
      TradeCards(g, viewer, player, d, honour, spare);
      if (g.HandAborted) return;
    }
  }
}
