// Third hand when the defender on our right has taken partner's lead over,
// with a higher card or a ruff: beat his card, finesse, over-ruff or give
// up. A finesse here is the play of our second-highest card, which beats
// his card but not their top one, hoping the last player lacks the card
// between.
#include "core/errors.h"
#include "planner/follow_play.h"
#include "planner/local_model.h"

namespace {
// The last player holds none of the suit.
int LastPlayerOut(const FollowPlay& f) {
  f.Say("The last player is out. ");
  if (f.lhoTrumps == 0) {
    f.Say(f.Either("But there is no trump. ", "And we think he is out of trump too. "));
    if (f.ourLength > 0) {
      if (f.HoldsAbove(f.winningRank)) {
        f.Say("We can get over the current high card. ");
        return f.CheapestOver(f.winningRank);
      }
      f.Say("We can not get over the current high card. ");
      return f.Low();
    }
    f.Say("We are out of this suit as well. ");
    if (f.ourTrumps > 0 && f.trumped) {
      if (f.HoldsTrumpAbove(f.winningRank)) {
        f.Say("We can get over the current high card. ");
        return f.CheapestTrumpOver(f.winningRank);
      }
      f.Say("But we can not beat the trump on the table; sluff. ");
      return f.Discard();
    }
    if (f.ourTrumps > 0) {
      f.Say("But we have some trump; go low. ");
      return f.LowestTrump();
    }
    f.Say(f.Either("All we can do is sluff. ", "And we are out of trump too. We will have to sluff. "));
    return f.Discard();
  }
  f.Say("He can trump this. ");
  if (f.ourLength > 0) {
    if (f.HoldsAbove(f.winningRank)) {
      f.Say("We can get over the current highcard and force him to trump. ");
      return f.CheapestOver(f.winningRank);
    }
    f.Say("We can not get over the current highcard. ");
    return f.Low();
  }
  f.Say("We are out of this suit too. ");
  if (f.ourTrumps <= 0) {
    f.Say("But we have no trump left. ");
    return f.Discard();
  }
  f.Say("And we have trump too. ");
  if (f.HoldsTrumpAbove(f.lhoHighTrump)) {
    f.Say("We can get over the highest trump we think the player on the left has. ");
    return f.CheapestTrumpOver(f.lhoHighTrump);
  }
  f.Say("We can not beat his trump. ");
  return f.Discard();
}

// The rank of the L-th highest live card of the suit, L the longer
// defender's length: the card our side must beat to keep control.
int ControlRank(const FollowPlay& f) {
  const int longer = DefenderLength(f.g, f.led, -1);
  return longer > 0 ? RankOf(NthHighestUnplayed(f.g, f.led, longer - 1)) : 0;
}

int TakeOrGiveControl(const FollowPlay& f) {
  f.Say("We can take this trick, but we give control of trump to them if we do. ");
  return f.Second();
}

int BehindUs(const FollowPlay& f) {
  f.Say("We can take this trick, but we know the rest of the high ones are behind us. ");
  return f.High();
}

// Trumps led, our top two both over his card and our top over theirs.
int TakeInTrumps(FollowPlay& f) {
  Game& g = f.g;
  const int led = f.led;
  const int ourTop = OffenseCardsAbove(g, led, f.defenceTop);
  if (ourTop >= f.ourLength) {
    f.Say("We can take this trick. ");
    return f.High();
  }
  const int m = ControlRank(f);
  if (f.RhoKnownVoid()) {
    if (DefenderLength(g, led, 0) > 1 && OffenseCardsAbove(g, led, m) == 1)
      return TakeOrGiveControl(f);
    const int card = BehindUs(f);
    ReportError(g, "CPFollowSuit Changeplay");
    return card;
  }
  // The finesse test. The gap between our top two is open unless our own
  // knowledge places a card of it with the last player.
  bool gap = true;
  for (int rank = f.ourSecond + 1; rank < f.ourHigh; ++rank)
    if (f.OurKnownHolder(CardOf(led, rank)) == f.lho) gap = false;
  const int theirs = DefenceLength(g, led);
  if (!f.LhoKnownVoid() && ourTop == theirs / 2) f.noRisk = true;
  if (f.noRisk && OffenseCardsAbove(g, f.trump, RankOf(NthHighOut(g, f.trump, 1))) == 1 &&
      DefenderLength(g, f.trump, 0) > 0 && DefenceLength(g, f.trump) > 2)
    f.noRisk = false;
  const int aboveSecond = DefenceCardsAbove(g, led, f.ourSecond);
  if (!f.noRisk && gap && aboveSecond <= theirs / 2) {
    f.Say("We can take this trick, but lets try a finesse. ");
    return f.Second();
  }
  if (!f.noRisk && !f.LhoKnownVoid() && theirs == aboveSecond + 1 && theirs >= 3) {
    f.Say("We can take this trick, but we must try a finesse. ");
    return f.Second();
  }
  if (DefenderLength(g, led, -1) > 2 && DefenderLength(g, led, 0) > 1 &&
      OffenseCardsAbove(g, led, m) == 1)
    return TakeOrGiveControl(f);
  return BehindUs(f);
}

// A side suit, our top two both over his card and our top over theirs.
int TakeInASideSuit(const FollowPlay& f) {
  Game& g = f.g;
  if (!f.noRisk && f.firstRound && f.partnerLength == 1 && f.partnerHigh < f.ourSecond &&
      f.ourSecond > f.winningRank && DefenceCardsBetween(g, f.led, f.ourHigh, f.ourSecond) <= 2) {
    f.Say("We can take this trick, but lets try the double finesse, because these have only been "
          "played once, our partner has only two and neither of them is high. ");
    return f.Second();
  }
  if (!f.noRisk && OffenseCardsAbove(g, f.led, f.defenceTop) < 2 && f.ourSecond > f.winningRank &&
      f.ourSecond > f.defenceSecond) {
    f.Say("We can take this trick, but lets try the finesse. ");
    return f.Second();
  }
  f.Say("We can take this trick. ");
  return f.High();
}
}  // namespace

