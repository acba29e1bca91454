// The suit lead plans of a side suit that one hand of the declaring side no
// longer holds: where to ruff it, whether to discard from the void hand on
// it, and whether a defender's void makes it wait for the trumps to go.
#include "planner/local_model.h"
#include "planner/suit_lead_plan.h"

namespace {
using namespace roundplan;

// Plans the lead of a side suit that dummy or declarer can no longer follow. The two entry
// functions mirror each other: they read the lengths and top cards of the suit, say their
// reasoning through the plan object, and record wishes for who leads and how high. The branches
// run in a fixed order: both defenders out, danger of an overruff, both defenders still holding
// the suit, then exactly one of them out. That last case first asks whether the defender who is
// out may ruff, and goes on to high cards and our own ruffs when neither ruffing test holds.
int Trumps(const SuitLeadPlan& p, int seat) { return CountSuitInHandList(p.g, seat, p.trump); }

// Holds no card of the suit and at least one trump, in the model.
bool CanRuff(const SuitLeadPlan& p, int seat) {
  return SuitLength(p.g, seat, p.suit) == 0 && SuitLength(p.g, seat, p.trump) > 0;
}

// This defender plays after our void hand, so he sees our ruff before choosing his trump. For that
// reason no comparison of top trumps is made here, unlike in VoidBeforeOurs.
void VoidAfterOurs(const SuitLeadPlan& p) {
  p.Say("Since their void is after our void, we do not what to lead this until the trump is "
        "gone. ");
  p.Lead(Defenders);
  p.HoldBack();
}

// The defender before our void hand is out: he ruffs before it, unless our
// void hand's top trump beats his.
void VoidBeforeOurs(const SuitLeadPlan& p, int seat, int ourTopTrump) {
  p.Say("Since their void is before our void, we do not what to lead this until the trump is "
        "gone. ");
  p.Say("Unless we think we can over trump him. ");
  // With our top trump at rank 10 against his 8 only the sentences are said and the lead stays
  // open. With 8 against 10 the suit is held back.
  if (!(ourTopTrump > HighestHeld(p.g, seat, p.trump))) {
    p.Lead(Defenders);
    p.HoldBack();
  }
}
}  // namespace

// The order of the branches carries meaning. A zero LongerDefender must be caught first, because
// the closing else reads a zero ShorterDefender as exactly one defender out.
void PlanDummyVoid(const SuitLeadPlan& p) {
  Game& g = p.g;
  const int declarer = p.declarer, dummy = p.dummy;
  p.Say("The Dummy is out of " + p.Closing());
  // A dummy without trumps does not count as short, since it has nothing to ruff with. Equal
  // lengths do not count either.
  const bool dummyShortTrumps = Trumps(p, dummy) > 0 && Trumps(p, dummy) < Trumps(p, declarer);
  if (p.LongerDefender == 0) {
    p.BothOut(kNotUntilGone, declarer);
  } else if (p.OverruffDanger()) {
    p.AvoidTheOverruff();
  } else if (p.ShorterDefender != 0) {
    p.Say("We think both of them have some. ");
    if (p.TheirTop < p.DeclarerTop) {
      p.Say("The Declarer has the high card. This gives us a good opportunity to sluff. ");
      p.Lead(declarer);
      p.Card(LeadHigh);
      g.CreateVoidIn[p.suit] = -1;
    } else if (p.DeclarerLength > 1 && p.DeclarerTop > p.TheirSecond()) {
      // Example: declarer holds ranks 12 and 4, they hold 13 and 11. The 12 loses to the 13 but
      // beats the 11, so once the 4 has gone under their 13 the 12 is high. A lone 12 would fall
      // to the 13, hence the length test.
      p.Say("Since the Declarer has the second highest card and one to cover it lets wait for "
            "them to lead if we can. ");
      p.Lead(Defenders);
    } else if (dummyShortTrumps) {
      p.Say("Since we can ruff in the hand that is short trump lets do it. ");
      g.RuffInShortTrumpHand[p.suit] = true;
    } else {
      p.Say("We dont care if the Declarer or the defense leads this, either way is o.k. ");
    }
  } else {
    p.Say("One of them is out. ");
    // One step on from dummy is the defender who plays after it, one step back the one who plays
    // before it. Which of them is out decides whether comparing trumps is of use.
    const int after = SeatFrom(dummy, +1), before = SeatFrom(dummy, -1);
    if (CanRuff(p, after)) {
      VoidAfterOurs(p);
    } else if (CanRuff(p, before)) {
      VoidBeforeOurs(p, before, HighestHeld(g, dummy, p.trump));
    } else {
      p.Say("But we think the player who is out is out of trump as well. ");
      if (p.TheirTop < p.DeclarerTop) {
        p.Say("The Declarer has the high one, he should lead it. ");
        p.Lead(declarer);
        p.Card(LeadHigh);
      } else if (p.DeclarerLength > 1 && p.DeclarerTop > p.TheirSecond()) {
        p.Say("Since the Declarer's highest card is the second highest unplayed card, we might "
              "make it good if we let them lead. ");
        p.Lead(Defenders);
      } else if (dummyShortTrumps) {
        g.RuffInShortTrumpHand[p.suit] = true;
        p.Say("Since we can ruff in the hand that is short trump. Lets do it. ");
      } else {
        p.Say("We do not care if the dummy or the defense leads this, either way is o.k. ");
      }
    }
  }
  // Applies after whichever branch ran, so a high card is wished for even where the lead itself
  // was left to the defenders.
  if (p.TheirTop < p.DeclarerTop) p.Card(LeadHigh);
}

