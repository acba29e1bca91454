/*
 * Checks how a hand is turned into points, quick tricks, a bidding plan and the lines that explain
 * the count. Each test deals hands from text with DealAndValue, which also values them, and reads
 * the results from the seat profiles, suit profiles and text records of the game. The later tests
 * cover the aggressiveness setting, valuing the same deal again and clearing the texts.
 */
#include "bidding/hand_evaluation.h"

#include <gtest/gtest.h>

#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/support.h"

namespace {
using seat::South;

// Quick tricks are counted in halves, so 3 means one and a half. The first, second and third suits
// run from 1 for clubs to 4 for spades, with 0 for none; biddableSuits is 5 for a square hand.
struct Values {
  int total, highCard, dummy, quickTricks, biddableSuits, first, second, third, aces, kings;
};

Values ValuesOf(const Game& g, int seat) {
  const SeatProfileRecord& p = g.SeatProfiles[seat];
  // The order must follow the members of Values: all are integers, so two swapped entries would
  // compile and compare the wrong numbers.
  return {p.TotalPoints,  p.HighCardPoints, p.DummyPoints,  p.QuickTricks, p.BiddableSuits,
          p.FirstBidSuit, p.SecondBidSuit,  p.ThirdBidSuit, p.Aces,        p.Kings};
}

void ExpectValues(const Game& g, int seat, const Values& want, const std::string& hand) {
  const Values got = ValuesOf(g, seat);
  EXPECT_EQ(got.total, want.total) << hand;
  EXPECT_EQ(got.highCard, want.highCard) << hand;
  EXPECT_EQ(got.dummy, want.dummy) << hand;
  EXPECT_EQ(got.quickTricks, want.quickTricks) << hand;
  EXPECT_EQ(got.biddableSuits, want.biddableSuits) << hand;
  EXPECT_EQ(got.first, want.first) << hand;
  EXPECT_EQ(got.second, want.second) << hand;
  EXPECT_EQ(got.third, want.third) << hand;
  EXPECT_EQ(got.aces, want.aces) << hand;
  EXPECT_EQ(got.kings, want.kings) << hand;
}

// The four texts of one suit, in record order: dummy shortness, honours,
// declarer shortness, length.
SuitValueTextsRecord Texts(const char* dummy, const char* honours, const char* declarer,
                           const char* length) {
  return {dummy, honours, declarer, length};
}
}  // namespace

