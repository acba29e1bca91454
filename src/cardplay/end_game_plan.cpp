// The end-game plan: the fallback of every classic plan. Its steps are tried
// once each, in order, until one finds a lead; a step may name a suit whose
// lowest card to lead instead, and the last resort always names one while
// the leader holds a card.
#include <string>

#include "cardplay/declaring_side_counts.h"
#include "cardplay/declarer_leads.h"
#include "cardplay/end_game_counts.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"
#include "core/errors.h"

namespace {
class EndGamePlan : public LeadTerms {
 public:
  explicit EndGamePlan(Game& g) : LeadTerms(g), plan_(g.PlayPlan), e_(g.EndGameState) {}

  int Lead() {
    Refresh();
    int card = 0, lowSuit = 0;
    // Each step runs once, only while neither a card nor a low suit is found.
    const auto step = [&](auto rule) {
      if (card != 0 || lowSuit != 0 || g_.HandAborted) return;
      const int found = Try(rule);
      if (found < 0)
        lowSuit = -found;
      else
        card = found;
    };
    if (e_.SuitsHeld == 1) step([&] { return LeadOnlySuit(g_, e_.OnlySuit); });
    if (card == 0) CountEndGameWinners(g_);
    if (!noTrump_) {
      if (g_.Play.TricksPlayed == 11 && e_.LeaderTrumpCount > 0)
        step([&] { return LeadWithTwoCardsLeft(g_); });
      if (e_.TrumpsOut == 0) step([&] { return LeadWhenAllTrumpsOurs(g_); });
      step([&] { return TrumpCard(); });
    } else if (e_.EntriesBack == 0) {
      step([&] { return CashOurWinners(g_, false); });
    }
    if (noTrump_ || OurCardsAbove(g_, trump_, Out(trump_)) >= CardsOut(g_, trump_))
      step([&] { return SeeToTheEnd(); });
    if (!noTrump_) {
      step([&] { return e_.TrumpsOut > 1 ? LeadAgainstTrumpsOut(g_) : LeadAgainstOneTrump(g_); });
    } else {
      step([&] { return CashOurWinners(g_, false); });
      step([&] { return LeadToPartnerWinners(g_, false); });
    }
    if (card == 0 && lowSuit == 0 && !g_.HandAborted) lowSuit = PickLastResortSuit(g_);
    if (card != 0 || g_.HandAborted) return card;
    Append("go low");
    return Lowest(lowSuit);
  }

  int SplitWinners() {
    Append("We can see to the end and between us we have less than 2 losers ");
    if (noTrump_) {
      const int into = EntriesToPartner(g_, leader_, false);
      const int back = EntriesToPartner(g_, partner_, false);
      if (into == 1 && back == 1) {
        const int card = CashOurWinners(g_, false);
        return card != 0 ? card : LeadToPartnerWinners(g_, false);
      }
      return back == 1 || into != 1 ? CashOurWinners(g_, false) : LeadToPartnerWinners(g_, false);
    }
    if (TrumpsOut() > 0 && Top(leader_, trump_) > Out(trump_)) {
      const int card = CashOurWinners(g_, true);
      if (card == 0) AbortHand(g_, "weneedtosplitwinners nolead");
      return card;
    }
    return WinnersInTurn();
  }

  // With more than one entry to partner, a suit both hands have winners in;
  // else the leader's winners; then partner's, the leader's, and a suit of
  // the leader's winners that partner need not keep.
  int WinnersInTurn() {
    int card = 0;
    if (EntriesToPartner(g_, leader_, false) > 1) {
      for (int s = 1; s <= 4 && card == 0; ++s)
        if (plan_.LeaderWinnerSuits[s] && plan_.PartnerWinnerSuits[s])
          card = Try([&] { return ChooseLeadCard(g_, s, true); });
    } else {
      card = CashOurWinners(g_, false);
    }
    if (card == 0) card = LeadToPartnerWinners(g_, false);
    if (card == 0) card = CashOurWinners(g_, false);
    if (card != 0) return card;
    for (int s = 1; s <= 4; ++s) {
      if (!plan_.LeaderWinnerSuits[s] || !Holds(leader_, s) ||
          !(Len(partner_, s) > 1 || !plan_.PartnerWinnerSuits[s]))
        continue;
      const int pick =
          PartnerHighestRank(g_, s) > Out(s) ? ChooseLeadCard(g_, s, true) : Highest(s);
      return Say("winning suit, play away", pick);
    }
    return 0;
  }

 private:
  // The state the steps read: partner and the entries back, the suits led
  // in this hand, the trumps, and the suits the leader holds.
  void Refresh() {
    e_.LeaderPartner = partner_;
    e_.EntriesBack = EntriesToPartner(g_, partner_, true);
    e_.SuitLedMarks.fill(false);
    for (int t = 1; t <= g_.Play.TricksPlayed && t <= 13; ++t) {
      const int lead = g_.Play.PlayedCards[t][g_.Play.TrickLeaderSeat[t]];
      if (lead != 0) e_.SuitLedMarks[SuitOf(lead)] = true;
    }
    ReadTrumpSituation(g_);
    e_.SuitsHeld = 0;
    e_.OnlySuit = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Holds(leader_, s)) continue;
      ++e_.SuitsHeld;
      e_.OnlySuit = s;
    }
  }

  // The declaring side's tricks so far and the winners counted make the
  // contract: take them in the order the hands allow.
  int SeeToTheEnd() {
    const int taken = TricksTakenBy(g_, g_.OurSide);
    const int target = LevelOfCall(g_.Auction.Contract) + 6;
    if (taken + plan_.LeaderTricks >= target) {
      Append("We can see to the end and the winners are all ours ");
      plan_.NoFinesse = true;
      return CashOurWinners(g_, true);
    }
    if (taken + plan_.PartnerTricks >= target) {
      Append("We can see to the end and the winners are all his ");
      plan_.NoFinesse = true;
      return LeadToPartnerWinners(g_, true);
    }
    if (taken + plan_.LeaderTricks + plan_.PartnerTricks >= target) {
      plan_.NoFinesse = true;
      return SplitWinners();
    }
    return 0;
  }

  PlayPlanRecord& plan_;
  EndGameRecord& e_;
};

bool LeaderOnLead(const Game& g) { return g.TrickLeader >= 1 && g.TrickLeader <= 4; }
}  // namespace

int PlayEndGame(Game& g) { return LeaderOnLead(g) ? EndGamePlan(g).Lead() : 0; }
int TakeWinnersInTurn(Game& g) { return LeaderOnLead(g) ? EndGamePlan(g).WinnersInTurn() : 0; }
