// The long-suit establishment plan in a suit contract: draw trumps while it
// suits the hand, then set up a long suit, crossing between the hands by
// finesses, unblocking and cashing in the right order; with no lead for the
// plan, the cross-ruff or the end game takes over.
#include <string>

#include "cardplay/declaring_side_counts.h"
#include "cardplay/cross_ruff_counts.h"
#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
class LongSuitPlan : public LeadTerms {
 public:
  explicit LongSuitPlan(Game& g)
      : LeadTerms(g),
        plan_(g.PlayPlan),
        entriesToPartner_(EntriesToPartner(g, leader_, true)),
        entriesBack_(EntriesToPartner(g, partner_, true)) {
    // The suits led to this hand's completed tricks.
    for (int t = 1; t <= g.Play.TricksPlayed && t <= 13; ++t) {
      const int lead = g.Play.PlayedCards[t][g.Play.TrickLeaderSeat[t]];
      if (lead != 0) suitLed_[SuitOf(lead)] = true;
    }
  }

  int Lead() {
    g_.DecisionReasons.Set("Long Suit Est.\r\n");
    int card = HandleTrumps();
    if (g_.HandAborted) return 0;
    if (card == 0 && OnlyLongSuitIsShortHere()) card = Try([&] { return CashSafeWinner(g_); });
    if (card == 0) card = EstablishAnySuit();
    if (card == 0) card = Try([&] { return FinesseToPartner(); });
    if (card == 0) card = Try([&] { return UnderPartnersMaster(); });
    if (card == 0) card = Try([&] { return ShortHandSuit(); });
    if (card > 0 || g_.HandAborted) return card;
    if (card < 0 && plan_.Plan == game_plan::CrossRuff) return PlayCrossRuff(g_);
    Append("No lead in Long Suit est so off to end game");
    CountCrossRuffTricks(g_);
    if (plan_.LeaderTricks + plan_.PartnerTricks >= TricksLeft(g_)) {
      plan_.Plan = game_plan::CrossRuff;
      return PlayCrossRuff(g_);
    }
    plan_.Plan = game_plan::EndGame;
    return PlayEndGame(g_);
  }

  int HandleTrumps() {
    if (PartnerSecondHighestRank(g_, trump_) < RankOf(SecondLowest(trump_)) &&
        entriesToPartner_ == 1 && EntriesToPartner(g_, leader_, false) == 0) {
      Append("Trump is not no trump, our partner`s only entry is in trump.  ");
      return 0;
    }
    int card = 0;
    if (Holds(leader_, trump_)) {
      card = TrumpLead(g_);
      if (g_.HandAborted) return 0;
      if (card > 0) {
        Append("Trump is not no trump and ");
        Append(entriesToPartner_ != 0 ? "our partner has at least one non trump entry. "
                                      : "our partner has no entries.");
      } else {
        // Every trump seen and hardly a way back: each long suit partner is
        // short in, a later one replacing an earlier; one the leader holds
        // none of leaves no card, and the plan's later steps decide.
        if (entriesBack_ < 2 && Known(leader_, trump_) == 13) {
          for (int s = 1; s <= 4; ++s) {
            if (!Side(s) || plan_.ShortHand[s] != partner_) continue;
            if (Top(leader_, s) > Out(s))
              card = Highest(s);
            else if ((!Holds(partner_, s) && Holds(partner_, trump_)) || Top(partner_, s) > Out(s))
              card = Lowest(s);
          }
        }
      }
    } else {
      card = Try([&] { return CashSafeWinner(g_); });
    }
    if (card == 0 && entriesBack_ == 1 && EntriesToPartner(g_, partner_, false) == 0)
      card = Try([&] { return EstablishSuit(g_, false, partner_, false); });
    return card;
  }

