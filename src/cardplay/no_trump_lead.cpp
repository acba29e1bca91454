// Every classic declarer lead in no trump. While the contract is not safe
// the side loses its losers early; once the top winners make it, it cashes
// out and turns to the end game. Otherwise the plan leads: the long suit is
// finessed or established (plan 1), or the side cashes, takes partner's
// finesses and gains control before high cards and out (plan 3).
#include "cardplay/declaring_side_counts.h"
#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
class NoTrumpLead : public LeadTerms {
 public:
  explicit NoTrumpLead(Game& g) : LeadTerms(g), plan_(g.PlayPlan) {}

  int Lead() {
    g_.DecisionReasons.Clear();
    CountWinnersByHand(g_);
    const int tricks = TricksTakenBy(g_, g_.OurSide) + plan_.LeaderTricks + plan_.PartnerTricks;
    const int need = LevelOfCall(g_.Auction.Contract) + 6;
    int card = 0;
    if (tricks < need) {
      if (g_.Play.TricksPlayed < 8 && SpareLosers(g_) > 0) card = Try([&] { return LosersFirst(); });
    } else {
      card = CashOut();
      plan_.Plan = game_plan::EndGame;
    }
    if (card != 0 || g_.HandAborted) return card;
    if (plan_.Plan == game_plan::LongSuit) return LongSuitPlan();
    if (plan_.Plan == game_plan::HighCardsAndOut) return HighCardsPlan();
    return PlayEndGame(g_);
  }

 private:
  int W(int s, int rank) const { return OurCardsAbove(g_, s, rank); }

  int LosersFirst() {
    const char* const early = "We need to lose our losers early. ";
    for (int s = 1; s <= 4; ++s)
      if (TopCardTheirs(s, Len(leader_, s))) return Say(early, Highest(s));
    for (int s = 1; s <= 4; ++s)
      if (TopCardTheirs(s, Len(partner_, s)) && Len(partner_, s) > 1) return Say(early, Highest(s));
    CountLosers(g_);
    for (int s = 1; s <= 4; ++s) {
      if (g_.SuitProfiles[s][leader_].Losers <= 0 || g_.SuitProfiles[s][partner_].Losers <= 0)
        continue;
      const int p1 = WhichPshipHighCard(g_, s, 1), p2 = WhichPshipHighCard(g_, s, 2);
      if (!(WhoHasPshipHighCard(g_, s, 1) == partner_ ||
            (Gap(s, p1, p2) == 0 && WhoHasPshipHighCard(g_, s, 2) == partner_)))
        continue;
      Append(early);
      const int p2nd = PartnerSecondHighestRank(g_, s);
      if (Gap(s, p2nd, RankOf(Lowest(s))) == 0 && Gap(s, p2nd, RankOf(SecondHighest(s))) > 0)
        return SecondHighest(s);
      return Lowest(s);
    }
    return 0;
  }

  // The defenders hold the top card; our cards above their second are at
  // least `length`; the leader holds more than one and its top beats their
  // second card.
  bool TopCardTheirs(int s, int length) const {
    return W(s, Out(s)) == 0 && W(s, Out2(s)) >= length && Len(leader_, s) > 1 &&
           Top(leader_, s) > Out2(s);
  }

  int CashOut() {
    plan_.NoFinesse = true;
    return TakeWinnersInTurn(g_);
  }

