// The cross-ruff plan: an ordered list of lead steps, each tried only while
// no card has been found; then the best suit, led by fixed rules; with no
// best suit the end game takes over.
#include <string>

#include "cardplay/declaring_side_counts.h"
#include "cardplay/cross_ruff_counts.h"
#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
// One object serves one lead: the trump figures are taken at construction and go stale once a card
// is played. What must outlast the lead, such as TrumpWorry or a change of plan, is written
// through plan_.
class CrossRuffPlan : public LeadTerms {
 public:
  explicit CrossRuffPlan(Game& g)
      : LeadTerms(g), plan_(g.PlayPlan), tout_(CardsOut(g, trump_)) {
    // The trumps one opponent may hold: all of them when the other is void, else half, rounded
    // down. With 5 out that is 5 or 2.
    share_ = Void(lho_, trump_) || Void(rho_, trump_) ? tout_ : tout_ / 2;
  }

  // Prepares the plan's figures, then runs the steps in order of priority. The preparation comes
  // first because the steps read ShortHand, TrumpWorry and the trick counts.
  int Lead() {
    g_.DecisionReasons.Set("Cross Ruff.\r\n");
    UpdateShortSideHands(g_);
    WorryAboutTrumps();
    // Once CrossRuffOut has set CrossRuffing, the totals and winner marks it relied on are kept,
    // and trump management below is skipped as well.
    if (!plan_.CrossRuffing) CountCrossRuffTricks(g_);

    int card = 0;
    // Only the rule itself is held back once a card is found; the conditions written around the
    // step calls are still evaluated.
    const auto step = [&](auto rule) {
      if (card == 0 && !g_.HandAborted) card = Try(rule);
    };
    step([&] { return NoWayBack(); });
    step([&] { return LastTrumpOverPartner(); });
    if (!plan_.CrossRuffing) step([&] { return TrumpManagement(); });
    if (tout_ == 1) step([&] { return OneTrumpOut(); });
    if (CountReadyRuffSuits(g_) == 2) step([&] { return LeadWithTwoRuffSuits(g_); });
    step([&] { return EstablishOrFinesseToPartner(g_, tout_ == 1, leader_, true); });
    // The same search again, now allowed to play the leader's highest card where no finesse
    // exists.
    if (!WeAreGood(g_)) step([&] { return EstablishOrFinesseToPartner(g_, true, leader_, true); });
    // With the last argument false, the step looks only for a finesse in suits that have no short
    // hand, and neither the cash flag nor the seat matters. The same call comes again further
    // down; here it moves ahead when partner has the larger share of the tricks.
    if (plan_.LeaderTricks < plan_.PartnerTricks)
      step([&] { return EstablishOrFinesseToPartner(g_, false, partner_, false); });
    if (!WorriedFor(leader_)) step([&] { return ClearSingletonForRuff(g_); });
    step([&] { return EstablishOrFinesseToPartner(g_, false, partner_, true); });
    if (tout_ == 0) step([&] { return SuitOnlyWeHold(); });
    // Suits with a designated short hand are left out here and get their turn in the later call
    // with true.
    if (!WorriedFor(partner_)) step([&] { return LeadTowardPartnerVoid(g_, false); });
    step([&] { return EstablishOrFinesseToPartner(g_, false, partner_, false); });
    if (TheirSuitLength(g_, trump_) <= Masters(trump_) && SpareLosers(g_) == 0 &&
        plan_.DummyRuffs == 0 && plan_.DeclarerRuffs == 0)
      step([&] { return TrumpCard(); });
    if (!WorriedFor(partner_)) step([&] { return LeadTowardPartnerVoid(g_, true); });
    if (plan_.TrumpsAtStart == 12 && tout_ == 1) step([&] { return TwelveTrumps(); });
    if (card != 0 || g_.HandAborted) return card;

    const int best = Try([&] { return ChooseBestSuit(g_); });
    // NoBestSuit relies on this test: with at least two trumps in the leader's hand, its second
    // highest and lowest trump exist.
    if (best == 0 && Trumps(leader_) > 1 && Known(leader_, trump_) < 13) return NoBestSuit();
    if (best == 0 || !Holds(leader_, best)) {
      Append("We found no play in Cross Ruff so off to end game.");
      // The new plan stays in PlayPlan after this lead.
      plan_.Plan = game_plan::EndGame;
      return PlayEndGame(g_);
    }
    return LeadBestSuit(best);
  }

