// The hand queries and the card-knowledge queries, asked of built positions.
#include <gtest/gtest.h>

#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades, suit::NoTrump;

int C(const char* name) { return ParseCard(name); }

// South declares 3NT with the ace and king of spades, North (dummy) the
// queen; East holds J T 9 8. West has led the jack of hearts.
Position SpadeTops() {
  return {.hands = {"S:AK H:AKQ2 D:AKQ2 C:432", "S:765432 H:JT9 D:JT9 C:8",
                    "S:Q H:543 D:543 C:AKQJT9", "S:JT98 H:876 D:876 C:765"},
          .contract = "3N",
          .declarer = South,
          .tricks = {"JH"}};
}

TEST(HandQueries, CardsByOrderInTheSuitWithShortHoldings) {
  TestGame t;
  BuildPosition(t.g, {.hands = {"S:AKQ5432 H:A2 D:KQ3 C:2", "", "", ""},
                      .contract = "4S", .declarer = North, .seatToAct = South});
  const Game& g = t.g;
  // Ace and deuce of hearts: the short holding falls back on its lowest card.
  EXPECT_EQ(HighestCardInSuit(g, Hearts), C("AH"));
  EXPECT_EQ(LowestCardInSuit(g, Hearts), C("2H"));
  EXPECT_EQ(SecondHighestCardInSuit(g, Hearts), C("2H"));
  EXPECT_EQ(SecondLowestCardInSuit(g, Hearts), C("AH"));
  EXPECT_EQ(ThirdHighestCardInSuit(g, Hearts), C("2H"));
  // Seven spades, each order; a singleton answers every question.
  EXPECT_EQ(ThirdHighestCardInSuit(g, Spades), C("QS"));
  EXPECT_EQ(FourthHighestCardInSuit(g, Spades), C("5S"));
  EXPECT_EQ(SecondLowestCardInSuit(g, Spades), C("3S"));
  EXPECT_EQ(FourthHighestCardInSuit(g, Diamonds), C("3D"));
  for (int card : {HighestCardInSuit(g, Clubs), SecondHighestCardInSuit(g, Clubs),
                   FourthHighestCardInSuit(g, Clubs), SecondLowestCardInSuit(g, Clubs)})
    EXPECT_EQ(card, C("2C"));
}

TEST(HandQueries, AVoidANoTrumpSuitAndRanksOffTheEndGiveNoCard) {
  TestGame t;
  BuildPosition(t.g, {.hands = {"S:AKQJT98765432", "", "", ""},
                      .contract = "7S", .declarer = South, .seatToAct = South});
  const Game& g = t.g;
  for (int suit : {Hearts, 0, NoTrump, 6}) {
    EXPECT_EQ(HighestCardInSuit(g, suit), 0) << suit;
    EXPECT_EQ(LowestCardInSuit(g, suit), 0) << suit;
    EXPECT_EQ(SecondLowestCardInSuit(g, suit), 0) << suit;
  }
  for (int suit : {0, NoTrump, 6}) {
    EXPECT_EQ(PartnerHighestRank(g, suit), 0) << suit;
    EXPECT_EQ(HighestCardOut(g, suit), 0) << suit;
    EXPECT_EQ(CardsOut(g, suit), 0) << suit;
    EXPECT_EQ(CardsOutBetween(g, suit, 0, 14), 0) << suit;
  }
  // The rank past the ace of hearts is not the deuce of spades, nor the rank
  // below the deuce of spades the ace of hearts.
  EXPECT_FALSE(HoldsCard(g, Hearts, 14));
  EXPECT_FALSE(HoldsCard(g, Spades, 0));
  EXPECT_FALSE(HoldsCard(g, NoTrump, 1));
  EXPECT_FALSE(PartnerOrDummyHoldsCard(g, Clubs, 14));
  // Before the opening lead nothing is accounted for, South's own spades
  // included: every rank counts once, and nothing beyond the ace or the deuce.
  EXPECT_EQ(CardsOutBetween(g, Spades, -3, 20), 13);
}

