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
// The card the leader's engine chooses; 0 when the hand was ended or no
// card was found (the hand is then ended, naming who found none).
int ChooseLead(Game& g, bool defender) {
  const char* source;
  int card = 0;
  if (defender) {
    PlanThePlay(g);
    if (g.HandAborted) return 0;
    card = ChooseDefenceLead(g);
    source = "ChooseDefenceLead";
  } else if (g.Options.NewOffense) {
    PlanThePlay(g);
    if (!g.HandAborted) ComputerOffensePlay(g);
    card = g.Offensivelead;
    source = "the declarer engine";
  } else {
    card = ClassicLeadCard(g);
    source = "the classic declarer play";
  }
  if (g.HandAborted) return 0;
  if (card == 0) AbortHand(g, std::string("LeadToTrick no card from ") + source);
  return card;
}
}  // namespace

void LeadToTrick(Game& g) {
  g.SuitLed = 0;
  g.ReasonsText.clear();
  int leader = g.TrickLeader;
  g.Table.SeatToAct = leader;
  const bool defender = !g.SeatProfiles[leader].DeclaringSide;
  int card = ChooseLead(g, defender);
  if (card == 0) return;
  PlayCard(g, leader, card);
  // A take-back during the user's lead, or an abandoned hand, leaves no
  // card led and nothing to mark.
  PlayRecord& p = g.Play;
  if (g.HandAborted || p.PlayControl != PlaySignal::GoOn || g.SuitLed == 0) return;
  if (defender) p.LastDefenceLeadSuit = g.SuitLed;
  if (g.SuitLed == g.PlayPlan.DefenceLeadSuit || g.SuitLed == p.LowLeadSuit) ++p.LowLeadSuitRepeats;
}
