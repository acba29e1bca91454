// A low opening lead of a side suit the declaring side has not bid is taken
// as fourth best from the leader's longest and strongest suit: he holds three
// cards of the suit above the card led, one of them a high honour.
#include "planner/inference.h"

void RuleOfEleven(Game& g, int viewer) {
  const int leader = g.Play.TrickLeaderSeat[1];
  if (leader == 0) return;
  const int led = RankOf(g.Play.PlayedCards[1][leader]);
  const bool declarerView = viewer == g.Play.Declarer;
  if (!declarerView && viewer == leader) return;
  const int suit = declarerView ? g.PlayPlan.DefenceLeadSuit : g.Play.LowLeadSuit;
  if (!IsSuit(suit)) return;
  if (declarerView && g.SuitProfiles[suit][leader].NaturalBids != 0) return;

  // The declarer counts the whole suit; a defender only from the card led up.
  int n = 0, f = 0;
  for (int rank = declarerView ? 1 : led; rank <= 13; ++rank) {
    const int card = CardOf(suit, rank);
    if (ThinksOf(g, viewer, card) == leader)
      ++n;
    else if (FreeCard(g, viewer, card))
      ++f;
  }
  if (n > 3 || n + f < 4) return;

  const std::string kReason = "Rule of eleven.";
  std::string honourLabel;
  const int lowestHonour = declarerView ? 10 : 12;
  for (int rank = 13; rank >= lowestHonour; --rank) {
    if (!FreeCard(g, viewer, CardOf(suit, rank))) continue;
    if (PlaceCard(g, viewer, leader, suit, rank, kReason)) {
      honourLabel = CardLabel(suit, rank);
      ++n;
    }
    break;
  }
  for (int rank = led + 1; rank <= 13 && n < 4; ++rank)
    if (FreeCard(g, viewer, CardOf(suit, rank)) && PlaceCard(g, viewer, leader, suit, rank, kReason))
      ++n;
  if (declarerView && !honourLabel.empty())
    g.PlacementNotes[suit].RuleOfElevenNote +=
        "We will put this cards, " + honourLabel +
        " in player who lead the first trick because we think he lead the fourth down from his "
        "longest\\strongest.  ";
}
