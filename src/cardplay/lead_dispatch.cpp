// The classic declaring side's lead to a trick after the first, from its
// plans; and the marks of the defence's leads that the following play
// reads, for a card actually led.
#include <string>

#include "cardplay/cardplay.h"
#include "cardplay/declarer_leads.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
// The contracts in which the declaring side first clears its side-suit
// losers: five or more of any suit, and four of a major.
bool ClearsLosersFirst(const Game& g) {
  const int level = LevelOfCall(g.Auction.Contract);
  const int strain = g.Play.Trump;
  return IsSuit(strain) && (level >= 5 || (level == 4 && strain >= suit::Hearts));
}

void SetTitle(Game& g, int plan) { g.DecisionReasons.Set(std::string(PlanTitle(plan)) + "\r\n"); }
}  // namespace

void MarkTheLead(Game& g, bool defender) {
  PlayRecord& p = g.Play;
  if (g.HandAborted || p.PlayControl != PlaySignal::GoOn || g.SuitLed == 0) return;
  if (defender) p.LastDefenceLeadSuit = g.SuitLed;
  if (g.SuitLed == g.PlayPlan.DefenceLeadSuit || g.SuitLed == p.LowLeadSuit) ++p.LowLeadSuitRepeats;
}

const char* PlanTitle(int plan) {
  switch (plan) {
    case game_plan::LongSuit: return "Long Suit Est.";
    case game_plan::CrossRuff: return "Cross Ruff";
    case game_plan::HighCardsAndOut: return "High Cards And Out";
    default: return "End Game.";
  }
}

CardDecision LeadByPlan(Game& g) {
  g.DecisionReasons.Clear();
  PlayPlanRecord& plan = g.PlayPlan;
  const int leader = g.TrickLeader;
  auto decided = [&g, leader](int card) { return CardChosen(leader, card, g.DecisionReasons); };
  plan.NoFinesse = false;
  const int trick = g.Play.TricksPlayed;
  if (trick >= 0 && trick <= 13) g.HandNotes.PlanByTrick[trick] = plan.Plan;
  // The hand chosen for the trump finesse is on lead now.
  if (plan.TrumpFinesseHand == leader) plan.TrumpFinesseHand = -leader;

  if (ClearsLosersFirst(g) && trick < 9 && CardsOut(g, g.Play.Trump) > 0) {
    const int card = ClearLosersLead(g);
    if (g.HandAborted || card != 0) {
      if (!g.HandAborted) g.DecisionReasons.Set("Clearing Losers\r\n");
      return decided(card);
    }
  }
  if (!IsSuit(g.Play.Trump)) {
    CardDecision d = decided(LongSuitLead(g));
    d.reasonsOncePlayed = "No Trump\r\n";
    return d;
  }
  SetTitle(g, plan.Plan);
  int card = 0;
  switch (plan.Plan) {
    case game_plan::LongSuit: card = PlayLongSuit(g); break;
    case game_plan::CrossRuff: card = PlayCrossRuff(g); break;
    case game_plan::HighCardsAndOut: card = HighCardsAndOutLead(g); break;
    default: card = PlayEndGame(g); break;
  }
  return decided(card);
}
