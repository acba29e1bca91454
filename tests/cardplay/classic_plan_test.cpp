// The classic plan chosen after the opening lead: the long suits of a
// no-trump hand, the ruffs of a suit contract, the ties and the user's
// choice, and the hand marked for a trump finesse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardplay/cardplay.h"
#include "core/game.h"
#include "platform/scripted_platform.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

constexpr const char* kQuestion =
    "Chose Yes to play this hand as a crossruff plan instead of a long suit establishment plan.";

// Declarer's and dummy's hands; the defenders hold the rest, and the
// opening leader leads his lowest card of the suit given.
Position Hands(const char* declarerHand, const char* dummyHand, const char* contract,
               int declarer = South) {
  Position p{.contract = contract, .declarer = declarer};
  p.hands[declarer - 1] = declarerHand;
  p.hands[PartnerOf(declarer) - 1] = dummyHand;
  return p;
}

// Builds the position with the opening lead of the leader's lowest card of
// the first suit he holds, and makes the plan.
struct Planned {
  TestGame t;
  Program& g = t.g;
  explicit Planned(Position p, int humanSeat = 0, bool reasons = false, bool computerPlay = false,
                   std::vector<MsgAnswer> answers = {}) {
    {
      TestGame scratch;
      BuildPosition(scratch.g, p);
      const int leader = SeatFrom(scratch.g.Play.Declarer, 1);
      for (int card = 1; card <= 52 && p.tricks.empty(); ++card)
        if (scratch.g.Table.CardOwner[card] == leader)
          p.tricks = {std::string(1, "23456789TJQKA"[RankOf(card) - 1]) + "CDHS"[SuitOf(card) - 1]};
    }
    p.humanSeat = humanSeat;
    BuildPosition(g, p);
    g.MDIDRAQ.MenuWhy.Checked = reasons;
    g.MDIDRAQ.MenuShowComputerPlay.Checked = computerPlay;
    for (MsgAnswer a : answers) t.platform.answers.push_back(a);
    MakePlan(g);
  }
  bool Asked() const {
    for (const auto& shown : t.platform.shown)
      if (shown.text == kQuestion) return true;
    return false;
  }
};

TEST(ClassicPlan, NoTrumpPlaysItsLongSuitOrHighCardsAndOut) {
  // Every suit 4-3 or 3-3: no long hand holds more than half the cards
  // outside plus one.
  Planned flat(Hands("S:AK32 H:AK2 D:AK2 C:432", "S:654 H:543 D:543 C:A765", "3N"));
  EXPECT_EQ(flat.g.PlayPlan.Plan, 3);
  EXPECT_EQ(flat.g.LongSuit, 0);

  Planned fiveThree(Hands("S:AK432 H:AK2 D:AK2 C:32", "S:765 H:543 D:543 C:A654", "3N"));
  EXPECT_EQ(fiveThree.g.PlayPlan.Plan, 1);
  EXPECT_EQ(fiveThree.g.LongSuit, Spades);
  EXPECT_EQ(fiveThree.g.PlayPlan.ShortHand[Spades], North);

  // Diamonds and spades both six cards: the first of them; clubs, seven
  // cards 4-3, is no long suit.
  Planned two(Hands("S:A H:AK2 D:AK432 C:A432", "S:KQ432 H:6543 D:5 C:765", "3N"));
  EXPECT_EQ(two.g.PlayPlan.Plan, 1);
  EXPECT_EQ(two.g.LongSuit, Diamonds);
  EXPECT_NE(two.g.PlayPlan.ShortHand[Spades], 0);
  EXPECT_EQ(two.g.PlayPlan.ShortHand[Clubs], 0);
}

TEST(ClassicPlan, NoTrumpFearsASuitOfLittleStrength) {
  // Hearts: six cards between the hands and two high-card points.
  Planned p(Hands("S:AK32 H:Q32 D:AK2 C:AK2", "S:654 H:654 D:Q543 C:Q54", "3N"));
  EXPECT_TRUE(p.g.PlayPlan.FearedSuits[Hearts]);
  EXPECT_FALSE(p.g.PlayPlan.FearedSuits[Spades]);
}

TEST(ClassicPlan, DummysSingletonOppositeFiveRuffsTwiceAsItsTrumpsAllow) {
  Planned three(Hands("S:AKQJ2 H:AK432 D:32 C:2", "S:543 H:5 D:AK54 C:76543", "4S"));
  EXPECT_EQ(three.g.PlayPlan.DummyRuffs, 2);
  EXPECT_EQ(three.g.PlayPlan.DeclarerRuffs, 3);  // diamonds once, clubs twice
  Planned one(Hands("S:AKQJ2 H:AK432 D:32 C:2", "S:5 H:5 D:AKQ54 C:976543", "4S"));
  EXPECT_EQ(one.g.PlayPlan.DummyRuffs, 1);
}

