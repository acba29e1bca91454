// The suit lead plans: the facts of a holding, the choice of the rule list
// by the holdings of declarer and dummy, and the rule lists for a single
// card in one or both hands.
#include "core/errors.h"
#include "planner/local_model.h"
#include "planner/round_plans.h"
#include "planner/suit_lead_plan.h"
#include "planner/suit_plans.h"

// Takes a snapshot of the holding: the lengths and tops are not refreshed, so a plan object is
// good only for the position it was built in. The tables are still reached through the game
// reference, which is why const methods can write wishes.
SuitLeadPlan::SuitLeadPlan(Game& game, int suitToPlan)
    : g(game),
      suit(suitToPlan),
      trump(game.Play.Trump),
      declarer(game.Play.Declarer),
      dummy(game.Play.Dummy),
      row(CurrentRound(game, suitToPlan)) {
  DeclarerLength = SuitLength(g, declarer, suit);
  DummyLength = SuitLength(g, dummy, suit);
  DeclarerTop = HighestHeld(g, declarer, suit);
  DummyTop = HighestHeld(g, dummy, suit);
  DeclarerTopTrump = HighestHeld(g, declarer, trump);
  LongerDefender = DefenderLength(g, suit, -1);
  ShorterDefender = DefenderLength(g, suit, 0);
  TheirTop = RankOf(HighOut(g, suit));
  // Equal lengths match neither test and leave LongerHand at 0, which ClosingRule takes as a
  // reason to do nothing.
  if (DeclarerLength < DummyLength)
    LongerHand = dummy;
  else if (DummyLength < DeclarerLength)
    LongerHand = declarer;
}

// The index counts from 0, so 1 asks for the second card.
int SuitLeadPlan::TheirSecond() const { return RankOf(NthHighOut(g, suit, 1)); }

// The leading :: reaches the free function, which this member's own name would otherwise hide.
bool SuitLeadPlan::TopIsTheirs() const { return ::TopIsTheirs(g, suit); }

bool SuitLeadPlan::OutAndTrumpless() const {
  const auto bare = [&](int seat) {
    return SuitLength(g, seat, suit) == 0 && SuitLength(g, seat, trump) == 0;
  };
  // One such defender is enough. The callers combine this with a ShorterDefender of 0, where the
  // question is whether the defender who is out could ruff.
  return bare(g.OurLeft) || bare(g.OurRight);
}

bool SuitLeadPlan::OverruffDanger() const {
  // Tests for 1, not 0: a seat already counted as out is handled by the rule lists themselves. The
  // trump comparison is strict, so a defender's best trump of rank 9 over dummy's lowest of rank 4
  // is a danger, while one of rank 3 is not.
  return ShorterDefender == 1 && g.SpareTricks == 0 && !g.TrumpGone &&
         NthHighestOfDefender(g, SeatFrom(dummy, +1), trump, 0) > LowestHeld(g, dummy, trump);
}

// The lead wish is written whether or not trumps are gone; only the hold-back mark tells the two
// cases apart. That mark is set here and never cleared, so a later call with the trumps gone does
// not remove it.
void SuitLeadPlan::BothOut(const std::string& notGone, int leader) const {
  Say("Both of them are out, ");
  if (g.TrumpGone) {
    Say("and the trump is gone. ");
    Say("We want to lead this from either side. ");
  } else {
    Say("and they still have some trump. ");
    Say(notGone);
    HoldBack();
  }
  Lead(leader);
}

void SuitLeadPlan::AvoidTheOverruff() const {
  Say("One of them could be out and we have no tricks to spare, since the trump is not gone we "
      "better let them lead. ");
  Lead(roundplan::Defenders);
  HoldBack();
}

// Adds text and perhaps the hold-back mark, but no lead or take wish; the caller goes on to choose
// those in both cases.
void SuitLeadPlan::TrumpSentence() const {
  if (OutAndTrumpless()) {
    Say("But we think they are out of trump too. ");
  } else {
    Say("Since we think he has trump to play we do not want to lead this suit until the trump "
        "are gone. ");
    HoldBack();
  }
}

