// The lead to every trick after the first: the declaring side's from the
// declarer engine under New Offense, else from its classic plans; a
// defender's from the defence's later leads, after the declarer engine's
// planning pass. Then the marks of the defence's leads that the following
// play reads, for a card actually led.
#include <string>

#include "cardplay/declarer_leads.h"
#include "cardplay/defence_lead.h"
#include "core/card_queries.h"
#include "core/errors.h"
#include "core/game.h"
#include "core/play.h"
#include "rules/types.h"
#include "services/cardplay.h"
#include "services/planner.h"

namespace {
// Hands the card to the card recorder, which leaves in the variable the
// card played, with the reasons of the decision where the reasons window
// reads them (also when the decision ended the hand). A lead with no card
// (no step's sentinel is a card) ends the hand as the recorder would.
void Commit(Game& g, int leader, int& card) {
  g.ReasonsText = g.DecisionReasons.Take();
  if (g.HandAborted) return;
  if (card <= 0 || card > 52) {
    AbortHand(g, "No Suit To lead");
    return;
  }
  PlayCard(g, leader, card);
}

// The contracts in which the declaring side first clears its side-suit
// losers: five or more of any suit, and four of a major.
bool ClearsLosersFirst(const Game& g) {
  const int level = LevelOfCall(g.Auction.Contract);
  const int strain = g.Play.Trump;
  return IsSuit(strain) && (level >= 5 || (level == 4 && strain >= suit::Hearts));
}

void SetTitle(Game& g, int plan) { g.DecisionReasons.Set(std::string(PlanTitle(plan)) + "\r\n"); }

// A take-back during the user's lead, or an abandoned hand, leaves no card
// led and nothing to mark.
void MarkTheLead(Game& g, bool defender) {
  PlayRecord& p = g.Play;
  if (g.HandAborted || p.PlayControl != PlaySignal::GoOn || g.SuitLed == 0) return;
  if (defender) p.LastDefenceLeadSuit = g.SuitLed;
  if (g.SuitLed == g.PlayPlan.DefenceLeadSuit || g.SuitLed == p.LowLeadSuit) ++p.LowLeadSuitRepeats;
}
}  // namespace

void LeadToTrick(Game& g) {
  g.SuitLed = 0;
  // The declarer engine's turn explains itself in the reasons window's own
  // texts; what the window showed of the card before goes.
  g.ReasonsText.clear();
  g.DecisionReasons.Clear();
  const int leader = g.TrickLeader;
  g.Table.SeatToAct = leader;
  const bool defender = !g.SeatProfiles[leader].DeclaringSide;
  if (!defender && g.Options.NewOffense) {
    PlanThePlay(g);
    if (!g.HandAborted) ComputerOffensePlay(g);
    Commit(g, leader, g.Offensivelead);
  } else if (!defender) {
    LeadByPlan(g);
  } else {
    PlanThePlay(g);
    int card = g.HandAborted ? 0 : ChooseDefenceLead(g);
    Commit(g, leader, card);
  }
  MarkTheLead(g, defender);
}

const char* PlanTitle(int plan) {
  switch (plan) {
    case 1: return "Long Suit Est.";
    case 2: return "Cross Ruff";
    case 3: return "High Cards And Out";
    default: return "End Game.";
  }
}

void LeadByPlan(Game& g) {
  PlayPlanRecord& plan = g.PlayPlan;
  int leader = g.TrickLeader;
  plan.NoFinesse = false;
  const int trick = g.Play.TricksPlayed;
  if (trick >= 0 && trick <= 13) g.HandNotes.PlanByTrick[trick] = plan.Plan;
  // The hand chosen for the trump finesse is on lead now.
  if (plan.TrumpFinesseHand == leader) plan.TrumpFinesseHand = -leader;

  if (ClearsLosersFirst(g) && trick < 9 && CardsOut(g, g.Play.Trump) > 0) {
    int card = ClearLosersLead(g);
    if (g.HandAborted || card != 0) {
      if (!g.HandAborted) g.DecisionReasons.Set("Clearing Losers\r\n");
      Commit(g, leader, card);
      return;
    }
  }
  if (!IsSuit(g.Play.Trump)) {
    int card = LongSuitLead(g);
    Commit(g, leader, card);
    g.ReasonsText = "No Trump\r\n";
    return;
  }
  SetTitle(g, plan.Plan);
  int card = 0;
  switch (plan.Plan) {
    case 1: card = PlayLongSuit(g); break;
    case 2: card = PlayCrossRuff(g); break;
    case 3: card = HighCardsAndOutLead(g); break;
    default: card = PlayEndGame(g); break;
  }
  Commit(g, leader, card);
}
