// The cross-ruff's trump management: each hand's trumps free for ruffing
// against the ruffs the plan counts on decide whether to draw trumps now (or
// take a trump finesse), to go for the last trump out, or to adjust a trump
// lead when partner has no other entry.
#include "cardplay/declaring_side_counts.h"
#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
class CrossRuffTrumps : public LeadTerms {
 public:
  explicit CrossRuffTrumps(Game& g)
      : LeadTerms(g),
        plan_(g.PlayPlan),
        declarer_(g.Play.Declarer),
        dummy_(g.Play.Dummy),
        out_(Out(trump_)),
        tout_(CardsOut(g, trump_)) {}

  int Manage() {
    // The one trump out is the master: nothing to gain by leading trumps.
    if (Known(declarer_, trump_) > 11 && Top(declarer_, trump_) < out_ && Top(dummy_, trump_) < out_)
      return 0;
    const int declarerTrumps = Trumps(declarer_), dummyTrumps = Trumps(dummy_);
    const int declarerRuffing = RuffingTrumps(declarer_), dummyRuffing = RuffingTrumps(dummy_);
    const int dr = plan_.DeclarerRuffs, mr = plan_.DummyRuffs;

    int card = 0;
    if ((mr == 0 || mr < dummyRuffing) &&
        (dr < declarerRuffing || (dr == declarerRuffing && MasterTrumps(dummy_) > 0)))
      card = Try([&] { return leader_ == dummy_ ? DummyLeads() : DeclarerLeads(); });
    if (card == 0 && Holds(leader_, trump_) && tout_ < (declarerTrumps + dummyTrumps + 1) / 2)
      card = Try([&] { return ExtraTrumps(declarerTrumps, dummyTrumps); });
    if (card != 0) card = PartnerWithoutEntries(card);
    // The last trump out, late in the hand with trumps to spare in both.
    if (tout_ == 1 && declarerTrumps > dr && dummyTrumps > mr &&
        TricksLeft(g_) < declarerTrumps + dummyTrumps) {
      if (Top(leader_, trump_) > out_)
        card = Highest(trump_);
      else if (Top(partner_, trump_) > out_ && Holds(leader_, trump_))
        card = Lowest(trump_);
    }
    return card;
  }

 private:
  int MasterTrumps(int seat) const { return SeatCardsAbove(g_, seat, trump_, out_); }
  // The low trumps, and the masters beyond the most trumps a defender can
  // hold.
  int RuffingTrumps(int seat) {
    const int masters = MasterTrumps(seat);
    const int low = Trumps(seat) - masters;
    const int longest = TheirSuitLength(g_, trump_);
    return low + (masters > longest ? masters - longest : 0);
  }

  // A single card above the highest out, cashed in place of the lowest
  // trump (the last such suit); declarer only with fewer than ten of the
  // suit seen.
  int SingletonWinner(int seat, int card, bool fewSeen) {
    for (int s = 1; s <= 4; ++s) {
      if (Len(seat, s) != 1 || Top(seat, s) <= Out(s)) continue;
      if (fewSeen && Known(seat, s) >= 10) continue;
      card = Highest(s);
    }
    return card;
  }

  int DummyLeads() {
    const int m = TrumpCard();
    if (m == 0 && PartnerCanFinesse(g_, trump_, 2)) {
      for (int s = 4; s >= 1; --s)
        if (Side(s) && Holds(dummy_, s) && Top(partner_, s) > Out(s))
          return Say("Dummy to play, leading low to his high, so he can lead trump back ", Lowest(s));
      return 0;
    }
    if (m != 0 && m == Lowest(trump_) && m != FindFinesse(g_, trump_, 1))
      return SingletonWinner(dummy_, m, false);
    return m;
  }

  int DeclarerLeads() {
    const int m = TrumpCard();
    if (m != 0) {
      if (m == Lowest(trump_) && m != FindFinesse(g_, trump_, 1))
        return SingletonWinner(declarer_, m, true);
      return m;
    }
    const int f = FindFinesse(g_, trump_, 2);
    return f != 0 ? Say("Declarer to play, lead to finesse rules ", f) : 0;
  }

  int ExtraTrumps(int declarerTrumps, int dummyTrumps) {
    if (declarerTrumps > plan_.DeclarerRuffs + 1 && dummyTrumps > plan_.DummyRuffs + 1) {
      int card = TrumpCard();
      if (card == 0) card = FindFinesse(g_, trump_, 2);
      if (card != 0)
        return Say("Only because trump out is less than one half rounded up of the trump we have, "
                   "and we have extra trump in both hands. ",
                   card);
      if (tout_ == 1 || (tout_ == 2 && plan_.TrumpsAtStart > 10)) {
        Append("Since trump out is less than one half rounded up of the trump we have, and we have "
               "extra trump in both hands. ");
        Append(tout_ == 1 ? "Lets get that last one. " : "We had to many at the start to leave any out. ");
        if (Top(leader_, trump_) > out_) return Highest(trump_);
        if (Top(partner_, trump_) > out_) return Lowest(trump_);
      }
      return 0;
    }
    int spare = 0;
    if (dummyTrumps > plan_.DummyRuffs)
      spare = dummy_;
    else if (declarerTrumps > plan_.DeclarerRuffs)
      spare = declarer_;
    if (spare == 0 || leader_ == spare || Top(spare, trump_) <= out_) return 0;
    return TrumpCard();
  }

  // A trump lead when partner has no entry but his trumps: lead above his
  // highest trump, or the third from the bottom when we cannot.
  int PartnerWithoutEntries(int card) {
    if (SuitOf(card) != trump_) {
      Append("suit was not trump ");
      return card;
    }
    const int top = Top(partner_, trump_);
    if (EntriesToPartner(g_, leader_, true) != 0 || top <= Out2(trump_) || Len(partner_, trump_) < 2)
      return card;
    Append("Partner has no entries and partner`s highest trump > Second Highest out Trump and "
           "partner has at least 2 Trump ");
    if (RankOf(card) < top) {
      card = NextHigherCardInSuit(g_, trump_, top);
      Append("lead is < partner`s highest trump ");
    }
    if (RankOf(card) < top) {
      Append(", We cant take this so lead the third from bottom ");
      return NthCardInSuit(g_, leader_, trump_, 11);
    }
    Append(", We want to try to take this ");
    return card;
  }

  PlayPlanRecord& plan_;
  const int declarer_, dummy_, out_, tout_;
};
}  // namespace

int ManageCrossRuffTrumps(Game& g) {
  if (!IsSuit(g.Play.Trump) || g.TrickLeader < 1 || g.TrickLeader > 4) return 0;
  if (g.TrickLeader != g.Play.Declarer && g.TrickLeader != g.Play.Dummy) return 0;
  return CrossRuffTrumps(g).Manage();
}