namespace {
using namespace roundplan;

// Declarer or dummy is void in another side suit (neither this one nor
// trumps): a hand that can ruff, so the plan turns to the cross-ruff.
bool OneOfUsVoidInAnotherSideSuit(const SuitLeadPlan& p) {
  // A suit counts as soon as one of our hands has none of it, even if the defenders are out of it
  // as well.
  for (int other = 1; other <= 4; ++other) {
    if (other == p.suit || other == p.trump) continue;
    if (SuitLength(p.g, p.declarer, other) == 0 || SuitLength(p.g, p.dummy, other) == 0)
      return true;
  }
  return false;
}

// One card in each hand.
void PlanOneEach(const SuitLeadPlan& p) {
  Game& g = p.g;
  p.Say("We each have one " + p.Closing());
  if (p.LongerDefender == 0) {
    p.BothOut(kNotUntilGone);
    return;
  }
  // One defender is out, but a ruff is ruled out, so the top card alone decides. The same holding
  // with a ruff still possible falls through to the end of the function.
  if (p.ShorterDefender == 0 && (g.TrumpGone || p.OutAndTrumpless())) {
    p.Say("One of them is out, ");
    p.Say(g.TrumpGone ? "and the trump is gone. " : "and we think he is out of trump. ");
    if (p.TopIsTheirs()) {
      p.Say("Since they have the highest lets let them lead it. ");
      p.Lead(Defenders);
      p.NotLead(EitherOfUs);
    } else {
      p.Say("Since we have the highest lets not worry about who leads. ");
      p.Take(p.dummy);
    }
    return;
  }
  if (p.ShorterDefender != 0) {
    p.Say("We think they both have this suit. ");
    if (p.TopIsTheirs()) {
      // This changes the plan of the whole hand, not just of this suit, so it is done only when
      // the seat to act is the one leading the trick.
      if (g.Table.SeatToAct == g.TrickLeader && OneOfUsVoidInAnotherSideSuit(p))
        g.PlayPlan.Plan = game_plan::CrossRuff;
      p.Lead(Defenders);
      p.NotLead(EitherOfUs);
      p.Say("Since they have the highest, we would prefer it if they lead. ");
    } else {
      p.Say("We can take our high cards. ");
      p.Take(p.DummyTop < p.DeclarerTop ? p.declarer : p.dummy);
    }
    return;
  }
  // What remains is one defender out with a ruff still possible. The defenders are asked to lead
  // even when our card is the highest, since a ruff would beat it.
  p.Say("Since we think one of them is out, and has trump, we do not want to lead until the "
        "trump is gone. ");
  p.HoldBack();
  p.Lead(Defenders);
  if (p.TopIsTheirs()) {
    p.NotLead(EitherOfUs);
    p.Say("Even after the trump is gone, we would prefer it if they lead. ");
  }
}

// A singleton in one hand (`lone`, with `loneTop`) opposite two or more in
// the other (`other`, with `otherTop`). The two lists differ in their words
// and in a few wishes, which `dummyLone` selects.
void PlanSingleton(const SuitLeadPlan& p, bool dummyLone) {
  const int lone = dummyLone ? p.dummy : p.declarer;
  const int other = dummyLone ? p.declarer : p.dummy;
  const int loneTop = dummyLone ? p.DummyTop : p.DeclarerTop;
  const int otherTop = dummyLone ? p.DeclarerTop : p.DummyTop;
  const std::string loneName = dummyLone ? "Dummy" : "Declarer";
  const std::string otherName = dummyLone ? "Declarer" : "Dummy";
  Game& g = p.g;
  p.Say("The " + loneName + " has only one card. ");
  if (p.LongerDefender == 0) {
    p.BothOut(kNotUntilGone);
    // BothOut writes no take wish, so the list with the lone card in declarer's hand adds one when
    // dummy's best card is the higher.
    if (!dummyLone && g.TrumpGone && p.DummyTop > p.DeclarerTop) p.Take(p.dummy);
    return;
  }
  // Must precede the test for both defenders holding cards: the danger arises at a ShorterDefender
  // of 1, which that test would also accept.
  if (p.OverruffDanger()) {
    p.AvoidTheOverruff();
    return;
  }
  // This is 0 when they hold fewer than two cards, so any lone card then passes the comparisons
  // with it.
  const int theirSecond = p.TheirSecond();
  // The tests run from our strongest holding to our weakest, and each relies on the earlier ones
  // having failed. If they hold ranks 13 and 10, a lone 12 fails the first test but passes the
  // second, so the lone hand should not lead it. A lone 5 opposite a 12 gets as far as the
  // second-highest test for the other hand.
  if (p.ShorterDefender != 0) {
    p.Say("They both have some. ");
    const std::string lonePossessive = dummyLone ? "The Dummy lone card" : "The Declarers lone card";
    if (p.TheirTop < loneTop) {
      p.Take(lone);
      p.Say(lonePossessive + " is good, we dont care who leads. ");
    } else if (loneTop > theirSecond) {
      p.Lead(Defenders);
      p.NotLead(lone);
      p.Say(lonePossessive + " is one away from good, he should not lead it. ");
    } else if (NthHighestHeld(g, other, p.suit, 1) > p.TheirTop) {
      p.Say("The " + otherName + " has the two highest card, we do not care who leads. ");
      if (dummyLone) p.Lead(EitherOfUs);
    } else if (otherTop > p.TheirTop) {
      // No wish is written here, so the round's cells keep what they held.
      p.Say("The " + otherName + " has the highest card, we do not care who leads. ");
    } else if (otherTop > theirSecond) {
      p.Say("The " + otherName + " has the second highest card, he should not lead away from it. ");
      p.NotLead(other);
    } else {
      p.Say("They take the next trick in this suit, do not give it to them unless we have to. ");
      p.Lead(Defenders);
      p.NotLead(EitherOfUs);
    }
    return;
  }
  p.Say("One of them is out. ");
  p.TrumpSentence();
  if (p.TheirTop < loneTop) {
    p.Say("Since the " + loneName + "'s lone card is high, we want to take it from there. ");
    p.Take(lone);
  } else if (loneTop > theirSecond) {
    // With one defender out and the other down to a single card, that card is all we have to beat.
    // If it is rank 12 and the other hand holds 13, that hand takes the trick whoever leads.
    if (p.LongerDefender == 1 && p.TheirTop < otherTop) {
      p.Say("Since we can cover the highest card out from the " +
            std::string(dummyLone ? "declarer" : "dummy") + ", it does not matter who leads. ");
      p.Take(other);
    } else if (dummyLone) {
      p.Say("Since the Dummy's lone card is one down from the highest and the highest is out, we "
            "are going to lose it. ");
      p.Lead(Defenders);
      p.Take(p.dummy);
    } else {
      p.Say("Since the Declarer's lone card is one down from the highest and the highest is out, "
            "we want them to lead, or to lead at it if we need to lead this suit. ");
      p.Lead(Defenders);
      p.NotLead(p.declarer);
    }
  } else if (p.TopIsTheirs()) {
    // When the top card is ours it lies in the other hand, as the lone card has already failed
    // against theirs; no wish is written then.
    p.Say("Since they have the highest let them lead if we can. ");
    p.Say("If we must lead, lead from the short side. ");
    p.Lead(Defenders);
    p.NotLead(other);
  }
}

// The opening rule: a defender who is out of the suit while they still
// hold trumps would ruff it.
void OpeningRule(const SuitLeadPlan& p) {
  // Writes text and the hold-back mark but no lead wish, so it cannot conflict with the list that
  // follows, whose sentences are added after this one.
  if (p.DeclarerLength + p.DummyLength == 0 || p.suit == p.trump || p.ShorterDefender != 0) return;
  if (DefenderLength(p.g, p.trump, 0) == 0) return;
  p.HoldBack();
  p.g.SuitPlanReasons[p.suit] =
      "We think one of them is out of " + p.Plain() +
      "and they still have trump, lets not lead this until they are out of trump. ";
}

// The closing rule: their last card of the suit is its top card and they
// have no trump left: the longer hand leads, its partner ruffing their card.
void ClosingRule(const SuitLeadPlan& p) {
  // Runs after the rule lists so that its lead wish replaces theirs. PlanBothHoldMore, for
  // instance, asks the defenders to lead when the top card is theirs, and this rule can turn that
  // into a lead by our longer hand.
  const Game& g = p.g;
  if (!IsSuit(p.trump) || p.LongerHand == 0) return;
  if (SuitLength(g, p.LongerHand, p.suit) <= 1 || DefenceLength(g, p.suit) != 1) return;
  if (DefenceLength(g, p.trump) != 0 || SuitLength(g, PartnerOf(p.LongerHand), p.trump) < 1) return;
  if (p.TopIsTheirs()) p.Lead(p.LongerHand);
}
}  // namespace