  int Establish(bool neverLedOnly, int owner, bool singletonOnly) {
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      if (neverLedOnly && suitLed_[s]) continue;
      if (!(Top(leader_, s) > Out(s) || Top(partner_, s) > Out(s))) continue;
      if (singletonOnly && Len(leader_, s) != 1 && Len(partner_, s) != 1) continue;
      const std::string name = Name(s) + (neverLedOnly ? "has never been lead and it " : "");
      if (owner == leader_) {
        if (const int card = LeadersSuit(s, name); card != 0) return card;
        continue;  // the leader's suit gives no lead here: the next suit
      }
      return PartnersSuit(s, name);
    }
    return 0;
  }

 private:
  // The one long suit's short hand is the leader, who sees every trump.
  bool OnlyLongSuitIsShortHere() const {
    int count = 0, last = 0;
    for (int s = 1; s <= 4; ++s) {
      if (plan_.ShortHand[s] == 0) continue;
      ++count;
      last = s;
    }
    return count == 1 && Known(leader_, trump_) == 13 && plan_.ShortHand[last] == leader_;
  }

  int EstablishAnySuit() {
    for (const bool neverLed : {true, false})
      for (const int owner : {leader_, partner_})
        for (const bool singleton : {true, false})
          if (const int card = Try([&] { return Establish(neverLed, owner, singleton); }); card != 0)
            return card;
    return 0;
  }

  // The leader's suit to establish.
  int LeadersSuit(int s, const std::string& name) {
    const int hout = Out(s);
    const bool two = Len(leader_, s) == 2;
    if (!two || entriesToPartner_ > 1) {
      if (const int f = FindFinesse(g_, s, 1); f != 0)
        return Say(name + " is our suit to establish, and we have found finesse. ", f);
      // The lead card's own sentence comes first, then why the suit is led.
      if (!PartnerCanFinesse(g_, s, 1))
        if (const int c = ChooseLeadCard(g_, s, false); c != 0)
          return Say(name + " is our suit to establish, and we found no finesse, so unblock suit. ",
                     c);
    } else if (const int c = ChooseLeadCard(g_, s, true); c != 0) {
      return Say("we have exactly 2 and limited entries into our partner`s hand, unblock suit ", c);
    }
    const char* const backToUs =
        "our partner`s highest is higher than the highest out and he can finesse back to us. ";
    if (PartnerCanFinesse(g_, s, 1) && Top(partner_, s) > hout) return Say(backToUs, Lowest(s));
    if (Len(partner_, s) == 1 && Top(partner_, s) > hout && Len(leader_, s) > 1 &&
        DefendersOut(s))
      return Say("these are good. ", Highest(s));
    if (Len(partner_, s) == 2 && RankOf(NthCardInSuit(g_, partner_, s, 2)) > hout)
      return Say(backToUs, Lowest(s));
    if (Len(partner_, s) == 1 && Top(partner_, s) > hout)
      return Say("our partner`s highest is higher than the highest out and he only has one. ",
                 Lowest(s));
    if (!PartnerCanFinesse(g_, s, 1))
      return Say("our partner`s highest is not higher than the highest out or he can not finesse "
                 "back to us and we can not finesse to him. ",
                 Highest(s));
    return 0;
  }

  // Neither defender holds a card of the suit or a trump (their real hands).
  bool DefendersOut(int s) const {
    for (const int seat : {lho_, rho_})
      if (Holds(seat, s) || Holds(seat, trump_)) return false;
    return true;
  }

  // Partner's suit to establish: the leader's card always comes from it.
  int PartnersSuit(int s, const std::string& name) {
    Append(name);
    if (const int f = FindFinesse(g_, s, 1); f != 0) return Say("found finesse ", f);
    if (const int c = ChooseLeadCard(g_, s, false); c != 0) return Say("unblock suit ", c);
    if (!(PartnerCanFinesse(g_, s, 1) && Top(partner_, s) > Out(s)))
      return Say("partner`s highest in not greater than the highest out or he can not finesse back "
                 "to us, and we could not finesse or unblock this suit, ",
                 Highest(s));
    return Say("partner`s highest is greater than the highest out and he can finesse back to us ",
               Lowest(s));
  }

  int FinesseToPartner() {
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      if (const int f = FindFinesse(g_, s, 1); f != 0)
        return Say(Name(s) + "is not trump, and we can finesse to our partner ", f);
    }
    return 0;
  }

  int UnderPartnersMaster() {
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s) || Top(partner_, s) <= Out(s)) continue;
      return Say(Name(s) + "is not trump, and our partner has the highest, so lead the highest "
                           "under the highest out ",
                 NextLowerCardInSuit(g_, s, Out(s)));
    }
    return 0;
  }

  // A long suit whose short hand is partner: a later suit's card replaces an
  // earlier one's, but a suit that gives none keeps the card found.
  int ShortHandSuit() {
    int card = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s) || plan_.ShortHand[s] != partner_) continue;
      const int hout = Out(s), out2 = Out2(s);
      int pick = 0;
      if (entriesBack_ > 1 && Top(partner_, s) > hout)
        pick = Lowest(s);
      else if (Top(leader_, s) > hout)
        pick = Highest(s);
      else if (Top(partner_, s) > out2)
        pick = Lowest(s);
      else if (Top(leader_, s) > out2)
        pick = SecondHighest(s);
      if (pick != 0) card = pick;
    }
    return card;
  }

  PlayPlanRecord& plan_;
  const int entriesToPartner_, entriesBack_;
  Arr<bool, 1, 4> suitLed_{};
};

bool SuitContractLead(const Game& g) {
  return IsSuit(g.Play.Trump) && g.TrickLeader >= 1 && g.TrickLeader <= 4;
}
}  // namespace

int PlayLongSuit(Game& g) {
  if (!SuitContractLead(g)) return LongSuitLead(g);
  return LongSuitPlan(g).Lead();
}
int EstablishSuit(Game& g, bool neverLedOnly, int owner, bool singletonOnly) {
  return SuitContractLead(g) ? LongSuitPlan(g).Establish(neverLedOnly, owner, singletonOnly) : 0;
}
