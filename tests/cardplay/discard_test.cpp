// The discard choice: its card, its reasons and the first-discard record.
#include <gtest/gtest.h>

#include "cardplay/discard.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

int C(const char* name) { return ParseCard(name); }

struct Sluff {
  int card;
  std::string reasons;
};

Sluff Discard(Game& g) {
  g.DecisionReasons.Clear();
  const int card = ChooseDiscard(g);
  return {card, g.DecisionReasons.Text()};
}

// The discard of a hand and its reasons, by position: a defender with only
// trumps or one side suit left, and declarer keeping its tops or its winners.
TEST(Discard, TheCardAndItsReasonsByHolding) {
  const struct {
    const char* what;
    Position position;
    int seat;  // the seat that cannot follow
    const char* card;
    const char* reasons;
  } cases[] = {
      // South leads the ace of hearts in four spades; West cannot follow.
      {"only trumps left",
       {.hands = {"H:A D:2 C:2", "S:T98", "H:2 D:3 C:3", "H:K D:4 C:4"},
        .contract = "4S", .declarer = South, .tricks = {"AH"}, .leader = South},
       West, "8S", "All we have is trump, so go low. "},
      {"one side suit left",
       {.hands = {"H:A D:2 C:2", "S:T9 D:5", "H:2 D:3 C:3", "H:K D:4 C:4"},
        .contract = "4S", .declarer = South, .tricks = {"AH"}, .leader = South},
       West, "5D", "We only have one non trump suit, play it low. "},
      // South, declarer, void in clubs: a long weak suit and two aces.
      {"declarer in no trump keeps its tops and throws the long suit",
       {.hands = {"S:5432 H:A D:A", "S:KQJ C:KQ2", "S:A H:K D:K C:543", "S:T9 H:Q D:Q C:JT"},
        .contract = "3N", .declarer = South, .tricks = {"KC 3C TC"}, .leader = West},
       South, "2S",
       "We have some Diamonds  but we are playing no trump, our card is the highest in the "
       "suit and we only have 1."
       "We have some Hearts  but we are playing no trump, our card is the highest in the suit "
       "and we only have 1."
       "We have some Spades  but we are playing no trump, this is our longest suit. "
       "Spades is good to sluff, because it is our longest suit and we are good everywhere "
       "else. "},
      // Four spades: South, void in clubs, keeps the top hearts and throws
      // the diamond loser.
      {"declarer in a suit contract throws a loser",
       {.hands = {"S:AK H:AK D:2", "S:3 C:KQ H:Q D:K", "S:Q H:2 D:3 C:A3", "H:J D:Q C:JT S:4"},
        .contract = "4S", .declarer = South, .tricks = {"KC AC TC"}, .leader = West},
       South, "2D",
       "We have some Diamonds and we have no reason to keep any."
       "We have some Hearts  but we have no losers in it. "
       "Found a singleton loser in Diamonds that we can sluff. "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    BuildPosition(t.g, c.position);
    ASSERT_EQ(t.g.Table.SeatToAct, c.seat);
    const Sluff s = Discard(t.g);
    EXPECT_EQ(s.card, C(c.card));
    EXPECT_EQ(s.reasons, c.reasons);
  }
}

TEST(Discard, TheFirstDiscardIsRecordedOnce) {
  TestGame one;
  BuildPosition(one.g, {.hands = {"H:A D:2 C:2", "S:T9 D:5", "H:2 D:3 C:3", "H:K D:4 C:4"},
                        .contract = "4S", .declarer = South, .tricks = {"AH"}, .leader = South});
  Discard(one.g);
  EXPECT_EQ(one.g.SeatProfiles[West].FirstDiscardSuit, Diamonds);
  EXPECT_EQ(one.g.SeatProfiles[West].FirstDiscardTrick, 10);
  // A later discard does not overwrite the first.
  one.g.SeatProfiles[West].FirstDiscardSuit = Clubs;
  Discard(one.g);
  EXPECT_EQ(one.g.SeatProfiles[West].FirstDiscardSuit, Clubs);
}

// West, a defender in 3NT, holds K 3 2 of diamonds and Q 5 4 of clubs and
// cannot follow to South's ace of hearts.
Position KingAndQueenSuits() {
  return {.hands = {"H:AKQJT9", "D:K32 C:Q54", "H:2 S:AKQJ D:A", "H:87 S:T9 D:Q C:K"},
          .contract = "3N", .declarer = South, .tricks = {"AH"}, .leader = South};
}

TEST(Discard, ADefenderSignalsWithItsFirstDiscardThenThrowsALoser) {
  TestGame t;
  BuildPosition(t.g, KingAndQueenSuits());
  Game& g = t.g;
  ASSERT_EQ(g.Table.SeatToAct, West);
  const Sluff first = Discard(g);
  EXPECT_EQ(first.card, C("2D"));  // the king's suit, the strongest
  EXPECT_EQ(first.reasons, "");    // a defender's discard says nothing
  EXPECT_EQ(g.SeatProfiles[West].FirstDiscardSuit, Diamonds);
  // Next time: the suit with the lowest top card, which still has a loser.
  EXPECT_EQ(Discard(g).card, C("4C"));
}

// The suit West signals in is not one the defence has just led nor one its
// partner bid: the loser is thrown instead.
TEST(Discard, NoSignalInASuitTheDefenceLedOrPartnerBid) {
  const struct {
    const char* what;
    void (*mark)(Game&);
  } cases[] = {
      {"the last suit the defence led", [](Game& g) { g.Play.LastDefenceLeadSuit = Diamonds; }},
      {"a suit partner bid", [](Game& g) { g.SuitProfiles[Diamonds][East].TimesBid = 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    BuildPosition(t.g, KingAndQueenSuits());
    c.mark(t.g);
    EXPECT_EQ(Discard(t.g).card, C("4C"));
  }
}
}  // namespace
