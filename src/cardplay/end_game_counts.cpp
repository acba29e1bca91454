/*
 * Reads the trumps around the trick leader, and counts the tricks that the seat to act and its
 * partner can cash or ruff. The two readings start from different seats, TrickLeader and
 * SeatToAct, so they describe the same hand as leader only while that seat is on lead. The count
 * builds a separate result, which CountEndGameWinners copies into the shared plan and end-game
 * records.
 */
#include "cardplay/end_game_counts.h"

#include "cardplay/lead_checks.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

void ReadTrumpSituation(Game& g) {
  EndGameRecord& e = g.EndGameState;
  // Cleared before the checks, so an early return leaves zeros and not the previous reading.
  e.LeaderTopTrump = e.LeaderTrumpCount = e.PartnerTrumpCount = e.TrumpsOut = 0;
  const int trump = g.Play.Trump, leader = g.TrickLeader;
  if (!IsSuit(trump) || !IsSeat(leader)) return;
  const int partner = PartnerOf(leader);
  e.LeaderTopTrump = HighestRankHeld(g, leader, trump);
  e.LeaderTrumpCount = CountSuit(g, leader, trump);
  e.PartnerTrumpCount = CountSuit(g, partner, trump);
  e.TrumpsOut = CardsOut(g, trump);
}

EndGameWinners CountEndGameWinnersOf(const Game& g) {
  EndGameWinners w;
  const int x = g.Table.SeatToAct;
  if (!IsSeat(x)) return w;
  const int y = PartnerOf(x);
  const int trump = g.Play.Trump;
  const bool noTrump = !IsSuit(trump);
  const int a = noTrump ? 0 : CountSuit(g, x, trump);
  // Partner's trumps still free for ruffs.
  int b = noTrump ? 0 : CountSuit(g, y, trump);
  const int trumpsOut = noTrump ? 0 : CardsOut(g, trump);
  const int topTrumpOut = noTrump ? 0 : HighestCardOut(g, trump);
  const int partnerTopTrump = noTrump ? 0 : HighestRankHeld(g, y, trump);

  for (int s = 1; s <= 4; ++s) {
    if (s == trump) continue;
    const int ho = HighestCardOut(g, s);
    // Only cards above the highest card out can be the partnership's here,
    // so this counts each hand's cards above it that it can cash.
    for (int r = 13; r >= ho && r >= 1; --r) {
      // Partner must be able to play below our highest card, or two winners would fall together.
      // With ace and king here and the queen highest out, r runs 13, 12, 11 and counts two.
      if (HoldsCard(g, s, r) && (noTrump || !TheyCanRuff(g, y, s)) &&
          LowestRankHeld(g, y, s) < HighestRankHeld(g, x, s)) {
        ++w.LeaderTricks;
        w.LeaderWinnerSuits[s] = true;
      }
      if (PartnerOrDummyHoldsCard(g, s, r) && (noTrump || !TheyCanRuff(g, x, s)) &&
          LowestRankHeld(g, x, s) < HighestRankHeld(g, y, s)) {
        ++w.PartnerTricks;
        w.PartnerWinnerSuits[s] = true;
      }
    }
    if (!noTrump && CountSuit(g, y, s) == 0 && CountSuit(g, y, trump) > 0) {
      const bool safe = IsSafeWinner(g, y, s, true, true) || IsSafeWinner(g, x, s, true, true);
      // At most one ruff is counted for each suit. Without a safe winner in the suit, a ruff
      // counts only when no trumps are out.
      const bool ruffs = safe ? b > 0 && partnerTopTrump > topTrumpOut : b > 0 && trumpsOut == 0;
      if (ruffs) {
        ++w.PartnerTricks;
        w.PartnerWinnerSuits[s] = true;
        --b;
      }
    }
    // A suit in which partner is void is left unmarked, even when no ruff was counted.
    if (!w.PartnerWinnerSuits[s] && CountSuit(g, y, s) > 0) w.LosingSuitMarks[s] = true;
  }
  if (noTrump) return w;

  if (trumpsOut > 0) {
    if (OurCardsAbove(g, trump, topTrumpOut) == 0) {
      w.LosingSuitMarks[trump] = true;
    } else if (b > 0 && partnerTopTrump > topTrumpOut) {
      ++w.PartnerTricks;
      w.PartnerWinnerSuits[trump] = true;
      --b;
    }
    // b has already lost the trumps counted as ruffs or winners. The seat's own trumps are added
    // only if they outnumber the rest: a = 4 and b = 2 adds all four, a = 2 and b = 2 adds none.
    if (b >= a || w.LosingSuitMarks[trump]) return w;
  } else {
    if (b > 0 && partnerTopTrump > LowestRankHeld(g, x, trump)) {
      ++w.PartnerTricks;
      w.PartnerWinnerSuits[trump] = true;
      --b;
    }
    if (b >= a) return w;
  }
  w.LeaderTricks += a;
  w.LeaderWinnerSuits[trump] = true;
  return w;
}

void CountEndGameWinners(Game& g) {
  // With no valid seat to act this is all zeros and false marks, and it still overwrites the
  // earlier count.
  const EndGameWinners w = CountEndGameWinnersOf(g);
  PlayPlanRecord& plan = g.PlayPlan;
  plan.LeaderTricks = w.LeaderTricks;
  plan.PartnerTricks = w.PartnerTricks;
  plan.LeaderWinnerSuits = w.LeaderWinnerSuits;
  plan.PartnerWinnerSuits = w.PartnerWinnerSuits;
  g.EndGameState.LosingSuitMarks = w.LosingSuitMarks;
  if (IsSeat(g.Table.SeatToAct)) g.EndGameState.LeaderPartner = PartnerOf(g.Table.SeatToAct);
}
