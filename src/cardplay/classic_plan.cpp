// The classic play plan, chosen once after the opening lead while New
// Offense is off: long-suit establishment, cross-ruff or high cards and out,
// from the shape and strength of declarer's and dummy's hands, with the
// hand for a trump finesse and the hand whose last trump is kept as an
// entry.
#include <algorithm>

#include "cardplay/cardplay.h"
#include "cardplay/lead_checks.h"
#include "cardplay/trump_lead.h"
#include "core/auction_queries.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
constexpr const char* kCrossRuffQuestion =
    "Chose Yes to play this hand as a crossruff plan instead of a long suit establishment plan.";

// The long and the short hand of a suit between declarer and dummy.
struct SuitShape {
  int longHand = 0, shortHand = 0;
  int longLength = 0, shortLength = 0;
};

SuitShape ShapeOf(const Game& g, int suit) {
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const int d = CountSuit(g, declarer, suit), m = CountSuit(g, dummy, suit);
  SuitShape shape;
  if (d != m)
    shape.longHand = d > m ? declarer : dummy;
  else  // equal length: the hand with the honours is the long hand
    shape.longHand = g.SuitProfiles[suit][dummy].HighCardPoints <
                             g.SuitProfiles[suit][declarer].HighCardPoints
                         ? declarer
                         : dummy;
  shape.shortHand = shape.longHand == declarer ? dummy : declarer;
  shape.longLength = std::max(d, m);
  shape.shortLength = std::min(d, m);
  return shape;
}

// The user is asked to settle a tie between ruffs and long-suit tricks only
// when reading both the reasons and the computer's play, and only when the
// user's own side is declaring. 0 when nothing is decided here.
int PlanOnATie(Game& g) {
  const int user = g.Table.HumanSeat;
  if (user == 0)
    return LevelOfCall(g.Auction.Contract) > 4 ? game_plan::LongSuit : game_plan::CrossRuff;
  if (!(g.Options.ReasonsShown && g.Options.ShowComputerPlay)) return game_plan::LongSuit;
  if (!g.SeatProfiles[user].DeclaringSide) return game_plan::None;
  const bool crossRuff = g.platform().MessageBox(kCrossRuffQuestion, MsgButtons::YesNo) == MsgAnswer::Yes;
  return crossRuff ? game_plan::CrossRuff : game_plan::LongSuit;
}

// Marks the hand from which a trump finesse is to be taken: the first of
// declarer and dummy that the trump-lead rules would lead a trump from, with
// a finesse on. Each hand is asked as the trick's leader only: the seat to
// act stays dummy, whose view of the cards out is declarer's.
void ProbeTrumpFinesse(Game& g) {
  const int trump = g.Play.Trump;
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const int held = g.SuitProfiles[trump][declarer].Length + g.SuitProfiles[trump][dummy].Length;
  if (HighestCardOut(g, trump) < 12 && held >= 8) return;
  const int leader = g.TrickLeader;
  for (const int hand : {declarer, dummy}) {
    g.TrickLeader = hand;
    const int card = TrumpLead(g);
    if (g.HandAborted) break;
    if (card > 0 && FindFinesse(g, trump, 1) != 0 && g.PlayPlan.TrumpFinesseHand == 0)
      g.PlayPlan.TrumpFinesseHand = hand;
  }
  g.TrickLeader = leader;
  // The rules' sentences stay in the decision's reasons until the next
  // card's decision starts its own.
}
}  // namespace

