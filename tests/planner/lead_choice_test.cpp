// The declaring side's lead: each suit's score with its sentences and
// marks, the suit chosen with its paragraph, the card with its text, and a
// lead that would set the contract moved to partner's entry.
#include <gtest/gtest.h>

#include "declarer_fixture.h"
#include "planner/lead_choice.h"
#include "planner/planner.h"
#include "planner/planning.h"
#include "planner/round_plans.h"

namespace {
using namespace seat;
constexpr int C = suit::Clubs, D = suit::Diamonds, H = suit::Hearts, S = suit::Spades;

// Four spades by South; dummy is short in hearts and trumps.
const std::array<std::string, 4> kCrossRuff = {
    "S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2", "S:T964 H:4 D:AQ765 C:A43",
    "S:32 H:8765 D:T32 C:JT98"};

int Card(const char* text) { return DeclarerPosition::Card(text); }

// A lead turn of the declaring side, as the play loop runs it.
void LeadTurn(DeclarerPosition& t) {
  PlanThePlay(t.g);
  const CardDecision d = OffenseTurn(t.g);
  EXPECT_EQ(d.card, t.g.Offensivelead);
  EXPECT_EQ(d.declarerTurn, !t.g.HandAborted);
}

TEST(LeadChoice, EverySuitIsScoredWithASentenceForEveryPointAndTheRuffInDummyIsLed) {
  DeclarerPosition t(kCrossRuff, "4S", South);
  Game& g = t.g;
  t.Trick(West, "HK H4 H5 HA");
  LeadTurn(t);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;

  struct Scored {
    int suit;
    const char* score;
    const char* reasons;
    const char* marks;
  };
  const Scored expected[] = {
      {C, " 2",
       "We do not care who leads Clubs. \r\n"
       "(+2) We do not care who takes it, either.\r\n",
       "+2 = 2\r\n"},
      {D, " 4",
       "Either of us wants to lead Diamonds. \r\n"
       "(+2) But we would rather do it from the other side, because we want to take it from this "
       "side.\r\n"
       "(+1) Diamonds is a long suit we want to establish. \r\n"
       "(+1) We can ruff in Diamonds. \r\n",
       "+2 +1 +1 = 4\r\n"},
      // The ruff in dummy, the short trump hand: over the top of the scale.
      {H, " 5",
       "We do not care who leads Hearts. \r\n"
       "(+2) We do not care who takes it, either.\r\n"
       "(+4) We have a ruff in Hearts. Lets take it.\r\n"
       "(+2) We can ruff Hearts in the short of trump, lets make it happen.\r\n"
       "Since we are over the top of our scale, set at 5 ",
       "+2 +4 +2 = 9\r\nMaxed out at 5. \r\n"},
      {S, " 5",
       "(+7) The trump is not gone; lead the trump.\r\n"
       "Since we are over the top of our scale, set at 5 ",
       "+7 = 7\r\nMaxed out at 5. \r\n"},
  };
  for (const Scored& e : expected) {
    SCOPED_TRACE(e.suit);
    EXPECT_EQ(g.FirstLeadScore[e.suit], e.score);
    EXPECT_EQ(g.FirstLeadScoreReasons[e.suit], e.reasons);
    EXPECT_EQ(g.FirstLeadScoreMarks[e.suit], e.marks);
  }
  EXPECT_EQ(g.LeadSuitReasons,
            "    Clubs is a fair suit to lead. \r\n\r\n"
            "    Diamonds is a great suit to play. \r\n\r\n"
            "    Hearts is an excellent suit to lead. We want to lead to our partner's void. \r\n\r\n"
            "    Spades is an excellent suit to lead. We prefer to lead Hearts instead of Spades. "
            "\r\n\r\n");
  EXPECT_EQ(g.FirstLeadCardReasons, "Lead low. ");
  EXPECT_EQ(g.Offensivelead, Card("H2"));
  // The lead's texts stay the declarer engine's own; the turn writes no
  // ReasonsText, which is the other engines'.
  EXPECT_EQ(g.LeadCardReasons, "Lead low. ");
  EXPECT_EQ(g.ReasonsText, "");
}

TEST(LeadChoice, ASuitTheLeadingHandLacksScoresMinusThreeAndIsNoOption) {
  DeclarerPosition t(kCrossRuff, "4S", South);
  Game& g = t.g;
  t.Trick(West, "CK CA CJ C5");  // dummy wins and leads; it has no heart left
  t.Trick(North, "H4 H5 HA H9");
  t.Trick(South, "C6 CQ C3 C8");  // West wins the club ...
  t.Trick(West, "D8 DQ D2 D4");   // ... and dummy the diamond
  LeadTurn(t);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  ASSERT_EQ(g.LeadHand, North);
  EXPECT_EQ(g.FirstLeadScore[H], "-3");
  EXPECT_EQ(g.FirstLeadScoreReasons[H], "We do not have any Hearts. \r\n");
  EXPECT_EQ(g.FirstLeadScoreMarks[H], "");
  EXPECT_NE(g.LeadSuitReasons.find(
                "    Hearts is not an option; we have none, so we can not lead it. \r\n\r\n"),
            std::string::npos);
  EXPECT_NE(SuitOf(g.Offensivelead), H);
  EXPECT_EQ(g.Table.CardOwner[g.Offensivelead], North);
  for (int s = 1; s <= 4; ++s) {
    const int score = std::stoi(g.FirstLeadScore[s]);
    EXPECT_TRUE(s == H || (score >= -2 && score <= 5)) << s << ": " << score;
  }
}

// The walk over the four scores, from South's hand after the first trick.
struct Walk {
  const char* name;
  Arr<int, 1, 4> scores;
  Arr<int, 1, 4> timesLed;
  bool trumpGone;
  int chosen;
  const char* phrase;  // part of the paragraph
};

class LeadSuitWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(LeadSuitWalk, TakesTheBestScoreAndBreaksTiesByTimesLed) {
  const Walk& w = GetParam();
  DeclarerPosition t(kCrossRuff, "4S", South);
  Game& g = t.g;
  t.Trick(West, "HK H4 H5 HA");
  PlanThePlay(g);
  ClearRoundPlans(g);
  g.RuffInShortTrumpHand.fill(false);
  g.CreateVoidIn.fill(0);
  g.LeadHand = South;
  g.TimesSuitLed = w.timesLed;
  g.TrumpGone = w.trumpGone;
  g.LeadSuitReasons.clear();
  EXPECT_EQ(ChooseLeadSuit(g, w.scores), w.chosen);
  EXPECT_NE(g.LeadSuitReasons.find(w.phrase), std::string::npos) << g.LeadSuitReasons;
}

const Walk kWalks[] = {
    {"TheHighestScoreWins", {1, 3, 0, -1}, {1, 0, 0, 0}, false, D,
     "    Hearts is a poor suit to lead. We prefer to lead Diamonds instead of Hearts. "},
    {"TrumpsOutTheSuitLedLeastWins", {3, 3, 0, -1}, {1, 0, 0, 0}, false, D,
     "Since the trump is not gone, and Clubs is another good suit, we want to lead the suit that "
     "has been lead the least which is Diamonds. "},
    {"TrumpsGoneTheSuitLedMostWins", {3, 3, 0, -1}, {1, 0, 0, 0}, true, C,
     "Since the trump is gone, and Clubs is another good suit,we want to lead the suit that has "
     "been lead the most which is Clubs. "},
    {"EqualCountsKeepTheEarlierSuit", {2, 2, 0, -2}, {0, 0, 1, 0}, false, C,
     "which is Clubs. "},
    {"AVeryBadSuitIsStillBetterThanNothing", {-2, -2, -2, -2}, {0, 0, 1, 0}, false, C,
     "    Clubs is a very bad suit to lead. We want to avoid it if at all possible. \r\n"},
    {"TrumpsComeFirstWhileTheirsAreOut", {5, 5, 5, 5}, {0, 1, 1, 0}, false, S,
     "We want to play out their trump. "},
};

INSTANTIATE_TEST_SUITE_P(Scores, LeadSuitWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// Seven spades: no trick to spare. The hearts lose to the defenders' ace,
// and dummy can be reached with its clubs instead.
const std::array<std::string, 4> kNoSpare = {
    "S:AKQJT H:32 D:AK2 C:432", "S:432 H:AJT9 D:QJT C:QJT", "S:98765 H:KQ D:543 C:AK5", ""};

TEST(AvoidSettingLead, ALeadThatWouldSetTheContractMovesToPartnersEntry) {
  DeclarerPosition t(kNoSpare, "7S", South);
  Game& g = t.g;
  g.TrickLeader = South;
  g.Table.SeatToAct = South;
  InitOffensePlan(g);
  MakeOffensePlan(g);
  ASSERT_EQ(g.SpareTricks, 0);
  ASSERT_GT(g.DummyEntries.Suit[C].Entries, 0);
  g.LeadHand = South;
  g.LeadSuitReasons.clear();
  EXPECT_EQ(AvoidSettingLead(g, H), C);
  EXPECT_EQ(g.LeadSuitReasons,
            "If we lead the suit we decided to above, we will set. We have an entry to our partner "
            "lets use it. ");
  // A suit whose top card is ours stays.
  g.LeadSuitReasons.clear();
  EXPECT_EQ(AvoidSettingLead(g, D), D);
  EXPECT_EQ(g.LeadSuitReasons, "");
}

TEST(LeadChoice, ALeadIntoTheirTopCardThatWouldSetTheContractScoresMinusOne) {
  DeclarerPosition t(kNoSpare, "7S", South);
  Game& g = t.g;
  t.Trick(West, "CQ CA C6 C2");  // dummy on lead
  LeadTurn(t);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  // Leading a heart into their ace would set the contract.
  EXPECT_EQ(g.FirstLeadScore[H], "-1");
  const std::string sentence =
      "Since leading this would set the contract, find something else set at -1 ";
  const std::string& reasons = g.FirstLeadScoreReasons[H];
  ASSERT_GE(reasons.size(), sentence.size());
  EXPECT_EQ(reasons.substr(reasons.size() - sentence.size()), sentence);
  EXPECT_EQ(g.FirstLeadScoreMarks[H].substr(g.FirstLeadScoreMarks[H].size() - 3), "-1 ");
  EXPECT_NE(SuitOf(g.Offensivelead), H);
  EXPECT_EQ(g.Table.CardOwner[g.Offensivelead], North);
}

}  // namespace

namespace {
TEST(LeadCard, NoCardOfASuitTheLeadingHandLacksAndAnOutOfRangeSuitIsNone) {
  DeclarerPosition t(kCrossRuff, "4S", South);
  Game& g = t.g;
  t.Trick(West, "CK CA CJ C5");
  t.Trick(North, "H4 H5 HA H9");  // dummy has no heart left
  PlanThePlay(g);
  g.LeadHand = North;
  EXPECT_EQ(ChooseLeadCard(g, H, 0), 0);
  EXPECT_EQ(g.LeadCardReasons, "");
  EXPECT_EQ(ChooseLeadCard(g, 5, 0), 0);
  EXPECT_EQ(ChooseLeadCard(g, D, 0) != 0, true);
  EXPECT_EQ(g.Table.CardOwner[ChooseLeadCard(g, D, 0)], North);
}
}  // namespace
