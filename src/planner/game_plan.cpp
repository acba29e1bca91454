// The game plan of the declaring side: long-suit establishment (1),
// cross-ruff (2) or high cards and out (3), chosen on every planning pass and
// never raised within a hand.
#include "core/game.h"
#include "rules/types.h"
#include "planner/local_model.h"
#include "planner/planning.h"

// With equal lengths, the hand with fewer high card points in the suit counts as short, and if
// those are equal too, declarer does.
int ShortHandOf(const Game& g, int suit) {
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const int d = SuitLength(g, declarer, suit), m = SuitLength(g, dummy, suit);
  if (d != m) return m < d ? dummy : declarer;
  return g.SuitProfiles[suit][dummy].HighCardPoints < g.SuitProfiles[suit][declarer].HighCardPoints
             ? dummy
             : declarer;
}

namespace {
// Our cards of the suit above the defenders' best card.
int OurTopCards(const Game& g, int suit) {
  // With 11 as their best card and 13, 12 and 9 in our two hands, this gives 2.
  return OffenseCardsAbove(g, suit, RankOf(HighOut(g, suit)));
}

// The ruff counts capped by the trumps of each hand and by the entries that
// make them usable; the capping sentences follow the ruff sentence.
void CapRuffs(Game& g) {
  PlayPlanRecord& plan = g.PlayPlan;
  const int trump = g.Play.Trump;
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const int declarerTrumps = SuitLength(g, declarer, trump);
  const int dummyTrumps = SuitLength(g, dummy, trump);
  // The sentence is built before the count is cut, because it quotes the uncapped figure: 4
  // possible ruffs with 3 trumps are reported as 4 and then stored as 3.
  if (plan.DeclarerRuffs > declarerTrumps) {
    g.RuffReasons += "But we only have " + Num(declarerTrumps) + " trump in the declarer and " +
                     Num(plan.DeclarerRuffs) +
                     " ruff pontential, so we can not make all of these ruffs good.";
    plan.DeclarerRuffs = declarerTrumps;
  }
  if (plan.DummyRuffs > dummyTrumps) {
    g.RuffReasons += "But we only have " + Num(dummyTrumps) + " trump in the Dummy and " +
                     Num(plan.DummyRuffs) +
                     " ruff pontential, so we can not make all of these ruffs good.";
    plan.DummyRuffs = dummyTrumps;
  }
  // Entries limit the ruffs only while the trick's leader is the one to act, before a card is led.
  if (g.Table.SeatToAct != g.TrickLeader) return;
  if (g.TrickLeader == declarer) {
    // Declarer's ruffs need leads from dummy, so dummy's entries are the limit when declarer is on
    // lead. With 1 entry, 3 ruffs become 2. The other branch does the same for dummy's ruffs with
    // declarer's entries.
    const int entries = g.DummyEntries.Totals.Entries;
    if (entries + 1 < plan.DeclarerRuffs) {
      plan.DeclarerRuffs = entries + 1;
      g.RuffReasons += "But we only have " + Num(entries) +
                       " entries back to the Dummy, so will will not be able to use all the ruffs.";
    }
  } else {
    const int entries = g.DeclarerEntries.Totals.Entries;
    if (entries + 1 < plan.DummyRuffs) {
      plan.DummyRuffs = entries + 1;
      g.RuffReasons += "But we only have " + Num(entries) +
                       " entries to the Declarer, so will will not be able to use the ruffs.";
    }
  }
}

const char* PlanSentence(int plan) {
  switch (plan) {
    case game_plan::LongSuit:
      return "A long suit establishment game look good to us. ";
    case game_plan::CrossRuff:
      return "Cross ruff look like the way to go. ";
    default:
      return "High cards and out, try the finnesses. ";
  }
}
}  // namespace

// Despite the name, this looks for a ruff in one hand only: the hand shorter in trumps must have a
// trump and also be the shorter one in some side suit, with fewer cards there than
// DefenderLength(suit, 0). If dummy has 3 trumps to declarer's 5 and 1 card to his 4 in a side
// suit where that figure is 2, the result is true.
bool CrossRuffSuitTest(const Game& g) {
  const int trump = g.Play.Trump;
  if (!IsSuit(trump)) return false;
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const int d = SuitLength(g, declarer, trump), m = SuitLength(g, dummy, trump);
  // Equal trump lengths are split by the higher top trump, and dummy counts as the long hand when
  // declarer's is not higher.
  int trumpLong;
  if (d != m)
    trumpLong = d > m ? declarer : dummy;
  else
    trumpLong = HighestHeld(g, declarer, trump) > HighestHeld(g, dummy, trump) ? declarer : dummy;
  const int trumpShort = PartnerOf(trumpLong);
  if (SuitLength(g, trumpShort, trump) == 0) return false;
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == trump) continue;
    const int ds = SuitLength(g, declarer, suit), ms = SuitLength(g, dummy, suit);
    if (ds == ms) continue;
    const int shorter = ms < ds ? dummy : declarer;
    if (SuitLength(g, shorter, suit) < DefenderLength(g, suit, 0) && shorter == trumpShort)
      return true;
  }
  return false;
}

