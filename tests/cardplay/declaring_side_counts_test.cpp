// The declaring side's counts against positions counted by hand.
#include <gtest/gtest.h>

#include "cardplay/declaring_side_counts.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

// South declares with A K Q J 2 of spades opposite 5 4 3; the defenders'
// five trumps lie 3-2. West has led the king of hearts.
Position FiveTrumps(const char* contract) {
  return {.hands = {"S:AKQJ2 H:A2 D:A2 C:5432", "S:T98 H:KQJ D:KQJT C:T98",
                    "S:543 H:543 D:543 C:AKQJ", "S:76 H:T9876 D:9876 C:76"},
          .contract = contract, .declarer = South, .tricks = {"KH"}, .seatToAct = South};
}

TEST(Counts, SureTricks) {
  TestGame t;
  BuildPosition(t.g, FiveTrumps("4S"));
  // Trumps: four above every trump out, more than the three a defender can
  // hold: the long hand's five (not the eight of both hands). Hearts and
  // diamonds: the ace each. Clubs: four tops, more than three: four.
  EXPECT_EQ(CountOurTricks(t.g), 5 + 1 + 1 + 4);

  // Two tricks left, four top cards: never more than the tricks left.
  TestGame end;
  BuildPosition(end.g, {.hands = {"S:AK", "S:QJ", "H:AK", "H:QJ"}, .contract = "3N",
                        .declarer = South, .seatToAct = South});
  EXPECT_EQ(end.g.Play.TricksPlayed, 11);
  EXPECT_EQ(CountOurTricks(end.g), 2);
}

TEST(Counts, WinnersByHand) {
  TestGame t;
  BuildPosition(t.g, FiveTrumps("4S"));
  CountWinnersByHand(t.g);
  const PlayPlanRecord& p = t.g.PlayPlan;
  // South: four top spades, the ace of hearts, the ace of diamonds; North:
  // the four top clubs.
  EXPECT_EQ(p.LeaderTopWinners, 6);
  EXPECT_EQ(p.PartnerTopWinners, 4);
  EXPECT_EQ(p.LeaderTricks, 6);
  EXPECT_EQ(p.PartnerTricks, 4);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(p.LeaderWinnerSuits[s], s != Clubs) << s;
    EXPECT_EQ(p.PartnerWinnerSuits[s], s == Clubs) << s;
  }

  // No diamond left with the defenders: the long hand's whole length, each
  // winner to the hand holding that card of the partnership's order (the
  // five North's, the four South's).
  TestGame end;
  BuildPosition(end.g, {.hands = {"S:A D:43", "S:K H:KQ", "H:2 D:52", "S:Q C:AK"}, .contract = "3N",
                        .declarer = South, .seatToAct = South});
  CountWinnersByHand(end.g);
  const PlayPlanRecord& e = end.g.PlayPlan;
  EXPECT_EQ(e.LeaderTopWinners, 2);  // the spade ace and the diamond four
  EXPECT_EQ(e.PartnerTopWinners, 1);
  EXPECT_TRUE(e.LeaderWinnerSuits[Diamonds]);
  EXPECT_TRUE(e.PartnerWinnerSuits[Diamonds]);
  EXPECT_FALSE(e.PartnerWinnerSuits[Hearts]);
}

// Declarer's K 3 2 of hearts opposite 6 5 4 with the ace and six more out.
Position KingOppositeSmall(const char* contract) {
  return {.hands = {"S:AKQJ2 H:K32 D:A2 C:432", "S:T98 H:AQJ D:KQJT C:T98",
                    "S:543 H:654 D:543 C:AKQJ", ""},
          .contract = contract, .declarer = South, .tricks = {"KD"}, .seatToAct = South};
}

TEST(Counts, LosersPerSuit) {
  struct Case {
    const char* contract;
    int suit, declarer, dummy;
  };
  // By hand. No trump, hearts: equal lengths make declarer the short hand;
  // nothing above the ace and one card (the king) above the queen: dummy
  // 3 - 1 + 1, declarer 1. Diamonds: the ace above the queen: dummy 3 - 1,
  // declarer 2 - 1. Spades and clubs: all top cards. In four spades the
  // trumps are not counted and declarer's two spare trumps ruff: diamonds
  // first (the difference 1 below 2: dummy's losers become declarer's 1),
  // then hearts with the one left (1 + 3 - 1).
  const Case cases[] = {
      {"3N", Spades, 0, 0}, {"3N", Hearts, 1, 3}, {"3N", Diamonds, 1, 2}, {"3N", Clubs, 0, 0},
      {"4S", Hearts, 1, 3}, {"4S", Diamonds, 1, 1}, {"4S", Clubs, 0, 0},
  };
  for (const Case& c : cases) {
    TestGame t;
    BuildPosition(t.g, KingOppositeSmall(c.contract));
    t.g.SuitProfiles[Spades][South].Losers = 77;  // the trump suit is left alone
    CountLosers(t.g);
    EXPECT_EQ(t.g.SuitProfiles[c.suit][South].Losers, c.declarer) << c.contract << " " << c.suit;
    EXPECT_EQ(t.g.SuitProfiles[c.suit][North].Losers, c.dummy) << c.contract << " " << c.suit;
    EXPECT_EQ(t.g.SuitProfiles[Spades][South].Losers, c.contract[1] == 'S' ? 77 : 0);
  }
}

TEST(Counts, EntriesFromEitherSideOfTheTable) {
  // Trumps drawn: North's A K Q of hearts opposite two small, then three.
  struct Case {
    const char* south;
    int toNorth, toSouth;
  };
  const Case cases[] = {{"S:A H:32 D:2", 2, 1}, {"S:A H:432", 3, 1}};
  for (const Case& c : cases) {
    for (int seat : {South, North}) {
      TestGame t;
      BuildPosition(t.g, {.hands = {c.south, "H:J D:KQ C:3", "H:AKQ C:2", "H:T D:J C:54"},
                          .contract = "4S", .declarer = South, .seatToAct = seat});
      ASSERT_EQ(t.g.Play.TricksPlayed, 9);
      EXPECT_EQ(EntriesToPartner(t.g, South, false), c.toNorth) << c.south << " asked by " << seat;
      EXPECT_EQ(EntriesToPartner(t.g, South, true), c.toNorth) << c.south;
      // Back to South only by a ruff of the club; no trump entry, North
      // having no trump.
      EXPECT_EQ(EntriesToPartner(t.g, North, false), c.toSouth) << c.south;
      EXPECT_EQ(EntriesToPartner(t.g, North, true), c.toSouth) << c.south;
    }
  }

  // Trumps out: South's A K Q of hearts and K of trumps as entries from
  // North; North's A K Q of diamonds from South, capped by the six out.
  for (int seat : {South, North}) {
    TestGame t;
    BuildPosition(t.g, {.hands = {"S:AKQ2 H:AKQ D:5432 C:76", "S:JT9 H:JT9 D:JT9 C:AKQJ",
                                  "S:543 H:432 D:AKQ C:5432", ""},
                        .contract = "4S", .declarer = South, .tricks = {"AC"}, .seatToAct = seat});
    EXPECT_EQ(EntriesToPartner(t.g, North, true), 5) << seat;  // (6 + 4) / 2
    EXPECT_EQ(EntriesToPartner(t.g, North, false), 3) << seat;
    EXPECT_EQ(EntriesToPartner(t.g, South, true), 3) << seat;
  }
}
}  // namespace
