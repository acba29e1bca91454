// Third hand, after partner's lead: let partner's card ride, keep our
// controls, overtake partner when our hand needs the lead, or stay low
// unless the last player can beat partner's card. A defender's card
// winning the trick goes on in follow_third_defender.cpp.
#include "core/errors.h"
#include "planner/follow_play.h"
#include "planner/local_model.h"

namespace {
// Take the trick from partner: this is our last entry, or our hand is good.
int StealFromPartner(const FollowPlay& f) {
  f.Say(f.lastEntry ? "But we want to steal it from him, this is our last entry. "
                    : "But we want to steal it from him, because our hand is good. ");
  if (f.ourLength > 0) {
    // Partner's card is winning when this is called, so winningRank is the rank of his card. If we
    // cannot pass it the lead stays with him, and a low card saves our higher ones.
    if (f.ourHigh > f.winningRank) {
      f.Say("We can beat our partner with our highest. ");
      return f.High();
    }
    f.Say("We can not beat our partner with our highest. ");
    return f.Low();
  }
  f.Say("We are out of this suit. ");
  if (f.ourTrumps < 1) {
    f.Say(f.Either("But there is no trump, so sluff. ", "But we have no trump, so sluff. "));
    return f.Discard();
  }
  f.Say("And we have trump. ");
  // Ruffing partner's winner is deliberate, because our hand needs the lead. RuffPastLho plays the
  // lowest trump when the last player can follow suit or has no trump, and otherwise tries to go
  // over his best one.
  return f.RuffPastLho("We do not think the last player will be able to trump this. ",
                       "The last defender is out too. Play the lowest over what we think he has. ",
                       "The last defender is out too, but we do not think we can get over the "
                       "top of him. Trump low. ");
}

// The last player holds none of the suit.
int LastPlayerOut(const FollowPlay& f) {
  Game& g = f.g;
  f.Say("We think the last player is out. ");
  // With neither the suit nor a trump, the last player cannot beat partner's card, so we spend
  // nothing on the trick.
  if (f.lhoTrumps == 0) {
    f.Say(f.Either("But there is no trump. ", "And he's out of trump too. "));
    if (f.ourLength > 0) {
      f.Say("Follow suit low. ");
      return f.Low();
    }
    f.Say("We can sluff. ");
    return f.Discard();
  }
  f.Say("And he has trump. ");
  if (f.ourLength > 0) {
    f.Say("We can not trump, so he gets it if he wants it. ");
    return f.Low();
  }
  // Once trump drawing is done, we discard instead of ruffing and leave it to him to spend a
  // trump.
  if (g.TrumpDrawingDone) {
    f.Say("We are hoping he will play it. ");
    return f.Discard();
  }
  // Play just enough to stop an overruff: if his best trump is 8 and we hold 6, 9 and 12, the 9
  // goes.
  if (HighestHeld(g, f.hand, f.trump) > f.lhoHighTrump) {
    f.Say("We think we can beat his trump. ");
    return f.CheapestTrumpOver(f.lhoHighTrump);
  }
  f.Say("We don't think we can beat his trump, so he gets it if he wants it. ");
  return f.Discard();
}

// The last player holds a card of the suit above partner's, and one above ours.
int LastPlayerBeatsUs(const FollowPlay& f) {
  Game& g = f.g;
  f.Say("We think the last player can beat us too. ");
  // The model gives the last player a card above ours, but that is an estimate. Both attempts
  // below are dropped when declarer's own knowledge places the top card with him, as they could
  // not win then.
  const bool topPlacedLeft = f.DeclarerKnownHolder(HighOut(g, f.led)) == f.lho;
  // The first test asks for a defenders' card between partner's and our highest, so that going up
  // gains something. With 13, 10 and 4 out, partner's 8 winning and 12 and 3 in our hand, two
  // cards beat the 8 but one beats the 12, so we play the 12 over the 10.
  if (DefenceCardsAbove(g, f.led, f.winningRank) > DefenceCardsAbove(g, f.led, f.ourHigh) &&
      f.HoldsAbove(f.defenceSecond) && !topPlacedLeft) {
    f.Say("Since we do not know where the highest card in this is, and we have the second highest "
          "card, lets see if we can make this. ");
    return f.CheapestOver(f.defenceSecond);
  }
  // The index counts from zero, so length minus one is the defenders' lowest card. With 13, 11 and
  // 6 out against partner's 5, we play 9 from 9 and 3: it beats the 6, while the 3 would leave
  // every outstanding card able to win.
  const int bottom = RankOf(NthHighOut(g, f.led, DefenceLength(g, f.led) - 1));
  if (bottom > f.winningRank && f.HoldsAbove(bottom) && !topPlacedLeft) {
    f.Say("Since we do not know where the highest card in this is, lets just get over the bottom "
          "card. ");
    return f.CheapestOver(bottom);
  }
  // With 13 and 7 out and 12 and 10 in our hand, the 10 can be beaten by the 13 alone. If that is
  // spent, our 12 is above the 7.
  if (f.led == f.trump && DefenceLength(g, f.led) == 2 && f.ourSecond > f.defenceSecond) {
    f.Say("Force them up. ");
    return f.Second();
  }
  f.Say("Just play the lowest. ");
  return f.Low();
}

// The last player can beat partner's card but not ours.
int LastPlayerBeatsPartner(const FollowPlay& f) {
  Game& g = f.g;
  const bool trumps = f.led == f.trump;
  // The right defender is void and we have one trump above all of theirs. Partner's card already
  // makes the last player go high, so our low trump keeps that single master for later.
  if (trumps && f.RhoKnownVoid() && f.ourHigh > f.defenceTop &&
      OffenseCardsAbove(g, f.led, f.defenceTop) == 1 &&
      DefenceCardsAbove(g, f.led, f.winningRank) < 3 && f.lhoLength > 1) {
    f.Say("Our partner is forcing the last player high already. We do not want to waste our top "
          "trump yet. ");
    return f.Low();
  }
  // Ducking may lose this trick, so it is barred under noRisk, which CPFollowSuit sets for
  // contracts at level five or more or when no spare tricks remain.
  if (!f.noRisk && f.firstRound && f.partnerLength < 3 && f.ourLength < 4 &&
      DefenceCardsAbove(g, f.led, f.partnerHigh) < 2) {
    f.Say("We think the last player can beat our partner's card but if he does, we gain control "
          "of the suit. ");
    return f.Low();
  }
  // With two trumps, playing the low one leaves the high one as the entry that KeepTrumpEntryHand
  // protects.
  if (trumps && g.PlayPlan.KeepTrumpEntryHand == f.hand && f.ourLength == 2) {
    f.Say("We need to hold onto our last entry in trump. ");
    return f.Low();
  }
  if (trumps && f.firstRound && DefenceCardsBetween(g, f.led, f.ourHigh, f.winningRank) == 1 &&
      OffenseCardsAbove(g, f.led, f.defenceTop) == 1) {
    f.Say("We need to hold onto our highest in trump. ");
    return f.Low();
  }
  f.Say("We think the last player can beat our partner's card, but not ours. ");
  // The caller has already sent away the case where the last player's best card is above ours, so
  // our highest holds against his estimated cards.
  return f.High();
}

// Partner's card is winning and our hand does not need the lead.
int LeavePartnerTheTrick(const FollowPlay& f) {
  Game& g = f.g;
  // This must come first: below it the last player is taken to hold a card of the suit and so to
  // be unable to ruff.
  if (f.LhoKnownVoid() || NthHighestOfDefender(g, f.lho, f.led, 0) == 0) return LastPlayerOut(f);
  if (f.lhoHigh > f.winningRank) {
    f.Say("We think the last player can beat the current high card in this suit. ");
    if (f.ourLength > 0 && f.lhoHigh > f.ourHigh) return LastPlayerBeatsUs(f);
    if (f.ourLength > 0) return LastPlayerBeatsPartner(f);
    if (f.ourTrumps < 1) {
      f.Say(f.Either("But there is no trump. ", "And he's out of trump too. "));
      return f.Discard();
    }
    f.Say("We can trump. ");
    // The lowest trump is enough, since the last player still has to follow suit and cannot
    // overruff.
    return f.LowestTrump();
  }
  if (f.ourLength > 0) {
    // The model says partner's card will hold, but an unplaced higher card is still out. With
    // partner's 9 winning, 11 out and 12 in our hand, the 12 guards against the estimate being
    // wrong.
    if (f.defenceTop > f.winningRank && f.defenceTop < f.ourHigh &&
        f.DeclarerKnownHolder(HighOut(g, f.led)) == 0) {
      f.Say("Follow suit high. We do not know where the highest is. ");
      return f.High();
    }
    // Of 12, 11 and 3 against 13, 10 and 5, with partner's 8 winning, y is 11. It covers the 10
    // and keeps the 12 back; if y were our highest card, we would play low instead.
    const int y = NextHigherHeld(g, f.hand, f.led, f.defenceSecond);
    if (y > f.winningRank && y != f.ourHigh &&
        DefenceCardsBetween(g, f.led, y, f.winningRank) > 0) {
      f.Say("We need to force the defenders up. ");
      return CardOf(f.led, y);
    }
    f.Say("Follow suit low. This trick belongs to our partner. ");
    return f.Low();
  }
  f.Say("We are out of this suit. ");
  // A higher card known to be with the right defender is no danger, because he has already played
  // to this trick.
  if (f.ourTrumps > 0 && f.defenceTop > f.winningRank &&
      f.OurKnownHolder(HighOut(g, f.led)) != f.rho) {
    f.Say("We think the last defender can beat the hich card. We have trump. Play our lowest. ");
    return f.LowestTrump();
  }
  f.Say("Since our partner is taking this trick, lets sluff. ");
  return f.Discard();
}
}  // namespace