// In no trump the number of long suits decides. In a suit contract a chain of tests runs in which
// later ones may overrule earlier ones, so their order matters. The long-suit, ruff and entry
// figures are read from the game and must be current before the call. Besides the plan, it can
// change LongSuit, the ruff counts, KeepTrumpEntryHand and the reason texts.
void ChooseGamePlan(Game& g) {
  PlayPlanRecord& pp = g.PlayPlan;
  const int trump = g.Play.Trump;
  const bool suitContract = IsSuit(trump);
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const int level = LevelOfCall(g.Auction.Contract);
  // Work starts from the last pass's plan, so the tests below that ask for None leave an earlier
  // choice alone.
  int plan = pp.Plan;

  const bool crossRuff = CrossRuffSuitTest(g);
  // w adds up the long-suit winners outside trumps and is later weighed against the number of
  // ruffs.
  int w = 0;
  Arr<bool, 1, 4> ruffSuit{};
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == trump) continue;
    ruffSuit[suit] = SuitLength(g, ShortHandOf(g, suit), suit) < DefenderLength(g, suit, 0);
    w += g.LongSuitWinners[suit];
  }

  if (!suitContract) {
    if (g.LongSuitCount < 1) {
      plan = game_plan::HighCardsAndOut;
    } else if (g.LongSuitCount == 1) {
      for (int suit = 1; suit <= 4; ++suit)
        if (g.LongSuitWinners[suit] > 0) g.LongSuit = suit;
      plan = game_plan::LongSuit;
    } else {
      const auto ours = [&](int suit) {
        return SuitLength(g, declarer, suit) + SuitLength(g, dummy, suit);
      };
      g.LongSuit = 1;
      for (int suit = 2; suit <= 4; ++suit)
        if (g.LongSuitWinners[suit] > 0 && ours(suit) > ours(g.LongSuit)) g.LongSuit = suit;
      plan = game_plan::LongSuit;
    }
  } else {
    // The ruff counts must be capped before they are added up below, or ruffs we cannot take would
    // favour a cross-ruff.
    CapRuffs(g);
    // Two long suits in opposite hands, with ruffs to spare.
    if (pp.DummyRuffs + pp.DeclarerRuffs > 3 && g.LongSuitCount > 1) {
      // first holds the hand of the first long suit whose partner hand has under three cards in
      // it. A second such suit in the opposite hand means each hand can ruff the other's suit,
      // which makes a cross-ruff.
      int first = 0;
      for (int suit = 1; suit <= 4; ++suit) {
        const int hand = g.LongSuitHand[suit];
        if (g.LongSuitWinners[suit] <= 0 || hand == 0 ||
            SuitLength(g, PartnerOf(hand), suit) >= 3)
          continue;
        if (first == 0)
          first = hand;
        else if (hand != first && plan == game_plan::None)
          plan = game_plan::CrossRuff;
      }
    }
    // One long suit without the top cards to run it: ruff in the other hand.
    if (plan == game_plan::None && g.LongSuitCount == 1) {
      int longSuit = 0;
      for (int suit = 1; suit <= 4; ++suit)
        if (g.LongSuitWinners[suit] > 0) longSuit = suit;
      // Half is rounded down: with 7 cards out, three top cards or fewer count as too few to run
      // the suit.
      if (longSuit != 0 && OurTopCards(g, longSuit) <= DefenceLength(g, longSuit) / 2) {
        int first = 0;
        for (int suit = 1; suit <= 4; ++suit) {
          const int hand = g.LongSuitHand[suit];
          if (suit == trump || !ruffSuit[suit] || hand == 0) continue;
          // Two suits open to ruffs are needed, with their long hands opposite each other; one
          // alone only sets first.
          if (PartnerOf(hand) == first) {
            plan = game_plan::CrossRuff;
            break;
          }
          if (first == 0) first = hand;
        }
      }
    }
    if (!crossRuff || pp.KeepTrumpEntryHand != 0) {
      // An earlier long-suit or high-card plan is reconsidered here only when no spare tricks are
      // left.
      if (plan == game_plan::None || plan == game_plan::CrossRuff || g.SpareTricks == 0) {
        const int r = pp.DummyRuffs + pp.DeclarerRuffs;
        if (w == r && w != 0) {
          // On a tie, the long suit (1) is preferred to the cross-ruff (2) at level five and above
          // while the defenders still hold trumps.
          plan = level >= 5 && DefenceLength(g, trump) != 0 ? 1 : 2;
        } else if (r < w) {
          plan = game_plan::LongSuit;
        } else if (r > 0) {
          // Ties above zero and the case of fewer ruffs are gone by now, so ruffs outnumber
          // winners. With 3 ruffs, 2 winners and two long suits, the long-suit plan needs two
          // suits with at least four top cards each; otherwise we cross-ruff.
          if (g.LongSuitCount < 2 || w < 1) {
            plan = game_plan::CrossRuff;
          } else {
            int strong = 0;
            for (int suit = 1; suit <= 4 && strong < 2; ++suit)
              if (suit != trump && g.LongSuitWinners[suit] > 0 && OurTopCards(g, suit) > 3)
                ++strong;
            plan = strong >= 2 ? 1 : 2;
          }
        }
        if (plan == game_plan::None) plan = game_plan::HighCardsAndOut;
      }
    } else {
      plan = game_plan::CrossRuff;
    }
    // A single long suit whose hand has no entry outside trumps keeps its
    // last trump.
    if (plan == game_plan::LongSuit && g.LongSuitCount == 1) {
      int longSuit = 0;
      for (int suit = 1; suit <= 4; ++suit)
        if (g.LongSuitWinners[suit] > 0) longSuit = suit;
      if (longSuit != 0) {
        int hand = g.LongSuitHand[longSuit];
        if (hand == 0)
          hand = HighestHeld(g, dummy, longSuit) > HighestHeld(g, declarer, longSuit) ? dummy
                                                                                    : declarer;
        const EntryTallyRecord& e = EntriesOf(g, hand);
        // Ruffs and trump entries do not count as side entries. A total of 3 with 1 ruff and 1
        // trump entry leaves one; a total of 2 with the same leaves none.
        const bool sideEntries =
            e.Totals.Entries - e.Totals.RuffEntries - e.Suit[trump].Entries > 0 &&
            e.Suit[trump].Entries < e.Totals.Entries;
        // The trump is kept only if the defenders can still win a trick in the long suit, after
        // which the hand must be reached again. CPFollowSuit then discards rather than ruff with
        // its last trump, and on the next pass the mark turns off the direct cross-ruff choice
        // above.
        if (!sideEntries && !g.TrumpGone &&
            DefenceCardsAbove(g, longSuit, HighestHeld(g, hand, longSuit)) > 0)
          pp.KeepTrumpEntryHand = hand;
      }
    }
    const int topTrumps = OurTopCards(g, trump);
    const int ruffTotal = pp.DeclarerRuffs + pp.DummyRuffs;
    if ((level == 6 || level == 7) && plan == game_plan::CrossRuff && w > 2 && topTrumps <= DefenceLength(g, trump)) {
      // The index is held at zero when there are no ruffs. With 2 ruffs and 11, 9, 6 and 4 out, c
      // is 9; our 13, 12 and 10 are three trumps above it, more than the ruffs, so the plan
      // becomes the long suit.
      const int index = ruffTotal - 1 < 0 ? 0 : ruffTotal - 1;
      const int c = RankOf(NthHighOut(g, trump, index));
      if (ruffTotal < OffenseCardsAbove(g, trump, c)) plan = game_plan::LongSuit;
    }
    // This can undo the switch just made: two top trumps and at least one ruff bring the
    // cross-ruff back up to trick row 2, but not from row 3 on.
    if ((pp.DeclarerRuffs != 0 || pp.DummyRuffs != 0) && topTrumps >= g.TurnRow) plan = game_plan::CrossRuff;
    // With no trump left to play there is nothing to ruff with, so this test comes after all the
    // others.
    if (HighestUnplayed(g, trump) == 0) plan = game_plan::LongSuit;
  }

  // Plans may only move to a lower number. If 2 was kept, a new 3 is turned back into 2, while a
  // new 1 is accepted and stays for later passes. The sentence is chosen after this, so it matches
  // the plan stored.
  if (pp.KeptPlan != game_plan::None && plan >= pp.KeptPlan)
    plan = pp.KeptPlan;
  else
    pp.KeptPlan = plan;
  pp.Plan = plan;
  g.GamePlanReasons = std::string(kCrLf) + PlanSentence(plan);
}
