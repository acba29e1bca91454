// The cross-ruff's best suit, led when none of its steps found a card:
// partner's void or shortest suit, a finesse, partner's winner, a suit with
// losers in both hands, or else any side suit the leader holds.
#include <string>

#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
class BestSuit : public LeadTerms {
 public:
  explicit BestSuit(Game& g) : LeadTerms(g), tout_(CardsOut(g, trump_)) {}

  int Choose() {
    if (Holds(partner_, trump_)) return PartnerHasTrumps();
    if (!Holds(leader_, trump_)) return 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      if (Top(partner_, s) > Out(s) && IsSafeWinner(g_, partner_, s, false, false))
        return Pick(s, " is our bestsuit because we can lead our partner`s winner ");
    }
    return 0;
  }

 private:
  int Pick(int s, const char* why) {
    Append(Name(s) + why);
    return s;
  }
  bool Worried() const { return g_.PlayPlan.TrumpWorry; }
  int Losers(int seat, int s) const { return g_.SuitProfiles[s][seat].Losers; }
  // The stronger of the two by the partnership's ranks; the suit alone when
  // there is none yet.
  int Stronger(int s, int best) const { return best == 0 ? s : StrongerSuit(g_, s, best); }

  int PartnerHasTrumps() {
    int shortest = 0, shortness = 0;
    for (int s = 1; s <= 4 && shortest == 0; ++s) {
      if (Side(s) && Holds(leader_, s)) {
        shortest = s;
        shortness = Len(leader_, s);
      }
    }
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      const int f = Len(partner_, s);
      if (f == 0 || (f == 1 && Top(leader_, s) > Out(s) &&
                     Gap(s, Out(s), RankOf(NextLowerCardInSuit(g_, s, Out(s)))) > 0)) {
        if (PartnersVoidServes(s)) {
          Append("for Club to spades ");
          return Pick(s, "is our bestsuit because its our partner`s void ");
        }
      } else if (shortest != 0 && f <= Len(partner_, shortest)) {
        const int left = PartnersCardsLeft(s);
        if (left < shortness) {
          shortest = s;
          shortness = left;
        }
      }
    }
    int best = 0;
    for (int s = 1; s <= 4; ++s)
      if (Side(s) && FindFinesse(g_, s, 1) != 0) best = Stronger(s, best);
    if (best != 0) return Pick(best, " is our bestsuit because we can lead to a finesse ");
    if (SpareLosers(g_) < 2) {
      for (int s = 1; s <= 4; ++s) {
        if (!Side(s) || Holds(partner_, s) || !Holds(leader_, s)) continue;
        if ((Void(lho_, s) && !Void(lho_, trump_)) || (Void(rho_, s) && !Void(rho_, trump_))) continue;
        if (Known(leader_, trump_) == 13 || Known(leader_, s) < 12)
          return Pick(s, " is our bestsuit because we can lead our partner`s void ");
      }
    }
    for (int s = 1; s <= 4; ++s)
      if (Side(s) && Holds(leader_, s) && IsSafeWinner(g_, partner_, s, false, false))
        return Pick(s, " is our bestsuit because we can lead to our partner`s winner ");
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s)) continue;
      const int mine = Losers(leader_, s), his = Losers(partner_, s);
      if (!((mine > 1 && his == 1) || (mine == 1 && his > 1))) continue;
      if (Len(leader_, s) > 1 || (Len(partner_, s) > 1 && Holds(leader_, s)))
        return Pick(s, " is our bestsuit because we both have a losers in this suit. ");
    }
    if (shortest == 0 || (Worried() && g_.ShortTrumpHand != partner_)) {
      for (int s = 1; s <= 4; ++s)
        if (Side(s) && Holds(leader_, s) && !PartnerCanFinesse(g_, s, 1)) best = Stronger(s, best);
      if (best != 0)
        return Pick(best, " is our bestsuit because it is not trump and we have no finesses goming back. ");
      for (int s = 1; s <= 4; ++s)
        if (Side(s) && Holds(leader_, s)) best = Stronger(s, best);
      if (best != 0) return Pick(best, " is our bestsuit because it is not trump. ");
      return 0;
    }
    const bool lostCause = Holds(partner_, shortest) && Top(leader_, shortest) < Out(shortest) &&
                           Top(partner_, shortest) < Out(shortest) && tout_ == 0;
    if (!lostCause && Known(leader_, shortest) < 12)
      return Pick(shortest, " is our bestsuit because it is our partner`s shortest suit. ");
    return 0;
  }

  // Partner's void serves while the trumps allow partner to ruff there.
  bool PartnersVoidServes(int s) {
    if (Worried() && g_.ShortTrumpHand != partner_) return false;
    if (tout_ == 0) return true;
    if (RankOf(NthCardInSuit(g_, partner_, trump_, 2)) > Out(trump_)) return true;
    return (Void(rho_, trump_) || Known(leader_, s) < 12) && !Void(rho_, s);
  }

  // Partner's cards of the suit left once our winners there are taken:
  // each master, of either hand, takes a round and a card of partner's with
  // it. A hand with nothing lower keeps its lowest card, which still beats
  // every card out, so the count only ends at 0.
  int PartnersCardsLeft(int s) {
    const int out = Out(s);
    int r = Len(partner_, s), a = Top(leader_, s), p = Top(partner_, s);
    while (a > out || p > out) {
      if (p > out)
        p = PartnersNextRankBelow(s, p);
      else
        a = RankOf(NextLowerCardInSuit(g_, s, a));
      if (r == 0) break;
      --r;
    }
    return r;
  }
  // Partner's next card below the rank; his lowest when he has none lower.
  int PartnersNextRankBelow(int s, int rank) const {
    for (int r = rank - 1; r >= 1; --r)
      if (SeatHoldsCard(g_, partner_, CardOf(s, r))) return r;
    return LowestRankHeld(g_, partner_, s);
  }

  const int tout_;
};
}  // namespace

int ChooseBestSuit(Game& g) {
  if (!IsSuit(g.Play.Trump) || g.TrickLeader < 1 || g.TrickLeader > 4) return 0;
  return BestSuit(g).Choose();
}
