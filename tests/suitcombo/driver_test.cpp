// The suit plan driver on whole positions: declarer South, dummy North, the
// defenders holding the rest.
#include <gtest/gtest.h>

#include "hand/hand_resets.h"
#include "planner/local_model.h"
#include "rules/types.h"
#include "services/suitcombo.h"
#include "support/bridge_text.h"
#include "support/support.h"

namespace {

// The declarer engine's model built from declarer's view set to the true
// hands, as the planning pass builds it before it plans the suits.
void BuildModel(Game& g) {
  for (int card = 1; card <= 52; ++card) {
    const int owner = g.Table.CardOwner[card];
    g.Thinks[RankOf(card)][SuitOf(card)][g.Play.Declarer] = g.CardPlayed[card] ? -owner : owner;
  }
  ResetLocalModel(g);
  CreateLocalThinks(g);
}

// South declares, North is dummy; East and West hold the cards left over.
void SetPosition(Game& g, const std::string& south, const std::string& north, int trump) {
  DealHands(g, {south, "", north, ""});
  g.Play.Declarer = seat::South;
  g.Play.Dummy = seat::North;
  g.Play.Trump = trump;
  g.SeatProfiles[seat::South].DeclaringSide = true;
  g.SeatProfiles[seat::North].DeclaringSide = true;
  g.Table.SeatToAct = seat::South;
  BuildModel(g);
}

// Round 1 of the suit in the five working tables, and in the committed ones:
// lead, not lead, card, take, ride.
std::array<int, 5> Working(const Game& g, int suit) {
  return {g.WhoShouldLead[1][suit], g.WhoShouldNotLead[1][suit], g.CardToLead[1][suit],
          g.WhoShouldTake[1][suit], g.WhoLetsItRide[1][suit]};
}
std::array<int, 5> Committed(const Game& g, int suit) {
  return {g.CommittedWhoShouldLead[1][suit], g.CommittedWhoShouldNotLead[1][suit],
          g.CommittedCardToLead[1][suit], g.CommittedWhoShouldTake[1][suit],
          g.CommittedWhoLetsItRide[1][suit]};
}
using Cells = std::array<int, 5>;
constexpr int S = seat::South, N = seat::North;

TEST(TrumpPlan, DefendersVoidInTrumpsAndBothHandsHoldingThem) {
  TestGame t;
  SetPosition(t.g, "S:AKQJ6 H:AKQ D:AK2 C:32", "S:T9875432 H:J2 D:3 C:AK", suit::Spades);
  CheckWhoShouldLeadFirst(t.g, suit::Spades);
  EXPECT_EQ(t.g.SuitReasons[suit::Spades],
            "\r\nWe have more trump in our long side then they do total. We should be able to "
            "exhaust their trump. We do not care who leads, just do it. ");
  EXPECT_EQ(Working(t.g, suit::Spades), (Cells{6, 0, 0, 0, 0}));
  EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{6, 0, 0, 0, 0}));
  EXPECT_TRUE(t.g.DrawTrumps);
  EXPECT_EQ(t.g.SuitReason, "");
  EXPECT_EQ(t.g.LongHand, N);
  EXPECT_EQ(t.g.ShortHand, S);
  EXPECT_EQ(t.g.TopCards[1][1], 9);
  EXPECT_EQ(t.g.TopCards[1][2], 13);
}

TEST(TrumpPlan, WithOneHandVoidAndTheDefendersVoidNothingIsPlanned) {
  TestGame t;
  SetPosition(t.g, "S:AKQJT98765432", "S:- H:AKQJ D:AKQJ C:AKQJT", suit::Spades);
  CheckWhoShouldLeadFirst(t.g, suit::Spades);
  EXPECT_EQ(t.g.SuitReasons[suit::Spades],
            "\r\nWe have more trump in our long side then they do total. We should be able to "
            "exhaust their trump. ");
  EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{0, 0, 0, 0, 0}));
  EXPECT_FALSE(t.g.DrawTrumps);
}