// Every suit 3-3 or 4-4, trumps headed by the ace, king, queen and jack:
// no ruffs and no long suit, a tie at nothing.
Position Tie(const char* contract, int declarer = South) {
  const bool hearts = contract[1] == 'H';
  return Hands(hearts ? "H:AK32 S:A32 D:A32 C:432" : "D:AK32 S:A32 H:A32 C:432",
               hearts ? "H:QJ54 S:K54 D:K54 C:K65" : "D:QJ54 S:K54 H:K54 C:K65", contract,
               declarer);
}

TEST(ClassicPlan, TiesWithoutTheUserGoByTheLevel) {
  EXPECT_EQ(Planned(Tie("4H")).g.PlayPlan.Plan, 2);
  EXPECT_EQ(Planned(Tie("5D")).g.PlayPlan.Plan, 1);
}

TEST(ClassicPlan, ADeclaringUserReadingTheReasonsSettlesATie) {
  Planned yes(Tie("4H"), South, true, true, {MsgAnswer::Yes});
  EXPECT_TRUE(yes.Asked());
  EXPECT_EQ(yes.g.PlayPlan.Plan, 2);
  Planned no(Tie("4H"), South, true, true, {MsgAnswer::No});
  EXPECT_TRUE(no.Asked());
  EXPECT_EQ(no.g.PlayPlan.Plan, 1);
}

TEST(ClassicPlan, TheTieQuestionIsOnlyForTheUsersDeclaringSide) {
  struct Case {
    const char* name;
    int declarer, user;
    bool reasons, computerPlay;
    bool asked;
    int plan;
  };
  const std::vector<Case> cases = {
      {"reasons not shown", South, South, false, true, false, 1},
      {"the computer's play not shown", South, South, true, false, false, 1},
      {"the user defends", East, South, true, true, false, 3},
      // Whichever seat the user holds: East declaring is asked, West
      // defending against South is not.
      {"the user declares from East", East, East, true, true, true, 2},
      {"the user is dummy", North, South, true, true, true, 2},
      {"the user defends from West", South, West, true, true, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Planned p(Tie("4H", c.declarer), c.user, c.reasons, c.computerPlay, {MsgAnswer::Yes});
    EXPECT_EQ(p.Asked(), c.asked);
    EXPECT_EQ(p.g.PlayPlan.Plan, c.plan);
  }
}

TEST(ClassicPlan, TheTrumpFinesseHandIsLookedForUnlessTheTopTrumpsAreOurs) {
  // Ten trumps, the ace out: declarer leads toward dummy's king.
  Planned ace(Hands("S:65432 H:AK2 D:AK2 C:A2", "S:KT987 H:543 D:543 C:43", "4S"));
  EXPECT_EQ(ace.g.PlayPlan.TrumpFinesseHand, South);
  // Both hands were asked as the trick's leader, which is then put back;
  // the seat to act stayed dummy.
  EXPECT_EQ(ace.g.TrickLeader, West);
  EXPECT_EQ(ace.g.Table.SeatToAct, North);
  // The trump rules' sentences stay in the decision's reasons, declarer's and
  // then dummy's.
  EXPECT_EQ(ace.g.DecisionReasons.Text(),
            "We have trump and so does the defense. We found a finesse. We have trump and so does "
            "the defense. One of us has 2 or more trump and they have more than one. Our partner "
            "still has some Our partner does not have a card with the same winning potentail as we "
            "do. Play our highest under the highest out. ");

  // Eight trumps and nothing above the queen out (West led the ace): no
  // look, though leading toward dummy's king-jack would finesse the queen.
  Position p = Hands("S:7632 H:AK2 D:AK2 C:A32", "S:KJ54 H:543 D:543 C:654", "4S");
  p.hands[West - 1] = "S:A H:QJT9 D:QJT9 C:QJT9";
  p.tricks = {"AS"};
  Planned queen(p);
  EXPECT_EQ(queen.g.PlayPlan.TrumpFinesseHand, 0);
}

TEST(ClassicPlan, NewOffensePlansNothingHere) {
  Position p = Tie("4H");
  p.newOffense = true;
  Planned planned(p);
  planned.g.PlayPlan.Plan = 99;
  MakePlan(planned.g);
  EXPECT_EQ(planned.g.PlayPlan.Plan, 99);
}
}  // namespace
