/*
 * Counts tricks, winners, losers and entries for the two partnered hands of the side to play,
 * reading the live position from Game. CountOurTricks and EntriesToPartner return a number, while
 * CountWinnersByHand writes to g.PlayPlan and CountLosers to g.SuitProfiles. Top and Next measure
 * how strong a suit is against the cards still out, and the trick and loser counts compare them
 * with the opponents' length. All but EntriesToPartner take their seats from g.Table.SeatToAct, so
 * it must be set first.
 */
#include "cardplay/declaring_side_counts.h"

#include <algorithm>

#include "cardplay/lead_checks.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
int Len(const Game& g, int seat, int suit) { return CountSuit(g, seat, suit); }
// The partnership's cards above every card out, and above all but the
// highest card out.
int Top(const Game& g, int suit) { return OurCardsAbove(g, suit, HighestCardOut(g, suit)); }
int Next(const Game& g, int suit) { return OurCardsAbove(g, suit, SecondHighestCardOut(g, suit)); }
}  // namespace

int CountOurTricks(Game& g) {
  const int p = g.Table.SeatToAct;
  if (!IsSeat(p)) return 0;
  const int q = PartnerOf(p);
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const int trump = g.Play.Trump;
  const auto longHand = [&](int s) { return Len(g, q, s) > Len(g, p, s) ? q : p;};
  const auto both = [&](int s) { return Len(g, declarer, s) + Len(g, dummy, s); };
  int tricks = 0;
  if (IsSuit(trump)) {
    const int a = TheirSuitLength(g, trump);
    // Four top trumps against three of theirs, in hands of 5 and 3, give the longer hand's 5
    // tricks. If that test fails but Next exceeds their length, the count is 5 + 3 - 3 - 1 = 4. If
    // both tests fail, trumps add nothing.
    if (Top(g, trump) > a)
      tricks += Len(g, longHand(trump), trump);
    else if (Next(g, trump) > a)
      tricks += both(trump) - a - 1;
  }
  for (int s = 1; s <= 4; ++s) {
    if (s == trump) continue;
    const int b = TheirSuitLength(g, s);
    if (Top(g, s) > b)
      tricks += Len(g, longHand(s), s);
    else if (Next(g, s) > b)
      tricks += both(s) - b;
    else
      tricks += Top(g, s);
  }
  // The suits are added without regard to the tricks remaining, so the sum can exceed them.
  return std::min(tricks, TricksLeft(g));
}

// The four counts are cleared before the seat is checked: an invalid seat leaves them at zero but
// the suit flags as they were.
void CountWinnersByHand(Game& g) {
  PlayPlanRecord& plan = g.PlayPlan;
  plan.LeaderTricks = plan.PartnerTricks = 0;
  plan.LeaderTopWinners = plan.PartnerTopWinners = 0;
  const int leader = g.Table.SeatToAct;
  if (!IsSeat(leader)) return;
  const int partner = PartnerOf(leader);
  for (int s = 1; s <= 4; ++s) {
    plan.LeaderWinnerSuits[s] = false;
    plan.PartnerWinnerSuits[s] = false;
    const int longHand = Len(g, partner, s) < Len(g, leader, s) ? leader : partner;
    const int top = Top(g, s), out = CardsOut(g, s);
    int n = 0;
    // Two winners can fall on one trick, so the longer hand's length is the limit: three top cards
    // in hands of 2 and 2 make 2.
    if (out == 0)
      n = Len(g, longHand, s);
    else if (top > 0)
      n = std::min(top, Len(g, longHand, s));
    for (int j = n; j >= 1; --j) {
      if (HoldsCard(g, s, WhichPshipHighCard(g, s, j))) {
        plan.LeaderWinnerSuits[s] = true;
        ++plan.LeaderTopWinners;
      } else {
        plan.PartnerWinnerSuits[s] = true;
        ++plan.PartnerTopWinners;
      }
    }
  }
  plan.PartnerTricks = plan.PartnerTopWinners;
  plan.LeaderTricks = plan.LeaderTopWinners;
}

