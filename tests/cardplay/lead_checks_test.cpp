// The declaring side's lead checks, finesses and unblocking card, and the
// ducking card of either side.
#include <gtest/gtest.h>

#include "cardplay/ducking.h"
#include "cardplay/lead_checks.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

int C(const char* name) { return ParseCard(name); }

// The position after West has led his lowest club (any card of his would
// do: it only lays dummy down).
Position AfterAClubLead(Position p) {
  TestGame scratch;
  BuildPosition(scratch.g, p);
  for (int rank = 1; rank <= 13; ++rank)
    if (scratch.g.Table.CardOwner[CardOf(Clubs, rank)] == West) {
      p.tricks = {CardNumberLabel(CardOf(Clubs, rank)).substr(1, 1) + "C"};
      break;
    }
  return p;
}

void MakeSouthTheLeader(Game& g) {
  g.TrickLeader = South;
  g.Table.SeatToAct = South;
}

TEST(SafeWinner, NoTrumpNeedsOnlyTheTopCard) {
  TestGame t;
  BuildPosition(t.g, {.hands = {"S:AK2 H:AK2 D:Q32 C:A432", "S:Q43 H:QJT9 D:AKJ C:K65",
                                "S:765 H:876 D:7654 C:QJ7", ""},
                      .contract = "3N", .declarer = South, .tricks = {"QH"}, .seatToAct = South});
  Game& g = t.g;
  g.SuitProfiles[Spades][West].KnownVoid = true;  // whatever the voids
  EXPECT_TRUE(IsSafeWinner(g, South, Spades, false, false));
  EXPECT_TRUE(IsSafeWinner(g, South, Hearts, true, false));
  EXPECT_FALSE(IsSafeWinner(g, South, Diamonds, false, false));  // the ace and king are out
}

TEST(SafeWinner, InASuitContract) {
  TestGame t;
  // Spades trumps; South's ace of hearts with one heart left out (the
  // queen); the ace of diamonds with ten out.
  BuildPosition(t.g, {.hands = {"S:AKQ2 H:AKJT98 D:A2 C:4", "S:J43 H:Q D:KQJ9 C:KQJ98",
                                "S:765 H:765432 D:8 C:A76", ""},
                      .contract = "4S", .declarer = South, .tricks = {"KC"}, .seatToAct = South});
  Game& g = t.g;
  EXPECT_FALSE(IsSafeWinner(g, South, Hearts, false, false));  // one heart out, trumps out
  EXPECT_TRUE(IsSafeWinner(g, South, Diamonds, false, false));
  EXPECT_FALSE(IsSafeWinner(g, South, Diamonds, true, false));  // North still has diamonds
  g.SuitProfiles[Diamonds][West].KnownVoid = true;              // the left-hand opponent
  EXPECT_FALSE(IsSafeWinner(g, South, Diamonds, false, false));
  EXPECT_TRUE(IsSafeWinner(g, South, Diamonds, false, true));  // North can overruff
  g.SuitProfiles[Diamonds][West].KnownVoid = false;
  g.SuitProfiles[Diamonds][East].KnownVoid = true;  // the right-hand opponent
  EXPECT_FALSE(IsSafeWinner(g, South, Diamonds, false, true));
  g.SuitProfiles[Spades][East].KnownVoid = true;  // ... but he has no trump
  EXPECT_TRUE(IsSafeWinner(g, South, Diamonds, false, true));
}

TEST(TheyCanRuff, ByWhatTheDefendersHaveShown) {
  TestGame nt;
  BuildPosition(nt.g, {.hands = {"S:AK2 H:AK2 D:Q32 C:A432", "S:Q43 H:QJT9 D:AKJ C:K65",
                                 "S:765 H:876 D:7654 C:QJ7", ""},
                       .contract = "3N", .declarer = South, .tricks = {"QH"}, .seatToAct = South});
  nt.g.SuitProfiles[Hearts][East].KnownVoid = true;
  EXPECT_FALSE(TheyCanRuff(nt.g, South, Hearts));

  // Hearts: South A K Q J T 9 8, North 7 6 5 4 3 2: the defenders hold none.
  TestGame t;
  BuildPosition(t.g, {.hands = {"S:AK2 H:AKQJT98 D:A2 C:4", "S:QJ3 D:KQJ9 C:KQJ987",
                                "S:765 H:765432 D:876 C:A", ""},
                      .contract = "4S", .declarer = South, .tricks = {"KC"}, .seatToAct = South});
  Game& g = t.g;
  EXPECT_TRUE(TheyCanRuff(g, South, Hearts));
  EXPECT_FALSE(TheyCanRuff(g, South, Diamonds));
  // Only the left-hand opponent (West) has shown out of diamonds: North
  // still holds diamonds, so West can ruff.
  g.SuitProfiles[Diamonds][West].KnownVoid = true;
  EXPECT_TRUE(TheyCanRuff(g, South, Diamonds));
  g.SuitProfiles[Spades][West].KnownVoid = true;  // West has no trump left
  EXPECT_FALSE(TheyCanRuff(g, South, Diamonds));
}

