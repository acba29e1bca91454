/*
 * Decides whether the leader plays a trump and which one, from a snapshot taken at construction:
 * the top ranks and lengths of both hands, the trumps out and the highest of them. Answer weighs
 * the plan first, and may refuse with 0 or give -1 after a switch to cross-ruffing. Otherwise
 * Choose looks at strong holdings, then finesse, drop and length. The snapshot is not refreshed,
 * so one object serves one decision. Reasons may be written even when no card comes back.
 */
#include "cardplay/trump_lead.h"

#include <algorithm>
#include <string>

#include "cardplay/declaring_side_counts.h"
#include "cardplay/cross_ruff_counts.h"
#include "cardplay/lead_checks.h"
#include "cardplay/rule_list.h"
#include "cardplay/trick_terms.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
class TrumpRules : RuleReasons {
 public:
  // The initialisers build on each other, so the order of the fields must hold: hout_ needs t_,
  // oneHolder_ needs tout_, and both Masters counts need hout_. oneHolder_ is true when a defender
  // has shown out of trumps or only one is out.
  explicit TrumpRules(Game& g)
      : RuleReasons(g),
        t_(g.Play.Trump),
        leader_(g.TrickLeader),
        partner_(PartnerOf(g.TrickLeader)),
        hout_(HighestCardOut(g, t_)),
        lt_(HighestRankHeld(g, leader_, t_)),
        pt_(HighestRankHeld(g, partner_, t_)),
        lc_(CountSuit(g, leader_, t_)),
        pc_(CountSuit(g, partner_, t_)),
        tout_(CardsOut(g, t_)),
        oneHolder_(Void(SeatFrom(leader_, 1), t_) || Void(SeatFrom(leader_, -1), t_) || tout_ == 1),
        i_(Masters(leader_)),
        j_(Masters(partner_)) {}

  int Answer() {
    const int plan = g_.PlayPlan.Plan;
    // One trump out and a loser to spare: leave it unless a hand can beat it.
    if (tout_ == 1 && SpareLosers(g_) != 0) {
      // With the queen out and our tops the jack and the nine, either plan leaves it out. A
      // cross-ruff also leaves it when both hands still hold trumps, even if one could beat it.
      const bool neitherBeatsIt = lt_ < hout_ && pt_ < hout_;
      if (plan == game_plan::EndGame && neitherBeatsIt) return 0;
      if (plan == game_plan::CrossRuff && (neitherBeatsIt || (lc_ > 0 && pc_ > 0))) return 0;
    }
    if (plan == game_plan::LongSuit) {
      const int longer = std::max(lc_, pc_);
      // With 4 trumps out in one defender's hand and neither of ours longer than 4, a switch to
      // cross-ruffing is tried, and -1 is given if it succeeds. With 3 out against a four-card
      // holding there is no switch, but a trump finesse marked for partner's hand stops the lead.
      if (tout_ < longer || !oneHolder_) {
        if (g_.PlayPlan.TrumpFinesseHand == partner_) return 0;
      } else if (SwitchToCrossRuff(g_)) {
        return -1;
      }
    } else if (plan == game_plan::CrossRuff && SpareLosers(g_) < 2 && Gap(lt_, pt_) == 1 && lt_ > hout_ &&
               pt_ < hout_) {
      // Leader's ace, partner's queen and the king out fit this test: exactly one card out lies
      // between the two tops.
      return 0;
    }
    int card = Choose();
    // The search for a finesse can abandon the hand, and the draw below must not put a card in
    // place of that 0.
    if (g_.HandAborted) return 0;
    // The last trump out when no loser can be spared: draw it.
    if (tout_ == 1 && SpareLosers(g_) == 0 && OurCardsAbove(g_, t_, hout_) > 0)
      card = HighestCardInSuit(g_, t_);
    return card;
  }

 private:
  bool Void(int seat, int suit) const { return ShownOut(g_, seat, suit); }
  int Masters(int seat) const { return SeatCardsAbove(g_, seat, t_, hout_); }
  int Gap(int x, int y) const { return CardsOutBetween(g_, t_, x, y); }
  int Highest() const { return HighestCardInSuit(g_, t_); }
  int SecondHighest() const { return SecondHighestCardInSuit(g_, t_); }
  int ThirdHighest() const { return NthCardInSuit(g_, leader_, t_, 3); }
  int Lowest() const { return LowestCardInSuit(g_, t_); }

  int Choose() {
    if (tout_ > 3 && lt_ > hout_ && pt_ < hout_ && pc_ > 0) return FourOrMoreOut();
    if (lc_ > 0 && tout_ > 0) return BothSidesHoldTrumps();
    return 0;
  }

  // Four trumps out or more, the leader's top trump above them all and
  // partner's below.
  int FourOrMoreOut() {
    if (Gap(lt_, RankOf(SecondHighest())) == 0)
      return Say("They have 4 or more trump and our second highest trump is higher than the "
                 "highest out, our partner`s high trump is not higher than high out, so go high. ",
                 Highest());
    // Our tricks cover all that remain: after 5 tricks, a count of 8 is enough.
    if (g_.Play.TricksPlayed >= 1 && CountOurTricks(g_) >= 13 - g_.Play.TricksPlayed) {
      if (const int finesse = FindFinesse(g_, t_, 1); finesse != 0) return finesse;
      if (Gap(lt_, pt_) == 1 && !oneHolder_ && TheirCardsAbove(g_, t_, pt_) == 1 &&
          SpareLosers(g_) < 1)
        return 0;
      return Highest();
    }
    return 0;
  }

