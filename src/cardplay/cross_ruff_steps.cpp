// The cross-ruff's lead steps with high cards and short holdings: playing
// the hand out by ruffs and winners, cashing a safe side-suit winner,
// leading toward partner's void, clearing a singleton for a ruff; and its
// establishing steps: two suits ready to ruff, and a finesse toward or the
// top of a suit a hand wants to establish.
#include <string>

#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
// Holds no state of its own between calls: each function at the end of the file builds a fresh
// object. What the steps share is in PlayPlan, above all the winner marks and the short hands,
// which must be up to date before a step is asked.
class CrossRuffSteps : public LeadTerms {
 public:
  explicit CrossRuffSteps(Game& g) : LeadTerms(g), plan_(g.PlayPlan) {}

  // Starts only if the counted tricks fill the rest of the hand or make the contract. At level 4
  // with 6 tricks taken, 10 - 6 = 4 are needed, so 5 counted tricks are enough even with 7 left to
  // play.
  int CrossRuffOut() {
    const int needed = LevelOfCall(g_.Auction.Contract) + 6 - TricksTakenBy(g_, g_.OurSide);
    const int counted = plan_.LeaderTricks + plan_.PartnerTricks;
    if (counted < TricksLeft(g_) && counted < needed) return 0;
    Append("we should be able to cross ruff out ");
    Append("we should no longer try a finesse as we can see to the end and it looks good, ");
    // Both flags are set before a card is looked for, and stay set even if this returns 0.
    plan_.CrossRuffing = true;
    plan_.NoFinesse = true;
    int card = TrumpCard();
    if (card != 0) return card;
    for (int s = 1; s <= 4; ++s) {
      // The leader's lowest must be below partner's top, or the lead would not leave the trick to
      // partner's card. If several suits fit, the last one is led.
      if (plan_.PartnerWinnerSuits[s] && Holds(leader_, s) &&
          LowestRankHeld(g_, leader_, s) < Top(partner_, s)) {
        Append("so lead to our partner`s winner ");
        card = Lowest(s);
      }
    }
    return card != 0 ? card : CashSafeWinner();
  }

  // Goes through all side suits once for each pass, so a suit that meets an earlier, preferred
  // condition wins over a lower-numbered suit that meets only a later one.
  int CashSafeWinner() {
    struct Pass {
      bool partnerVoid, trumpsCover, notOpeningSuit;
      const char* why;
    };
    const Pass passes[] = {
        {true, false, false, "are partner is out and we don`t think they can trump "},
        {false, false, true, " and we don`t think they can trump "},
        {true, true, false,
         "are partner is out and has trump and we don`t think the player on our right can trump "},
    };
    for (const Pass& pass : passes) {
      for (int s = 1; s <= 4; ++s) {
        if (!Side(s) || !Holds(leader_, s)) continue;
        // The suit of the opening lead is barred in the second pass only while trumps are out.
        if (pass.notOpeningSuit && CardsOut(g_, trump_) != 0 && s == OpeningLeadSuit(g_)) continue;
        if (!IsSafeWinner(g_, leader_, s, pass.partnerVoid, pass.trumpsCover)) continue;
        return Say(Name(s) + "is not trump, and we have the highest " + pass.why, Highest(s));
      }
    }
    return 0;
  }

