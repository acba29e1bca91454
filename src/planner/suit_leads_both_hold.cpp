// The suit lead plans of a side suit in which declarer and dummy each hold
// two cards or more, and the rules for the suit whose top card is ours.
#include "planner/local_model.h"
#include "planner/suit_lead_plan.h"

namespace {
using namespace roundplan;

// The declaring side holds the highest live card of the suit.
void PlanOurTopCard(const SuitLeadPlan& p) {
  // Callers must have ruled out TopIsTheirs first. Dummy is chosen whenever its best card beats
  // theirs, even if declarer's is higher still; declarer is the fallback and is not tested.
  Game& g = p.g;
  const int topHand = p.TheirTop < p.DummyTop ? p.dummy : p.declarer;
  const int otherHand = PartnerOf(topHand);
  const bool inDummy = topHand == p.dummy;
  // Finishes a sentence the caller has begun with "Since we hold the highest card in" and the
  // suit's name, so that text must be added before the call.
  p.Say(inDummy ? "in the Dummy. " : "in the Declarer. ");
  // Index 1 is the second-highest live card. With 13 ours and 12 theirs the block below applies;
  // with 13 and 12 both ours it is skipped.
  if (RankOf(NthHighestUnplayed(g, p.suit, 1)) == p.TheirTop) {
    p.Say(inDummy ? "They have the second highest card, " : "They have the second highest card. ");
    // Their card stands alone when it is the lowest live card above the
    // deuce that the defender may hold.
    const bool stiff = p.TheirTop == NextPossibleHeld(g, g.OurLeft, p.suit, 1) ||
                       p.TheirTop == NextPossibleHeld(g, g.OurRight, p.suit, 1);
    if (stiff) {
      p.Say(inDummy ? "but it is stiff, lets get it. " : "But it is stiff, lets get it. ");
      p.Lead(EitherOfUs);
      // Index 2 is the third-highest live card. If it equals their second, as with 13 ours and 12
      // and 11 theirs, capturing one card still leaves the other high.
      p.Take(topHand);
    } else if (RankOf(NthHighestUnplayed(g, p.suit, 2)) == p.TheirSecond()) {
      p.Say("and the third highest as well, we make the Ace and lose the next one, lets let them "
            "lead. ");
      p.Lead(Defenders);
      // The defender who plays after our top hand has none, so the missing card sits in front of
      // it. A lead from the other hand makes that defender play before our top card does.
      p.NotLead(EitherOfUs);
    } else if (SuitLength(g, SeatFrom(topHand, +1), p.suit) == 0) {
      p.Say("and it is not stiff, lets try to trap it. ");
      p.Lead(otherHand);
    } else {
      p.Say("and it is not stiff, it is after our Ace, so if we lead we lose the second trick. ");
      p.Lead(Defenders);
      p.NotLead(EitherOfUs);
    }
    return;
  }
  // From here our side holds both top live cards. If declarer's best does not beat theirs, both
  // are in dummy, so declarer leads toward them.
  if (p.TheirTop < p.DeclarerTop) {
    p.Say("and the second highest in the Declarer it does not matter who leads. ");
    p.Lead(EitherOfUs);
  } else {
    p.Say("and the second highest in the Dummy, we want the Declarer to lead. ");
    p.Lead(p.declarer);
  }
}

void ToBeRuffed(const SuitLeadPlan& p) {
  p.Say("Since they can trump this if it is lead, dont lead it until the trump is gone. ");
  p.Lead(Defenders);
  p.NotLead(EitherOfUs);
  p.HoldBack();
}
}  // namespace

void PlanTwoEach(const SuitLeadPlan& p) {
  // Handled first because the tests below all suppose that a defender still has a card.
  if (p.LongerDefender == 0) {
    p.BothOut(kNotUntilGone);
    return;
  }
  if (p.ShorterDefender != 0) {
    p.Say("Since we think they both have some of these, ");
    if (p.TopIsTheirs()) {
      p.Say("and they have the highest, we do not want to lead " + p.Closing());
      p.Lead(Defenders);
      p.NotLead(EitherOfUs);
    } else {
      p.Say("and we have the highest in " + p.Closing());
      p.Say("Since we hold the highest card in " + p.Plain());
      PlanOurTopCard(p);
    }
    return;
  }
  p.Say("One of them are out, ");
  // The ruff is considered before the top card, because holding the highest card is no help while
  // the defender who is out can trump it.
  if (!p.OutAndTrumpless()) {
    ToBeRuffed(p);
    return;
  }
  p.Say("but we think he has no trump. ");
  if (p.TopIsTheirs()) {
    p.Say("Since they have the highest, we want them to lead. ");
    p.Lead(Defenders);
    p.NotLead(EitherOfUs);
  } else {
    p.Say("Since we hold the highest card in " + p.Plain());
    PlanOurTopCard(p);
  }
}

void PlanBothHoldMore(const SuitLeadPlan& p) {
  if (p.DeclarerLength == 2)
    p.Say("The Declarer is short with two. ");
  else if (p.DummyLength == 2)
    p.Say("The Dummy is short with two. ");
  else
    p.Say("We have at least six between us. ");
  // Marks the suit at a ShorterDefender of 1 as well as 0: a defender with one card follows once
  // and may ruff the second round. The mark stays whichever branch follows.
  if (p.ShorterDefender < 2) p.HoldBack();
  if (p.LongerDefender == 0) {
    p.BothOut("We do not want to lead this until the trump is gone. ");
    return;
  }
  // Only a defender already out stops the plan here; one with a single card goes on to the
  // top-card rules below.
  if (p.ShorterDefender <= 0 && !p.OutAndTrumpless()) {
    ToBeRuffed(p);
    return;
  }
  p.Say(p.ShorterDefender < 1 ? "We think the one that is out is out of trump too. "
                              : "We think they must follow suit. ");
  if (p.TopIsTheirs()) {
    p.Say("Since they have the highest, lets let them lead. ");
    p.Say("If we must do not lead away from our highest. ");
    p.Lead(Defenders);
    // Protects the hand with the better top card: with declarer's best at 12 and dummy's at 9,
    // declarer should not lead and dummy is left free to.
    if (p.DeclarerTop < p.DummyTop)
      p.NotLead(p.dummy);
    else if (p.DummyTop < p.DeclarerTop)
      p.NotLead(p.declarer);
  } else {
    p.Say("Since we hold the highest card in " + p.Plain());
    PlanOurTopCard(p);
  }
}
