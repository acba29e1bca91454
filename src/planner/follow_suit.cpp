// The frame every following rule list shares: the take table revised when
// the second defender first shows out, the terms, the marks for keeping a
// trump entry and for this trick being the last way into our hand, the list
// by position, and the card recorded in the simulated trick and the model.
#include <algorithm>

#include "core/errors.h"
#include "core/game.h"
#include "core/view_queries.h"
#include "planner/declarer_turn.h"
#include "planner/follow_play.h"
#include "planner/local_model.h"
#include "planner/planning.h"
#include "rules/types.h"

namespace {
int CardOrNone(int suit, int rank) { return rank != 0 ? CardOf(suit, rank) : 0; }

int RoundOf(const Game& g, int suit) {
  if (!IsSuit(suit)) return 1;
  return std::clamp(g.TimesSuitLed[suit], 1, 13);
}

// Whether RHO has failed to follow the suit in an earlier trick.
bool RhoShowedOutBefore(const Game& g, int suit) {
  for (int trick = 1; trick <= g.Play.TricksPlayed; ++trick) {
    const int leader = g.Play.TrickLeaderSeat[trick];
    if (leader < 1 || leader > 4) continue;
    const int lead = g.Play.PlayedCards[trick][leader];
    const int card = g.Play.PlayedCards[trick][g.OurRight];
    if (lead != 0 && SuitOf(lead) == suit && card != 0 && SuitOf(card) != suit) return true;
  }
  return false;
}

// The mark that this trick is the last way into our hand and every card of
// it is good: we should win it even over partner.
bool LastEntry(Game& g, const FollowPlay& f) {
  const int ours = EntriesOf(g, f.hand).Totals.Entries;
  const int theirs = EntriesOf(g, f.partner).Totals.Entries;
  if (!((ours == 0 && theirs != 0) || ours == 1) || f.ourLength <= 0) return false;
  const int partnerCard = g.Play.CurrentTrick[f.partner];
  const int p = partnerCard != 0 ? RankOf(partnerCard) : f.partnerLow;
  if (!(p < f.ourHigh) || f.trumped) return false;
  for (int suit = 1; suit <= 4; ++suit) {
    if (SuitLength(g, f.hand, suit) > 0 && !ThinksNthHighCardsGood(g, suit)) return false;
    if (suit == f.led) {
      const int n = partnerCard != 0 ? f.partnerLow : NthHighestHeld(g, f.partner, suit, 1);
      if (n > 0 && n < f.ourHigh) return false;
    }
  }
  return true;
}

// The hand keeps its last trump as an entry: cleared once the hand is good,
// set when partner has no trump and our top trump beats theirs while we
// hold no more trumps than the longer defender.
void MarkTrumpEntry(Game& g, const FollowPlay& f) {
  if (g.PlayPlan.KeepTrumpEntryHand != 0 && HandIsGood(g, f.hand)) g.PlayPlan.KeepTrumpEntryHand = 0;
  if (f.suitContract && f.partnerTrumps == 0 &&
      f.ourTrumps <= DefenderLength(g, f.trump, -1) &&
      HighestHeld(g, f.hand, f.trump) > RankOf(HighOut(g, f.trump)))
    g.PlayPlan.KeepTrumpEntryHand = f.hand;
}

// The card follows suit when it can and is the hand's in the model.
bool Playable(const Game& g, const FollowPlay& f, int card) {
  if (card < 1 || card > 52 || !g.CardLive[card]) return false;
  if (g.LocalHolder[RankOf(card)][SuitOf(card)] != f.hand) return false;
  return f.ourLength == 0 || SuitOf(card) == f.led;
}
}  // namespace

FollowPlay::FollowPlay(Game& game)
    : g(game),
      led(game.SuitLed),
      trump(game.Play.Trump),
      suitContract(IsSuit(game.Play.Trump)),
      hand(game.OurHand),
      partner(game.OurPartner),
      lho(game.OurLeft),
      rho(game.OurRight),
      round(RoundOf(game, game.SuitLed)),
      firstRound(IsSuit(game.SuitLed) && game.TimesSuitLed[game.SuitLed] == 1) {
  ourLength = SuitLength(g, hand, led);
  partnerLength = SuitLength(g, partner, led);
  lhoLength = SuitLength(g, lho, led);
  ourTrumps = SuitLength(g, hand, trump);
  partnerTrumps = SuitLength(g, partner, trump);
  lhoTrumps = SuitLength(g, lho, trump);
  ourHigh = HighestHeld(g, hand, led);
  ourSecond = NthHighestHeld(g, hand, led, 1);
  ourThird = NthHighestHeld(g, hand, led, 2);
  ourLow = LowestHeld(g, hand, led);
  partnerHigh = HighestHeld(g, partner, led);
  partnerLow = LowestHeld(g, partner, led);
  lhoHigh = HighestHeld(g, lho, led);
  lhoHighTrump = HighestHeld(g, lho, trump);
  defenceTop = RankOf(HighOut(g, led));
  defenceSecond = RankOf(NthHighOut(g, led, 1));
  winningCard = g.Play.WinningCard;
  winningRank = RankOf(winningCard);
  trumped = suitContract && led != trump && winningCard != 0 && SuitOf(winningCard) == trump;
}

bool FollowPlay::PartnerWinning() const {
  const int card = g.Play.CurrentTrick[partner];
  return card != 0 && card == winningCard;
}