TEST(HandQueries, PartnersRanks) {
  TestGame t;
  BuildPosition(t.g, {.hands = {"", "", "S:KT H:7 D:AKQ32 C:AKQ32", ""},
                      .contract = "3N", .declarer = South, .seatToAct = South});
  EXPECT_EQ(PartnerHighestRank(t.g, Spades), 12);
  EXPECT_EQ(PartnerSecondHighestRank(t.g, Spades), 9);
  EXPECT_EQ(PartnerHighestRank(t.g, Hearts), 6);
  EXPECT_EQ(PartnerSecondHighestRank(t.g, Hearts), 6);
}

TEST(HandQueries, AnySeatsRanksAndTheCardsAboveARank) {
  TestGame t;
  BuildPosition(t.g, {.hands = {"", "", "S:KT H:7 D:AKQ32 C:AKQ32", ""},
                      .contract = "3N", .declarer = South, .seatToAct = South});
  const Game& g = t.g;
  EXPECT_TRUE(SeatHoldsRank(g, North, Spades, 12));
  EXPECT_FALSE(SeatHoldsRank(g, North, Spades, 13));
  // Past the ace of clubs is not North's deuce of diamonds, below the deuce
  // of diamonds not his ace of clubs.
  EXPECT_FALSE(SeatHoldsRank(g, North, Clubs, 14));
  EXPECT_FALSE(SeatHoldsRank(g, North, Diamonds, 0));
  // King and ten of spades (ranks 12 and 9), the seven of hearts (6).
  EXPECT_EQ(SeatCardsAbove(g, North, Spades, 8), 2);
  EXPECT_EQ(SeatCardsAbove(g, North, Spades, 9), 1);
  EXPECT_EQ(SeatCardsAbove(g, North, Spades, 13), 0);
  EXPECT_EQ(SeatCardsAbove(g, North, Hearts, 6), 0);
  EXPECT_EQ(SeatCardsAbove(g, North, Diamonds, 0), 5);
}

TEST(StrainNames, WordsAndSentenceEnds) {
  EXPECT_EQ(StrainName(Clubs), "Clubs ");
  EXPECT_EQ(StrainName(Hearts, true), "Hearts. ");
  EXPECT_EQ(StrainName(NoTrump, false), "Notrump ");
  EXPECT_EQ(StrainName(0), "");
  EXPECT_EQ(StrainName(6, true), "");
}

TEST(SpareLosers, CountsTheDefendersTricksOnly) {
  struct Case {
    int declarer, human;
    int nsTricks, ewTricks;
    int expected;
  };
  const Case cases[] = {
      {South, 1, 0, 0, 3}, {South, 1, 5, 3, 0}, {South, 1, 9, 4, -1},
      {East, 1, 2, 0, 1},  {East, 4, 2, 6, 1},
  };
  for (const Case& c : cases) {
    TestGame t;
    BuildPosition(t.g, {.contract = "4S", .declarer = c.declarer, .humanSeat = c.human});
    t.g.TricksWon[1] = c.nsTricks;
    t.g.TricksWon[2] = c.ewTricks;
    EXPECT_EQ(SpareLosers(t.g), c.expected) << c.declarer << " " << c.nsTricks << "-" << c.ewTricks;
  }
}

