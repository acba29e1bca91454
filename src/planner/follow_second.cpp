// Second hand, after the defender on our right has led: win the trick now,
// leave it to partner, cover, force the next player or ruff, by the round
// plan of the suit and what the model places in the two hands still to play.
#include "core/errors.h"
#include "planner/follow_play.h"
#include "planner/local_model.h"

namespace {
// Partner's two cards of the suit are not going to get any better: he
// holds two, the defence fewer than three above his top card, which beats
// the card led but not theirs.
bool PartnersDoubletonWaits(const FollowPlay& f, int ledRank) {
  // With A K out and partner holding Q 5, two cards beat his queen, fewer than 3, and a jack led
  // does not. Callers then play low and keep our own top card for later.
  return f.firstRound && f.partnerLength == 2 &&
         DefenceCardsAbove(f.g, f.led, f.partnerHigh) < 3 && ledRank < f.partnerHigh;
}

// Partner will win: let him, following low or discarding.
int LetPartnerWin(const FollowPlay& f) {
  f.Say("Our partner can take this trick. We should let him; ");
  if (f.ourLength > 0) {
    f.Say("go low. ");
    return f.Low();
  }
  f.Say("sluff. ");
  return f.Discard();
}

// Void in the suit with a trump to play, the plan wanting the trick.
int RuffToTake(const FollowPlay& f) {
  f.Say("We have trump to play. ");
  return f.RuffPastLho(f.lhoTrumps == 0 ? "We think the other defender is out of trump. "
                                        : "We think the other defender must follow suit. ",
                       "We need to trump higher than what we think the last defender has since "
                       "we think he is going to trump. ",
                       "Well, we can not top the defender on our left's highest trump. Go low "
                       "with the trump, forcing out one of his. ");
}

// Neither we nor partner hold the suit, partner has no trump either.
int RuffAlone(const FollowPlay& f) {
  Game& g = f.g;
  f.Say(f.Either("But there is no trump. ", "But he has no trump. "));
  // No trump always leaves here, since its trump counts are 0.
  if (f.ourTrumps <= 0) {
    if (f.suitContract) f.Say("And we don't either. ");
    f.Say("Sluff. ");
    return f.Discard();
  }
  f.Say("We do have trump. ");
  const char* const kStillHasSome = "Since we think the defender on our left still has some of these";
  // He has to follow suit, so he cannot overruff and the smallest trump is enough.
  if (f.lhoLength > 0) {
    f.Say(std::string(kStillHasSome) + ". Lets trump it. ");
    return f.LowestTrump();
  }
  f.Say("The player on our left is out as well. ");
  if (f.lhoTrumps == 0) {
    f.Say("But he has no trump. ");
    f.Say(std::string(kStillHasSome) + ", lets trump it. ");
    return f.LowestTrump();
  }
  f.Say("but may very well have some trump left. ");
  // If even our lowest beats his best, any trump wins and the high ones can be saved.
  if (LowestHeld(g, f.hand, f.trump) > f.lhoHighTrump) {
    f.Say("We think our lowest is higher than his highest. Go low. ");
    return f.LowestTrump();
  }
  // Spends no more than needed: from K 9 4 against his 8, the 9 is played.
  if (f.HoldsTrumpAbove(f.lhoHighTrump)) {
    f.Say("Play the lowest over what we think is his highest. ");
    return f.CheapestTrumpOver(f.lhoHighTrump);
  }
  f.Say("And we do not have the highest. ");
  // Equal counts mean no defender's trump lies between our top two. With Q J and only the king
  // above, both count 1, so after the queen is beaten the jack takes over its value.
  if (DefenceCardsAbove(g, f.trump, HighestHeld(g, f.hand, f.trump)) ==
      DefenceCardsAbove(g, f.trump, NthHighestHeld(g, f.hand, f.trump, 1))) {
    f.Say("We want to try to force them high. Play our highest card, since we have two adjacent "
          "cards at the top. ");
    return f.HighestTrump();
  }
  f.Say(". ");
  return f.LowestTrump();
}

// We are out of the suit and partner cannot win it following suit.
int OutOfTheSuit(const FollowPlay& f, int ledRank) {
  f.Say("We are out of this suit. ");
  if (f.partnerLength > 0) {
    f.Say("And our partner must follow suit. ");
    // The defence's top card no longer includes the card led, so partner has to beat both.
    const bool partnerCanWin = f.defenceTop < f.partnerHigh && ledRank < f.partnerHigh;
    if (!partnerCanWin && f.ourTrumps > 0) {
      f.Say("Our partner can not win. Trump it. ");
      return f.LowestTrump();
    }
    if (!partnerCanWin) {
      f.Say(f.Either("But there is no trump, so sluff. ", "But we have no trump, so sluff. "));
      return f.Discard();
    }
    f.Say("Since he is going to win, unless the next defender trumps, we want to sluff. ");
    return f.Discard();
  }
  f.Say("So is our partner. ");
  if (f.partnerTrumps == 0) return RuffAlone(f);
  f.Say("Either of us can trump this, ");
  // Ruffing here is reserved for the shorter trump holding, and only when the next defender cannot
  // overruff: he has no trump or must follow. Otherwise partner, who plays last, sees that
  // defender's card before deciding.
  if (f.ourTrumps > 0 && f.ourTrumps < f.partnerTrumps && (f.lhoTrumps == 0 || f.lhoLength > 0)) {
    f.Say("so let us take it in the hand with the fewest trump. ");
    return f.LowestTrump();
  }
  f.Say("lets let our partner. ");
  return f.Discard();
}

// Reached with at least two cards of the suit when our top card does not beat both the lead and
// the best card still out. The cases run in order, and playing low is the answer when none
// applies.
int MustFollow(const FollowPlay& f, int ledRank) {
  Game& g = f.g;
  f.Say("We must follow suit. ");
  // From a doubleton, playing low would leave the jack or better bare. It is held back when
  // partner's only card is a ten or higher, since he must play it and two high cards would fall
  // together.
  if (f.ourLength == 2 && f.ourHigh > 9 && f.ourHigh > ledRank &&
      (f.partnerLength != 1 || f.partnerHigh < 9)) {
    f.Say("Our face card is not going to get any better. ");
    return f.High();
  }
  // With K Q 4 and nothing of theirs between the top two, the queen does the king's work and the
  // king stays.
  if (f.ourLength == 3 && DefenceCardsBetween(g, f.led, f.ourHigh, f.ourSecond) == 0 &&
      f.ourSecond > ledRank) {
    f.Say("Since we have 3 and they do not have any between our top 2, play the second highest. ");
    return f.Second();
  }
  // The same number of defenders' cards beats each top card, so they are worth the same. With our
  // king, partner's queen and only the ace above, both count 1, and partner can do the work from
  // the last seat.
  if (DefenceCardsAbove(g, f.led, f.partnerHigh) == DefenceCardsAbove(g, f.led, f.ourHigh) &&
      ledRank < f.partnerHigh) {
    f.Say("We just need to play our lowest, since our partner's highest is equivalent to our "
          "highest. ");
    return f.Low();
  }
  if (f.defenceSecond < RankOf(NthHighestUnplayed(g, f.led, 2))) {
    f.Say("They have the highest but not the second highest card in this suit. ");
    if (f.HoldsAbove(ledRank)) {
      f.Say("We want to cover the card that was lead. ");
      return f.CheapestOver(ledRank);
    }
  }
  f.Say("We just need to play our lowest. ");
  return f.Low();
}

int PartnerCannotTake(const FollowPlay& f, int ledRank) {
  Game& g = f.g;
  f.Say("Our partner can not take this trick following suit. ");
  // The next defender can neither follow nor ruff, so only the card led has to be beaten.
  if (f.LhoKnownVoid() && f.lhoTrumps == 0 && ledRank < f.ourHigh) {
    f.Say("Since we think the defender who has not played is out of both this suit and trump, ");
    f.Say("we want to play our lowest over the current high card. ");
    return f.CheapestOver(ledRank);
  }
  if (f.defenceTop < f.ourHigh && ledRank < f.ourHigh) {
    // Our winner can wait for a later round while partner's doubleton honour is used now, but only
    // if more than one loser remains to deal with.
    if (PartnersDoubletonWaits(f, ledRank) && g.TotalLosers > 1) {
      f.Say("Since our partner only has 2 in " + f.LedClosing() +
            " his high one is not going to get any better. ");
      return f.Low();
    }
    f.Say("Since our high card is good, lets play it. ");
    return f.High();
  }
  if (f.ourLength > 0) return MustFollow(f, ledRank);
  return OutOfTheSuit(f, ledRank);
}
}  // namespace