// A hand without trumps is never the one to lead them: the other hand leads
// and is no longer the one not to lead; the rest of the plan is its case's
// own, DrawTrumps and the taker included.
TEST(TrumpPlan, TheHandWithTheTrumpsLeadsThemWhenTheOtherIsVoid) {
  struct Case {
    const char* what;
    const char* south;
    bool drawBefore;
    Cells committed;
    bool drawAfter;
  };
  const Case cases[] = {
      // Four of our trumps above their ten: the void hand would lead toward
      // the long one, and this case does not draw trumps.
      {"above their top", "S:AKQJ654 H:AK2 D:K2 C:A", false, {S, 0, 1, S, 0}, false},
      // Only the ace above their king: lead high at the ace, toward the long
      // hand, which is then not the one not to lead; DrawTrumps stays.
      {"high at the ace", "S:AJ98765 H:AK2 D:K2 C:A", false, {S, 0, 1, S, 0}, false},
      {"high at the ace, drawing already", "S:AJ98765 H:AK2 D:K2 C:A", true, {S, 0, 1, S, 0},
       true},
      // Five against eight, nothing to spare: toward the hand with the ace,
      // which leads itself; no taker is named.
      {"our long side longer than theirs", "S:A5432 H:AK2 D:K32 C:A4", false, {S, 0, 0, 0, 0},
       true},
  };
  for (const Case& c : cases) {
    TestGame t;
    SetPosition(t.g, c.south, "S:- H:QJT9 D:AQJT C:KQJ32", suit::Spades);
    t.g.DrawTrumps = c.drawBefore;
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_EQ(Committed(t.g, suit::Spades), c.committed) << c.what;
    EXPECT_EQ(t.g.DrawTrumps, c.drawAfter) << c.what;
  }
}

TEST(TrumpPlan, TheTricksWeMustLoseAreCountedForTheDeclaringSideAndAreNoneForADefender) {
  // The defenders hold A K 5 4 3 over our Q J T 9 8 7 and 6 2.
  const std::pair<int, const char*> cases[] = {
      {seat::South, " 2"}, {seat::North, " 2"}, {seat::West, " 0"}, {seat::East, " 0"}};
  for (const auto& [toAct, count] : cases) {
    TestGame t;
    SetPosition(t.g, "S:QJT987 H:AK D:AK2 C:A2", "S:62 H:QJT D:QJT9 C:QJT9", suit::Spades);
    t.g.Table.SeatToAct = toAct;
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_EQ(t.g.SuitReasons[suit::Spades],
              std::string("\r\nWe have more trump in our long side then they do total. We should "
                          "be able to exhaust their trump, but we are going to lose ") +
                  count + " for sure, lets let them lead. ")
        << SeatName(toAct) << " to act";
    EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{5, 0, 0, 0, 0}));
    EXPECT_TRUE(t.g.DrawTrumps);
  }
}

TEST(TrumpPlan, EqualLengthsNameNoSeatButStillLeadHigh) {
  TestGame t;
  SetPosition(t.g, "S:AKJ98 H:AKQ D:AKQ C:AK", "S:T7654 H:J32 D:J32 C:QJ", suit::Spades);
  CheckWhoShouldLeadFirst(t.g, suit::Spades);
  EXPECT_EQ(t.g.SuitReasons[suit::Spades],
            "\r\nWe have more trump in our long side then they do total. We should be able to "
            "exhaust their trump. ");
  EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{0, 0, 1, 0, 0}));
  EXPECT_EQ(t.g.LongHand, 0);
  EXPECT_EQ(t.g.TopCards[1][1], 13) << "declarer's hand is hand 1";
}

TEST(TrumpPlan, CaseBLetsThemLeadAndCaseCDrawsTrumps) {
  {
    // Three trumps opposite two against eight: case B.
    TestGame t;
    SetPosition(t.g, "S:A32 H:AKQJ D:AKQ C:AKQ", "S:54 H:T98 D:JT98 C:JT98", suit::Spades);
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_EQ(t.g.SuitReasons[suit::Spades],
              "\r\nWe may have some problems exhausting their trump, Lets let them lead them. ");
    EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{5, 0, 0, 0, 0}));
    EXPECT_FALSE(t.g.DrawTrumps);
  }
  {
    // Five opposite three against five, the ace alone above theirs and
    // nothing to spare: lead toward the ace.
    TestGame t;
    SetPosition(t.g, "S:A8765 H:AKQ D:AKQ C:AK", "S:432 H:JT9 D:JT9 C:QJT9", suit::Spades);
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_EQ(t.g.SuitReasons[suit::Spades],
              "\r\nOur long side should be longer than their longest hand. ");
    EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{N, S, 0, 0, 0}));
    EXPECT_TRUE(t.g.DrawTrumps);
  }
}