void MakePlan(Game& g) {
  if (g.Options.NewOffense) return;
  PlayPlanRecord& plan = g.PlayPlan;
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy, trump = g.Play.Trump;
  if (declarer < 1 || declarer > 4 || dummy < 1 || dummy > 4) return;
  // The plan of a play started again from the opening lead is made afresh.
  plan.KeepTrumpEntryHand = plan.TrumpFinesseHand = 0;
  plan.DummyRuffs = plan.DeclarerRuffs = 0;
  plan.Plan = game_plan::None;
  plan.ShortHand.fill(0);
  plan.FearedSuits.fill(false);
  g.LongSuit = 0;

  // Cards out are declarer's view: dummy's, as the seat to act.
  const int toAct = g.Table.SeatToAct;
  g.Table.SeatToAct = dummy;

  Arr<SuitShape, 1, 4> shape{};
  Arr<bool, 1, 4> isLong{}, isRuff{};
  int longSuits = 0, ruffSuits = 0, estimate = 0;
  for (int k = 1; k <= 4; ++k) {
    shape[k] = ShapeOf(g, k);
    const SuitShape& s = shape[k];
    const int outside = 13 - s.longLength - s.shortLength;
    const int half = outside / 2;
    if (k != trump && s.shortLength < 3) {
      int& ruffs = s.shortHand == dummy ? plan.DummyRuffs : plan.DeclarerRuffs;
      ruffs += std::min(s.longLength, 3) - s.shortLength;
      if (s.longLength != s.shortLength) {
        isRuff[k] = true;
        ++ruffSuits;
      }
    }
    if (k != trump && s.longLength > half + 1) {
      isLong[k] = true;
      plan.ShortHand[k] = s.shortHand;
      ++longSuits;
      // Ranks above the highest card out: the top tricks the suit has now.
      const int tops = 13 - HighestCardOut(g, k);
      estimate += tops <= half ? s.longLength - (half + 1 - tops) : s.longLength;
    }
    if (!IsSuit(trump) && outside > 6 &&
        g.SuitProfiles[k][declarer].HighCardPoints + g.SuitProfiles[k][dummy].HighCardPoints < 6)
      plan.FearedSuits[k] = true;
  }

  if (!IsSuit(trump)) {
    if (longSuits == 0) {
      plan.Plan = game_plan::HighCardsAndOut;
    } else {
      int best = 0;
      for (int k = 1; k <= 4; ++k)
        if (isLong[k] && (best == 0 || shape[k].longLength + shape[k].shortLength >
                                           shape[best].longLength + shape[best].shortLength))
          best = k;
      g.LongSuit = best;
      plan.Plan = game_plan::LongSuit;
    }
    g.Table.SeatToAct = toAct;
    return;
  }

  plan.DeclarerRuffs = std::min(plan.DeclarerRuffs, CountSuit(g, declarer, trump));
  plan.DummyRuffs = std::min(plan.DummyRuffs, CountSuit(g, dummy, trump));
  int theLongSuit = 0;
  for (int k = 1; k <= 4; ++k)
    if (isLong[k]) theLongSuit = k;

  if (plan.DummyRuffs + plan.DeclarerRuffs > 3) {
    if (longSuits >= 2) {
      // Long suits in both hands, each with a short hand that can ruff.
      int firstLongHand = 0;
      for (int k = 1; k <= 4; ++k) {
        if (!isLong[k] || CountSuit(g, shape[k].shortHand, k) >= 3) continue;
        if (firstLongHand == 0)
          firstLongHand = shape[k].longHand;
        else if (shape[k].longHand != firstLongHand)
          plan.Plan = game_plan::CrossRuff;
      }
    } else if (longSuits == 1 && shape[theLongSuit].longHand != shape[trump].longHand) {
      plan.KeepTrumpEntryHand = shape[theLongSuit].longHand;
    }
  }

  if (plan.Plan == game_plan::None && longSuits == 1 && ruffSuits >= 2 &&
      TopFiveCount(g, dummy, theLongSuit) + TopFiveCount(g, declarer, theLongSuit) <=
          CardsOut(g, theLongSuit) / 2) {
    // A weak long suit, and ruffing suits short in both hands.
    int firstLongHand = 0;
    for (int k = 1; k <= 4; ++k) {
      if (!isRuff[k]) continue;
      if (firstLongHand == 0)
        firstLongHand = shape[k].longHand;
      else if (shape[k].shortHand == firstLongHand)
        plan.Plan = game_plan::CrossRuff;
    }
  }

  if (plan.Plan == game_plan::None) {
    const int ruffs = plan.DummyRuffs + plan.DeclarerRuffs;
    if (ruffs == estimate)
      plan.Plan = PlanOnATie(g);
    else
      plan.Plan = ruffs < estimate ? game_plan::LongSuit : game_plan::CrossRuff;
    if (plan.Plan == game_plan::None) plan.Plan = game_plan::HighCardsAndOut;
  }

  ProbeTrumpFinesse(g);
  g.Table.SeatToAct = toAct;
}
