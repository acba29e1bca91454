// High cards and out: the side takes its tricks with trumps and top cards
// and, when it must give up the lead, gives it up in a suit that makes a
// void for ruffing. With no such lead the end game takes over.
#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
class HighCardsAndOut : public LeadTerms {
 public:
  explicit HighCardsAndOut(Game& g) : LeadTerms(g) {}

  int Lead() {
    g_.DecisionReasons.Set("High Cards and Out. ");
    int card = 0;
    if (!noTrump_ && Holds(leader_, trump_)) card = Try([&] { return TrumpRules(); });
    if (card == 0 && !g_.HandAborted) {
      MarkWinners();
      card = Try([&] { return SideSuitLead(); });
    }
    if (card != 0 || g_.HandAborted) return card;
    Append("could not find a lead in high and out so off to end game");
    g_.PlayPlan.Plan = game_plan::EndGame;
    return PlayEndGame(g_);
  }

 private:
  // The trump rules act whenever they want to (the clearing-losers step
  // leaves them to this step), and their card always comes with the same
  // sentence, whatever the entries.
  int TrumpRules() {
    const int card = TrumpCard();
    if (card == 0) return 0;
    return Say("Trump is not no trump, our partner`s only entry is in trump, take trump rules",
               card);
  }

  // Each hand's top cards that the defenders cannot ruff.
  void MarkWinners() {
    PlayPlanRecord& plan = g_.PlayPlan;
    plan.LeaderWinnerSuits.fill(false);
    plan.PartnerWinnerSuits.fill(false);
    for (int s = 1; s <= 4; ++s) {
      for (int r = Out(s) + 1; r <= 13; ++r) {
        const int card = CardOf(s, r);
        if (SeatHoldsCard(g_, leader_, card) && !TheyCanRuff(g_, partner_, s))
          plan.LeaderWinnerSuits[s] = true;
        if (SeatHoldsCard(g_, partner_, card) && !TheyCanRuff(g_, leader_, s))
          plan.PartnerWinnerSuits[s] = true;
      }
    }
  }

  int SideSuitLead() {
    int suits = 0, last = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      ++suits;
      last = s;
    }
    if (suits == 1) return OneSideSuit(last);
    Append("Our best suit is ");
    const int best = BestSuit();
    if (best == 0) return 0;
    const int lt = Top(leader_, best), pt = Top(partner_, best);
    if (Len(partner_, best) == 1) return Say("our partner has only 1 so go low ?", Lowest(best));
    Append("our partner has more than 1 ");
    if (pt > lt) return Say("our partner has the highest of the two of us ", Lowest(best));
    if (Gap(best, lt, pt) == 0) return Say("our highest cards are the same ", Lowest(best));
    return Say("our highest card is higher than his ", Highest(best));
  }

  int OneSideSuit(int s) {
    Append("We only have one suit that is not trump, ");
    const int lt = Top(leader_, s), pt = Top(partner_, s);
    if (Len(partner_, s) == 1)
      return Say("and our partner has 1 in this suit so play our lowest", Lowest(s));
    if (pt > lt) return Say("his is higher than our highest", Lowest(s));
    if (Gap(s, lt, pt) == 0) return Say("his is essientially the same as our highest", Lowest(s));
    return Say("and our highest is higher than our partner`s highest", Highest(s));
  }

  // The first side suit in which a hand with trumps holds fewer cards than
  // a defender may: losing the lead there may leave it void.
  int BestSuit() {
    const int a = Trumps(leader_), b = Trumps(partner_);
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      int h = CardsOut(g_, s);
      if (!Void(lho_, s) && !Void(rho_, s)) h = h / 2 + h % 2;
      if (Len(leader_, s) < h && a > 0) {
        Append(Name(s) + "because this will hopefull lead to a void for us ");
        return s;
      }
      if (Len(partner_, s) < h && b > 0) {
        Append(Name(s) + "because this will hopefull lead to a void for our partner ");
        return s;
      }
    }
    return 0;
  }
};
}  // namespace

int HighCardsAndOutLead(Game& g) {
  if (g.TrickLeader < 1 || g.TrickLeader > 4) return 0;
  return HighCardsAndOut(g).Lead();
}
