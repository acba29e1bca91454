// Fourth hand, after the defender on our left led: nothing is left to guess.
// Win the trick as cheaply as we can when the defenders are winning it;
// leave it to partner when he is, unless our hand needs the lead.
#include "core/errors.h"
#include "planner/follow_play.h"
#include "planner/local_model.h"

namespace {
// Chooses the card of the last seat to play, when three known cards already decide what is
// winning. FourthHandCard copies those cards into the simulated trick, settles a singleton at
// once, then hands over to one branch: holding back controls, beating the defenders, or overtaking
// partner. If no branch applies, partner keeps the trick and we play low or discard. The branches
// read the terms prepared in FollowPlay, return a card and add their sentences to the game as they
// go.
int KeepControls(const FollowPlay& f) {
  Game& g = f.g;
  if (f.suitContract) ReportError(g, "CPFollowSuit NT");
  if (f.ourLength == 0) {
    f.Say("Since we do not have any, we will sluff. ");
    return f.Discard();
  }
  // Equal lengths count as partner's hand; the length is the same either way.
  const int longHand = f.partnerLength < f.ourLength ? f.hand : f.partner;
  const int over = f.CheapestOver(f.winningRank);
  // Dummy's top card wins now but is not the best in the suit: a king behind a winning jack, with
  // the ace still out, could fall on the next round.
  if (f.hand == g.Play.Dummy && f.ourLength == 2 && f.ourHigh < f.defenceTop &&
      f.ourHigh > f.winningRank) {
    f.Say("Use it or lose it. ");
    return f.High();
  }
  // Winning is allowed if a card below our top does it, as the queen from A Q over a jack, or if
  // our side has enough top cards to run the longer hand.
  if ((over != 0 && RankOf(over) < f.ourHigh) ||
      (over != 0 && OffenseCardsAbove(g, f.led, f.defenceTop) >= SuitLength(g, longHand, f.led))) {
    f.Say("Play the lowest over the highcard. ");
    return over;
  }
  f.Say("We can not use our high cards yet. ");
  return f.Low();
}

// Partner is winning but our hand needs the lead.
int OvertakePartner(const FollowPlay& f) {
  f.Say(f.lastEntry ? "But we want to be in this hand, because this is the last entry to this hand. "
                    : "But we want to be in this hand, because we are good in this hand. ");
  if (f.ourLength > 0) {
    if (f.ourHigh > f.winningRank) {
      f.Say("We can grab this one. ");
      return f.High();
    }
    f.Say("We can not get over the top of him. ");
    return f.Low();
  }
  if (f.ourTrumps < 1) {
    f.Say("We have no way to take this one. ");
    return f.Discard();
  }
  f.Say("We will need to play trump to do it. ");
  // No trump is on the trick yet, so the smallest one takes it.
  if (!f.trumped) return f.LowestTrump();
  if (f.HoldsTrumpAbove(f.winningRank)) {
    f.Say("Play over the top of him. ");
    return f.CheapestTrumpOver(f.winningRank);
  }
  f.Say("We can not get over the top of him. ");
  return f.Discard();
}

int DefendersWinning(const FollowPlay& f) {
  f.Say("They are taking this trick right now. ");
  if (f.ourLength > 0) {
    // Must come before the rank test. Ranks ignore suits, so after a ruff with the 2, rank 1, our
    // side-suit cards would look like winners.
    if (f.trumped) {
      f.Say("This trick has already been trumped. Go low. ");
      return f.Low();
    }
    if (f.HoldsAbove(f.winningRank)) {
      f.Say("Play the lowest over the highcard. ");
      return f.CheapestOver(f.winningRank);
    }
    f.Say("Looks like this one is theirs. ");
    return f.Low();
  }
  f.Say("We are out of this suit. ");
  if (f.ourTrumps > 0 && f.trumped) {
    f.Say("This trick has already been trumped. ");
    // Nobody plays after us, so the cheapest higher trump is enough; without one, a trump would be
    // wasted.
    if (f.HoldsTrumpAbove(f.winningRank)) {
      f.Say("Play our lowest winning trump. ");
      return f.CheapestTrumpOver(f.winningRank);
    }
    f.Say("We can not get over their trump. ");
    return f.Discard();
  }
  if (f.ourTrumps > 0) {
    f.Say("Lets trump this trick. ");
    return f.LowestTrump();
  }
  f.Say(f.Either("There is no trump, so sluff. ", "We have no trump, so sluff. "));
  return f.Discard();
}
}  // namespace

int FourthHandCard(FollowPlay& f) {
  Game& g = f.g;
  f.Say("We are the last player. ");
  for (const int seat : {f.lho, f.partner, f.rho})
    g.SimTrick[g.TurnRow][seat] = g.Play.CurrentTrick[seat];

  // Comes before the plan and the check on partner, because following suit leaves no choice.
  if (f.ourLength == 1) {
    f.Say("We only have one card in this suit so we must play it. ");
    return f.Low();
  }
  if (g.CommittedKeepControls[f.led]) return KeepControls(f);
  if (!f.PartnerWinning()) return DefendersWinning(f);
  f.Say("Our partner already has this trick. ");
  if (f.lastEntry || HandIsGoodFor(g, f.hand)) return OvertakePartner(f);
  if (f.ourLength > 0) {
    f.Say("Play the lowest we have in this suit. ");
    return f.Low();
  }
  f.Say("We are out of this suit, so sluff. ");
  return f.Discard();
}