int FollowPlay::OurKnownHolder(int card) const { return KnownHolderOf(g, hand, card); }
int FollowPlay::DeclarerKnownHolder(int card) const { return KnownHolderOf(g, g.Play.Declarer, card); }

bool FollowPlay::HoldsAbove(int rank) const { return CheapestOver(rank) != 0; }
bool FollowPlay::HoldsTrumpAbove(int rank) const { return CheapestTrumpOver(rank) != 0; }

int FollowPlay::Low() const { return CardOrNone(led, ourLow); }
int FollowPlay::High() const { return CardOrNone(led, ourHigh); }
int FollowPlay::Second() const { return CardOrNone(led, ourSecond); }
int FollowPlay::CheapestOver(int rank) const {
  return CardOrNone(led, NextHigherHeld(g, hand, led, rank));
}
int FollowPlay::LowestTrump() const {
  return suitContract ? CardOrNone(trump, LowestHeld(g, hand, trump)) : 0;
}
int FollowPlay::HighestTrump() const {
  return suitContract ? CardOrNone(trump, HighestHeld(g, hand, trump)) : 0;
}
int FollowPlay::CheapestTrumpOver(int rank) const {
  return suitContract ? CardOrNone(trump, NextHigherHeld(g, hand, trump, rank)) : 0;
}
int FollowPlay::Discard() const { return CPChooseSluff(g, hand); }

int FollowPlay::RuffPastLho(const std::string& safe, const char* over, const char* under) const {
  if (lhoLength > 0 || lhoTrumps == 0) {
    Say(safe);
    return LowestTrump();
  }
  if (HoldsTrumpAbove(lhoHighTrump)) {
    Say(over);
    return CheapestTrumpOver(lhoHighTrump);
  }
  Say(under);
  return LowestTrump();
}

void FollowPlay::WeTake() const { g.CommittedWhoShouldTake[round][led] = hand; }

void UpdateTakeTable(Game& g, int suit) {
  if (!IsSuit(suit) || g.TrickLeader != g.OurPartner) return;
  const int trump = g.Play.Trump;
  const int rhoCard = g.Play.CurrentTrick[g.OurRight];
  if (IsSuit(trump) && rhoCard != 0 && SuitOf(rhoCard) == trump) return;
  const int round = RoundOf(g, suit);
  const int top = HighOut(g, suit);
  if (IsSuit(trump) && !g.TrumpGone) {
    // Partner's card beats every card of the suit the defence still holds:
    // let it ride.
    const int partnerCard = g.Play.CurrentTrick[g.OurPartner];
    if (top == 0 || RankOf(partnerCard) > RankOf(top))
      g.CommittedWhoLetsItRide[round][suit] = g.OurPartner;
    return;
  }
  // Our hand void in the suit: nothing to revise, in no trump or with their
  // trumps gone.
  if (SuitLength(g, g.OurHand, suit) == 0) return;
  const int above = OffenseCardsAbove(g, suit, RankOf(top));
  if (!IsSuit(trump) && above < DefenceLength(g, suit) && above < 2)
    g.CommittedKeepControls[suit] = true;
}

void CPFollowSuit(Game& g) {
  g.OffensivePlay = 0;
  const int led = g.SuitLed;
  if (!IsSuit(led) || g.TurnRow < 1 || g.TurnRow > 13) {
    AbortHand(g, "CPFollowSuit no suit led");
    return;
  }
  // RHO shows out of the suit for the first time now.
  if (const int rhoCard = g.Play.CurrentTrick[g.OurRight];
      rhoCard != 0 && SuitOf(rhoCard) != led && !RhoShowedOutBefore(g, led) &&
      DefenceLength(g, led) > 2)
    UpdateTakeTable(g, led);
  g.FollowReasons.clear();

  FollowPlay f(g);
  MarkTrumpEntry(g, f);
  f.lastEntry = LastEntry(g, f);
  if (g.HandAborted) return;

  int card = 0;
  bool afterSecondHand = false;
  if (g.TrickLeader == g.OurRight) {
    card = SecondHandCard(f);
  } else if (g.TrickLeader == g.OurLeft) {
    card = FourthHandCard(f);
    afterSecondHand = true;
  } else {
    f.noRisk = LevelOfCall(g.Auction.Contract) >= 5 || g.SpareTricks == 0;
    card = ThirdHandCard(f);
    afterSecondHand = true;
  }
  if (g.HandAborted) return;

  int& simulated = g.SimTrick[g.TurnRow][g.OurHand];
  simulated = card;
  // The hand's last trump is its entry: discard instead of ruffing. The
  // discard is the card played, in the simulated trick as in the model.
  if (g.PlayPlan.KeepTrumpEntryHand == g.OurHand && f.ourTrumps == 1 && led != f.trump &&
      card != 0 && SuitOf(card) == f.trump) {
    card = CPChooseSluff(g, g.OurHand);
    simulated = card;
  }
  if (!Playable(g, f, card)) {
    AbortHand(g, "CPFollowSuit no card to play");
    return;
  }
  PlayThisCard(g, g.OurHand, card);
  if (g.HandAborted) return;
  if (afterSecondHand && g.Play.WinningCard == 0) {
    AbortHand(g, "CPFollowSuit no highcard");
    return;
  }
  g.OffensivePlay = simulated;
}
