// The lead to every trick after the first: the declaring side's from the
// declarer engine under New Offense, else from its classic play; a
// defender's from the defence's later leads, after the declarer engine's
// planning pass. Then the marks of the defence's leads that the following
// play reads, for a card actually led.
#include <string>

#include "cardplay/defence_lead.h"
#include "core/errors.h"
#include "core/game.h"
#include "core/play.h"
#include "services/cardplay.h"
#include "services/planner.h"

namespace {
// Hands the card to the card recorder, which leaves in the variable the
// card played; with no card the hand ends, naming who found none.
void Commit(Game& g, int leader, int& card, const char* source) {
  if (g.HandAborted) return;
  if (card == 0) {
    AbortHand(g, std::string("LeadToTrick no card from ") + source);
    return;
  }
  PlayCard(g, leader, card);
}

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
  g.ReasonsText.clear();
  const int leader = g.TrickLeader;
  g.Table.SeatToAct = leader;
  const bool defender = !g.SeatProfiles[leader].DeclaringSide;
  if (!defender && g.Options.NewOffense) {
    PlanThePlay(g);
    if (!g.HandAborted) ComputerOffensePlay(g);
    Commit(g, leader, g.Offensivelead, "the declarer engine");
  } else if (!defender) {
    int card = ClassicLeadCard(g);
    Commit(g, leader, card, "the classic declarer play");
  } else {
    PlanThePlay(g);
    int card = g.HandAborted ? 0 : ChooseDefenceLead(g);
    Commit(g, leader, card, "ChooseDefenceLead");
  }
  MarkTheLead(g, defender);
}