  int BothSidesHoldTrumps() {
    Append("We have trump and so does the defense. ");
    const int finesse = FindFinesse(g_, t_, 2);
    if (g_.HandAborted) return 0;
    if (finesse != 0) return Say("We found a finesse. ", finesse);
    // The halving drops the remainder: with 5 trumps out the limit is 13 - 2 = 11, so a card above
    // the queen is needed; with 3 out it is 12 and only the ace will do.
    const bool drop = !oneHolder_ && (lt_ > hout_ || pt_ > hout_) &&
                      OurCardsAbove(g_, t_, 13 - tout_ / 2) > 0;
    if (drop) {
      // Partner's hand is preferred when he has at least as many trumps above the highest out,
      // exactly one such trump, or a single trump in all. The lead is then low, provided his top
      // is good.
      if (j_ >= i_ || pc_ == 1 || j_ == 1)
        return Say("We want to play for the drop. ", pt_ > hout_ ? Lowest() : Highest());
      return Say("We want to play for the drop and we have more high trump then our partner. ",
                 Highest());
    }
    if (PartnerCanFinesse(g_, t_, 1)) {
      Append("Our partner can finesse to us,  ");
      if (tout_ > 3 || lt_ < hout_ || oneHolder_) {
        if (lt_ > hout_ && tout_ == 1) return Say("They only have one and ours is good ", Highest());
        return Say("They have more than one or ours is not good, second high. ", SecondHighest());
      }
      return Say("There are less than 4 trump out And our high trump is greater than highest "
                 "trump out And both defender still have trump we think as far as we know. ",
                 Highest());
    }
    if (pc_ > 1 || lc_ > 1) return TwoOrMore();
    return 0;
  }

  // One of the two hands holds two trumps or more.
  int TwoOrMore() {
    if (EntriesToPartner(g_, partner_, false) == 0 && lt_ > hout_ &&
        EntriesToPartner(g_, leader_, false) > 1)
      return Say("We have limited entries into our hand and more into our partner`s let`s take "
                 "this one. ",
                 Highest());
    const bool pg = pt_ > hout_, lg = lt_ > hout_;
    if (pg && pc_ < lc_)
      return Say("We have at least 2 trump, and our partner`s high trump is good, and our trump "
                 "suit is long. ",
                 Lowest());
    if (lg && pt_ < hout_)
      return Say("One of us has 2 or more trump, and our high trump is good but our partner`s is "
                 "not. ",
                 Highest());
    if (pg && lt_ < hout_) {
      Append(
          "One of us has 2 or more trump, and our partner`s high trump is good but ours is not.  ");
      if (lc_ == 2) return Say("We have 2 trump, go high. ", Highest());
      return Say("We have other than 2 trump, go low. ", Lowest());
    }
    // From here lg means that partner's top is good too, since the case with his below the highest
    // out has returned above.
    if (lg && pc_ > 1) {
      Append(
          "One of us has 2 or more trump, we have good trump and he has more than 1 trump. ");
      if (ShortSideSuit() && lc_ < pc_ && tout_ <= 3 && !oneHolder_) return Highest();
      if (g_.PlayPlan.TrumpsAtStart > 7 && pt_ > hout_) {
        // Besides choosing a card, this writes to the plan, so the mark outlasts the decision.
        g_.PlayPlan.NoFinesse = true;
        return Say("We had 8 or more trump between us at the start and our partner has a good "
                   "trump. ",
                   ThirdHighest());
      }
      if (lc_ >= 2) return Say("We at least 2 trump, play second highest one. ", SecondHighest());
      return Say("play are only trump. ", Highest());
    }
    if (lg && tout_ == 1)
      return Say("One of us has 2 or more trump, they have one and it is lower than our highest. ",
                 Highest());
    if (tout_ > 1) {
      Append("One of us has 2 or more trump and they have more than one. ");
      const int below = NextLowerCardInSuit(g_, t_, hout_);
      if (pc_ == 0) return Say("Our partner has no trump, play our highest. ", below);
      Append("Our partner still has some ");
      if (SameAsPartnersCard(g_, below))
        return Say("Our partner highest card is no different than ours, and its not a winner, "
                   "play third down ",
                   ThirdHighest());
      // Ace and jack out, queen here and ten with partner fit this test. The reason is written,
      // but card 0 means no trump is led from this hand.
      if (tout_ == 2 && lt_ < hout_ && lt_ > pt_ && Gap(lt_, pt_) > 0)
        return Say("There are 2 trump left out one of them is the highest, so we need to lead "
                   "trump from the other direction. ",
                   0);
      return Say("Our partner does not have a card with the same winning potentail as we do. "
                 "Play our highest under the highest out. ",
                 below);
    }
    // Left for a single trump out that neither hand can beat.
    return 0;
  }

  // A side suit neither defender has shown out of, in which the leader holds
  // fewer cards than half those out.
  bool ShortSideSuit() const {
    for (int s = 1; s <= 4; ++s) {
      if (s == t_) continue;
      // The half is rounded down: with 7 cards of the suit out it is 3, so the leader may hold 2
      // at most.
      if (!Void(SeatFrom(leader_, 1), s) && !Void(SeatFrom(leader_, -1), s) &&
          CountSuit(g_, leader_, s) < CardsOut(g_, s) / 2)
        return true;
    }
    return false;
  }

  const int t_, leader_, partner_;
  const int hout_, lt_, pt_, lc_, pc_, tout_;
  const bool oneHolder_;
  const int i_, j_;
};
}  // namespace

int TrumpLead(Game& g) {
  const int leader = g.TrickLeader;
  // Tested before TrumpRules is built, because its constructor already uses the trump suit and the
  // leader's seat.
  if (!IsSuit(g.Play.Trump) || leader < 1 || leader > 4) return 0;
  return TrumpRules(g).Answer();
}
