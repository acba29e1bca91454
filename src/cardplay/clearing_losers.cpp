// Before the plan's own step in a suit contract: get rid of side-suit
// losers. Cash the leader's safe winners in a suit partner is void in, so
// that partner throws losers on them; with more losers than the contract
// can spare, start on the losing suits. Trumps are never led here: when the
// trump rules want to act, the plan's step acts on them.
#include "cardplay/declaring_side_counts.h"
#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
class ClearingLosers : public LeadTerms {
 public:
  explicit ClearingLosers(Game& g) : LeadTerms(g) {}

  int Lead() {
    // The trump rules are only asked whether they want to act: what they
    // explained is not this step's reasons.
    const std::size_t mark = g_.DecisionReasons.Mark();
    const int trumpRule = TrumpLead(g_);
    g_.DecisionReasons.RewindTo(mark);
    if (g_.HandAborted) return 0;
    if (trumpRule != 0) {
      g_.PlayPlan.NoFinesse = false;
      return 0;
    }
    CountLosers(g_);
    bool partnerHasLosers = false, partnerVoid = false;
    int totalLosers = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s)) continue;
      const int mine = Losers(leader_, s), his = Losers(partner_, s);
      if (his > 0) partnerHasLosers = true;
      if (!Holds(partner_, s)) partnerVoid = true;
      totalLosers += mine > his ? mine : his;
    }
    if (!partnerHasLosers) return 0;
    const bool trumpsCover = Holds(partner_, trump_) || Known(partner_, trump_) == 13;
    if (partnerVoid && trumpsCover)
      if (const int card = PartnerDiscards(); card != 0) return card;
    const int spare = SpareLosers(g_);
    if (spare > 0 && totalLosers >= spare + 1) {
      if (const int card = StartOnTheLosers(); card != 0) return card;
      return ShortHoldingLosers();
    }
    return 0;
  }

 private:
  int Losers(int seat, int s) const { return g_.SuitProfiles[s][seat].Losers; }

  // A safe winner in a suit partner is void in: the second-highest card
  // when the third-highest still beats the second card out.
  int PartnerDiscards() {
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || Holds(partner_, s) || !IsSafeWinner(g_, leader_, s, true, false)) continue;
      const int third = ThirdHighestCardInSuit(g_, s);
      return RankOf(third) > Out2(s) ? SecondHighest(s) : Highest(s);
    }
    return 0;
  }

  // A safe winner in a suit (not the opening lead's) in which our masters
  // outnumber partner's cards.
  int StartOnTheLosers() {
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || s == OpeningLeadSuit(g_) || !IsSafeWinner(g_, leader_, s, false, false))
        continue;
      if (OurCardsAbove(g_, s, Out(s)) <= Len(partner_, s)) continue;
      const int lt = Top(leader_, s), pt = Top(partner_, s);
      return Gap(s, lt, pt) > 0 && lt > pt ? Highest(s) : Lowest(s);
    }
    return 0;
  }

  // Suits with at most five cards out where one hand holds a singleton: the
  // leader's singleton under partner's higher card, or a low card to
  // partner's singleton. The last suit that gives a card leads.
  int ShortHoldingLosers() {
    int card = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || Known(leader_, s) <= 7) continue;
      if (!(Losers(partner_, s) > 0 || Losers(leader_, s) == 1)) continue;
      const int lt = Top(leader_, s), pt = Top(partner_, s);
      int pick = 0;
      if (Len(leader_, s) == 1) {
        if (pt > lt && Gap(s, lt, pt) > 0) pick = Highest(s);
      } else if (Len(partner_, s) == 1) {
        if (Gap(s, lt, pt) == 0 || lt < pt) pick = Lowest(s);
      }
      if (pick != 0) card = pick;
    }
    return card;
  }
};
}  // namespace

int ClearLosersLead(Game& g) {
  if (!IsSuit(g.Play.Trump) || g.TrickLeader < 1 || g.TrickLeader > 4) return 0;
  return ClearingLosers(g).Lead();
}
