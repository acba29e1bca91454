// The lead to tricks 2 to 13: whose rules choose it, and the marks of the
// defence's leads kept after a committed card only.
#include <gtest/gtest.h>

#include "cardplay/defence_lead.h"
#include "core/game.h"
#include "rules/types.h"
#include "services/cardplay.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts;

// Four spades by South. West led the three of diamonds, a low lead; the
// given first trick decides who leads the second.
Position AfterTheLowLead(const char* firstTrick, int human) {
  return {.hands = {"S:AKQJ2 H:K32 D:A2 C:K32", "S:543 H:AQJ D:KQJ3 C:654",
                    "S:T98 H:9876 D:654 C:AQJ", ""},
          .contract = "4S",
          .declarer = South,
          .tricks = {firstTrick},
          .humanSeat = human};
}

void MarkTheLowLead(Game& g) {
  g.Play.LastDefenceLeadSuit = Diamonds;
  g.Play.LowLeadSuit = Diamonds;
  g.PlayPlan.DefenceLeadSuit = Diamonds;
  g.Play.LowLeadSuitRepeats = 1;
}

// The user at the table leads `card` when asked.
void UserLeads(TestGame& t, const char* card) {
  const int wanted = ParseCard(card);
  t.platform.onDispatch = [wanted](Game& game) {
    if (!game.Play.WaitingForCard) return;
    game.Play.ChosenCard = wanted;
    game.Play.WaitingForCard = false;
  };
}

TEST(LeadDispatch, ADefenceLeadIsMarkedAndTheLowLeadSuitCounted) {
  struct Case {
    const char* card;
    int repeats;
  };
  for (const Case c : {Case{"9D", 2}, Case{"7C", 1}}) {
    TestGame t;
    Game& g = t.g;
    BuildPosition(g, AfterTheLowLead("3D 4D TD 2D", East));
    ASSERT_EQ(g.TrickLeader, East);
    MarkTheLowLead(g);
    UserLeads(t, c.card);
    LeadToTrick(g);
    ASSERT_EQ(g.Play.CurrentTrick[East], ParseCard(c.card)) << g.LastErrorText;
    EXPECT_EQ(g.Play.LastDefenceLeadSuit, SuitOf(ParseCard(c.card))) << c.card;
    EXPECT_EQ(g.Play.LowLeadSuitRepeats, c.repeats) << c.card;
  }
}

TEST(LeadDispatch, TheDeclaringSidesLeadOfTheLowLeadSuitCountsToo) {
  TestGame t;
  Game& g = t.g;
  BuildPosition(g, AfterTheLowLead("3D 4D 7D AD", South));
  ASSERT_EQ(g.TrickLeader, South);
  MarkTheLowLead(g);
  g.Play.LastDefenceLeadSuit = Hearts;  // not the declaring side's to write
  UserLeads(t, "2D");
  LeadToTrick(g);
  ASSERT_EQ(g.Play.CurrentTrick[South], ParseCard("2D")) << g.LastErrorText;
  EXPECT_EQ(g.Play.LowLeadSuitRepeats, 2);
  EXPECT_EQ(g.Play.LastDefenceLeadSuit, Hearts);
}

TEST(LeadDispatch, NoMarksWhenATakeBackInterruptsTheLead) {
  TestGame t;
  Game& g = t.g;
  BuildPosition(g, AfterTheLowLead("3D 4D TD 2D", East));
  g.Play.LastDefenceLeadSuit = Clubs;
  // No low lead marked: with no card led, the suit led (0) would match them.
  t.platform.onDispatch = [](Game& game) {
    if (!game.Play.WaitingForCard) return;
    game.Play.PlayControl = PlaySignal::LeadAgain;
    game.Play.WaitingForCard = false;
  };
  LeadToTrick(g);
  EXPECT_EQ(g.Play.CurrentTrick[East], 0);
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(g.Play.LowLeadSuitRepeats, 0);
  EXPECT_EQ(g.Play.LastDefenceLeadSuit, Clubs);
}

TEST(LeadDispatch, TheComputerDefenderLeadsTheDefenceRulesCard) {
  TestGame ask;
  BuildPosition(ask.g, AfterTheLowLead("3D 4D TD 2D", 0));
  MarkTheLowLead(ask.g);
  const int expected = ChooseDefenceLead(ask.g);
  const std::string reasons = ask.g.DecisionReasons.Text();
  ASSERT_NE(reasons, "");

  TestGame t;
  Game& g = t.g;
  BuildPosition(g, AfterTheLowLead("3D 4D TD 2D", 0));
  MarkTheLowLead(g);
  LeadToTrick(g);
  EXPECT_EQ(g.Play.CurrentTrick[East], expected);
  EXPECT_EQ(g.ReasonsText, reasons);
}
}  // namespace
