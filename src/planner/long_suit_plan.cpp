// The plan of a long suit under the long-suit establishment plan: run it,
// knock out their stoppers with the second-highest card, lead toward the
// high card, or leave the defenders to lead it.
#include "core/card_queries.h"
#include "core/errors.h"
#include "core/game.h"
#include "planner/local_model.h"
#include "planner/suit_plans.h"
#include "rules/texts.h"
#include "rules/types.h"

using namespace roundplan;

namespace {

// The suit as the declarer sees it when the plan is made, read once.
struct LongSuitView {
  int suit, trump, declarer, dummy;
  int declarerTop, dummyTop, declarerLength, dummyLength;
  int highHand, longHand, shortHand;
  int theirTop, theirSecond;     // ranks of the defenders' two highest cards out
  int longer, shorter;           // the defenders' longer and shorter holding
  int oursAboveTop, oursAboveSecond;
};

LongSuitView ReadLongSuit(const Game& g, int suit) {
  LongSuitView v{};
  v.suit = suit;
  v.trump = g.Play.Trump;
  v.declarer = g.Play.Declarer;
  v.dummy = g.Play.Dummy;
  v.declarerTop = HighestHeld(g, v.declarer, suit);
  v.dummyTop = HighestHeld(g, v.dummy, suit);
  v.declarerLength = SuitLength(g, v.declarer, suit);
  v.dummyLength = SuitLength(g, v.dummy, suit);
  v.highHand = v.dummyTop > v.declarerTop ? v.dummy : v.declarer;
  v.longHand = v.dummyLength > v.declarerLength ? v.dummy : v.declarer;
  v.shortHand = PartnerOf(v.longHand);
  v.theirTop = RankOf(HighOut(g, suit));
  v.theirSecond = RankOf(NthHighOut(g, suit, 1));
  v.longer = DefenderLength(g, suit, -1);
  v.shorter = DefenderLength(g, suit, 0);
  v.oursAboveTop = OurCardsAbove(g, suit, v.theirTop);
  v.oursAboveSecond = OurCardsAbove(g, suit, v.theirSecond);
  return v;
}

// The wishes for one round of the suit: who should lead it, which card, and
// who should take the trick.
class RoundWishes {
 public:
  RoundWishes(Game& g, int suit, int row) : g_(g), suit_(suit), row_(row) {}
  void Lead(int code) { Set(g_.WhoShouldLead, row_, code); }
  void Card(int code) { Set(g_.CardToLead, row_, code); }
  void Take(int code) { Set(g_.WhoShouldTake, row_, code); }
  void LeadAt(int row, int code) { Set(g_.WhoShouldLead, row, code); }