TEST(CardKnowledge, DeclarersViewOfTheSpades) {
  TestGame t;
  BuildPosition(t.g, SpadeTops());
  Game& g = t.g;
  g.Table.SeatToAct = South;
  EXPECT_EQ(HighestCardOut(g, Spades), 10);
  EXPECT_EQ(SecondHighestCardOut(g, Spades), 9);
  EXPECT_EQ(OurCardsAbove(g, Spades, 10), 3);
  EXPECT_EQ(OurCardsAbove(g, Spades, 0), 3);
  EXPECT_EQ(TheirCardsAbove(g, Spades, 0), 10);
  EXPECT_EQ(CardsOut(g, Spades), 10);
  EXPECT_EQ(WhichPshipHighCard(g, Spades, 3), 11);
  EXPECT_EQ(WhichPshipHighCard(g, Spades, 4), 0);
  int left = -1;
  EXPECT_EQ(WhoHasPshipHighCard(g, Spades, 3, &left), North);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(WhoHasPshipHighCard(g, Spades, 2), South);
  // Fewer cards than asked: the holder of the lowest, and n less the three.
  EXPECT_EQ(WhoHasPshipHighCard(g, Spades, 5, &left), North);
  EXPECT_EQ(left, 2);
  // No card at all: no holder, n left whole.
  EXPECT_EQ(WhoHasPshipHighCard(g, suit::NoTrump, 2, &left), 0);
  EXPECT_EQ(left, 2);
  EXPECT_FALSE(g.HandAborted);
  // Dummy sees the same cards out.
  g.Table.SeatToAct = North;
  EXPECT_EQ(HighestCardOut(g, Spades), 10);
  EXPECT_TRUE(PartnerOrDummyHoldsCard(g, Spades, 13));
}

TEST(CardKnowledge, ADefendersViewCountsDummysCardsAsOut) {
  TestGame t;
  BuildPosition(t.g, SpadeTops());
  Game& g = t.g;
  g.Table.SeatToAct = East;
  EXPECT_EQ(HighestCardOut(g, Spades), 13);
  EXPECT_EQ(SecondHighestCardOut(g, Spades), 12);
  EXPECT_EQ(CardsOutBetween(g, Spades, 13, 10), 2);  // the king, and dummy's queen
  EXPECT_TRUE(PartnerOrDummyHoldsCard(g, Spades, 11));
  EXPECT_EQ(CardsOut(g, Spades), 10);  // declarer's count, whoever asks
}

TEST(CardKnowledge, CardsOutBetweenIsSymmetricAndEmptyBetweenNeighbours) {
  TestGame t;
  BuildPosition(t.g, SpadeTops());
  Game& g = t.g;
  g.Table.SeatToAct = South;
  EXPECT_EQ(CardsOutBetween(g, Hearts, 12, 8), CardsOutBetween(g, Hearts, 8, 12));
  EXPECT_EQ(CardsOutBetween(g, Hearts, 12, 8), 1);  // the ten; the jack was led
  EXPECT_EQ(CardsOutBetween(g, Hearts, 9, 9), 0);
  EXPECT_EQ(CardsOutBetween(g, Hearts, 9, 10), 0);
}

TEST(CardKnowledge, AtTheOpeningLeadTheLeadersOwnCardsCountAsOut) {
  const std::array<std::string, 4> hands = {"S:AK H:A32 D:AKQ2 C:5432", "S:765 H:KQJ4 D:JT9 C:876",
                                            "S:Q432 H:65 D:543 C:AQJT", ""};
  TestGame before;
  BuildPosition(before.g, {.hands = hands, .contract = "3N", .declarer = South});
  EXPECT_EQ(before.g.Table.SeatToAct, West);
  EXPECT_EQ(CardsOutBetween(before.g, Hearts, 13, 10), 2);
  TestGame after;
  BuildPosition(after.g, {.hands = hands, .contract = "3N", .declarer = South,
                          .tricks = {"7S"}, .seatToAct = West});
  EXPECT_EQ(CardsOutBetween(after.g, Hearts, 13, 10), 0);
}

TEST(CardKnowledge, TheirSuitLength) {
  // South declares spades holding 5 of them and North 3: five are out.
  TestGame t;
  BuildPosition(t.g, {.hands = {"S:AKQJ2 H:A2 D:AK32 C:32", "S:T9 H:KQJT9 D:QJT C:987",
                                "S:543 H:543 D:54 C:AKQJT", "S:876 H:876 D:9876 C:654"},
                      .contract = "4S", .declarer = South, .tricks = {"KH"}, .seatToAct = South});
  Game& g = t.g;
  EXPECT_EQ(TheirSuitLength(g, Spades), 3);
  g.SuitProfiles[Spades][East].KnownVoid = true;
  EXPECT_EQ(TheirSuitLength(g, Spades), 5);

  TestGame one, none;
  BuildPosition(one.g, {.hands = {"S:AKQJT9876543 H:A", "", "", ""}, .contract = "7S",
                        .declarer = South, .tricks = {"2C"}, .seatToAct = South});
  BuildPosition(none.g, {.hands = {"S:AKQJT98765432", "", "", ""}, .contract = "7S",
                         .declarer = South, .tricks = {"2C"}, .seatToAct = South});
  EXPECT_EQ(TheirSuitLength(one.g, Spades), 1);
  EXPECT_EQ(TheirSuitLength(none.g, Spades), 0);
}