int SecondHandCard(FollowPlay& f) {
  Game& g = f.g;
  const int ledCard = g.Play.CurrentTrick[f.rho];
  const int ledRank = RankOf(ledCard);
  f.Say("We are the first player after the leader. ");
  // Only the leader has played, so his is the one card to record.
  g.SimTrick[g.TurnRow][f.rho] = ledCard;

  if (f.ourLength == 1) {
    f.Say("We only have one card in this suit. We must play it. ");
    return f.Low();
  }
  // This plan is meant for no trump, and a suit contract that gets here is reported. It comes
  // before the round plan so that the holding back is not overridden.
  if (g.CommittedKeepControls[f.led]) {
    if (f.suitContract) ReportError(g, "CPFollowSuit Donttakewith highest");
    if (f.ourLength == 0) {
      f.Say("Since we do not have any, we will sluff. ");
      return f.Discard();
    }
    // Partner's top card is below their second best, so the cards above that one are all ours.
    // With K Q here and A J out, the king wins if the ace is with the leader, who has already
    // played.
    if (f.firstRound && OffenseCardsAbove(g, f.led, f.defenceTop) == 0 &&
        OffenseCardsAbove(g, f.led, f.defenceSecond) > 1 && f.partnerHigh < f.defenceSecond) {
      f.Say("We better hope the player on our right has the high one. ");
      return f.High();
    }
    f.Say("We can not use our high cards yet. ");
    return f.Low();
  }
  const int take = g.WhoShouldTake[f.round][f.led];
  // Partner must be able to stay out of the way: he is void, or his lowest card is below our top.
  // If even his lowest beat our best, he would win the trick regardless.
  if (take == f.hand && !HandIsGoodFor(g, f.partner) &&
      (f.partnerLength == 0 || f.ourHigh > f.partnerLow)) {
    f.Say("We want to take this trick. ");
    if (f.ourLength > 0) {
      if (f.ourHigh > ledRank) {
        f.Say("We are going to play our highest. ");
        return f.High();
      }
      f.Say("We have no hope of winning this trick. We can not get over the current high card. ");
      return f.Low();
    }
    f.Say("Since we cannot follow suit, we want to trump. ");
    if (f.ourTrumps < 1) {
      f.Say("We have no trump. We will just have to sluff. ");
      return f.Discard();
    }
    return RuffToTake(f);
  }
  // We hold more of the suit than partner, and a defender's card lies
  // between his lowest and our top card.
  const bool weCanForce = f.partnerLength < f.ourLength &&
                          DefenceCardsBetween(g, f.led, f.partnerLow, f.ourHigh) > 0;
  // Our top card beats the lead and everything still out, so the trick is ours unless it is
  // ruffed.
  if (g.PlayPlan.TrumpFinesseHand == f.hand && f.ourHigh > f.defenceTop && f.ourHigh > ledRank &&
      weCanForce) {
    if (PartnersDoubletonWaits(f, ledRank) && f.partnerHigh < f.defenceTop) {
      f.Say("Since our partner only has 2 in " + f.LedName() +
            "his high one is not going to get any better. ");
      return f.Low();
    }
    f.Say("Since our high card is good, lets play it. ");
    // Enters our hand as taker of this round, so the committed plan agrees with the card played.
    f.WeTake();
    return f.High();
  }
  const bool partnerBeatsAll = f.defenceTop < f.partnerHigh && ledRank < f.partnerHigh;
  if (take == f.partner &&
      ((partnerBeatsAll && f.partnerLength > 1) || (f.partnerLength == 0 && f.partnerTrumps > 0)) &&
      weCanForce) {
    f.Say("Our partner wants to take this trick. ");
    // With Q J 10 here, the ace opposite and K 9 out, the 10 beats their 9. The queen then makes
    // the next player spend the king, which partner's ace takes, and our J 10 are left high.
    if (f.ourThird > f.defenceSecond) {
      f.Say("We want to force the next player up. ");
      f.WeTake();
      return f.High();
    }
    f.Say("Follow suit with our lowest card. ");
    return f.Low();
  }
  // Tested after the round plan, so a planned taker or a force has had its chance first.
  if (partnerBeatsAll) return LetPartnerWin(f);
  // Higher cards still with the leader do not matter, as he has already played; partner needs to
  // beat only the card led.
  if (f.LhoKnownVoid() && f.lhoTrumps == 0 && ledRank < f.partnerHigh) {
    f.Say("The defender who has not played is out of this suit and we think he is out of trump. ");
    return LetPartnerWin(f);
  }
  // The comparison below is strict: 3 accepts two defenders' cards above partner's, 2 accepts one.
  // A queen under A K is therefore trusted only in the first round with more than one spare trick.
  const int allowed = f.firstRound && g.SpareTricks > 1 ? 3 : 2;
  // A ruff is ruled out in no trump, when the next defender is placed with a card of the suit, or
  // when he is placed with no trump.
  const bool lhoCannotRuff = !f.suitContract || NthHighestOfDefender(g, f.lho, f.led, 0) > 0 ||
                             NthHighestOfDefender(g, f.lho, f.trump, 0) == 0;
  if (f.ourLength > 0 && f.partnerHigh > ledRank &&
      DefenceCardsAbove(g, f.led, f.partnerHigh) < allowed && lhoCannotRuff) {
    f.Say("Our Partner stands a very good chance of making this. ");
    return f.Low();
  }
  return PartnerCannotTake(f, ledRank);
}