 private:
  void Set(SuitRoundTable& table, int row, int code) {
    if (row >= 1 && row <= 13) table[row][suit_] = code;
  }
  Game& g_;
  int suit_, row_;
};

// Trumps are gone or drawn, or there are none: run the suit if they are out
// or we hold the control, otherwise knock their stopper out with the second
// highest card.
void PlanWithoutTheirTrumps(Game& g, const LongSuitView& v, RoundWishes& wish, std::string& text) {
  const int suit = v.suit;
  if (DefenceLength(g, suit) == 0) {
    text += "We know they are out. ";
    int leader = NoWish;
    if (v.declarerLength > 0 && v.dummyLength > 0)
      leader = EitherOfUs;
    else if (v.dummyLength > 0)
      leader = v.dummy;
    else if (v.declarerLength > 0)
      leader = v.declarer;
    wish.Lead(leader);
    text += leader != NoWish ? "lets go for it. " : "But so are we. ";
    return;
  }
  text += v.shorter > 0 ? "We think they both still have some. "
                        : "We think one of them still have some. ";
  if (v.oursAboveTop >= v.longer) {
    text += "We should have control of these. ";
    wish.Lead(EitherOfUs);
    g.KeepControls[suit] = false;
    return;
  }
  text += "We do not have control of these. ";
  if (!IsSuit(v.trump) && OffenseCardsAbove(g, suit, v.theirTop) == 0 && v.shorter == 0) {
    g.KeepControls[suit] = true;
    wish.Card(LeadSecondHigh);
    wish.Lead(EitherOfUs);
  } else if (v.declarerTop > v.theirTop && v.dummyTop > v.theirTop) {
    text += "Both of us are higher than they are. ";
    wish.Card(LeadSecondHigh);
    wish.Lead(EitherOfUs);
  } else {
    int leader;
    if (v.dummyTop > v.theirTop) {
      text += "Only the dummy is higher than they are. ";
      leader = v.declarer;
    } else if (v.declarerTop > v.theirTop) {
      text += "Only the declarer is higher than they are. ";
      leader = v.dummy;
    } else {
      text += "Neither of us is higher than they are. ";
      leader = v.dummyTop > v.declarerTop ? v.declarer : v.dummy;
    }
    wish.Card(LeadSecondHigh);
    wish.Lead(leader);
  }
}

// Both defenders hold the suit and they still have trumps: force them high
// or take the trick, leading toward the hand with the high card.
void PlanAgainstBothHolders(Game& g, const LongSuitView& v, RoundWishes& wish, std::string& text) {
  text += "We think they still have some. ";
  if (v.oursAboveTop > 0 || v.oursAboveSecond > 1) {
    text += v.oursAboveTop > 0 ? "We have the highest. " : "We have the second and third highest. ";
    text += "We want to force them high or take this trick. ";
    if (DefenceCardsBetween(g, v.suit, v.dummyTop, v.declarerTop) == 0) {
      wish.Lead(EitherOfUs);
    } else if (v.dummyTop > v.declarerTop) {
      if (v.declarerLength > 0) {
        wish.Lead(v.declarer);
        text += "Lead toward the Dummy. ";
      } else {
        wish.Lead(v.dummy);
        text += "Just lead. ";
      }
      wish.Take(v.dummy);
    } else {
      if (v.dummyLength > 0) {
        wish.Lead(v.dummy);
        text += "Lead toward the Declarer. ";
      } else {
        wish.Lead(v.declarer);
        text += "Just lead. ";
      }
      wish.Take(v.declarer);
    }
  } else if (v.oursAboveSecond == 1) {
    if (v.dummyTop > v.declarerTop) {
      wish.Lead(v.declarer);
      wish.Take(v.dummy);
      text += "Lead toward the Dummy. ";
    } else {
      wish.Lead(v.dummy);
      wish.Take(v.declarer);
      text += "Lead toward the Declarer. ";
    }
  } else {
    wish.Lead(EitherOfUs);
    text += "We are not going to take either of the next 2 but lead them anyway. ";
  }
}

// At most one defender holds the suit and they still have trumps: lead it
// while we hold the control, otherwise let them lead it.
void PlanAgainstOneHolder(Game& g, const LongSuitView& v, RoundWishes& wish, std::string& text) {
  const int suit = v.suit, trump = v.trump;
  if (v.longer > 1) {
    if (DefenderLength(g, trump, 0) == 0) {
      if (TheirCardsAbove(g, suit, HighestHeld(g, v.highHand, suit)) >
          SuitLength(g, v.longHand, suit)) {
        wish.Lead(Defenders);
        text += "They have the highest lets let them lead. ";
      } else {
        text += "We have control, lets lead them. ";
        wish.Lead(EitherOfUs);
      }
    } else {
      wish.Lead(Defenders);
      text += "They are out in one side and have trump lets let them lead. ";
    }
  } else if (DefenceLength(g, trump) == 1 && HighestUnplayed(g, trump) == HighOut(g, trump)) {
    wish.Lead(EitherOfUs);
    text += "We have control, lets lead them. ";
  } else {
    wish.Lead(Defenders);
    text += "They are both out and have trump lets let them lead. ";
  }
}

}  // namespace

void PlanLongSuit(Game& g, int suit) {
  if (!IsSuit(suit)) {
    AbortHand(g, "PlanLongSuit suit = " + std::to_string(suit));
    return;
  }
  // At the opening lead, and while the suit's own trick is in progress, the
  // round being planned is the one already begun.
  int row = g.TimesSuitLed[suit] + 1;
  if (g.SuitLed == suit) row = g.TimesSuitLed[suit] != 0 ? g.TimesSuitLed[suit] : 1;
  const int nextRow = g.TimesSuitLed[suit] + 1;
  const LongSuitView v = ReadLongSuit(g, suit);
  RoundWishes wish(g, suit, row);

  std::string text = "We want to establish " + StrainName(suit, true);
  if (g.TrumpGone || g.TrumpDrawingDone || !IsSuit(v.trump))
    PlanWithoutTheirTrumps(g, v, wish, text);
  else if (v.longer > 1 && v.shorter >= 1)
    PlanAgainstBothHolders(g, v, wish, text);
  else
    PlanAgainstOneHolder(g, v, wish, text);
  g.SuitPlanReasons[suit] = text;

  // Their last card of the suit is its top card and they have no trump: the
  // long hand leads it for the short hand to ruff.
  if (IsSuit(v.trump) && SuitLength(g, v.longHand, suit) > 1 && DefenceLength(g, suit) == 1 &&
      DefenceLength(g, v.trump) == 0 && SuitLength(g, v.shortHand, v.trump) >= 1 &&
      RankOf(HighestUnplayed(g, suit)) == v.theirTop)
    wish.LeadAt(nextRow, v.longHand);
}