TEST(CardKnowledge, StrongerSuitAddsTheRanksOfBothHandsItSees) {
  TestGame t;
  BuildPosition(t.g, SpadeTops());
  Game& g = t.g;
  g.Table.SeatToAct = South;
  // Hearts A K Q 2 + 5 4 3 and diamonds the same: a tie keeps the first.
  EXPECT_EQ(StrongerSuit(g, Hearts, Diamonds), Hearts);
  EXPECT_EQ(StrongerSuit(g, Diamonds, Hearts), Diamonds);
  EXPECT_EQ(StrongerSuit(g, Spades, Clubs), Clubs);
  EXPECT_EQ(StrongerSuit(g, Clubs, Spades), Clubs);
}

TEST(CardKnowledge, DeclaringSideQueriesAskedOfADefender) {
  TestGame t;
  BuildPosition(t.g, SpadeTops());
  Game& g = t.g;
  g.Table.SeatToAct = East;
  EXPECT_EQ(OurCardsAbove(g, Spades, 0), 0);
  EXPECT_EQ(TheirCardsAbove(g, Spades, 0), 0);
  EXPECT_FALSE(SameAsPartnersCard(g, C("JS")));
  EXPECT_FALSE(g.HandAborted);

  struct Case {
    const char* text;
    int (*ask)(Game&);
  };
  const Case cases[] = {
      {"whichpshiphighcard defender", [](Game& game) { return WhichPshipHighCard(game, Spades, 1); }},
      {"whohaspshiphighcard defender", [](Game& game) { return WhoHasPshipHighCard(game, Spades, 1); }},
      {"TheirSuitLength defender", [](Game& game) { return TheirSuitLength(game, Spades); }},
  };
  for (const Case& c : cases) {
    TestGame d;
    BuildPosition(d.g, SpadeTops());
    d.g.Table.SeatToAct = West;
    EXPECT_EQ(c.ask(d.g), 0) << c.text;
    EXPECT_TRUE(d.g.HandAborted) << c.text;
    EXPECT_EQ(d.g.LastErrorText, c.text);
  }
}

TEST(CardKnowledge, SameAsPartnersCard) {
  // South declares 4S; North (dummy) holds the ten of hearts.
  const std::array<std::string, 4> hands = {"S:AKQJT H:Q32 D:A2 C:432", "S:98 H:AJ9 D:KQJT9 C:987",
                                            "S:765 H:T54 D:543 C:AKQJ", "S:432 H:K876 D:876 C:T65"};
  // The jack fell to the first trick: the queen and dummy's ten are equals.
  TestGame earlier;
  BuildPosition(earlier.g, {.hands = hands, .contract = "4S", .declarer = South,
                            .tricks = {"JH 4H 6H 2H"}, .seatToAct = South});
  EXPECT_TRUE(SameAsPartnersCard(earlier.g, C("QH")));
  // East has just played the jack to this trick and the king is out.
  TestGame now;
  BuildPosition(now.g, {.hands = {"S:AKQJT H:Q32 D:A2 C:432", "S:98 H:A96 D:KQJT9 C:987",
                                  "S:765 H:T54 D:543 C:AKQJ", "S:432 H:KJ87 D:876 C:T65"},
                        .contract = "4S", .declarer = South,
                        .tricks = {"9C JC TC 2C", "4H JH"}});
  EXPECT_EQ(now.g.Table.SeatToAct, South);
  EXPECT_FALSE(SameAsPartnersCard(now.g, C("QH")));
}
}  // namespace