 private:
  int Masters(int s) const { return OurCardsAbove(g_, s, Out(s)); }
  // Trumps are a worry and the short trump hand is not `seat`.
  bool WorriedFor(int seat) const { return plan_.TrumpWorry && g_.ShortTrumpHand != seat; }

  void WorryAboutTrumps() {
    plan_.TrumpWorry = false;
    // Worry needs fewer than twelve trumps known, plus either too few masters or a start below
    // nine. From nine trumps, 4 are out and the share is 2 while neither opponent is void: one
    // master means worry, two do not. From eight, the masters do not matter.
    if (Known(leader_, trump_) >= 12 || !(Masters(trump_) < share_ || plan_.TrumpsAtStart < 9))
      return;
    Append("We need to worry about our trump, because ");
    if (plan_.TrumpsAtStart > 8) {
      Append("we don`t have more high trump than ");
      Append(Void(lho_, trump_) || Void(rho_, trump_)
                 ? "the trump out and one of them has shown out "
                 : "one half of the trump out and neither of them has shown out ");
    } else {
      Append("we had less than 9 at the start, ");
    }
    Append("and we have not seen at least twelve of them. ");
    plan_.TrumpWorry = true;
  }

  // Winners and no way back to the leader: cash them while RHO is out of
  // trumps.
  int NoWayBack() {
    if (plan_.LeaderTopWinners <= 0 || EntriesToPartner(g_, partner_, true) != 0) return 0;
    for (int s = 1; s <= 4; ++s)
      if (CardsOut(g_, s) > 1 && Void(rho_, trump_) && Top(leader_, s) > Out(s)) return Highest(s);
    return 0;
  }

  // Used when neither hand has a counted trick. RHO is void, so the last trump is with LHO, who
  // plays before partner; partner, void in the suit led, sees that trump fall or not before
  // choosing a card. The last suit that fits wins.
  int LastTrumpOverPartner() {
    if (plan_.LeaderTricks + plan_.PartnerTricks != 0 || tout_ != 1) return 0;
    int card = 0;
    for (int s = 1; s <= 4; ++s) {
      if (Known(leader_, s) > 9 && Top(leader_, s) > Out(s) && !Holds(partner_, s) &&
          Holds(partner_, trump_) && Void(rho_, trump_)) {
        Append("Since we know the last trump is sitting ahead of our partner let`s play suit where "
               "they are out. ");
        card = Highest(s);
      }
    }
    return card;
  }

  bool OnlyTrumpEntry() {
    if (EntriesToPartner(g_, partner_, false) != 0) return false;
    if (Top(leader_, trump_) > Out(trump_) && Trumps(leader_) >= 2) return true;
    const int dummyTrumps = Trumps(g_.Play.Dummy), declarerTrumps = Trumps(g_.Play.Declarer);
    // Each hand must keep a trump after its counted ruffs: 2 ruffs from 3 trumps pass, 3 from 3 do
    // not. The test for zero lets a hand without trumps pass, as 0 < 0 would fail.
    return !Void(lho_, trump_) && !Void(rho_, trump_) && EntriesToPartner(g_, partner_, true) > 0 &&
           (plan_.DummyRuffs == 0 || plan_.DummyRuffs < dummyTrumps) &&
           (plan_.DeclarerRuffs == 0 || plan_.DeclarerRuffs < declarerTrumps);
  }