TEST(HandEvaluation, ValuesAndPlans) {
  struct Case {
    const char* hand;
    // In the first row 19 high card points gain 3 for the void and 3 for the six clubs, making 25.
    // As dummy the void is worth 5 and length nothing, making 24. Ace-king in both black suits
    // gives 8 half tricks.
    Values values;
  } cases[] = {
      // Void and six clubs; the weaker spade suit goes third: clubs, clubs, spades.
      {"S:AKQ4 H:T92 D:- C:AKQJ76", {25, 19, 24, 8, 2, 1, 1, 4, 2, 2}},
      // 4-3-3-3 with a weak four-card suit: square.
      {"S:J432 H:A32 D:K32 C:Q32", {10, 10, 10, 3, 5, 0, 0, 0, 1, 1}},
      // 4-4-3-2 with one biddable suit: square; the queen doubleton lacks cover.
      {"S:AQ32 H:5432 D:K32 C:Q2", {11, 11, 12, 4, 5, 4, 0, 0, 1, 1}},
      // 5-3-3-2 with a good five-card suit is not square.
      {"S:KJ432 H:A32 D:Q32 C:32", {12, 10, 11, 3, 1, 4, 0, 0, 1, 1}},
      // Singleton king: +1 as declarer and as dummy.
      {"S:K H:AQ432 D:5432 C:432", {11, 9, 10, 4, 1, 3, 0, 0, 1, 1}},
      // Ace doubleton: the doubleton point stays, with no declarer line.
      {"S:A2 H:KQJ32 D:5432 C:43", {13, 10, 12, 4, 1, 3, 0, 0, 1, 1}},
      // Seven spades to the ace-king.
      {"S:AK65432 H:432 D:32 C:2", {15, 7, 11, 4, 1, 4, 0, 0, 1, 1}},
      // Six hearts to the ace-king-queen and four clubs with 4 points:
      // hearts, hearts, clubs.
      {"S:32 H:AKQ432 D:2 C:A432", {19, 13, 17, 6, 2, 3, 3, 1, 2, 1}},
      // Five spades with 3 points and six hearts with 5: both biddability 2,
      // the higher suit first.
      {"S:K5432 H:AJ5432 D:32 C:-", {16, 8, 14, 3, 2, 4, 3, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    // A new game for each hand, so no value can carry over from the row before.
    TestGame t;
    DealAndValue(t.g, South, c.hand);
    ExpectValues(t.g, South, c.values, c.hand);
  }
}

TEST(HandEvaluation, SuitValues) {
  TestGame t;
  DealAndValue(t.g, South, "S:AKQ H:KQ2 D:QJ2 C:J432");
  // Looks the profile up again at each call and returns a copy, so after the second deal below it
  // gives the new hand's values.
  auto suit = [&](int s) { return t.g.SuitProfiles[s][South]; };
  // Ace-king-queen two tricks, king-queen one, queen-jack none.
  EXPECT_EQ(suit(suit::Spades).QuickTricks, 4);
  // Stopper values are in halves as well: 6 for ace-king-queen is three stoppers, and 4 for
  // queen-jack to three is two.
  EXPECT_EQ(suit(suit::Spades).StopperValue, 6);
  EXPECT_EQ(suit(suit::Hearts).QuickTricks, 2);
  EXPECT_EQ(suit(suit::Diamonds).QuickTricks, 0);
  EXPECT_EQ(suit(suit::Diamonds).StopperValue, 4);
  EXPECT_EQ(suit(suit::Diamonds).Honours, 2);
  // A lone jack keeps its full stopper value in a four-card suit; in a short
  // suit it is half a stopper.
  EXPECT_EQ(suit(suit::Clubs).StopperValue, 2);
  // The lone jack moves from four clubs to three diamonds, which brings its value down from 2 to
  // 1.
  DealAndValue(t.g, South, "S:AKQ H:KQ2 D:J32 C:5432");
  EXPECT_EQ(suit(suit::Diamonds).StopperValue, 1);
  EXPECT_EQ(suit(suit::Clubs).Length, 4);
  EXPECT_EQ(suit(suit::Clubs).Biddability, 0);
  EXPECT_EQ(suit(suit::Clubs).DealtBiddability, 0);
  EXPECT_EQ(suit(suit::Hearts).HighCardPoints, 5);
}

TEST(HandEvaluation, PointCountTexts) {
  TestGame t;
  DealAndValue(t.g, South, "S:AKQ4 H:T92 D:- C:AKQJ76");
  const HandValueTextsRecord& texts = t.g.HandValueTexts[South];
  // Each honour from ace to jack has its own line, ending in a carriage return and line feed. The
  // ten earns none, which is why the hearts, T92, have no text at all.
  EXPECT_EQ(texts.Suits[suit::Spades],
            Texts("", " 4 for the Ace\r\n 3 for the King\r\n 2 for the Queen\r\n", "", ""));
  EXPECT_EQ(texts.Suits[suit::Hearts], Texts("", "", "", ""));
  // The same void counts 5 in the dummy text and 3 in the declarer text.
  EXPECT_EQ(texts.Suits[suit::Diamonds], Texts(" 5 for a void\r\n", "", " 3 for a void\r\n", ""));
  // Six clubs earn 1 for the fifth card and 2 for the sixth, hence 3. Seven spades, in the last
  // row below, earn 1 + 2 + 2 = 5.
  EXPECT_EQ(
      texts.Suits[suit::Clubs],
      Texts("", " 4 for the Ace\r\n 3 for the King\r\n 2 for the Queen\r\n 1 for the Jack\r\n", "",
            " 3 +1 5th, +2 rest\r\n"));
  EXPECT_EQ(texts.TrumpSupportLines, "");

  struct Case {
    const char* hand;
    // Only this suit's texts are compared, so a hand can appear twice to check two of its suits.
    int suit;
    SuitValueTextsRecord texts;
  } cases[] = {
      {"S:K H:AQ432 D:5432 C:432", suit::Spades,
       Texts("-2 lack of cover\r\n", " 3 for the King\r\n", "-1 lack of cover\r\n", "")},
      {"S:K H:AQ432 D:5432 C:432", suit::Hearts,
       Texts("", " 4 for the Ace\r\n 2 for the Queen\r\n", "", " 1 for five\r\n")},
      {"S:A H:KQ432 D:5432 C:432", suit::Spades,
       Texts(" 3 for a singleton\r\n", " 4 for the Ace\r\n", " 2 for a singleton\r\n", "")},
      {"S:A2 H:KQJ32 D:5432 C:43", suit::Spades,
       Texts(" 1 for a doubleton\r\n", " 4 for the Ace\r\n", "", "")},
      {"S:A2 H:KQJ32 D:5432 C:43", suit::Clubs,
       Texts(" 1 for a doubleton\r\n", "", " 1 for a doubleton\r\n", "")},
      {"S:K2 H:AQJ32 D:5432 C:43", suit::Spades,
       Texts(" 1 for a doubleton\r\n", " 3 for the King\r\n", " 1 for a doubleton\r\n", "")},
      {"S:QJ H:AK532 D:5432 C:43", suit::Spades,
       Texts(" 1 for a doubleton\r\n", " 2 for the Queen\r\n 1 for the Jack\r\n",
             "-1 lack of cover\r\n", "")},
      {"S:AK65432 H:432 D:32 C:2", suit::Spades,
       Texts("", " 4 for the Ace\r\n 3 for the King\r\n", "", " 5 +1 5th, +2 rest\r\n")},
  };
  for (const Case& c : cases) {
    // The game is shared by all rows, so each valuation must replace the texts of the previous
    // hand; lines added to the old ones would fail the comparison.
    DealAndValue(t.g, South, c.hand);
    EXPECT_EQ(t.g.HandValueTexts[South].Suits[c.suit], c.texts) << c.hand << " suit " << c.suit;
  }
}

TEST(HandEvaluation, AggressivenessOffsetsAndTheFloor) {
  TestGame t;
  // Set before the deal is valued, since the offset goes into the total during the valuation.
  t.g.BidAggressiveness[South] = 0;  // Timid, -2
  DealAndValue(t.g, South, "S:J432 H:432 D:432 C:432");
  // One point for the jack less 2 would be -1, and the total is held at 0. The dummy value keeps
  // its 1.
  EXPECT_EQ(t.g.SeatProfiles[South].TotalPoints, 0);
  EXPECT_EQ(t.g.SeatProfiles[South].DummyPoints, 1);
  t.g.BidAggressiveness[South] = 4;  // Reckless, +2
  DealAndValue(t.g, South, "S:AKQ4 H:T92 D:- C:AKQJ76");
  // The same hand totals 25 in the first row of ValuesAndPlans, where the setting is left alone;
  // here 2 is added.
  EXPECT_EQ(t.g.SeatProfiles[South].TotalPoints, 27);
  EXPECT_EQ(t.g.SeatProfiles[South].DummyPoints, 24);  // the offset is not a dummy value
}

TEST(HandEvaluation, ValuingTheSameDealTwiceGivesTheSameValues) {
  TestGame t;
  DealAndValue(t.g, {"S:AKQ4 H:T92 D:- C:AKQJ76", "S:J32 H:AKQ3 D:K432 C:32", "", ""});
  // These are copies, not references, so they keep the first results while the second valuation
  // writes to the game.
  const auto seats = t.g.SeatProfiles;
  const auto suits = t.g.SuitProfiles;
  const auto texts = t.g.HandValueTexts;
  // Planted so that the comparison at the end fails unless the valuation clears or rewrites this
  // field too. That comparison would also catch lines appended a second time.
  t.g.HandValueTexts[2].TrumpSupportLines = "stale";
  EvaluateHands(t.g);
  // Seats and suits both count from 1, so index 0 is passed over.
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(t.g.SeatProfiles[s].TotalPoints, seats[s].TotalPoints);
    EXPECT_EQ(t.g.SeatProfiles[s].QuickTricks, seats[s].QuickTricks);
    EXPECT_EQ(t.g.SeatProfiles[s].BiddableSuits, seats[s].BiddableSuits);
    EXPECT_EQ(t.g.SeatProfiles[s].Aces, seats[s].Aces);
    for (int suit = 1; suit <= 4; ++suit) {
      EXPECT_EQ(t.g.SuitProfiles[suit][s].Length, suits[suit][s].Length);
      EXPECT_EQ(t.g.SuitProfiles[suit][s].QuickTricks, suits[suit][s].QuickTricks);
      EXPECT_EQ(t.g.SuitProfiles[suit][s].StopperValue, suits[suit][s].StopperValue);
    }
  }
  EXPECT_TRUE(t.g.HandValueTexts == texts);
}

TEST(HandEvaluation, ResetBiddingStateClearsThePointCountTexts) {
  TestGame t;
  DealAndValue(t.g, South, "S:AKQ4 H:T92 D:- C:AKQJ76");
  // The hand valued just before left lines in several suits, so the reset has something to clear.
  // Every record must then equal a newly made one, including those of seats whose hands were not
  // given.
  ResetBiddingState(t.g);
  for (const HandValueTextsRecord& texts : t.g.HandValueTexts)
    EXPECT_TRUE(texts == HandValueTextsRecord{});
}