int ThirdHandOverDefender(FollowPlay& f) {
  Game& g = f.g;
  f.Say("Our partner is not taking this trick. ");
  if (DefenderLength(g, f.led, -1) == CountPlacedWith(g, f.rho, f.led) && f.lhoLength == 0)
    return LastPlayerOut(f);
  if (f.ourLength > 0 && f.lhoHigh > f.ourHigh) {
    f.Say("This one is theirs. ");
    if (f.ourHigh > f.winningRank && NthHighestHeld(g, f.lho, f.led, 1) < f.ourHigh && !f.trumped) {
      f.Say("Lets force him high. ");
      return f.High();
    }
    const int clobber = f.CheapestOver(f.winningRank);
    if (clobber != 0 && RankOf(clobber) < f.ourHigh) {
      f.Say("We should clobber this. ");
      return clobber;
    }
    return f.Low();
  }
  if (f.ourLength > 0 && f.ourHigh > f.winningRank) {
    if (f.ourSecond > f.winningRank && f.ourHigh > f.defenceTop)
      return f.led == f.trump ? TakeInTrumps(f) : TakeInASideSuit(f);
    f.Say("We can take this trick. ");
    return f.High();
  }
  if (f.ourLength > 0) {
    f.Say("We can not take this trick. ");
    return f.Low();
  }
  if (f.trumped) {
    if (f.HoldsTrumpAbove(f.winningRank)) {
      f.Say("Lets over trump this trick. ");
      return f.CheapestTrumpOver(f.winningRank);
    }
    f.Say("We can not do anything but sluff. ");
    return f.Discard();
  }
  if (f.ourTrumps < 1) {
    f.Say("We can not do anything but sluff. ");
    return f.Discard();
  }
  f.Say("Lets trump this trick. ");
  return f.LowestTrump();
}
