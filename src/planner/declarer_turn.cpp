// One turn of the declaring side under New Offense, and the adjustment of
// the round plan when the user plays another card than the one suggested.
#include "planner/declarer_turn.h"

#include "core/card_queries.h"
#include "core/errors.h"
#include "core/game.h"
#include "planner/local_model.h"
#include "planner/planner.h"
#include "planner/planning.h"
#include "planner/round_plans.h"
#include "rules/types.h"

namespace {
bool RowInRange(int row) { return row >= 1 && row <= 13; }

void LeadTurn(Game& g) {
  if (g.Play.TricksPlayed >= 13) {
    AbortHand(g, "ComputerOffensePlay lead after thirteen tricks");
    return;
  }
  // The lead reads the model and plans of the planning pass made for it.
  if (g.PlanPassTricks != g.Play.TricksPlayed) {
    AbortHand(g, "ComputerOffensePlay lead without a plan");
    return;
  }
  ++g.TurnRow;
  if (!RowInRange(g.TurnRow)) {
    AbortHand(g, "ComputerOffensePlay turn row " + std::to_string(g.TurnRow));
    return;
  }
  g.LeadHand = g.TrickLeader;
  g.FollowReasons.clear();
  RestoreWorkingPlans(g);
  ChooseLead(g);
}

void FollowTurn(Game& g, bool trumpGone) {
  // The turn row is the one the last planning pass or lead turn left.
  if (!RowInRange(g.TurnRow)) {
    AbortHand(g, "ComputerOffensePlay no plan for this trick");
    return;
  }
  ResetLocalModel(g);
  g.TrumpGone = trumpGone;
  SetOurHand(g, g.Table.SeatToAct);
  CreateLocalThinks(g);
  if (g.HandAborted) return;
  CountCompletedLeads(g);
  if (const int led = g.Play.CurrentTrick[g.TrickLeader]; led != 0) ++g.TimesSuitLed[SuitOf(led)];
  CPFollowSuit(g);
}
}  // namespace

CardDecision ComputerOffensePlay(Game& g) {
  g.OffensivePlay = 0;
  g.Offensivelead = 0;
  g.FollowReasons.clear();
  const bool trumpGone = TrumpsGoneInBeliefs(g);
  g.TrumpGone = trumpGone;
  const int seat = g.Table.SeatToAct;
  const bool lead = g.TrickLeader == seat;
  if (lead)
    LeadTurn(g);
  else
    FollowTurn(g, trumpGone);
  // The turn's sentences are the reasons window's own texts, composed when
  // the card is committed; the card itself has none.
  CardDecision d;
  d.seat = seat;
  d.card = lead ? g.Offensivelead : g.OffensivePlay;
  d.declarerTurn = !g.HandAborted && (lead || d.card != 0);
  return d;
}

void ReviseTakeAfterUserCard(Game& g, int seat, int card) {
  if (card < 1 || card > 52) return;
  CountCompletedLeads(g);
  const int suit = SuitOf(card), rank = RankOf(card);
  const bool winner = HighestCardOut(g, suit) < rank;
  const int row = g.TimesSuitLed[suit] + 1;
  if (!RowInRange(row)) return;
  int& take = g.WhoShouldTake[row][suit];
  if (seat != g.TrickLeader)
    take = 0;
  else if (take == PartnerOf(seat))
    take = winner ? seat : 0;
  else if (take == seat && !winner)
    take = 0;
}