  // Decides whether and how to lead trumps, or to start ruffing out. A 0 means trumps give no
  // reason for a lead, and the plan's next step is tried.
  int TrumpManagement() {
    if (OnlyTrumpEntry() && plan_.TrumpWorry) {
      Append("Our only entry is in trump, so let`s not lead them let`s take any high cards we might "
             "have. ");
      // A 0 from here also ends trump management, so the entry is not used up by the rules below.
      return CashSafeWinner(g_);
    }
    if (tout_ == 1 && Masters(trump_) > 0 && SpareLosers(g_) < 2 && Holds(leader_, trump_)) {
      Append(SpareLosers(g_) == 1
                 ? "They only have one trump it is lower then our highest and we cannot afford to "
                   "lose one more trick. "
                 : "They only have one trump it is lower then our highest and we cannot afford to "
                   "lose more then one trick. ");
      // One of our hands holds the master: if it is partner, a low trump reaches it, otherwise the
      // leader plays it.
      return Top(partner_, trump_) > Out(trump_) ? Lowest(trump_) : Highest(trump_);
    }
    const int declarerTrumps = Trumps(g_.Play.Declarer), dummyTrumps = Trumps(g_.Play.Dummy);
    const int dr = plan_.DeclarerRuffs, mr = plan_.DummyRuffs;
    if (!((dr == 0 || dr < declarerTrumps) && (mr == 0 || mr < dummyTrumps))) return 0;
    // The second alternative matters when an opponent is void, and share_ is then every trump out.
    // With 2 out, declarer's 5 trumps less 1 ruff leave 4, which is enough; dummy's 3 less 1 leave
    // 2, which is not.
    if (!((!Void(lho_, trump_) && !Void(rho_, trump_)) ||
          (declarerTrumps - dr > share_ && dummyTrumps - mr > share_)))
      return 0;
    int card = Try([&] { return ManageCrossRuffTrumps(g_); });
    if (card == 0) card = Try([&] { return WorriedShortHand(); });
    // Comes last because it may set CrossRuffing, which ends trump management for later leads.
    if (card == 0) card = Try([&] { return CrossRuffOut(g_); });
    return card;
  }

  // Trumps are a worry: from the short trump hand, keep the top trump for a
  // trick of its own; from the long one, lead under partner's master.
  int WorriedShortHand() {
    const int out = Out(trump_);
    const int l1 = Top(leader_, trump_), p1 = Top(partner_, trump_);
    if (plan_.TrumpWorry && g_.ShortTrumpHand == leader_ && Known(leader_, trump_) < 12 &&
        !PartnerCanFinesse(g_, trump_, 1)) {
      if (!(l1 > out && l1 > p1)) return 0;
      Append("We are worried about the trump situation, we have the highest ");
      Append("and we don`t want to waste it trumping a trick ");
      const int l2 = RankOf(SecondHighest(trump_));
      // Two positions call for partner to lead: the two top trumps one step apart with one of
      // theirs above partner's, or wide gaps below the leader's top. The test tout_ != share_
      // holds when trumps are out and neither opponent is void.
      const bool otherHand =
          (TheirCardsAbove(g_, trump_, p1) == 1 && SpareLosers(g_) < 2 &&
           Known(leader_, trump_) < 12 && !Void(lho_, trump_) && !Void(rho_, trump_) &&
           Gap(trump_, l1, p1) == 1) ||
          (Gap(trump_, l1, p1) > 1 && Gap(trump_, l1, l2) > 1 && l1 > out && tout_ != share_);
      if (otherHand) {
        Append("but we need to lead out of the other hand ");
        // The marks come from the trick count and include suits partner can ruff, but never
        // trumps.
        for (int s = 1; s <= 4; ++s)
          if (plan_.PartnerWinnerSuits[s]) return Lowest(s);
        return 0;
      }
      // With 4 trumps out, three of them above our third highest give 3 > 2, and the lead is low.
      if (l2 <= out &&
          TheirCardsAbove(g_, trump_, WhichPshipHighCard(g_, trump_, 3)) > tout_ / 2)
        return Say("but we can not lose control of trump, so lead it low ", Lowest(trump_));
      return Highest(trump_);
    }
    if (plan_.TrumpWorry && g_.ShortTrumpHand == partner_ && Known(leader_, trump_) < 12 &&
        l1 < out && p1 > out && OurCardsAbove(g_, trump_, Out2(trump_)) > 3) {
      const int c = NextLowerCardInSuit(g_, trump_, out);
      return SameAsPartnersCard(g_, c) ? c : Lowest(trump_);
    }
    return 0;
  }