// The same decision with the roles exchanged: dummy holds the suit and declarer does the ruffing.
void PlanDeclarerVoid(const SuitLeadPlan& p) {
  Game& g = p.g;
  const int declarer = p.declarer, dummy = p.dummy;
  p.Say("The Declarer is out of " + p.Closing());
  if (p.LongerDefender == 0) {
    p.BothOut(kNotUntilGone, dummy);
  } else if (p.OverruffDanger()) {
    p.AvoidTheOverruff();
  } else if (p.ShorterDefender != 0) {
    p.Say("We think both of them have some. ");
    if (p.TheirTop < p.DummyTop) {
      p.Say("The Dummy has the high card. This gives us a good opportunity to sluff. ");
      p.Lead(dummy);
      p.Card(LeadHigh);
      g.CreateVoidIn[p.suit] = -1;
    } else if (p.DummyLength > 1 && p.DummyTop > p.TheirSecond()) {
      p.Say("Since the Dummy has the second highest card and one to cover it lets wait for them "
            "to lead if we can. ");
      p.Lead(Defenders);
    } else if (Trumps(p, declarer) > 0 && Trumps(p, declarer) <= Trumps(p, dummy)) {
      p.Say("Since we can ruff in the hand that is short trump lets do it. ");
      // Equal trump lengths pass the test for this branch, so three trumps against three mark the
      // ruff. In the branch for one defender out, declarer must be strictly shorter.
      g.RuffInShortTrumpHand[p.suit] = true;
    } else {
      p.Say("We dont care if the dummy or the defense leads this, either way is o.k. ");
    }
  } else {
    p.Say("One of them is out. ");
    // The defender after declarer is seen to be out by his shown-out marks.
    const int after = SeatFrom(declarer, +1), before = SeatFrom(declarer, -1);
    if (g.SuitProfiles[p.suit][after].KnownVoid && !g.SuitProfiles[p.trump][after].KnownVoid) {
      VoidAfterOurs(p);
    } else if (CanRuff(p, before)) {
      VoidBeforeOurs(p, before, p.DeclarerTopTrump);
    } else {
      p.Say("But we think the player who is out is out of trump as well. ");
      if (p.TheirTop < p.DummyTop) {
        p.Say("The Dummy has the high one, he should lead it. ");
        // No card wish is needed here, because the closing line of the function compares the same
        // two tops and asks for the high card.
        p.Lead(dummy);
      } else if (p.DummyLength > 1 && p.DummyTop > p.TheirSecond()) {
        p.Say("Since the dummy's highest card is the second highest unplayed card, we might make "
              "it good if we let them lead. ");
        p.Lead(Defenders);
      } else if (Trumps(p, declarer) > 0 && Trumps(p, declarer) < Trumps(p, dummy)) {
        g.RuffInShortTrumpHand[p.suit] = true;
        p.Say("Since we can ruff in the hand that is short trump lets do it. ");
      } else {
        p.Say("We dont care if the dummy or the defense leads this, either way is o.k. ");
      }
    }
  }
  if (p.TheirTop < p.DummyTop) p.Card(LeadHigh);
}