  // Looks for a side suit in which partner is void or has one card left. Some finds return at
  // once; others are remembered, and a later suit may replace them.
  int LeadTowardPartnerVoid(bool useDesignatedSuits) {
    int card = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s) || Len(partner_, s) > 1) continue;
      // With one card of the suit out, or none, at least one opponent is void and could ruff.
      if (CardsOut(g_, trump_) != 0 && CardsOut(g_, s) <= 1) continue;
      const int shortHand = plan_.ShortHand[s];
      // Without the flag, a suit is skipped once either of our hands is named as its short hand.
      if (!useDesignatedSuits && (shortHand == partner_ || shortHand == leader_)) continue;
      const std::string name = Name(s);
      if (Top(leader_, s) > Out(s)) {
        // Partner void comes first, then partner's last card as the winner, then the leader's own
        // master over partner's last card.
        if (IsSafeWinner(g_, leader_, s, true, true)) {
          Append(name + "is not trump, and we hold the highest one. " +
                 "We don`t think the player on our right is out, but our partner is out. ");
          card = Highest(s);
        } else if (IsSafeWinner(g_, partner_, s, false, false)) {
          Append(name + "is not trump, and our partner`s last card is higher then the highest out. " +
                 "We don`t think the player on our right is out, but our partner will be after this "
                 "trick. ");
          card = Lowest(s);
        } else if (IsSafeWinner(g_, leader_, s, false, false)) {
          Append(name + "is not trump, and we hold the highest one. " +
                 "We don`t think the player on our right is out, but our partner " +
                 "will be after this trick.");
          return Highest(s);
        }
      } else if (!Holds(partner_, s) && !Void(rho_, s) && Holds(partner_, trump_)) {
        Append(name + "is not trump, and we don`t hold the highest one. " +
               "Our partner is out but we don`t think the player on our right is out. ");
        return SecondHighest(s);
      }
    }
    return card;
  }

  // Plays off the lone card of one hand while our side has the master, so that hand can ruff later
  // rounds. Both opponents must still hold the suit, with fewer than twelve of its cards known, or
  // the round could be ruffed.
  int ClearSingletonForRuff() {
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !(Len(partner_, s) == 1 || Len(leader_, s) == 1)) continue;
      if (!(Top(leader_, s) > Out(s) || Top(partner_, s) > Out(s))) continue;
      if (Void(lho_, s) || Void(rho_, s) || Known(leader_, s) >= 12) continue;
      if (PartnerCanFinesse(g_, s, 1)) continue;
      Append(Name(s) + "is not trump, and one of us has only 1, we think they still have some.");
      if (Len(partner_, s) == 1 && Top(partner_, s) > Out(s))
        return Say("Since our partner has only one card in this suit and it is higher then the "
                   "highest out, let`s play low. ",
                   Lowest(s));
      // Partner's lone card, if it is the master, was handled above, so the leader's master is
      // played here without covering a winner of partner's.
      if ((Len(partner_, s) > 1 || Top(leader_, s) > Top(partner_, s)) && Top(leader_, s) > Out(s))
        return Say("Since we have highest unplayed card in this suit, let`s play it. ", Highest(s));
      // Reached only when partner holds the master among several cards; the leader's card is then
      // the singleton.
      return Say("Since our partner has the highest unplayed card in this suit, let`s play low. ",
                 Lowest(s));
    }
    return 0;
  }

  int LeadWithTwoRuffSuits() {
    const char* const intro = "There are 2 suits to establish, which we have some of and ";
    for (int s = 1; s <= 4; ++s) {
      // A ShortHand of 0 means that the suit has neither a short hand nor the controlled mark -1.
      if (!Side(s) || plan_.ShortHand[s] != 0 || GapBelowTopCard(g_, s)) continue;
      if (!Holds(leader_, s) || !Holds(partner_, s) || SpareLosers(g_) <= 1) continue;
      return Say(std::string(intro) + Name(s) +
                     "is not 1 nor is it trump, we don`t have split honors",
                 Highest(s));
    }
    // The first designated suit, spades down, that either test picks ends
    // the step, also one the leader holds none of: then it leads nothing
    // and the plan's next step decides.
    for (int s = 4; s >= 1; --s) {
      // Every value but 0 passes, so suits marked -1 as controlled are tested along with those
      // that have a short hand.
      if (!Side(s) || plan_.ShortHand[s] == 0) continue;
      if (Len(partner_, s) == 1 && Top(partner_, s) > Out(s)) {
        if (!Holds(leader_, s)) return 0;
        return Say(std::string(intro) + "Our partner has only one and it is the highest in " +
                       Name(s) + ".",
                   Lowest(s));
      }
      if (Top(leader_, s) > Out(s))
        return Say(std::string(intro) + "We have the highest in " + Name(s) + ".", Highest(s));
    }
    return 0;
  }

  // With establish set, only suits whose short hand is the given seat count: a finesse is
  // preferred, and the highest card follows only if cash allows it. Without it, only finesses in
  // suits with no short hand are tried.
  int EstablishOrFinesseToPartner(bool cash, int seat, bool establish) {
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      const int shortHand = plan_.ShortHand[s];
      const std::string name = Name(s);
      if (!establish) {
        if (shortHand == leader_ || shortHand == partner_) continue;
        if (const int f = FindFinesse(g_, s, 1); f != 0)
          return Say(name + "are not trump, we can not work to establish a suit this trick, but we "
                            "can finesse to our partner in this suit and need to do it early. ",
                     f);
        continue;
      }
      if (shortHand != seat) continue;
      if (const int f = FindFinesse(g_, s, 1); f != 0)
        return Say(name + "are not trump, our partner wants to establish this suit and we can lead "
                          "to a finesse",
                   f);
      const int p1 = PartnerHighestRank(g_, s), p2 = PartnerSecondHighestRank(g_, s);
      // Leaves a suit alone when the leader has the master and exactly one card out lies above
      // partner's two best. With ranks 12 and 8 out, leader's 13 and partner's 11 and 10 fit, so
      // the 13 is not cashed.
      if (Top(leader_, s) > Out(s) && p1 < Out(s) && p1 > Out2(s) && p2 > Out2(s)) continue;
      // Either at most two trumps are still unknown to the leader, or at least three cards of the
      // suit are, which makes a ruff by the opponents less likely.
      if (cash && (Known(leader_, trump_) > 10 || Known(leader_, s) < 11)) {
        if (seat == leader_)
          return Say(name + "are not trump, our partner wants to establish this suit, so let`s play "
                            "our highest",
                     Highest(s));
        // The same card is led for either seat; only the reason given differs.
        return Say(name + "are not trump, we want to establish this suit, " +
                       "and we can finesse to our partner ",
                   Highest(s));
      }
    }
    return 0;
  }

 private:
  PlayPlanRecord& plan_;
};

// Checked before a CrossRuffSteps is built, so each function below answers 0, no card found,
// without a trump suit or a valid leader.
bool SuitContractLead(const Game& g) {
  return IsSuit(g.Play.Trump) && g.TrickLeader >= 1 && g.TrickLeader <= 4;
}
}  // namespace

int CrossRuffOut(Game& g) { return SuitContractLead(g) ? CrossRuffSteps(g).CrossRuffOut() : 0; }
int CashSafeWinner(Game& g) { return SuitContractLead(g) ? CrossRuffSteps(g).CashSafeWinner() : 0; }
int LeadTowardPartnerVoid(Game& g, bool useDesignatedSuits) {
  return SuitContractLead(g) ? CrossRuffSteps(g).LeadTowardPartnerVoid(useDesignatedSuits) : 0;
}
int ClearSingletonForRuff(Game& g) {
  return SuitContractLead(g) ? CrossRuffSteps(g).ClearSingletonForRuff() : 0;
}
int LeadWithTwoRuffSuits(Game& g) {
  return SuitContractLead(g) ? CrossRuffSteps(g).LeadWithTwoRuffSuits() : 0;
}
int EstablishOrFinesseToPartner(Game& g, bool cash, int seat, bool establish) {
  return SuitContractLead(g) ? CrossRuffSteps(g).EstablishOrFinesseToPartner(cash, seat, establish)
                             : 0;
}
