// No trump: the rounds of a suit lost and perhaps lost to the defenders'
// high cards, the suits they may run against us, and who leads and wins the
// current round.
#include "core/card_queries.h"
#include "planner/local_model.h"
#include "planner/suit_lead_plan.h"

namespace {
using namespace roundplan;

// "We are losing the first 2 rounds in Spades We might lose as many as one
// more round depending on the split. "
std::string RoundSentences(const std::string& plain, int lost, int doubtful,
                           const std::string& ending) {
  std::string text;
  if (lost == 0)
    text = "We control " + plain + "as long as we have them.";
  else
    text = "We are losing the first" +
           (lost == 1 ? std::string(" round ") : " " + std::to_string(lost) + " rounds ") + "in " +
           plain;
  if (doubtful > 0)
    text += "We might lose as many as" +
            (doubtful == 1 ? std::string(" one more round ")
                           : " " + std::to_string(doubtful) + " more rounds ") +
            ending;
  return text;
}
}  // namespace

void AnalyseSuitControl(Game& g, int suit) {
  const SuitLeadPlan p(g, suit);
  g.SuitPlanReasons[suit].clear();
  g.PlayPlan.FearedSuits[suit] = false;
  const int declarer = p.declarer, dummy = p.dummy;
  const int longHand = p.DeclarerLength > p.DummyLength ? declarer : dummy;
  const int shortHand = PartnerOf(longHand);
  const int longLength = SuitLength(g, longHand, suit);
  const int longTop = HighestHeld(g, longHand, suit);
  const int shortTop = HighestHeld(g, shortHand, suit);
  const int shortBottom = LowestHeld(g, shortHand, suit);
  const int defence = DefenceLength(g, suit);
  const int theirRounds = DefenderLength(g, suit, 0) == 0 ? defence : (defence + 1) / 2;
  if (theirRounds == 0) {
    p.Say("They are out of " + p.Closing() + "We want to play these if we can. ");
    p.Lead(EitherOfUs);
    return;
  }
  // At most long length - 1 rounds are examined: the last card of the long
  // hand is never counted as lost.
  int lost = 0, doubtful = 0;
  for (int k = 0; k <= longLength - 2; ++k) {
    const int above = OffenseCardsAbove(g, suit, RankOf(NthHighOut(g, suit, k)));
    if (above >= longLength) break;
    if (above > 0)
      ++doubtful;
    else
      ++lost;
  }
  const int between = DefenceCardsBetween(g, suit, longTop, shortBottom);
  if (longLength < theirRounds) {
    g.ControlReasons = "We need to avoid " + p.Plain() +
                       "because the defense has more than we do. If we lose control of these we "
                       "are done for. " +
                       kCrLf;
    g.PlayPlan.FearedSuits[suit] = true;
    p.Lead(Defenders);
    p.Say(RoundSentences(p.Plain(), lost, doubtful, "then the rest are theirs. "));
    if (between != 0) {
      if (longLength > OffenseCardsAbove(g, suit, p.TheirTop)) g.KeepControls[suit] = true;
    } else {
      p.Take(shortHand);
    }
    return;
  }
  p.Say(RoundSentences(p.Plain(), lost, doubtful, "depending on the split. "));
  if (g.PlayPlan.ShortHand[suit] != 0) {
    p.Lead(EitherOfUs);
    p.Say("Since this is a suit we want to establish, we want to get it lead. ");
  }
  if (between == 0) {
    p.Take(shortHand);
    p.Say("Since they do not have any between the lowest in our shortside and the highest in the "
          "longside we want to take it from the short side. ");
  }
  if (OurCardsAbove(g, suit, p.TheirSecond()) <= 1) return;
  p.Lead(EitherOfUs);
  if (DefenceCardsBetween(g, suit, longTop, shortTop) == 0) return;
  p.Take(longTop < shortTop ? shortHand : longHand);
}
