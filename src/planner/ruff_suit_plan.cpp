// The first round of a side suit the cross-ruff plan ruffs: which hand
// leads and which wins, so that the short hand cashes its high cards or gets
// void and ruffs.
#include "core/card_queries.h"
#include "core/errors.h"
#include "core/game.h"
#include "planner/local_model.h"
#include "planner/suit_plans.h"
#include "rules/texts.h"
#include "rules/types.h"

using namespace roundplan;

// Writes wishes for the current round only; a cell that the chosen branch does not set keeps its
// earlier value. When the defenders' holding fails the length test below, they are asked to lead
// as long as trumps are out.
void PlanRuffSuit(Game& g, int suit) {
  if (!IsSuit(suit)) {
    AbortHand(g, "PlanRuffSuit suit = " + std::to_string(suit));
    return;
  }
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const int row = g.TimesSuitLed[suit] + 1;
  const auto set = [&](SuitRoundTable& table, int code) {
    if (row <= 13) table[row][suit] = code;
  };
  const int theirTop = RankOf(HighOut(g, suit));
  const int theirSecond = RankOf(NthHighOut(g, suit, 1));
  const int highHand = HighestHeld(g, dummy, suit) > HighestHeld(g, declarer, suit) ? dummy : declarer;
  // On equal lengths the declarer counts as the long hand and dummy as the short one.
  const int longHand = SuitLength(g, dummy, suit) > SuitLength(g, declarer, suit) ? dummy : declarer;
  const int shortHand = PartnerOf(longHand);
  const int shortLength = SuitLength(g, shortHand, suit);
  const int shortTop = HighestHeld(g, shortHand, suit), longTop = HighestHeld(g, longHand, suit);
  const int longer = DefenderLength(g, suit, -1), shorter = DefenderLength(g, suit, 0);

  std::string text = "We want to Ruff in " + StrainName(suit, true);
  // Both defenders must have a card and one of them at least two. The void mark inside uses
  // whole-number division: against 7 defending cards, (7 - 1) / 2 = 3 exceeds a short hand of 2,
  // and we then need at least 3 cards above their best.
  if (longer > 1 && shorter >= 1) {
    text += "We think they still have some. ";
    // The short hand can be played out on our winners while both defenders
    // still follow.
    if (shortLength > 0 && (DefenceLength(g, suit) - 1) / 2 > shortLength &&
        OffenseCardsAbove(g, suit, theirTop) > shortLength)
      g.CreateVoidIn[suit] = -1;
    if (shortTop > theirTop) {
      text += "We hold the highest card in the short side we want to take it from there. ";
      set(g.WhoShouldLead, EitherOfUs);
      set(g.WhoShouldTake, shortHand);
    } else if (longTop > theirTop) {
      text += "We hold the highest card in the long side we want to take it from there. ";
      set(g.WhoShouldLead, EitherOfUs);
      set(g.WhoShouldTake, longHand);
    } else if (shortLength == 0) {
      set(g.WhoShouldLead, longHand);
      set(g.WhoShouldTake, shortHand);
      text += "We have a void. ";
    } else if (shortLength > 1 && shortTop > theirSecond) {
      // The lead comes from the long hand so that the short hand plays after one defender. A
      // singleton is excluded because it has no low card to keep the high one company.
      text += "We hold the second highest card in the short side we want to lead toward it. ";
      set(g.WhoShouldLead, longHand);
      set(g.WhoShouldTake, shortHand);
      set(g.WhoShouldNotLead, shortHand);
    } else if (longTop > theirSecond) {
      text += "We hold the second highest card in the long side we want to lead toward it. ";
      set(g.WhoShouldLead, shortHand);
      set(g.WhoShouldNotLead, longHand);
      set(g.WhoShouldTake, longHand);
    } else {
      set(g.WhoShouldLead, EitherOfUs);
    }
  } else if (!g.TrumpGone) {
    set(g.WhoShouldLead, Defenders);
  } else {
    // Compares their cards above our best with the length of our longer hand. With three above and
    // two cards in that hand, 3 > 2 leaves the lead to them; with three cards, 3 > 3 fails and
    // either of us may lead.
    const bool theyOutnumber = TheirCardsAbove(g, suit, HighestHeld(g, highHand, suit)) >
                               SuitLength(g, longHand, suit);
    set(g.WhoShouldLead, theyOutnumber ? Defenders : EitherOfUs);
  }
  // Replaces the suit's earlier text instead of adding to it.
  g.SuitPlanReasons[suit] = text;
}