  // Both loops keep the last suit that fits. The first wants a suit partner can ruff; trumps drop
  // out by themselves, since partner cannot both hold and lack them.
  int OneTrumpOut() {
    int card = 0;
    for (int s = 1; s <= 4; ++s) {
      // The highest card stays behind; the second highest goes only if it beats their second
      // highest.
      if (Holds(partner_, trump_) && !Holds(partner_, s) && Len(leader_, s) >= 2)
        card = RankOf(SecondHighest(s)) > Out2(s) ? SecondHighest(s) : Lowest(s);
    }
    if (card != 0) return card;
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || plan_.ShortHand[s] != -1 || !Holds(leader_, s)) continue;
      const int pick = ChooseLeadCard(g_, s, true);
      // A suit without a card to lead does not erase an earlier pick.
      if (pick != 0) card = pick;
    }
    return card;
  }

  // Called only with no trump out, so neither opponent can follow or ruff and the card led wins
  // unless partner ruffs it.
  int SuitOnlyWeHold() {
    int card = 0;
    for (int s = 1; s <= 4; ++s)
      if (Side(s) && Holds(leader_, s) && !Holds(partner_, s) && !Holds(lho_, s) && !Holds(rho_, s))
        card = Highest(s);
    return card;
  }

  int TwelveTrumps() {
    const int p = PartnerHighestRank(g_, trump_);
    // Low only if partner's top beats the last trump but not the leader's second lowest. With rank
    // 10 out and a second lowest of 12, partner's 11 gets a low lead, while partner's 8 gets the
    // highest.
    if (p > RankOf(SecondLowest(trump_)) || p < Out(trump_)) return Highest(trump_);
    return Lowest(trump_);
  }

  int NoBestSuit() {
    Append("We found no best suit, we have some trump, but we have not seen them all, ");
    for (int s = 1; s <= 4; ++s)
      if (const int f = FindFinesse(g_, s, 1); f != 0)
        return Say("and " + Name(s) + "has a finesse. ", f);
    // Applies when our trumps together equal those out, such as 2 + 2 against 4.
    if (Holds(partner_, trump_) && Trumps(leader_) + Trumps(partner_) == tout_) {
      for (int s = 1; s <= 4; ++s) {
        if (Holds(partner_, s) || !Holds(leader_, s)) continue;
        Append("and our partner is viod in " + Name(s) + "but still has trump. ");
        return Top(leader_, s) > Out(s) ? Highest(s) : Lowest(s);
      }
    }
    const int out = Out(trump_);
    if (Trumps(partner_) < Trumps(leader_) && Top(partner_, trump_) > out)
      return Say("and our partner`s highest trump is greater than the highest trump out and our "
                 "partner has less Trump than we do. ",
                 Lowest(trump_));
    if (Top(leader_, trump_) > out)
      return Say("and our highest trump is greater than the highest trump out. ", Highest(trump_));
    if (RankOf(SecondHighest(trump_)) > Out2(trump_))
      return Say("and our second highest trump is higher than the second highest trump out. ",
                 SecondHighest(trump_));
    return Say("and our highest trump is not higher than the highest trump out. ", Lowest(trump_));
  }

  // The caller has checked that the leader holds this suit, so the final low lead has a card to
  // play.
  int LeadBestSuit(int b) {
    if (const int f = FindFinesse(g_, b, 1); f != 0) return Say("Lead to the finesse. ", f);
    if (Known(leader_, b) <= 11)
      if (const int c = Try([&] { return ChooseLeadCard(g_, b, false); }); c != 0) return c;
    if (Top(leader_, b) > Out(b) && Top(partner_, b) < Out(b) && Len(partner_, b) < Len(leader_, b))
      return Say("We have the high card, let`s take it. ", Highest(b));
    const int out = Out(trump_);
    // Two trumps out with neither opponent void lie one in each hand, so a single round won by our
    // master draws both.
    if (Holds(leader_, trump_) &&
        (tout_ == 1 || (tout_ == 2 && !Void(lho_, trump_) && !Void(rho_, trump_))) &&
        (Top(leader_, trump_) > out || Top(partner_, trump_) > out)) {
      Append("We think we can get there last trump. ");
      if (Top(leader_, trump_) > out) return Say("We can win so go high. ", Highest(trump_));
      return Say("We cant win so go low. ", Lowest(trump_));
    }
    return Say("Play lowest in the bestsuit. ", Lowest(b));
  }

  PlayPlanRecord& plan_;
  const int tout_;
  int share_ = 0;
};
}  // namespace

int PlayCrossRuff(Game& g) {
  // Checked before the object is built, because its constructor already counts the trump suit.
  if (!IsSuit(g.Play.Trump) || g.TrickLeader < 1 || g.TrickLeader > 4) return 0;
  return CrossRuffPlan(g).Lead();
}
