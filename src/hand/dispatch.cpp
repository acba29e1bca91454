// The dispatch of the cards of the play: which engine chooses each card,
// and the one commit of the card chosen, with its reasons, before the marks
// the leads leave.
#include "hand/dispatch.h"

#include "hand/guarded_choice.h"

#include "cardplay/cardplay.h"
#include "core/errors.h"
#include "tablewin/table_game.h"
#include "core/play.h"
#include "hand/card_commit.h"
#include "planner/planner.h"
#include "tablewin/table_windows.h"

int CommitCard(TableGame& g, const CardDecision& d, const std::string& noCardText, CardNeeded needed) {
  g.ReasonsText = d.reasons;
  // Before the card: the texts read the seat to act and the declarer
  // engine's state that the card changes.
  if (d.declarerTurn) BuildWhatAll(g);
  if (g.HandAborted) return 0;
  const bool noCard =
      needed == CardNeeded::NotZero ? d.card == 0 : d.card <= 0 || d.card > 52;
  if (noCard) {
    AbortHand(g, noCardText);
    return 0;
  }
  int seat = d.seat, card = d.card;
  PlayCard(g, seat, card);
  return card;
}

void MakeOpeningLead(TableGame& g) {
  g.SuitLed = 0;
  const CardDecision d = ChooseUnderErrorGuard(g, [&] { return ChooseOpeningLead(g); });
  const int played = CommitCard(g, d, "MakeOpeningLead no card", CardNeeded::NotZero);
  const bool committed = !g.HandAborted && g.Play.PlayControl == PlaySignal::GoOn &&
                         g.Play.CurrentTrick[g.TrickLeader] == played && played != 0;
  if (committed) MarkOpeningLead(g, g.TrickLeader, played);
}

void LeadToTrick(TableGame& g) {
  g.SuitLed = 0;
  // The declarer engine's turn explains itself in the reasons window's own
  // texts; what the window showed of the card before goes.
  g.ReasonsText.clear();
  g.DecisionReasons.Clear();
  const int leader = g.TrickLeader;
  g.Table.SeatToAct = leader;
  const bool defender = !g.SeatProfiles[leader].DeclaringSide;
  const CardDecision d = ChooseUnderErrorGuard(g, [&] {
    CardDecision lead;
    lead.seat = leader;
    if (!defender && g.Options.NewOffense) {
      PlanThePlay(g);
      if (!g.HandAborted) lead = ComputerOffensePlay(g);
    } else if (!defender) {
      lead = LeadByPlan(g);
    } else {
      PlanThePlay(g);
      if (!g.HandAborted) lead = ChooseDefenceLead(g);
    }
    return lead;
  });
  CommitCard(g, d, "No Suit To lead", CardNeeded::CardNumber);
  if (d.reasonsOncePlayed) g.ReasonsText = *d.reasonsOncePlayed;
  MarkTheLead(g, defender);
}

void PlayNextCard(TableGame& g) {
  // The declarer engine's turn explains itself in the reasons window's own
  // texts; what the window showed of the card before goes.
  g.ReasonsText.clear();
  g.DecisionReasons.Clear();
  const int seat = g.Table.SeatToAct;
  if (g.SeatProfiles[seat].DeclaringSide && g.Options.NewOffense) {
    const CardDecision d = ChooseUnderErrorGuard(g, [&] { return ComputerOffensePlay(g); });
    CommitCard(g, d, "PlayNextCard no card from the declarer engine", CardNeeded::NotZero);
    return;
  }
  const char* stage = nullptr;
  const CardDecision d = ChooseUnderErrorGuard(g, [&] { return FollowingCard(g, stage); });
  CommitCard(g, d, std::string("PlayNextCard no card from ") + stage, CardNeeded::NotZero);
}
