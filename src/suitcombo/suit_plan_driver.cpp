// The suit plan driver: the trump plan, the test that hands a side suit
// over to the planner's ruff or long-suit plan, the create-a-void and
// no-chance tests, and the holding member that plans every other side suit.
#include <algorithm>

#include "core/game.h"
#include "core/queries.h"
#include "rules/texts.h"
#include "rules/types.h"
#include "core/view_queries.h"
#include "core/card_queries.h"
#include "suitcombo/suitcombo.h"
#include "suitcombo/members.h"
#include "suitcombo/suit_plan.h"

namespace suitcombo {

SideSuitWay SideSuitWayOf(const SideSuitFacts& f) {
  if (f.theirTop < f.ourTop) {
    // We hold the top card: run it while the short hand throws its losers.
    if ((f.theirCount - 1) / 2 > f.shortCount && f.oursAboveTheirs > f.shortCount)
      return SideSuitWay::CreateVoid;
    return SideSuitWay::Member;
  }
  // Every card above our best is theirs, at least as many as our longer hand.
  if (13 - f.ourTop >= f.longCount) return SideSuitWay::NoChance;
  return SideSuitWay::Member;
}

namespace {

// The working round-plan tables and their committed copies, in the order of
// PlanTable.
SuitRoundTable& Working(Game& g, PlanTable t) {
  SuitRoundTable* tables[] = {&g.WhoShouldLead, &g.WhoShouldNotLead, &g.CardToLead,
                              &g.WhoShouldTake, &g.WhoLetsItRide};
  return *tables[t];
}

SuitRoundTable& Committed(Game& g, PlanTable t) {
  SuitRoundTable* tables[] = {&g.CommittedWhoShouldLead, &g.CommittedWhoShouldNotLead,
                              &g.CommittedCardToLead, &g.CommittedWhoShouldTake,
                              &g.CommittedWhoLetsItRide};
  return *tables[t];
}

// The suit under analysis and the values of one call of the driver.
struct Analysis {
  Game& g;
  int suit;
  int declarer, dummy;
  int longHand, shortHand;  // 0 and 0 with equal lengths
  int longCount, shortCount;
  int ourTop, theirTop, theirSecond, theirCount, halfTheirs;

