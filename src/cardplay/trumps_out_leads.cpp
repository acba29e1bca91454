// The end game's leads in a suit contract while the defenders still hold
// trumps: against two or more, toward the hand that can win or into a suit
// partner can ruff; against one or none, by finesses, partner's winners, the
// suits the defenders cannot ruff, and the voids still to make.
#include <string>

#include "cardplay/declaring_side_counts.h"
#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
// Chooses a lead through an ordered chain of small steps: a step returns a card, or 0 to let the
// next one try, so the order of the calls is the order of preference. A step may append its reason
// before it knows whether it will find a card.
class TrumpsOutLeads : public LeadTerms {
 public:
  // The plan is only read, but e_ refers to the game's own end-game record, so what CountSideSuits
  // writes there outlives this object.
  explicit TrumpsOutLeads(Game& g) : LeadTerms(g), plan_(g.PlayPlan), e_(g.EndGameState) {}

  // The result has three forms: a card number, 0 for no lead, or a negative suit. For example, -3
  // asks for suit 3 and names no card, so a caller must test the sign before using it as a card.
  int AgainstTwoOrMore() {
    Append("they have more than 1 trump ");
    int card = 0;
    // Cashing at once is kept for a leader who has tricks but no way back. With EntriesBack 0 and
    // LeaderTricks 0 there is nothing to cash, so that hand takes this branch too and skips
    // CashSideWinner.
    if (e_.EntriesBack != 0 || plan_.LeaderTricks <= 0) {
      Append("we still have entries to our hand ");
      card = Try([&] { return LeadToPartnersWinner(); });
      if (card == 0 && plan_.LeaderTricks > 0) card = Try([&] { return CashSideWinner(); });
      if (card == 0) card = Try([&] { return LeadLosingSuit(); });
    } else {
      Append("we have no entries ");
      // Winners left behind here could not be reached again, so they are taken now. There is no
      // side-suit test, so a trump suit marked as a winner counts as well, and the
      // highest-numbered suit goes first.
      card = Try([&] {
        for (int s = 4; s >= 1; --s)
          if (plan_.LeaderWinnerSuits[s] && Holds(leader_, s))
            return Say("so take our winners ", Highest(s));
        return 0;
      });
    }
    if (card != 0) return card;
    // A suit partner can ruff that no defender has shown out of: its lowest.
    for (int s = 4; s >= 1; --s) {
      // Both defenders must still be able to follow as far as is known, since one who has shown
      // out could ruff ahead of partner or over him.
      if (Holds(leader_, s) && !Holds(partner_, s) && !Void(rho_, s) && !Void(lho_, s) &&
          e_.PartnerTrumpCount > 0) {
        Append("we have some " + Name(s) + "but our partner is out and we don`t think they are");
        return -s;
      }
    }
    return 0;
  }

  int AgainstOneOrNone() {
    Append(CardsOut(g_, trump_) == 0 ? "They have no trump " : "They have one trump ");
    // Must come before the steps below: SuitsHeld decides which of them run, and OneSideCardLeft
    // and TheOnlySideSuit take their suit from OnlySuit.
    CountSideSuits();
    int card = FindFinesseAnySuit(g_, true, 1);
    if (card == 0) card = Try([&] { return PartnerFinessesBack(); });
    if (card == 0) card = Try([&] { return UnruffableSuit(); });
    if (card == 0 && e_.SuitsHeld == 1) card = Try([&] { return OneSideCardLeft(); });
    if (card == 0) card = Try([&] { return PartnersSecondAndFourth(); });
    // A hand with no side suit left (SuitsHeld 0) also comes here. It finds no suit to shorten and
    // falls to the low lead at the end of MakeAVoid.
    if (card == 0 && e_.SuitsHeld != 1) card = Try([&] { return MakeAVoid(); });
    if (card == 0 && e_.SuitsHeld == 1) card = Try([&] { return TheOnlySideSuit(); });
    return card;
  }

 private:
  int LeadToPartnersWinner() {
    // Trumps are not excluded. The lowest card is enough because partner's card is to win the
    // trick.
    for (int s = 4; s >= 1; --s)
      if (plan_.PartnerWinnerSuits[s] && Holds(leader_, s))
        return Say("lead to partner`s winners", Lowest(s));
    return 0;
  }
  // Only the first side suit the leader has a winner in is tried.
  int CashSideWinner() {
    for (int s = 4; s >= 1; --s) {
      if (!Side(s) || !plan_.LeaderWinnerSuits[s]) continue;
      Append("a non trump winning suit");
      // A finesse in the suit comes before cashing its top card, which would give up the chance of
      // the extra trick.
      if (const int card = FindFinesse(g_, s, 1); card != 0) return Say("found finesse", card);
      return Highest(s);
    }
    return 0;
  }
  int LeadLosingSuit() {
    for (int s = 4; s >= 1; --s)
      if (Side(s) && e_.LosingSuitMarks[s] && Holds(leader_, s))
        return Say("a non trump losing suit?", Lowest(s));
    return 0;
  }

