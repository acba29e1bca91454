// Stands in for the card-location inference until it lands: the declarer's
// view is the true hands from the moment dummy goes down, every played card
// reads minus its player in every view, and the declarer engine plans once
// at that first build, as the inference will have it do.
#include "core/game.h"
#include "planner/local_model.h"
#include "planner/round_plans.h"
#include "rules/types.h"
#include "services/planner.h"

void UpdateThinks(Game& g, int seat) {
  if (!g.Options.NewOffense || !g.Play.DummyExposed) return;
  const int card = g.Play.CurrentTrick[seat];
  if (!g.ThinksStarted) {
    ClearRoundPlans(g);
    ClearHandLists(g);
    const int declarer = g.Play.Declarer;
    for (int c = 1; c <= 52; ++c) {
      const int owner = g.Table.CardOwner[c];
      g.Thinks[RankOf(c)][SuitOf(c)][declarer] = g.CardPlayed[c] && c != card ? -owner : owner;
    }
    PlanThePlay(g);
    g.ThinksStarted = true;
  }
  if (card != 0)
    for (int v = 1; v <= 4; ++v) g.Thinks[RankOf(card)][SuitOf(card)][v] = -seat;
}