TEST(TrumpPlan, NoTrumpsLeftAnywhereAsksTheDefendersToLead) {
  TestGame t;
  SetPosition(t.g, "S:A32 H:AKQJ D:AKQ C:AKQ", "S:54 H:T98 D:JT98 C:JT98", suit::Spades);
  for (int rank = 1; rank <= 13; ++rank) t.g.CardPlayed[CardOf(suit::Spades, rank)] = true;
  BuildModel(t.g);
  CheckWhoShouldLeadFirst(t.g, suit::Spades);
  EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{5, 0, 0, 0, 0}));
}

TEST(SideSuitPlan, CreatesAVoidWithTheTopCardsOppositeAVoid) {
  TestGame t;
  SetPosition(t.g, "S:AKQ H:AKQJ D:AKQ C:432", "S:- H:T987 D:JT98 C:JT987", suit::Hearts);
  CheckWhoShouldLeadFirst(t.g, suit::Spades);
  EXPECT_EQ(t.g.SuitReasons[suit::Spades],
            "\r\nWe want to create a void in another suit if we can by leading Spades. ");
  EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{S, 0, 1, S, 0}));
  EXPECT_TRUE(t.g.CreateVoidIn[suit::Spades]);
  EXPECT_FALSE(t.g.CreateVoidIn[suit::Hearts]);
}

TEST(SideSuitPlan, CreateAVoidNeedsMoreDefendersCardsThanThreeTimesTheShortHand) {
  {
    // Eight opposite a singleton against four: half of three is not above one.
    TestGame t;
    SetPosition(t.g, "S:AKQJ5432 H:AK D:A C:32", "S:6 H:QJT D:KQJT C:AKQJ5", suit::Hearts);
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_FALSE(t.g.CreateVoidIn[suit::Spades]) << t.g.SuitReasons[suit::Spades];
  }
  {
    // A K and five small opposite a singleton against five.
    TestGame t;
    SetPosition(t.g, "S:AK65432 H:AK D:AK C:32", "S:7 H:QJT D:QJT9 C:AKQJ5", suit::Hearts);
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_TRUE(t.g.CreateVoidIn[suit::Spades]);
    EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{6, 0, 0, 0, 0}));
  }
}

TEST(SideSuitPlan, NoChance) {
  {
    // A queen-high doubleton against the ace and king.
    TestGame t;
    SetPosition(t.g, "S:32 H:AKQJT D:AKQ C:AKQ", "S:Q4 H:987 D:JT98 C:JT98", suit::Hearts);
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_EQ(t.g.SuitReasons[suit::Spades],
              "\r\nWe do not stand a chance of making any Spades. ");
    EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{0, 0, 0, N, 0}))
        << "dummy's lowest card is above declarer's highest";
  }
  {
    // Neither hand holds the suit: the sentence alone; the take cell keeps
    // what the previous planning left, and is committed again.
    TestGame t;
    SetPosition(t.g, "S:- H:AKQJT D:AKQJ C:AKQJ", "S:- H:98765 D:T987 C:T987", suit::Hearts);
    t.g.WhoShouldTake[1][suit::Spades] = N;
    t.g.WhoShouldLead[1][suit::Spades] = S;
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_EQ(t.g.SuitReasons[suit::Spades],
              "\r\nWe do not stand a chance of making any Spades. ");
    EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{0, 0, 0, N, 0}));
  }
}

