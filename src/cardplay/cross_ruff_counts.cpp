/*
 * Finds how many tricks leader and partner can take in a cross-ruff and which hand is short in
 * each side suit. The trick count makes two passes over the suits: the first finds master trumps
 * and top winners, the second spends those master trumps on ruffs. The switch to the cross-ruff
 * runs that count first, then weighs its totals. Short hands carry over from call to call, so they
 * must be revised before the ready ruff suits are counted.
 */
#include "cardplay/cross_ruff_counts.h"

#include "cardplay/lead_checks.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {

// The partnership's cards of the suit above every card out.
int Masters(const Game& g, int suit) { return OurCardsAbove(g, suit, HighestCardOut(g, suit)); }

// The seat's trumps above the highest trump out (all of them when none is out).
int MasterTrumps(const Game& g, int seat, int trump) {
  return SeatCardsAbove(g, seat, trump, HighestCardOut(g, trump));
}
}  // namespace

void CountCrossRuffTricks(Game& g) {
  PlayPlanRecord& plan = g.PlayPlan;
  // Cleared before the checks below, so an invalid leader or trump leaves zero tricks and no
  // marks, while the ruff counts and ShortTrumpHand keep their old values.
  plan.LeaderTricks = plan.PartnerTricks = 0;
  plan.LeaderTopWinners = plan.PartnerTopWinners = 0;
  plan.LeaderWinnerSuits.fill(false);
  plan.PartnerWinnerSuits.fill(false);
  const int leader = g.TrickLeader;
  const int trump = g.Play.Trump;
  if (!IsSeat(leader) || !IsSuit(trump)) return;
  const int partner = PartnerOf(leader);
  const auto safe = [&g](int seat, int s) { return IsSafeWinner(g, seat, s, false, false); };
  const auto leaderWins = [&plan](int s) {
    plan.LeaderWinnerSuits[s] = true;
    ++plan.LeaderTopWinners;
  };
  const auto partnerWins = [&plan](int s) {
    plan.PartnerWinnerSuits[s] = true;
    ++plan.PartnerTopWinners;
  };

  int masterL = 0, masterP = 0, ruffsL = 0, ruffsP = 0;
  for (int s = 1; s <= 4; ++s) {
    const int e = CountSuit(g, leader, s), f = CountSuit(g, partner, s);
    if (s == trump) {
      masterL = MasterTrumps(g, leader, trump);
      masterP = MasterTrumps(g, partner, trump);
      // With equal trump lengths the earlier short hand stands.
      if (e != f) g.ShortTrumpHand = f < e ? partner : leader;
    } else if (e == 0 && f > 0) {
      if (safe(partner, s)) partnerWins(s);
    } else if (f == 0 && e > 0) {
      if (safe(leader, s)) leaderWins(s);
    } else if (CardsOut(g, trump) == 0) {
      // No trump is out, so rank alone decides. Partner is asked first, and only one winner is
      // counted even if both hands hold a master.
      const int out = HighestCardOut(g, s);
      if (HighestRankHeld(g, partner, s) > out)
        partnerWins(s);
      else if (HighestRankHeld(g, leader, s) > out)
        leaderWins(s);
    } else {
      if (safe(leader, s))
        leaderWins(s);
      else if (safe(partner, s))
        partnerWins(s);
      // The one case that credits a suit to both hands; the double mark also bars it from the
      // ruffs below.
      if (plan.LeaderWinnerSuits[s] && e >= 2 && f >= 2 && CardsOut(g, s) > 3 && safe(partner, s))
        partnerWins(s);
    }
  }

  // Ruffs of the shorter hand in the suits it can ruff, paid for with its
  // master trumps.
  for (int s = 1; s <= 4; ++s) {
    if (s == trump) continue;
    const int e = CountSuit(g, leader, s), f = CountSuit(g, partner, s);
    // Our masters must cover the rounds the shorter hand still has to follow. With e = 1, f = 4
    // and one master, three ruffs are possible; two master trumps pay for two of them and none is
    // left for later suits.
    if (e < f && masterL > 0 && Masters(g, s) >= e && !plan.PartnerWinnerSuits[s]) {
      plan.LeaderWinnerSuits[s] = true;
      const int d = f - e;
      if (d <= masterL) {
        ruffsL += d;
        masterL -= d;
      } else {
        ruffsL += masterL;
        masterL = 0;
      }
    } else if (f < e && masterP > 0 && Masters(g, s) >= f && !plan.LeaderWinnerSuits[s]) {
      plan.PartnerWinnerSuits[s] = true;
      const int d = e - f;
      if (d <= masterP) {
        ruffsP += d;
        masterP -= d;
      } else {
        // One ruff more with a lower trump while the suit is still far from
        // played out.
        ruffsP += masterP;
        if (KnownCardsInSuit(g, leader, s) < 9 && masterP < CountSuit(g, partner, trump)) ++ruffsP;
        masterP = 0;
      }
    }
  }

  if (leader == g.Play.Declarer) {
    plan.DeclarerRuffs = ruffsL;
    plan.DummyRuffs = ruffsP;
  } else {
    plan.DeclarerRuffs = ruffsP;
    plan.DummyRuffs = ruffsL;
  }
  // A master trump counts once, as a ruff or as a leftover: 3 masters, 2 of them spent on ruffs,
  // and 1 top winner make 2 + 1 + 1 = 4.
  plan.PartnerTricks = ruffsP + plan.PartnerTopWinners + masterP;
  plan.LeaderTricks = ruffsL + plan.LeaderTopWinners + masterL;
}

void UpdateShortSideHands(Game& g) {
  const int trump = g.Play.Trump, declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  if (!IsSeat(declarer) || !IsSeat(dummy)) return;
  for (int s = 1; s <= 4; ++s) {
    if (s == trump) continue;
    int& shortHand = g.PlayPlan.ShortHand[s];
    const bool controlled = Masters(g, s) > 1 || KnownCardsInSuit(g, dummy, s) == 13;
    // Only a suit at -1 gets a new hand; a seat or 0 stays, whatever the lengths now are, until
    // the suit is controlled.
    if (shortHand != -1) {
      if (controlled) shortHand = -1;
      continue;
    }
    if (controlled) continue;
    const int dec = CountSuit(g, declarer, s), dum = CountSuit(g, dummy, s);
    if (dec > 0 && dum < dec)
      shortHand = dummy;
    else if (dum > 0 && dum >= dec)
      shortHand = declarer;
  }
}

int CountReadyRuffSuits(const Game& g) {
  int n = 0;
  for (int s = 1; s <= 4; ++s) {
    const int shortHand = g.PlayPlan.ShortHand[s];
    if (s != g.Play.Trump && IsSeat(shortHand) && CountSuit(g, shortHand, s) == 0) ++n;
  }
  return n;
}

bool SwitchToCrossRuff(Game& g) {
  CountCrossRuffTricks(g);
  const int trump = g.Play.Trump;
  if (IsSuit(trump) && KnownCardsInSuit(g, g.Table.SeatToAct, trump) > 10) return false;
  const PlayPlanRecord& plan = g.PlayPlan;
  const int tops = plan.LeaderTopWinners + plan.PartnerTopWinners;
  // The right side is ruffs plus leftover master trumps: with 3 tops in 8 tricks, 3 < 5 switches.
  if (tops < plan.LeaderTricks + plan.PartnerTricks - tops && TricksLeft(g) > 5) {
    g.PlayPlan.Plan = game_plan::CrossRuff;
    return true;
  }
  return false;
}