TEST(TheyCanRuff, PartnerVoidWithAHighTrumpStopsTheLeftHandOpponent) {
  // Clubs: North void with the ace of trumps; West has shown out of clubs.
  TestGame t;
  BuildPosition(t.g, {.hands = {"S:K2 H:AKQJ D:AKQJ C:AK2", "S:Q83 H:T98 D:T98 C:QJT9",
                                "S:A7654 H:7654 D:7654 C:-", ""},
                      .contract = "4S", .declarer = South, .tricks = {"TH"}, .seatToAct = South});
  Game& g = t.g;
  g.SuitProfiles[Clubs][West].KnownVoid = true;
  EXPECT_FALSE(TheyCanRuff(g, South, Clubs));
  // North's top trump below the highest trump out: West can ruff.
  TestGame low;
  BuildPosition(low.g, {.hands = {"S:A2 H:AKQJ D:AKQJ C:AK2", "S:Q83 H:T98 D:T98 C:QJT9",
                                  "S:97654 H:7654 D:7654 C:-", ""},
                        .contract = "4S", .declarer = South, .tricks = {"TH"}, .seatToAct = South});
  low.g.SuitProfiles[Clubs][West].KnownVoid = true;
  EXPECT_TRUE(TheyCanRuff(low.g, South, Clubs));
}

TEST(Finesses, FindFinesseAndPartnerCanFinesse) {
  // Hearts: North A Q, South one small, every other heart out.
  TestGame t;
  BuildPosition(t.g, {.hands = {"S:AKQ2 H:2 D:AKQJ C:AKQJ", "S:JT98 H:KJT98 D:T98 C:T",
                                "S:543 H:AQ D:5432 C:5432", ""},
                      .contract = "3N", .declarer = South, .tricks = {"JS"}});
  Game& g = t.g;
  MakeSouthTheLeader(g);
  EXPECT_EQ(FindFinesse(g, Hearts, 1), C("2H"));
  EXPECT_FALSE(PartnerCanFinesse(g, Hearts, 1));  // South holds a singleton

  // Spades in four hearts: South Q J, North the ace, the king out: the queen.
  TestGame qj;
  BuildPosition(qj.g, AfterAClubLead({.hands = {"S:QJ H:AKQJT D:AKQ C:AKQ", "",
                                                "S:A32 H:5432 D:5432 C:54", ""},
                                      .contract = "4H", .declarer = South}));
  MakeSouthTheLeader(qj.g);
  EXPECT_EQ(FindFinesse(qj.g, Spades, 1), C("QS"));
}

TEST(Finesses, NoFinesseAgainstTheOneCardAboveAtTheFiveLevel) {
  // Diamonds: South K 3 2, North Q 5 4, only the ace above them.
  const std::array<std::string, 4> hands = {"S:AKQ2 H:AKQ D:K32 C:AK2", "",
                                            "S:543 H:5432 D:Q54 C:543", ""};
  TestGame four, five;
  BuildPosition(four.g, AfterAClubLead({.hands = hands, .contract = "4S", .declarer = South}));
  BuildPosition(five.g, AfterAClubLead({.hands = hands, .contract = "5S", .declarer = South}));
  MakeSouthTheLeader(four.g);
  MakeSouthTheLeader(five.g);
  EXPECT_EQ(FindFinesse(five.g, Diamonds, 1), 0);
  EXPECT_EQ(FindFinesse(four.g, Diamonds, 1), C("2D"));  // toward North's queen
}

TEST(ChooseLeadCard, UnblocksOrLeavesTheTextAlone) {
  struct Case {
    const char* south;
    const char* north;
    int suit;
    bool leadLow;
    const char* card;
    const char* reasons;
  };
  const Case cases[] = {
      {"S:AK H:AKQ2 D:AKQ2 C:432", "S:QJ432 H:543 D:543 C:AK", Spades, false, "AS",
       "Unblock Spades by going high because we have fewer than our partner. "},
      {"S:AKQ2 H:AKQ2 D:A32 C:32", "S:4 H:543 D:7654 C:AK654", Spades, false, "AS",
       "Unblock Spades by going high because he has only one its not a winner. "},
      {"S:QJ2 H:AKQ2 D:AK32 C:32", "S:- H:543 D:7654 C:AK7654", Spades, false, "JS",
       "Spades go second highest because he has none of these and we don`t have a winner but our "
       "two top cards are adjacent. "},
      {"S:Q82 H:AKQ2 D:AK32 C:32", "S:- H:543 D:7654 C:AK7654", Spades, false, "2S",
       "Spades go low because he has none of these and we don`t have a winner. "},
      {"S:A82 H:AKQ2 D:AK32 C:32", "S:- H:543 D:7654 C:AK7654", Spades, false, "AS",
       "Spades Go high because he has none of these and we have a winner. "},
      {"S:AK62 H:AKQ2 D:A32 C:32", "S:543 H:543 D:7654 C:AK6", Spades, false, "AS",
       "We are good, he is not. "},
      {"S:AK62 H:AKQ2 D:A32 C:32", "S:Q43 H:543 D:7654 C:AK6", Spades, false, "", ""},
      {"S:AK62 H:AKQ2 D:A32 C:32", "S:Q43 H:543 D:7654 C:AK6", Spades, true, "2S",
       "Unblock Spades by going low because we have more than our partner and our partner has more "
       "than 1 or it is good. "},
  };
  for (const Case& c : cases) {
    TestGame t;
    BuildPosition(t.g, AfterAClubLead({.hands = {c.south, "", c.north, ""}, .contract = "3N",
                                       .declarer = South}));
    Game& g = t.g;
    MakeSouthTheLeader(g);
    g.DecisionReasons.Clear();
    EXPECT_EQ(ChooseLeadCard(g, c.suit, c.leadLow), *c.card == 0 ? 0 : C(c.card)) << c.south;
    EXPECT_EQ(g.DecisionReasons.Text(), c.reasons) << c.south;
  }
}

