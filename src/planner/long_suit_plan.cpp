// The plan of a long suit under the long-suit establishment plan: run it,
// knock out their stoppers with the second-highest card, lead toward the
// high card, or leave the defenders to lead it.
#include "core/errors.h"
#include "core/game.h"
#include "planner/local_model.h"
#include "planner/suit_plans.h"
#include "rules/texts.h"
#include "rules/types.h"
#include "services/cardplay.h"

using namespace roundplan;

void PlanLongSuit(Game& g, int suit) {
  if (!IsSuit(suit)) {
    AbortHand(g, "PlanLongSuit suit = " + std::to_string(suit));
    return;
  }
  const int trump = g.Play.Trump, declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  // At the opening lead, and while the suit's own trick is in progress, the
  // round being planned is the one already begun.
  int row = g.TimesSuitLed[suit] + 1;
  if (g.SuitLed == suit) row = g.TimesSuitLed[suit] != 0 ? g.TimesSuitLed[suit] : 1;
  const int nextRow = g.TimesSuitLed[suit] + 1;
  const auto set = [&](SuitRoundTable& table, int r, int code) {
    if (r >= 1 && r <= 13) table[r][suit] = code;
  };
  const auto lead = [&](int code) { set(g.WhoShouldLead, row, code); };
  const auto card = [&](int code) { set(g.CardToLead, row, code); };
  const auto take = [&](int code) { set(g.WhoShouldTake, row, code); };

  const int declarerTop = HighestHeld(g, declarer, suit), dummyTop = HighestHeld(g, dummy, suit);
  const int declarerLength = SuitLength(g, declarer, suit);
  const int dummyLength = SuitLength(g, dummy, suit);
  const int highHand = dummyTop > declarerTop ? dummy : declarer;
  const int longHand = dummyLength > declarerLength ? dummy : declarer;
  const int shortHand = PartnerOf(longHand);
  const int theirTop = RankOf(HighOut(g, suit));
  const int theirSecond = RankOf(NthHighOut(g, suit, 1));
  const int longer = DefenderLength(g, suit, -1), shorter = DefenderLength(g, suit, 0);
  const int oursAboveTop = OurCardsAbove(g, suit, theirTop);
  const int oursAboveSecond = OurCardsAbove(g, suit, theirSecond);

  std::string text = "We want to establish " + StrainName(suit, true);
  if (g.TrumpGone || g.TrumpDrawingDone || !IsSuit(trump)) {
    if (DefenceLength(g, suit) == 0) {
      text += "We know they are out. ";
      int leader = NoWish;
      if (declarerLength > 0 && dummyLength > 0)
        leader = EitherOfUs;
      else if (dummyLength > 0)
        leader = dummy;
      else if (declarerLength > 0)
        leader = declarer;
      lead(leader);
      text += leader != NoWish ? "lets go for it. " : "But so are we. ";
    } else {
      text += shorter > 0 ? "We think they both still have some. "
                          : "We think one of them still have some. ";
      if (oursAboveTop >= longer) {
        text += "We should have control of these. ";
        lead(EitherOfUs);
        g.KeepControls[suit] = false;
      } else {
        text += "We do not have control of these. ";
        if (!IsSuit(trump) && OffenseCardsAbove(g, suit, theirTop) == 0 && shorter == 0) {
          g.KeepControls[suit] = true;
          card(LeadSecondHigh);
          lead(EitherOfUs);
        } else if (declarerTop > theirTop && dummyTop > theirTop) {
          text += "Both of us are higher than they are. ";
          card(LeadSecondHigh);
          lead(EitherOfUs);
        } else {
          int leader;
          if (dummyTop > theirTop) {
            text += "Only the dummy is higher than they are. ";
            leader = declarer;
          } else if (declarerTop > theirTop) {
            text += "Only the declarer is higher than they are. ";
            leader = dummy;
          } else {
            text += "Neither of us is higher than they are. ";
            leader = dummyTop > declarerTop ? declarer : dummy;
          }
          card(LeadSecondHigh);
          lead(leader);
        }
      }
    }
  } else if (longer > 1 && shorter >= 1) {
    text += "We think they still have some. ";
    if (oursAboveTop > 0 || oursAboveSecond > 1) {
      text += oursAboveTop > 0 ? "We have the highest. " : "We have the second and third highest. ";
      text += "We want to force them high or take this trick. ";
      if (DefenceCardsBetween(g, suit, dummyTop, declarerTop) == 0) {
        lead(EitherOfUs);
      } else if (dummyTop > declarerTop) {
        if (declarerLength > 0) {
          lead(declarer);
          text += "Lead toward the Dummy. ";
        } else {
          lead(dummy);
          text += "Just lead. ";
        }
        take(dummy);
      } else {
        if (dummyLength > 0) {
          lead(dummy);
          text += "Lead toward the Declarer. ";
        } else {
          lead(declarer);
          text += "Just lead. ";
        }
        take(declarer);
      }
    } else if (oursAboveSecond == 1) {
      if (dummyTop > declarerTop) {
        lead(declarer);
        take(dummy);
        text += "Lead toward the Dummy. ";
      } else {
        lead(dummy);
        take(declarer);
        text += "Lead toward the Declarer. ";
      }
    } else {
      lead(EitherOfUs);
      text += "We are not going to take either of the next 2 but lead them anyway. ";
    }
  } else if (longer > 1) {
    if (DefenderLength(g, trump, 0) == 0) {
      if (TheirCardsAbove(g, suit, HighestHeld(g, highHand, suit)) >
          SuitLength(g, longHand, suit)) {
        lead(Defenders);
        text += "They have the highest lets let them lead. ";
      } else {
        text += "We have control, lets lead them. ";
        lead(EitherOfUs);
      }
    } else {
      lead(Defenders);
      text += "They are out in one side and have trump lets let them lead. ";
    }
  } else if (DefenceLength(g, trump) == 1 && HighestUnplayed(g, trump) == HighOut(g, trump)) {
    lead(EitherOfUs);
    text += "We have control, lets lead them. ";
  } else {
    lead(Defenders);
    text += "They are both out and have trump lets let them lead. ";
  }
  g.SuitPlanReasons[suit] = text;

  // Their last card of the suit is its top card and they have no trump: the
  // long hand leads it for the short hand to ruff.
  if (IsSuit(trump) && SuitLength(g, longHand, suit) > 1 && DefenceLength(g, suit) == 1 &&
      DefenceLength(g, trump) == 0 && SuitLength(g, shortHand, trump) >= 1 &&
      RankOf(HighestUnplayed(g, suit)) == theirTop)
    set(g.WhoShouldLead, nextRow, longHand);
}