  int LongSuitPlan() {
    const int ls = g_.LongSuit;
    Append("Long Suit Est. \r\n");
    if (IsSuit(ls) && Holds(leader_, ls)) {
      int card = Try([&] {
        const int f = FindFinesse(g_, ls, 1);
        return f != 0 ? Say("can finesse in our longsuit", f) : 0;
      });
      if (card == 0) card = Try([&] { return GainControl(ls); });
      if (card == 0) card = Try([&] { return FinesseWithControl(ls); });
      if (card == 0) card = Try([&] { return FinesseBelowPartnersTop(ls); });
      if (card != 0 || g_.HandAborted) return card;
      Append("can not finesse in our longsuit, so play our highest");
      return ChooseLeadCard(g_, ls, true);
    }
    if (!IsSuit(ls) || !Holds(partner_, ls)) {
      plan_.Plan = game_plan::EndGame;
      return PlayEndGame(g_);
    }
    Append("We are out of the long suit. ");
    int card = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Holds(leader_, s) || Top(partner_, s) <= Out(s)) continue;
      if (Len(leader_, s) == 2 && Top(leader_, s) > Out(s) && Len(leader_, s) < Len(partner_, s)) {
        Append("Making transportation to our partner. ");
        card = Highest(s);
      } else {
        Append("We found transportation to our partner. ");
        card = Lowest(s);
      }
    }
    if (card != 0) return card;
    Append("We can not find transportation to our partner. ");
    plan_.Plan = game_plan::EndGame;
    return PlayEndGame(g_);
  }

  // The first suit, spades down, other than the long suit, in which our
  // cards above their second card outnumber a defender's longest holding.
  // Only that suit is tried.
  int GainControl(int ls) {
    for (int s = 4; s >= 1; --s) {
      if (s == ls || W(s, Out2(s)) <= TheirSuitLength(g_, s)) continue;
      if (const int f = FindFinesse(g_, s, 1); f != 0)
        return Say("We found a finesse in a suit where we must gain control. ", f);
      Append("We found no finesse but we must gain control of this suit. ");
      return ChooseLeadCard(g_, s, true);
    }
    return 0;
  }

  // One card out between partner's top two, and one between the leader's.
  int FinesseWithControl(int ls) {
    for (int s = 1; s <= 4; ++s) {
      if (s == ls || !OneBetweenPartnersTopTwo(s) || Len(leader_, s) < 2) continue;
      if (Gap(s, Top(leader_, s), RankOf(SecondHighest(s))) != 1) continue;
      const int f = FindFinesse(g_, s, 1);
      return Say("We found a finesse in a suit where we have control and our partner can finesse "
                 "back to us. ",
                 f != 0 ? f : SecondHighest(s));
    }
    return 0;
  }

  int FinesseBelowPartnersTop(int ls) {
    for (int s = 1; s <= 4; ++s) {
      if (s == ls || !OneBetweenPartnersTopTwo(s)) continue;
      if (const int f = FindFinesse(g_, s, 1); f != 0) return Say("We found a finesse. ", f);
    }
    return 0;
  }

  bool OneBetweenPartnersTopTwo(int s) const {
    return Len(partner_, s) >= 2 &&
           Gap(s, PartnerHighestRank(g_, s), PartnerSecondHighestRank(g_, s)) == 1;
  }

  int HighCardsPlan() {
    int card = 0;
    if (EntriesToPartner(g_, partner_, false) == 0) card = CashOurWinners(g_, false);
    if (card == 0) card = Try([&] { return SeeToTheEnd(); });
    if (card == 0) card = Try([&] { return PartnersFinesse(); });
    if (card == 0) card = Try([&] { return ControlOfTheSuit(); });
    if (card == 0) card = EntryOrder();
    if (card != 0 || g_.HandAborted) return card;
    plan_.Plan = game_plan::HighCardsAndOut;
    return HighCardsAndOutLead(g_);
  }

  int SeeToTheEnd() {
    const int left = 13 - g_.Play.TricksPlayed;
    if (plan_.LeaderTricks == left) {
      Append("We can see to the end and the winners are all ours ");
      return CashOurWinners(g_, true);
    }
    if (plan_.PartnerTricks == left) {
      Append("We can see to the end and the winners are all his ");
      return LeadToPartnerWinners(g_, true);
    }
    if (plan_.LeaderTricks + plan_.PartnerTricks >= left - 1) return EntryOrder();
    return 0;
  }

  // Low toward partner's winner when his second card sits just under their
  // top card.
  int PartnersFinesse() {
    for (int s = 1; s <= 4; ++s) {
      if (s == OpeningLeadSuit(g_) || !Holds(leader_, s) || !plan_.PartnerWinnerSuits[s]) continue;
      const int p2 = PartnerSecondHighestRank(g_, s);
      if (p2 < Out(s) && Gap(s, Out(s), p2) == 0)
        return Say("lead to our partner`s finesse. ", Lowest(s));
    }
    return 0;
  }

  // The first suit, other than the opening lead's, in which partner holds
  // our top card and the defenders one card above it and fewer than three
  // above our third. That suit ends the rule even when the leader holds
  // none of it: then the rule leads nothing, and its sentence stays ahead
  // of the next rule's.
  int ControlOfTheSuit() {
    for (int s = 1; s <= 4; ++s) {
      if (s == OpeningLeadSuit(g_)) continue;
      const int p1 = WhichPshipHighCard(g_, s, 1), p3 = WhichPshipHighCard(g_, s, 3);
      if (TheirCardsAbove(g_, s, p1) == 1 && TheirCardsAbove(g_, s, p3) < 3 &&
          WhoHasPshipHighCard(g_, s, 1) == partner_)
        return Say("lead to get control of this suit. ", NextLowerCardInSuit(g_, s, Out2(s)));
    }
    return 0;
  }

  // Cash first in the hand with fewer entries back to it.
  int EntryOrder() {
    int card = 0;
    if (EntriesToPartner(g_, partner_, false) < EntriesToPartner(g_, leader_, false)) {
      card = CashOurWinners(g_, false);
      if (card == 0) card = LeadToPartnerWinners(g_, false);
    } else {
      card = LeadToPartnerWinners(g_, false);
      if (card == 0) card = CashOurWinners(g_, false);
    }
    return card;
  }

  PlayPlanRecord& plan_;
};
}  // namespace

int LongSuitLead(Game& g) {
  if (IsSuit(g.Play.Trump) || g.TrickLeader < 1 || g.TrickLeader > 4) return 0;
  return NoTrumpLead(g).Lead();
}
