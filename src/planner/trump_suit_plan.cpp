// The plan of the current round of the trump suit: leave the defenders to
// lead trumps, or draw them, from which hand and with which card.
#include "planner/local_model.h"
#include "planner/planning.h"
#include "planner/suit_lead_plan.h"

namespace {
using namespace roundplan;

// Decides who should lead trumps, from which hand and with which card. PlanTrumpSuit gathers the
// defenders' lengths and top trump, settles the cases where they are out or hold the highest trump
// itself, and passes the rest to PlanOneHandHolds or PlanBothHold. These say their reasons and
// record wishes on the shared plan object. Last of all the number of trump rounds to draw is
// settled, and that result can cancel a wish to wait for the defenders.
const char* const kTopTwo = "Since we have the top 2 trump we want to lead one of them. ";
const char* const kCleanOut = "We think we can clean them out. ";
const char* const kLeadLow =
    "Since they both have trump, we can get rid of 2 for the price of one, but lead low. ";
const char* const kNoSecond =
    "Since we dont have the second highest trump, we dont want to give up the highest. We want "
    "them to lead trump. ";
const char* const kOnlyTheAce =
    "If we must, we only want to lead the Ace if we think we can trap a high card, otherwise we "
    "want to go low. ";

// The two counts are the trump lengths of the defenders. The top is a rank, not a card number, so
// it compares directly with HighestHeld. The helpers rely on `longer` being at least 1, since
// PlanTrumpSuit deals with 0 itself.
struct TrumpFacts {
  int longer, shorter, theirTop;
};

// One hand of ours is out of trumps; `hand` holds them all.
void PlanOneHandHolds(const SuitLeadPlan& p, const TrumpFacts& t, int hand) {
  const Game& g = p.g;
  const bool dummyHolds = hand == p.dummy;
  const int trump = p.trump;
  const int length = SuitLength(g, hand, trump);
  // The index counts from zero, so 1 asks for the second highest trump of the hand.
  const int second = NthHighestHeld(g, hand, trump, 1);
  if (t.longer <= length) {
    p.Say(dummyHolds ? "We think the Dummy is longer than the are. "
                     : "We think they are shorter than the declarer. ");
    // Declarer's lowest trump must beat their top one; dummy's, their trump
    // of the longer defender's length counted from the top.
    const int bar = dummyHolds ? RankOf(NthHighOut(g, trump, t.longer - 1)) : t.theirTop;
    // Example: they hold ranks 11, 7 and 3 and the longer defender has two. The bar is 7 for dummy
    // but 11 for declarer, so a lowest trump of 8 passes in dummy and fails in declarer's hand.
    if (LowestHeld(g, hand, trump) > bar) {
      p.Say(dummyHolds ? "Since our lowest in the Dummy beats there highest, lets play them. "
                       : "Since our lowest is higher than their highest, lets take them. ");
      p.Lead(hand);
    } else if (second > t.theirTop) {
      p.Say(kTopTwo);
      p.Lead(hand);
      p.Card(LeadHigh);
    } else if (t.longer == 1) {
      // Neither defender has more than one trump, so a single round takes them all. The lead must
      // be high, because a low one could lose to the trump being drawn.
      p.Say(kCleanOut);
      p.Lead(hand);
      p.Card(LeadHigh);
    } else if (t.shorter == 0) {
      p.Say("We want them to lead. ");
      p.Lead(Defenders);
    } else {
      // One round costs us a single trump and takes one from each defender. With the second
      // highest missing, a low lead also keeps our top trump back.
      p.Say(kLeadLow);
      p.Lead(hand);
    }
    return;
  }
  const std::string longerThan = dummyHolds ? "We think they are longer in trump than the dummy. "
                                            : "We think they are longer in trump than the declarer. ";
  // From here one defender holds more trumps than we do, so drawing round for round would exhaust
  // our hand first.
  if (t.shorter == 0) {
    p.Say(longerThan);
    p.Say("We want them to lead trump. ");
    p.Lead(Defenders);
    p.NotLead(EitherOfUs);
  } else if (second > t.theirTop) {
    p.Say(kTopTwo);
    p.Lead(hand);
    p.Card(LeadHigh);
  } else {
    // For dummy this text differs from longerThan in its capital letter, so merging the two would
    // change what is printed.
    p.Say(dummyHolds ? "We think they are longer in trump than the Dummy. " : longerThan);
    p.Say(kNoSecond);
    p.Say(kOnlyTheAce);
    p.Lead(Defenders);
    p.Card(LeadHigh);
  }
}

// Both hands hold trumps.
void PlanBothHold(const SuitLeadPlan& p, const TrumpFacts& t) {
  const Game& g = p.g;
  const int trump = p.trump, declarer = p.declarer, dummy = p.dummy;
  const int declarerTrumps = SuitLength(g, declarer, trump);
  const int dummyTrumps = SuitLength(g, dummy, trump);
  const int declarerTop = HighestHeld(g, declarer, trump);
  const int dummyTop = HighestHeld(g, dummy, trump);
  // Leading toward the high card means starting from the other hand, so the wish forbids the hand
  // that holds the higher top trump.
  const auto leadAt = [&] {
    p.Say("It is better if they lead, if we must lead at the high card. ");
    p.Lead(Defenders);
    p.NotLead(dummyTop > declarerTop ? dummy : declarer);
  };
  // Their trumps lie all with one defender, or two of them are out and no
  // defender has shown out of trumps.
  const auto split = [&] {
    return (t.shorter == 0 && t.longer > 1) ||
           (DefenceLength(g, trump) == 2 && !g.SuitProfiles[trump][g.OurLeft].KnownVoid &&
            !g.SuitProfiles[trump][g.OurRight].KnownVoid);
  };
  // Only `high`'s top trump beats theirs.
  const auto onlyOneHigh = [&](int high) {
    if (split()) {
      p.Say("We need to lead at the high trump. ");
      p.Take(high);
      // The lead comes from the opposite hand, so that one defender has to play before the high
      // trump is committed.
      p.Lead(PartnerOf(high));
      if (OffenseCardsAbove(g, trump, t.theirTop) == 1) p.NotLead(high);
    } else {
      p.Say("We should be able to drop a big one on our high card. ");
      p.Take(high);
    }
  };
  p.Say("We both have Trump. ");
  if (dummyTrumps == 1 && dummyTop > t.theirTop) {
    p.Say("The Dummy's one and only is a winner, we dont care who leads, but the declarer must "
          "play low. ");
    // Dummy has no choice of card, so the trick is assigned to it. Declarer's low card avoids
    // spending two high trumps on one trick.
    p.Take(dummy);
  } else if (declarerTrumps == 1 && declarerTop > t.theirTop) {
    p.Say("The Declarer's one and only is a winner, we dont care who leads, but the Dummy must "
          "play low. ");
    p.Take(declarer);
  } else if (t.longer == 1 && dummyTop > t.theirTop) {
    p.Say(kCleanOut);
    p.Lead(EitherOfUs);
    p.Take(dummy);
  } else if (t.longer == 1) {
    p.Say(kCleanOut);
    p.Lead(EitherOfUs);
  } else if (RankOf(NthHighestUnplayed(g, trump, 1)) > t.theirTop) {
    // The caller has established that the highest trump is ours. With the second highest also
    // above theirs we hold both, perhaps in different hands, such as 13 with declarer and 12 with
    // dummy over their 11.
    p.Say(kTopTwo);
    p.Lead(EitherOfUs);
  } else if (DefenceLength(g, trump) >= 4) {
    leadAt();
  } else if (declarerTop > t.theirTop && dummyTop > t.theirTop) {
    p.Lead(EitherOfUs);
    p.Say("it does not matter who leads, just do it. ");
  } else if (dummyTop > t.theirTop) {
    onlyOneHigh(dummy);
  } else if (declarerTop > t.theirTop) {
    onlyOneHigh(declarer);
  } else {
    leadAt();
  }
  // Fills in the winning hand for branches that named none. If one hand's top trump cannot beat
  // theirs, the other hand is to take the trick.
  if (p.TakeWish() == 0) {
    if (dummyTop < t.theirTop)
      p.Take(declarer);
    else if (declarerTop < t.theirTop)
      p.Take(dummy);
  }
}
}  // namespace