TEST(SideSuitPlan, TheMemberPlansTheRestAndTheDriverCommitsRoundOne) {
  TestGame t;
  // A K x x x x opposite a doubleton (six-two, rule 9): the defenders lead.
  SetPosition(t.g, "S:AK5432 H:AKQ D:AK C:32", "S:76 H:JT9 D:JT98 C:JT98", suit::Hearts);
  t.g.WhoShouldNotLead[1][suit::Spades] = N;
  t.g.WhoLetsItRide[1][suit::Spades] = S;
  t.g.CardToLead[2][suit::Spades] = 1;
  CheckWhoShouldLeadFirst(t.g, suit::Spades);
  EXPECT_EQ(t.g.SuitReasons[suit::Spades],
            "\r\nOur best bet in Spades is to let them lead. It really does not matter who leads, "
            "we can not help but win the first 2 rounds, and probably lose the third. ");
  EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{5, N, 0, 0, S}))
      << "the cells the rule does not write are committed as they were";
  EXPECT_EQ(t.g.CardToLead[2][suit::Spades], 0) << "rounds 1 to 5 are cleared";
}

TEST(SideSuitPlan, LaterRoundsAreWrittenButOnlyRoundOneIsCommitted) {
  TestGame t;
  // K Q doubleton opposite six without the ace (six-two, rule 23).
  SetPosition(t.g, "S:J98765 H:AKQ D:AK C:32", "S:KQ H:JT9 D:JT98 C:JT98", suit::Hearts);
  CheckWhoShouldLeadFirst(t.g, suit::Spades);
  EXPECT_EQ(t.g.WhoShouldTake[2][suit::Spades], N);
  EXPECT_EQ(t.g.CommittedWhoShouldTake[1][suit::Spades], N);
  EXPECT_EQ(t.g.CommittedWhoShouldTake[2][suit::Spades], 0);
}

TEST(SideSuitPlan, OneOneAndTwoTwoReadDeclarerAsTheFirstHand) {
  TestGame t;
  SetPosition(t.g, "S:A H:AKQJ D:AKQJ C:5432", "S:4 H:T987 D:T987 C:JT98", suit::Hearts);
  CheckWhoShouldLeadFirst(t.g, suit::Spades);
  EXPECT_EQ(t.g.SuitReasons[suit::Spades],
            "\r\nWe want to lead toward our face card in Spades. ");
  EXPECT_EQ(Committed(t.g, suit::Spades)[0], N);
  EXPECT_EQ(t.g.LongHand, 0);
  EXPECT_EQ(t.g.ShortHand, 0);
  EXPECT_EQ(t.g.TopCards[1][1], 13);
  EXPECT_EQ(t.g.TopCards[1][2], 3);
}

TEST(SideSuitPlan, HandedOverOrWithoutAMemberTheReasonIsTheLineBreakAlone) {
  {
    TestGame t;
    SetPosition(t.g, "S:AK5432 H:AKQ D:AK C:32", "S:76 H:JT9 D:JT98 C:JT98", suit::Hearts);
    t.g.PlayPlan.Plan = 2;
    t.g.RuffTricks[suit::Spades] = 1;
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_EQ(t.g.SuitReasons[suit::Spades], "\r\n");
  }
  {
    // Seven opposite five: twelve cards, no member.
    TestGame t;
    SetPosition(t.g, "S:AK65432 H:AK D:AK C:32", "S:QJT98 H:JT D:JT9 C:JT9", suit::Hearts);
    CheckWhoShouldLeadFirst(t.g, suit::Spades);
    EXPECT_EQ(t.g.SuitReasons[suit::Spades], "\r\n");
    EXPECT_EQ(Committed(t.g, suit::Spades), (Cells{0, 0, 0, 0, 0}));
  }
}

TEST(SuitReasons, AreClearedForEveryNewHand) {
  TestGame t;
  SetPosition(t.g, "S:AK5432 H:AKQ D:AK C:32", "S:76 H:JT9 D:JT98 C:JT98", suit::Hearts);
  CheckWhoShouldLeadFirst(t.g, suit::Spades);
  ASSERT_NE(t.g.SuitReasons[suit::Spades], "");
  ResetForNewHand(t.g);
  for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(t.g.SuitReasons[suit], "");
}

}  // namespace