  int L(int j) const { return g.TopCards[j][1]; }
  int S(int j) const { return g.TopCards[j][2]; }
  // The highest and second-highest live card of a seat; 0 for seat 0.
  int Top(int seat) const { return seat == 0 ? 0 : HighestHeld(g, seat, suit); }
  int Second(int seat) const { return seat == 0 ? 0 : NthHighestHeld(g, seat, suit, 1); }
  void Say(const std::string& text) const { g.SuitReason += text; }
  void Set(PlanTable t, int value) const { Working(g, t)[1][suit] = value; }
  int Get(PlanTable t) const { return Working(g, t)[1][suit]; }
};

Analysis Analyse(Game& g, int suit) {
  Analysis a{g, suit, g.Play.Declarer, g.Play.Dummy, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int declarerCount = SuitLength(g, a.declarer, suit);
  const int dummyCount = SuitLength(g, a.dummy, suit);
  if (dummyCount < declarerCount) {
    a.longHand = a.declarer;
    a.shortHand = a.dummy;
  } else if (declarerCount < dummyCount) {
    a.longHand = a.dummy;
    a.shortHand = a.declarer;
  }
  a.longCount = std::max(declarerCount, dummyCount);
  a.shortCount = std::min(declarerCount, dummyCount);
  g.LongHand = a.longHand;
  g.ShortHand = a.shortHand;
  const int hand1 = a.longHand != 0 ? a.longHand : a.declarer;
  const int hand2 = a.shortHand != 0 ? a.shortHand : a.dummy;
  for (int j = 1; j <= 5; ++j) {
    g.TopCards[j][1] = NthHighestHeld(g, hand1, suit, j - 1);
    g.TopCards[j][2] = NthHighestHeld(g, hand2, suit, j - 1);
  }
  a.ourTop = a.S(1) < a.L(1) ? a.L(1) : a.S(1);
  a.theirTop = RankOf(HighOut(g, suit));
  a.theirSecond = RankOf(NthHighOut(g, suit, 1));
  a.theirCount = DefenceLength(g, suit);
  a.halfTheirs = a.theirCount / 2;
  return a;
}

// Trumps, in three cases by the length of our long hand: more than the
// defenders hold together; no more than half of theirs, too few to draw
// them, so that the defenders are left to lead them; or in between, longer
// than their longer hand should be.
void PlanTrumps(const Analysis& a) {
  Game& g = a.g;
  const int oursAboveTop = OffenseCardsAbove(g, a.suit, a.theirTop);
  const int oursAboveSecond = OffenseCardsAbove(g, a.suit, a.theirSecond);
  const int longHand = a.longHand, shortHand = a.shortHand;
  // Lead toward the hand that holds the trump above theirs.
  auto leadToward = [&](int taker, int leader, int card) {
    a.Set(kTake, taker);
    a.Set(kLead, leader);
    a.Set(kCard, card);
  };

  if (a.theirCount < a.longCount) {
    a.Say("We have more trump in our long side then they do total. ");
    if (oursAboveTop == 0) {
      if (oursAboveSecond >= a.halfTheirs) {
        a.Say(oursAboveSecond >= a.halfTheirs + 1
                  ? "We should be able to exhaust their trump. "
                  : "We should be able to exhaust their trump and with a good split not lose any. ");
        a.Set(kLead, EitherOfUs);
        if (a.Top(shortHand) < a.theirSecond)
          a.Set(kTake, longHand);
        else if (a.Top(longHand) < a.theirSecond)
          a.Set(kTake, shortHand);
      } else {
        a.Say("We should be able to exhaust their trump, but we are going to lose " +
              Num(TheirCardsAbove(g, a.suit, a.ourTop)) + " for sure, lets let them lead. ");
        a.Set(kLead, Defenders);
      }
      g.DrawTrumps = true;
    } else if (oursAboveTop >= a.halfTheirs + 1) {
      a.Say("We should be able to exhaust their trump. ");
      if (a.theirTop < a.L(1) && a.theirTop < a.S(1)) {
        a.Say("We do not care who leads, just do it. ");
        a.Set(kLead, EitherOfUs);
        g.DrawTrumps = true;
      } else if (a.Top(shortHand) < a.theirTop) {
        leadToward(longHand, shortHand, LeadHigh);
      } else if (a.Top(longHand) < a.theirTop) {
        leadToward(shortHand, longHand, LeadHigh);
      }
    } else if (oursAboveTop == a.halfTheirs) {
      a.Say("We should be able to exhaust their trump. With a good split we will not lose any. ");
      g.DrawTrumps = true;
      if (a.theirTop < a.L(1) && a.theirTop < a.S(1)) {
        if (a.Second(shortHand) > a.theirSecond)
          leadToward(longHand, shortHand, LeadSecondHigh);
        else if (a.Second(longHand) > a.theirSecond)
          leadToward(shortHand, longHand, LeadSecondHigh);
      } else if (a.Top(shortHand) < a.theirTop) {
        leadToward(longHand, shortHand, LeadHigh);
      } else {
        leadToward(shortHand, longHand, LeadHigh);
      }
    } else {
      const bool highAtTheAce = oursAboveSecond < a.halfTheirs;
      a.Say(highAtTheAce
                ? "We should be able to exhaust their trump. Let us lead high at the Ace. "
                : "We should be able to exhaust their trump. With a good split we will not lose any. ");
      const bool towardLong = a.Top(shortHand) < a.theirTop;
      leadToward(towardLong ? longHand : shortHand, towardLong ? shortHand : longHand, LeadHigh);
      if (highAtTheAce) a.Set(kNotLead, towardLong ? longHand : shortHand);
    }
  } else if (a.longCount < a.halfTheirs + 1) {
    a.Say("We may have some problems exhausting their trump, Lets let them lead them. ");
    a.Set(kLead, Defenders);
  } else {
    a.Say("Our long side should be longer than their longest hand. ");
    const int declarer = a.declarer, dummy = a.dummy;
    const int topDeclarer = a.Top(declarer), topDummy = a.Top(dummy);
    const int secondDeclarer = a.Second(declarer), secondDummy = a.Second(dummy);
    // Lead from one hand toward the other.
    auto toward = [&](int notLeader, int leader) {
      a.Set(kNotLead, notLeader);
      a.Set(kLead, leader);
    };
    if (g.SpareTricks < 2) {
      if (oursAboveTop == 1) {
        if (topDummy > topDeclarer)
          toward(dummy, declarer);
        else
          toward(declarer, dummy);
      }
    } else if (oursAboveTop > 1) {
      a.Set(kLead, EitherOfUs);
    } else if (topDeclarer > a.theirSecond && topDummy < a.theirSecond) {
      toward(declarer, dummy);
    } else if (topDummy > a.theirSecond && topDeclarer < a.theirSecond) {
      toward(dummy, declarer);
    } else if (secondDeclarer > a.theirSecond && secondDummy < a.theirSecond) {
      toward(dummy, declarer);
      a.Set(kCard, LeadSecondHigh);
    } else if (secondDummy > a.theirSecond && secondDeclarer < a.theirSecond) {
      toward(declarer, dummy);
      a.Set(kCard, LeadSecondHigh);
    } else {
      a.Set(kLead, EitherOfUs);
    }
    g.DrawTrumps = true;
    // Each hand holds a trump above theirs and its next between their two best.
    const auto between = [&](int rank) { return a.theirSecond < rank && rank < a.theirTop; };
    if (a.theirTop < a.L(1) && a.theirTop < a.S(1) && between(a.L(2)) && between(a.S(2)))
      a.Set(kCard, LeadSecondHigh);
  }

  // A hand without trumps cannot lead them: the hand that holds them leads
  // instead, and is no longer the one not to lead. The rest of the plan
  // stands as its case wrote it.
  const int leader = a.Get(kLead);
  if ((leader == a.declarer || leader == a.dummy) && SuitLength(g, leader, a.suit) == 0) {
    const int partner = leader == a.declarer ? a.dummy : a.declarer;
    a.Set(kLead, partner);
    if (a.Get(kNotLead) == partner) a.Set(kNotLead, 0);
  }
}

// A side suit the game plan ruffs (the cross-ruff plan) or sets up (a long
// suit of the long-suit establishment plan) is the planner's to plan.
SuitPlanStart HandOverOf(const Game& g, int suit) {
  if (g.PlayPlan.Plan == game_plan::CrossRuff && g.RuffTricks[suit] != 0) return SuitPlanStart::ToRuffPlan;
  if (g.PlayPlan.Plan == game_plan::LongSuit && g.LongSuitWinners[suit] > 0) return SuitPlanStart::ToLongSuitPlan;
  return SuitPlanStart::Planned;
}

void PlanSideSuit(const Analysis& a) {
  Game& g = a.g;
  const SideSuitFacts facts{a.ourTop,     a.theirTop,  a.theirCount,
                            a.longCount, a.shortCount, OffenseCardsAbove(g, a.suit, a.theirTop)};
  switch (SideSuitWayOf(facts)) {
    case SideSuitWay::CreateVoid:
      if (a.shortCount == 0) {
        a.Set(kLead, a.longHand);
        a.Set(kCard, LeadHigh);
        a.Set(kTake, a.longHand);
      } else {
        a.Set(kLead, EitherOfUs);
      }
      a.Say("We want to create a void in another suit if we can by leading " +
            StrainName(a.suit, true));
      g.CreateVoidIn[a.suit] = -1;
      return;
    case SideSuitWay::NoChance:
      a.Say("We do not stand a chance of making any " + StrainName(a.suit, true));
      if (HighestHeld(g, a.declarer, a.suit) < LowestRankHeld(g, a.dummy, a.suit))
        a.Set(kTake, a.dummy);
      else if (HighestHeld(g, a.dummy, a.suit) < LowestRankHeld(g, a.declarer, a.suit))
        a.Set(kTake, a.declarer);
      return;
    case SideSuitWay::Member: break;
  }
  // A void hand or a holding of twelve or thirteen cards has no member.
  if (a.shortCount == 0) return;
  const Member* member = MemberFor(a.longCount, a.shortCount);
  if (!member) return;
  Holding h;
  for (int j = 1; j <= 5; ++j) {
    h.first[static_cast<size_t>(j - 1)] = a.L(j);
    h.second[static_cast<size_t>(j - 1)] = a.S(j);
  }
  h.longHand = a.longHand;
  h.shortHand = a.shortHand;
  h.declarer = a.declarer;
  h.dummy = a.dummy;
  const Decision d = Decide(*member, h);
  for (const CellWrite& w : WritesOf(d)) Working(g, w.table)[w.round][a.suit] = w.value;
  a.Say(SentenceOf(d, a.suit));
}

}  // namespace
}  // namespace suitcombo

SuitPlanStart BeginSuitPlan(Game& g, int suit) {
  using namespace suitcombo;
  g.SuitReason.clear();
  for (int round = 1; round <= 5; ++round) {
    Working(g, kLead)[round][suit] = 0;
    Working(g, kCard)[round][suit] = 0;
  }
  const Analysis a = Analyse(g, suit);
  g.SuitReason += kCrLf;
  if (suit == g.Play.Trump) {
    PlanTrumps(a);
    return SuitPlanStart::Planned;
  }
  const SuitPlanStart start = HandOverOf(g, suit);
  if (start == SuitPlanStart::Planned) PlanSideSuit(a);
  return start;
}

void FinishSuitPlan(Game& g, int suit) {
  using namespace suitcombo;
  g.SuitReasons[suit] = g.SuitReason;
  g.SuitReason.clear();
  for (int t = 0; t < kPlanTables; ++t)
    Committed(g, PlanTable(t))[1][suit] = Working(g, PlanTable(t))[1][suit];
}