TEST(WeAreGood, AllTopsAndNoTrumpsOut) {
  // Four tricks left, no trump out, South's winners everywhere.
  TestGame t;
  BuildPosition(t.g, {.hands = {"S:A H:A D:A C:A", "H:KQ D:K C:K", "S:2 H:2 D:2 C:2",
                                "H:J D:QJ C:Q"},
                      .contract = "4S", .declarer = South, .seatToAct = South});
  Game& g = t.g;
  ASSERT_EQ(g.Play.TricksPlayed, 9);
  EXPECT_TRUE(WeAreGood(g));
  g.Table.SeatToAct = West;
  EXPECT_FALSE(WeAreGood(g));
}

TEST(WeAreGood, ATrumpOutAboveOursOrASideLoser) {
  TestGame t;
  // West keeps the king of trumps over South's queen.
  BuildPosition(t.g, {.hands = {"S:Q H:A D:A C:A", "S:K H:Q D:K C:K", "S:2 H:2 D:2 C:2",
                                "H:J D:QJ C:Q"},
                      .contract = "4S", .declarer = South, .seatToAct = South});
  EXPECT_FALSE(WeAreGood(t.g));
  TestGame nt;
  // No trump: South's king of clubs below West's ace.
  BuildPosition(nt.g, {.hands = {"S:A H:A D:A C:K", "S:K H:Q D:K C:A", "S:2 H:2 D:2 C:2",
                                 "H:J D:QJ C:Q"},
                       .contract = "3N", .declarer = South, .seatToAct = South});
  EXPECT_FALSE(WeAreGood(nt.g));
}

TEST(DuckInSuit, ByLengthForADefenderNeverOvertaking) {
  struct Case {
    const char* west;
    const char* trick;  // led by South, then West plays
    int suit;
    const char* card;
  };
  // West, a defender, ducks in hearts (a side suit) or in spades (trumps),
  // before any card or after East's lead and South's deuce (North declares).
  const Case cases[] = {
      {"S:432 H:74 D:KQJT9 C:KQ9", "", Hearts, "7H"},
      {"S:74 H:643 D:KQJT9 C:KQ9", "", Spades, "4S"},
      {"S:432 H:963 D:KQJT C:KQ9", "", Hearts, "6H"},
      {"S:432 H:J63 D:KQT9 C:KQ9", "", Hearts, "3H"},
      {"S:432 H:8643 D:KQT C:KQ9", "", Hearts, "6H"},
      {"S:432 H:74 D:KQJT9 C:KQ9", "5H 2H", Hearts, "4H"},  // the 7 would overtake the 5
      {"S:432 H:76 D:KQJT9 C:KQ9", "5H 2H", Hearts, "6H"},  // nothing below: the lowest
      {"S:432 H:74 D:KQJT9 C:KQ9", "5C 2C", Hearts, "7H"},  // the trick is in another suit
  };
  for (const Case& c : cases) {
    TestGame t;
    Position p{.hands = {"S:AKQJT H:AK2 D:A2 C:AJ2", c.west, "", "S:98 H:Q5 D:8765 C:T8765"},
               .contract = "4S", .declarer = North, .seatToAct = West};
    if (*c.trick != 0) p.tricks = {c.trick};
    BuildPosition(t.g, p);
    EXPECT_EQ(DuckInSuit(t.g, c.suit), C(c.card)) << c.west << " after " << c.trick;
  }
  // The declaring side ducks with its lowest card.
  TestGame d;
  BuildPosition(d.g, {.hands = {"S:AKQJT H:AK2 D:A2 C:AJ2", "S:432 H:74 D:KQJT9 C:KQ9", "", ""},
                      .contract = "4S", .declarer = West, .seatToAct = West});
  EXPECT_EQ(DuckInSuit(d.g, Hearts), C("4H"));
}
}  // namespace