void PlanSuitLeads(Game& g, int suit) {
  if (!IsSuit(suit)) {
    AbortHand(g, "PlanSuitLeads suit = " + std::to_string(suit));
    return;
  }
  // The plan object is built once and shared by all the rules of this pass. The text has to be
  // cleared before they run because Say only appends.
  const SuitLeadPlan p(g, suit);
  g.SuitPlanReasons[suit].clear();
  OpeningRule(p);
  // Tested before the trump suit, so a trump suit we are both out of also ends here and never
  // reaches PlanTrumpSuit.
  if (p.DeclarerLength + p.DummyLength == 0) {
    p.Lead(Defenders);
    p.Say("We are out of " + p.Closing() +
          "The only way they are going to be lead is if they do it. ");
  } else if (suit == p.trump) {
    PlanTrumpSuit(g);
  } else if (!IsSuit(p.trump)) {
    AnalyseSuitControl(g, suit);
  } else if (p.DeclarerLength == 1 && p.DummyLength == 1) {
    // The order of the length tests matters. Singletons come before voids, so one card opposite
    // none also goes to PlanSingleton: declarer 1 and dummy 0 runs it with the other hand's top at
    // 0. The two void lists at the end therefore see at least two cards in the hand that holds the
    // suit.
    PlanOneEach(p);
  } else if (p.DeclarerLength == 1) {
    PlanSingleton(p, false);
  } else if (p.DummyLength == 1) {
    PlanSingleton(p, true);
  } else if (p.DeclarerLength == 2 && p.DummyLength == 2) {
    PlanTwoEach(p);
  } else if (p.DeclarerLength >= 2 && p.DummyLength >= 2) {
    PlanBothHoldMore(p);
  } else if (p.DummyLength == 0) {
    PlanDummyVoid(p);
  } else {
    PlanDeclarerVoid(p);
  }
  ClosingRule(p);
}