// The order of the tests decides the card: a forced single card, then the ride and keep-controls
// marks, then whether partner is still winning. Since f is passed on by reference,
// ThirdHandOverDefender can still change noRisk.
int ThirdHandCard(FollowPlay& f) {
  Game& g = f.g;
  g.SimTrick[g.TurnRow][f.partner] = g.Play.CurrentTrick[f.partner];
  g.SimTrick[g.TurnRow][f.rho] = g.Play.CurrentTrick[f.rho];
  f.Say("Our partner lead. ");

  if (f.ourLength == 1) {
    f.Say("We only have one card in this suit. We must play it. ");
    return f.Low();
  }
  // The mark alone is not enough: if the right defender has gone over partner's card there is
  // nothing left to let ride.
  if (g.CommittedWhoLetsItRide[f.round][f.led] == f.partner && f.PartnerWinning()) {
    f.Say("We want to let our partner's high card try to go around. ");
    return f.ourLength > 0 ? f.Low() : f.Discard();
  }
  if (g.CommittedKeepControls[f.led]) {
    // UpdateTakeTable raises this mark just when there is no trump suit, so meeting it in a suit
    // contract is reported.
    if (f.suitContract) ReportError(g, "CPFollowSuit NT");
    if (f.ourLength == 0) {
      f.Say("Since we do not have any, we will sluff. ");
      return f.Discard();
    }
    const int x = NextHigherHeld(g, f.hand, f.led, f.winningRank);
    // A control is spent only if the defenders have no cards left in the suit. Against a 9, from
    // 13, 10 and 3 we play the 10; from 13 and 3 the cheapest winner is our highest, so we play
    // the 3.
    if (!f.PartnerWinning() && x != 0 && (x < f.ourHigh || DefenceLength(g, f.led) == 0)) {
      f.Say("Play the lowest over the highcard. ");
      return CardOf(f.led, x);
    }
    f.Say("We can not use our high cards yet. ");
    return f.Low();
  }
  if (!f.PartnerWinning()) return ThirdHandOverDefender(f);
  f.Say("Our partner is taking this trick. ");
  // In no trump a last entry alone does not justify overtaking partner; the hand must also pass
  // HandIsGoodFor.
  if ((f.suitContract && f.lastEntry) || HandIsGoodFor(g, f.hand)) return StealFromPartner(f);
  return LeavePartnerTheTrick(f);
}