void PlanTrumpSuit(Game& g) {
  const SuitLeadPlan p(g, g.Play.Trump);
  const int trump = p.trump;
  const TrumpFacts t{DefenderLength(g, trump, -1), DefenderLength(g, trump, 0),
                     RankOf(HighOut(g, trump))};
  if (t.longer == 0) {
    p.Say("They are out of trump, we do not want to lead them. ");
    p.Lead(Defenders);
    p.NotLead(EitherOfUs);
  } else {
    // Three or more trumps in one defender's hand turn drawing off for now. SettleTrumpRounds runs
    // later and overwrites this when its answer has a view of its own.
    if (t.shorter == 0 && t.longer > 2) g.DrawTrumps = false;
    p.Say("They still have some trump. ");
    const int declarerTrumps = SuitLength(g, p.declarer, trump);
    const int dummyTrumps = SuitLength(g, p.dummy, trump);
    if (p.TopIsTheirs()) {
      p.Say("They still have the highest trump. ");
      if (t.longer == 1) {
        p.Say("But it is there only one so we dont care who leads. ");
      } else if (t.shorter != 0) {
        p.Say("Lets let them lead them. ");
        p.Lead(Defenders);
      } else if (dummyTrumps == 0 || declarerTrumps == 0) {
        p.Say("Lets let them lead them. ");
        p.Lead(Defenders);
        p.NotLead(EitherOfUs);
      } else if (OffenseCardsAbove(g, trump, RankOf(NthHighOut(g, trump, 1))) >= t.longer) {
        p.Say("We are losing one but gain control, lead high. ");
        p.Lead(EitherOfUs);
        p.Card(LeadHigh);
      } else {
        p.Say("Lets let them lead them. ");
        p.Lead(Defenders);
        p.NotLead(EitherOfUs);
      }
    } else {
      p.Say("One of us has the highest. ");
      if (dummyTrumps == 0) {
        p.Say("The dummy is out. ");
        PlanOneHandHolds(p, t, p.declarer);
      } else if (declarerTrumps == 0) {
        p.Say("The declarer is out of Trump. ");
        PlanOneHandHolds(p, t, p.dummy);
      } else {
        PlanBothHold(p, t);
      }
    }
  }
  // Trumps to draw now: no wish that the defenders lead them.
  if (SettleTrumpRounds(g, false) != 0 &&
      (p.LeadWish() == Defenders || p.NotLeadWish() == EitherOfUs)) {
    // SettleTrumpRounds stands first in the condition so that it runs every time: it also writes
    // the drawing marks in the game. The sentences already said are kept, and just the two wishes
    // are withdrawn.
    p.Lead(NoWish);
    p.NotLead(NoWish);
  }
}
