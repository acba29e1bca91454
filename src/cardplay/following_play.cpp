// The second, third and fourth card of a trick by the following rules, for
// every seat but the declaring side's under New Offense: a first stage for
// both sides (the last card, a single card of the suit led, the doubleton
// honour), then the declaring side's own following rules or the defender's.
// The low-lead marks are kept up to date on the way.
#include "cardplay/cardplay.h"
#include "cardplay/declarer_follow.h"
#include "cardplay/defender_follow.h"
#include "cardplay/doubleton_honour.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
// Unplayed cards of the suit led from the rank of the opening lead up to
// the ace that the seat neither holds nor can account for.
int UnseenHigherCards(const Game& g, int seat) {
  const int led = g.SuitLed;
  const int opener = g.Play.TrickLeaderSeat[1];
  const int from = opener == 0 ? 14 : RankOf(g.Play.PlayedCards[1][opener]);
  int n = 0;
  for (int r = from; r <= 13; ++r)
    if (r >= 1 && g.KnownCards[r][led][seat] == 0 && !HoldsCard(g, led, r)) ++n;
  return n;
}

// The low-lead marks go once the suit has shown that the leader's partner
// (or the declaring side) has nothing more to learn from it.
void ClearLowLeadMarks(Game& g, int seat) {
  PlayRecord& p = g.Play;
  const int led = g.SuitLed;
  const bool defender = !g.SeatProfiles[seat].DeclaringSide;
  const int repeats = p.LowLeadSuitRepeats;
  if (g.PlayPlan.DefenceLeadSuit != led || defender) {
    if (p.LowLeadSuit != led || !defender || seat == p.TrickLeaderSeat[1]) return;
    if (KnownCardsInSuit(g, seat, led) + 4 - repeats > 13 ||
        g.SuitProfiles[led][PartnerOf(seat)].KnownVoid)
      p.LowLeadSuit = 0;
    if (p.LowLeadSuit != 0 && UnseenHigherCards(g, seat) + repeats < 4) p.LowLeadSuit = 0;
    return;
  }
  if (UnseenHigherCards(g, seat) + repeats < 4) g.PlayPlan.DefenceLeadSuit = 0;
}

// The first suit, clubs to spades, in which the seat still holds a card.
int LastCardsSuit(const Game& g, int seat) {
  for (int s = 1; s <= 4; ++s)
    if (CountSuit(g, seat, s) > 0) return s;
  return 0;
}

}  // namespace

CardDecision FollowingCard(Game& g, const char*& stage) {
  const int seat = g.Table.SeatToAct;
  g.DecisionReasons.Clear();
  auto decided = [&g, seat](int card) { return CardChosen(seat, card, g.DecisionReasons); };
  stage = "the last card";
  if (g.Play.TricksPlayed == 12) {
    g.DecisionReasons.Set("This is the last card. ");
    return decided(HighestCardInSuit(g, LastCardsSuit(g, seat)));
  }
  int card = 0;
  const int led = g.SuitLed;
  if (CountSuit(g, seat, led) == 1) {
    g.DecisionReasons.Set(
        "We must follow suit and this is the last card we have in the suit that was lead. ");
    card = CoverOrDuck(g, led);
  }
  ClearLowLeadMarks(g, seat);
  if (card == 0 && DoubletonHonourApplies(g)) card = DoubletonHonour(g);
  if (g.HandAborted) return decided(0);
  if (g.SeatProfiles[seat].DeclaringSide) {
    g.DecisionReasons.Set("We are on the offense ");
    stage = "the declaring side's following rules";
    if (card == 0) card = DeclarerFollowCard(g);
    g.PlayPlan.NoFinesse = false;
    return decided(card);
  }
  stage = "DefenderFollow";
  return decided(card != 0 ? card : DefenderFollow(g));
}
