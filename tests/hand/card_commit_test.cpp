// The commit point of a card at a seat the user plays: what the reasons
// window shows while the user chooses, and the declarer engine's plan once
// the user has chosen a card of his own.
#include "hand/card_commit.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;

// The user plays `wanted` when his card is asked for; `shown`, when given,
// keeps what the reasons window's third pane held at that moment.
void UserPlays(TestGame& t, const char* wanted, std::string* shown = nullptr) {
  t.platform.onDispatch = [&t, wanted, shown](Game&) {
    Program& g = t.g;
    if (!g.Play.WaitingForCard) return;
    if (shown) *shown = g.FormWhy.TextWhyWouldIDoThat[3].Caption;
    g.Play.ChosenCard = ParseCard(wanted);
    g.Play.WaitingForCard = false;
  };
}

// The engine's card for the seat to act committed, as the dispatch commits it.
int Commit(Program& g, const char* suggestion) {
  int seat = g.Table.SeatToAct;
  int card = ParseCard(suggestion);
  PlayCard(g, seat, card);
  return card;
}
}  // namespace

// A defending user on opening lead: the reasons window, when it is up, shows
// the reasons of the engine's suggestion while the user chooses, even though
// nothing else has refreshed it.
TEST(PlayCard, TheReasonsWindowShowsTheSuggestionsReasonsWhileTheUserChooses) {
  for (const bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "window loaded" : "window not loaded");
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, {.hands = {"S:65 H:QJT9 D:T987 C:JT9", "S:987 H:543 D:KQJ3 C:AKQ",
                                "S:432 H:876 D:654 C:8765", "S:AKQJT H:AK2 D:A2 C:432"},
                      .contract = "4S",
                      .declarer = East,
                      .humanSeat = South,
                      .newOffense = true});
    ASSERT_EQ(g.Table.SeatToAct, South);
    g.WhyWindowLoaded = loaded;
    g.ReasonsText = "Lead the top of a sequence.";
    std::string shown;
    UserPlays(t, "QH", &shown);
    EXPECT_EQ(Commit(g, "QH"), ParseCard("QH"));
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
    // Pane 3 holds the defence's reasons during the play.
    EXPECT_EQ(shown, loaded ? "Lead the top of a sequence." : "");
  }
}

// The user's side declares with New Offense: a card of the user's own
// choosing, not the engine's, revises who is to win the round of its suit;
// the engine's own card, or the classic declarer, leaves the plan alone.
TEST(PlayCard, TheUsersOwnCardRevisesWhoIsToWinTheRound) {
  const struct {
    const char* what;
    const char* suggestion;
    bool newOffense;
    int take;  // who is to win the first round of diamonds afterwards
  } cases[] = {
      {"the user leads a winner of his own from dummy", "5D", true, North},
      {"the user leads the engine's card", "AD", true, South},
      {"the classic declarer", "5D", false, South},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, {.hands = {"S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2",
                                "S:T964 H:4 D:AQ765 C:A43", "S:32 H:8765 D:T32 C:JT98"},
                      .contract = "4S",
                      .declarer = South,
                      .tricks = {"KC AC JC 5C"},
                      .humanSeat = South,
                      .newOffense = c.newOffense});
    ASSERT_EQ(g.Table.SeatToAct, North);
    // The plan: declarer to win the first round of diamonds.
    g.WhoShouldTake[1][suit::Diamonds] = South;
    UserPlays(t, "AD");
    EXPECT_EQ(Commit(g, c.suggestion), ParseCard("AD"));
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
    EXPECT_EQ(g.WhoShouldTake[1][suit::Diamonds], c.take);
  }
}