  // OnlySuit is the last suit counted, so it means what it says only when SuitsHeld is 1. Holding
  // side suits 1 and 3 leaves SuitsHeld 2 and OnlySuit 3.
  void CountSideSuits() {
    e_.SuitsHeld = 0;
    e_.OnlySuit = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      ++e_.SuitsHeld;
      e_.OnlySuit = s;
    }
  }

  // An opponent of the leader has shown out of the suit and not of trumps.
  bool TheyMayRuff(int s) const {
    // The two voids must belong to the same defender: if one is out of both the suit and trumps
    // while the other is out of neither, the answer is false.
    return (Void(lho_, s) && !Void(lho_, trump_)) || (Void(rho_, s) && !Void(rho_, trump_));
  }

  // At the first side suit partner can finesse back in: a lead to partner's
  // high card, in that suit or in trumps.
  int PartnerFinessesBack() {
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s) || !PartnerCanFinesse(g_, s, 1)) continue;
      int t = 0;
      // Only the suit of the suggested card is kept; the card itself is chosen again below from
      // what partner holds there.
      if (const int x = LeadToPartnerWinners(g_, false); x != 0) {
        t = SuitOf(x);
        // Without such a suit, trumps serve when partner's top trump beats those out and a trump
        // remains after the trick: one with the leader and two with partner will do, or two with
        // the leader.
        Append(Name(s) + "because we can lead our partner`s high card and he can finesse back to us");
      } else if (((Trumps(leader_) > 0 && Trumps(partner_) > 1) || Trumps(leader_) > 1) &&
                 Top(partner_, trump_) > Out(trump_)) {
        Append(Name(trump_) + "we will still have at least one left in one hand or the other ");
        t = trump_;
      }
      // Ends the whole step; later side suits are not looked at even if partner could finesse back
      // in them.
      if (t == 0) return 0;
      // The trump choice always returns here, because it was made on this same condition.
      if (Top(partner_, t) > Out(t)) return Say("and he has the highest out ", Lowest(t));
      if (Holds(partner_, t)) {
        // Partner may have to win with his second card, so ours must stay below it. A second
        // lowest of rank 5 against his second highest of rank 9 is led; with rank 10 against 9 the
        // highest is led instead.
        if (RankOf(SecondLowest(t)) < RankOf(NthCardInSuit(g_, partner_, t, 2)))
          return Say("and he has at least one and his second highest is higher than our second "
                     "lowest ",
                     SecondLowest(t));
        return Say("and he has at least one and but his second highest is not higher than our "
                   "second lowest ",
                   Highest(t));
      }
      return Say("are partner has none of these", Highest(t));
    }
    return 0;
  }

  // A suit the defenders cannot ruff, headed by the leader's winner (a suit
  // already led first) or else by partner's.
  int UnruffableSuit() {
    int target = 0;
    std::string why;
    // A suit already led replaces an earlier choice, while an unled one only fills an empty place.
    // If suits 1 (unled), 2 and 4 (both led) qualify, target goes 1, 2, 4; an unled suit 3 would
    // not displace suit 2.
    const auto scan = [&](int seat, const char* led, const char* notLed) {
      for (int s = 1; s <= 4; ++s) {
        if (!Side(s) || !Holds(leader_, s) || TheyMayRuff(s) || Top(seat, s) <= Out(s)) continue;
        if (e_.SuitLedMarks[s]) {
          target = s;
          why = led;
        } else if (target == 0) {
          target = s;
          why = notLed;
        }
      }
    };
    scan(leader_, "we have the highest and we don`t think they can trump and the suits been lead",
         "we has the highest and we don`t think they can trump");
    if (target == 0)
      scan(partner_, "he have the highest and we don`t think they can trump and the suits been lead",
           "he has the highest and we don`t think they can trump");
    if (target == 0) return 0;
    Append(Name(target) + why);
    // The finesse is looked for first even though a winner is known to be there; failing that, the
    // hand with the winner decides between high and low.
    if (const int card = FindFinesse(g_, target, 1); card != 0) return Say("found finesse", card);
    if (Top(leader_, target) > Out(target)) return Say("we have the highest", Highest(target));
    if (Top(partner_, target) > Out(target)) return Say("he has the highest", Lowest(target));
    return 0;
  }

  // Relies on CountSideSuits having found exactly one side suit; its length is tested only in the
  // second half.
  int OneSideCardLeft() {
    const int s = e_.OnlySuit;
    // With no trump out and partner void with trumps, a losing lead can be ruffed by him, so the
    // suit is led now: high if it wins by itself, low if he must ruff.
    if (Holds(partner_, trump_) && !Holds(partner_, s) && CardsOut(g_, trump_) == 0 &&
        EntriesToPartner(g_, partner_, true) > 0) {
      if (Top(leader_, s) > Out(s))
        return Say("We only have one non trump card and we have a winner. ", Highest(s));
      return Say("We only have one non trump card and our partner is out and has trump and the "
                 "defense is out of trump. ",
                 Lowest(s));
    }
    // A lone losing side card is held back and trumps are led. With trump rank 9 out, a leader's
    // top of 7 and partner's 12, the first test fails and the second leads the lowest trump to
    // partner's winner.
    if (Holds(leader_, trump_) && Len(leader_, s) == 1 && Top(leader_, s) < Out(s)) {
      if (Top(leader_, trump_) > Out(trump_))
        return Say("We only have one non trump card save for last, and we have a winner in trump. ",
                   Highest(trump_));
      if (Top(partner_, trump_) > Out(trump_))
        return Say("We only have one non trump card save for last, and our partner has a winner "
                   "in trump. ",
                   Lowest(trump_));
      if (Top(leader_, trump_) < Out(trump_))
        return Say("We only have one non trump card save for last, and we neither of us have a "
                   "winner in trump. ",
                   SecondHighest(trump_));
    }
    return 0;
  }

  // Partner holds the second and fourth highest cards left: lead through to
  // him. The last such suit gives the card.
  int PartnersSecondAndFourth() {
    int card = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      // Counts the defenders' unplayed cards above partner's two best. Partner with ranks 12 and
      // 10 against 13 and 11 gives 1 and 2, which fits; with 12 and 11 against 13 it gives 1 and
      // 1, which does not.
      if (TheirCardsAbove(g_, s, PartnerHighestRank(g_, s)) == 1 &&
          TheirCardsAbove(g_, s, PartnerSecondHighestRank(g_, s)) == 2 && Top(leader_, s) < Out(s)) {
        Append("and our partner has the second and fourth highest unplayed cards in this suit. Our "
               "only hope is that they are in front of him and we lead to him. ");
        card = Highest(s);
      }
    }
    return card;
  }

  // A side suit short enough in a hand with trumps to become a void.
  int MakeAVoid() {
    int target = 0;
    for (int s = 1; s <= 4 && target == 0; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      int o = CardsOut(g_, s);
      // Estimates one defender's length: half the cards out, rounded up, or all of them if one
      // defender is void. With 5 out that is 3, so a holding of 2 beside trumps should run out
      // first; with one void the limit is 5.
      if (!Void(lho_, s) && !Void(rho_, s)) o = o / 2 + o % 2;
      if (Len(leader_, s) < o && e_.LeaderTrumpCount > 0) {
        Append(Name(s) + "because it is not trump and we might get to a void ");
        target = s;
      } else if (Len(partner_, s) < o && e_.PartnerTrumpCount > 0) {
        Append(Name(s) + "because it is not trump and he might get to a void ");
        target = s;
      }
    }
    if (target == 0) {
      // Here trumps may be led too, and single cards are left alone. If no suit has two cards the
      // step returns 0.
      for (int s = 1; s <= 4; ++s)
        if (Len(leader_, s) > 1) return Say("we are out of ideas, so go low in anything ", Lowest(s));
      return 0;
    }
    const int lt = Top(leader_, target), pt = Top(partner_, target);
    if (Len(partner_, target) == 1) return Say("our partner only has one so go low?", Lowest(target));
    if (pt > lt) return Say("his highest is higher than our highest", Lowest(target));
    // A higher top alone is not enough to lead high: when Gap is 0 the two tops are treated as
    // equal and the lowest is led.
    if (Gap(target, lt, pt) != 0) return Say("our highest is higher than his highest", Highest(target));
    return Say("his highest is the same as our highest", Lowest(target));
  }

  int TheOnlySideSuit() {
    const int s = e_.OnlySuit;
    Append(Name(s) + "because it is the only non trump suit ");
    const int lt = Top(leader_, s), pt = Top(partner_, s);
    // Unlike in MakeAVoid, partner's single card is not enough by itself. If the leader's top is
    // rank 12 and the highest out is 9, this is passed over and the tops are compared.
    if (Len(partner_, s) == 1 && lt < Out(s))
      return Say("he only has one and our highest is less than the highest out ", Lowest(s));
    if (pt > lt) return Say("his highest is higher than our highest", Lowest(s));
    if (Gap(s, lt, pt) != 0) return Say("our highest is higher than his highest", Highest(s));
    return Say("his highest is the same as our highest", Lowest(s));
  }

  const PlayPlanRecord& plan_;
  EndGameRecord& e_;
};

// Tested before a TrumpsOutLeads is built, because its steps need a real trump suit and a leader
// from 1 to 4.
bool SuitContractLead(const Game& g) {
  return IsSuit(g.Play.Trump) && g.TrickLeader >= 1 && g.TrickLeader <= 4;
}
}  // namespace

int LeadAgainstTrumpsOut(Game& g) {
  return SuitContractLead(g) ? TrumpsOutLeads(g).AgainstTwoOrMore() : 0;
}
int LeadAgainstOneTrump(Game& g) {
  return SuitContractLead(g) ? TrumpsOutLeads(g).AgainstOneOrNone() : 0;
}