// An invalid seat returns before anything is written, so the old counts stay. The trump suit's
// Losers are left alone as well.
void CountLosers(Game& g) {
  const int p = g.Table.SeatToAct;
  if (!IsSeat(p) || !IsSeat(g.Play.Declarer) || !IsSeat(g.Play.Dummy)) return;
  const int q = PartnerOf(p);
  const int trump = g.Play.Trump;
  const bool noTrump = !IsSuit(trump);
  const bool allIn = noTrump || KnownCardsInSuit(g, g.TrickLeader, trump) == 13;
  const auto losers = [&g](int seat, int s) -> int& { return g.SuitProfiles[s][seat].Losers; };

  int longOf[5]{}, shortOf[5]{};
  for (int s = 1; s <= 4; ++s) {
    if (s == trump) continue;
    losers(g.Play.Dummy, s) = 0;
    losers(g.Play.Declarer, s) = 0;
    // The partner's card already played to this trick still counts as his.
    const int played = SuitOf(g.Play.CurrentTrick[q]) == s ? 1 : 0;
    const auto len = [&](int seat) { return Len(g, seat, s) + (seat == q ? played : 0); };
    const int shortHand = len(p) <= len(q) ? p : q;
    const int longHand = shortHand == p ? q : p;
    longOf[s] = longHand;
    shortOf[s] = shortHand;
    const int gTop = Top(g, s), hNext = Next(g, s);
    if (CardsOut(g, s) == 0) continue;
    if (gTop >= 1) {
      // A five-card hand with two tops against four of theirs has 5 - 2 = 3 losers. If they hold
      // no more cards than we have tops, their suit falls and both hands keep the zero set above.
      if (len(longHand) > gTop && TheirSuitLength(g, s) > gTop) {
        losers(longHand, s) = len(longHand) - gTop;
        if (len(shortHand) > 0 && LowestRankHeld(g, shortHand, s) < HighestCardOut(g, s))
          losers(shortHand, s) = len(shortHand) - gTop;
      }
    } else if (hNext == 0) {
      losers(p, s) = std::min(len(p), 3);
      losers(q, s) = std::min(len(q), 3);
    } else {
      // Here the highest card out beats all of ours. With king and queen against the ace, a hand
      // of 5 facing 2 and four of theirs gets 5 - 2 = 3, then one more for the ace, 4; the
      // two-card hand gets 1.
      if (len(longHand) > hNext && TheirSuitLength(g, s) > hNext)
        losers(longHand, s) = len(longHand) - hNext;
      for (int seat : {p, q}) {
        if (len(seat) == 1)
          losers(seat, s) = 1;
        else if (len(seat) > 1)
          ++losers(seat, s);
        else
          losers(seat, s) = 0;
      }
    }
  }
  if (noTrump) return;

  // The short hand ruffs its losers with the trumps it can spare.
  const int they = allIn ? 0 : TheirSuitLength(g, trump);
  // Trumps beyond the opponents' number are spare. The side suits draw on them in order from 1 to
  // 4, so a trump used for one suit is gone for the next.
  int spare[5]{};
  spare[p] = std::max(0, Len(g, p, trump) - they);
  spare[q] = std::max(0, Len(g, q, trump) - they);
  for (int s = 1; s <= 4; ++s) {
    if (s == trump) continue;
    const int lh = longOf[s], sh = shortOf[s];
    int& longLosers = losers(lh, s);
    const int shortLosers = losers(sh, s);
    if (longLosers == 0 && shortLosers == 0) continue;
    int& t = spare[sh];
    if (t < 1) continue;
    const int d = longLosers - shortLosers;
    // With 3 losers against 1 and 4 spare trumps, the long hand drops to 1 and 2 trumps stay
    // spare.
    if (d < t) {
      longLosers = shortLosers;
      t -= d;
    } else if (shortLosers != 0) {
      longLosers = shortLosers + longLosers - t;
      t -= shortLosers;
    } else {
      longLosers -= t;
      t = 0;
    }
  }
}

int EntriesToPartner(Game& g, int fromSeat, bool countTrumpEntries) {
  if (!IsSeat(fromSeat)) return 0;
  const int f = fromSeat, pa = PartnerOf(f);
  const int trump = g.Play.Trump;
  const bool suitContract = IsSuit(trump);
  // Totals are in half entries and halved at the end, so two suits worth 3 each make three
  // entries, not two.
  int total = 0, ruffTotal = 0;
  for (int s = 1; s <= 4; ++s) {
    if (suitContract && (s == trump || TheyCanRuff(g, f, s))) continue;
    int high = 0, ruff = 0;
    const int d = HighestRankHeld(g, pa, s);
    const bool paTop = d > HighestCardOut(g, s);
    const int lenF = Len(g, f, s), lenPa = Len(g, pa, s);
    if (paTop && lenF > 0 && LowestRankHeld(g, f, s) < d) {
      // The partner's touching cards below his top card, in his own hand.
      const bool twice = SeatHoldsRank(g, pa, s, d - 1) && lenF > 1 && lenPa > 1;
      const int need = twice ? 2 : 1;
      const bool third = SeatHoldsRank(g, pa, s, d - 2) && lenF > need && lenPa > need;
      // Ace, king and queen facing three small cards score 6, or three entries. Ace and queen
      // without the king score 3. The next line allows two halves for each card that can be led,
      // so a singleton gives one entry.
      high = twice && third ? 6 : twice ? 4 : third ? 3 : 2;
      high = std::min(high, 2 * lenF);
      if (suitContract && KnownCardsInSuit(g, f, trump) < 13) high = std::min(high, CardsOut(g, s));
    }
    if (suitContract && !paTop && lenPa == 0 && Len(g, pa, trump) > 0 && lenF > 0)
      ruff = 2 * std::min(lenF, Len(g, pa, trump));
    total += high + ruff;
    ruffTotal += ruff;
  }
  if (suitContract && countTrumpEntries) {
    const int hout = HighestCardOut(g, trump);
    const int paSecond = RankOf(NthCardInSuit(g, pa, trump, 2));
    const int paTopTrump = HighestRankHeld(g, pa, trump);
    const int fLowest = LowestRankHeld(g, f, trump);
    const int fTrumps = Len(g, f, trump), paTrumps = Len(g, pa, trump);
    int trumpEntries = 0;
    if (paSecond > hout && fTrumps >= 3 && paSecond > fLowest && paTrumps >= 2)
      trumpEntries = 4;
    else if (paTopTrump > hout && paTopTrump > fLowest && fTrumps > 0)
      trumpEntries = 2;
    // The same trumps cannot both ruff and be led to, so just the excess counts: 4 for high trumps
    // after 2 for ruffs adds 2.
    if (ruffTotal < trumpEntries) total += trumpEntries - ruffTotal;
  }
  return total / 2;
}
