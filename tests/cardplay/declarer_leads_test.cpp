// The classic declaring side's leads: the dispatch and its title lines, the
// clearing of losers, the end game's steps, the cross-ruff's and the
// long-suit plan's, high cards and out and the no-trump lead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardplay/cardplay.h"
#include "cardplay/cross_ruff_counts.h"
#include "cardplay/declarer_leads.h"
#include "cardplay/play_positions.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

int C(const char* name) { return ParseCard(name); }

// A lead position: the cards still held by South, West, North and East
// (earlier tricks not written out), the contract by South, the leader and
// the plan in force.
struct LeadCase {
  const char* name;
  std::array<std::string, 4> hands;
  const char* contract;
  int leader;
  int plan;
  const char* card;
  std::string reasons;
  int longSuit = 0;  // no trump: the long suit of the plan
};

Position At(const LeadCase& c) {
  return {.hands = c.hands, .contract = c.contract, .declarer = South, .leader = c.leader};
}

// The lead LeadByPlan chooses and its reasons; nothing is committed.
CardDecision LeadByPlanOf(Game& g) {
  const int leader = g.TrickLeader;
  CardDecision d = LeadByPlan(g);
  EXPECT_EQ(d.seat, leader);
  EXPECT_EQ(g.Play.CurrentTrick[leader], 0);
  return d;
}

void ExpectLeads(const std::vector<LeadCase>& cases) {
  for (const LeadCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Program& g = t.g;
    if (!BuildCase(g, At(c), c.name)) continue;
    ASSERT_EQ(g.TrickLeader, c.leader);
    g.PlayPlan.Plan = c.plan;
    g.LongSuit = c.longSuit;
    const CardDecision led = LeadByPlanOf(g);
    EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
    EXPECT_EQ(CardNumberLabel(led.card), CardNumberLabel(C(c.card)));
    EXPECT_EQ(led.reasons, c.reasons);
  }
}

TEST(LeadByPlan, TitleLines) {
  ExpectLeads({
      {"end game: the only suit left",
       {"S:AK2", "H:AKQ", "D:AKQ", "C:AKQ"}, "2S", South, 4, "AS",
       "End Game.\r\nSpades is the only suit in which we have any left.Our highest is higher than "
       "the highest out. "},
      {"no plan made yet: the end game, under its title",
       {"S:AK2", "H:AKQ", "D:AKQ", "C:AKQ"}, "2S", South, 0, "AS",
       "End Game.\r\nSpades is the only suit in which we have any left.Our highest is higher than "
       "the highest out. "},
      {"clearing losers: a safe winner partner can discard on",
       {"H:AKQ D:32 C:2", "S:K H:J D:KQ C:KQ", "S:Q3 D:54 C:43", "S:J H:T D:AJ C:AJ"}, "4S",
       South, 1, "KH", "Clearing Losers\r\n"},
      {"the same at three spades: no clearing first",
       {"H:AKQ D:32 C:2", "S:K H:J D:KQ C:KQ", "S:Q3 D:54 C:43", "S:J H:T D:AJ C:AJ"}, "3S",
       South, 1, "AH",
       "Long Suit Est.\r\nHearts is not trump, and we have the highest are partner is out and we "
       "don`t think they can trump "},
      {"long suit: the trumps drawn first", {"S:AK2 H:32 D:2", "S:QJ H:QJ D:KQ", "S:543 H:AK5", "S:T H:T9 D:AJT"}, "4S",
       South, 1, "AS",
       "Long Suit Est.\r\nWe have trump and so does the defense. We want to play for the drop and "
       "we have more high trump then our partner. Trump is not no trump and our partner has at "
       "least one non trump entry. "},
      {"cross ruff: the best suit is partner`s void", {"S:AK D:5432", "H:KQJ D:AK C:A", "S:QJ C:5432", "S:T9 H:T9 D:QJ"}, "4S",
       South, 2, "4D",
       "Cross Ruff.\r\nWe need to worry about our trump, because we had less than 9 at the start, "
       "and we have not seen at least twelve of them. Diamonds  is our bestsuit because we can lead "
       "our partner`s void Diamonds go second highest because he has none of these and we don`t "
       "have a winner but our two top cards are adjacent. "},
      {"high cards and out", {"S:A H:AK D:32 C:2", "S:K H:Q D:KQ C:KQ", "S:Q3 H:3 D:54 C:4",
                              "S:J H:J D:AJ C:AJ"},
       "4S", South, 3, "AS",
       "High Cards and Out. We have trump and so does the defense. We want to play for the drop "
       "and we have more high trump then our partner. Trump is not no trump, our partner`s only "
       "entry is in trump, take trump rules"},
  });
}

TEST(LeadByPlan, EachPlansStepsAndTheEndGame) {
  ExpectLeads({
      {"no trump, neither hand holds the long suit: the end game",
       {"S:AKQ H:AK D:A", "S:JT9 H:QJ D:K", "S:432 H:43 D:2", "S:8 H:T9 D:QJ C:2"}, "1N", South, 1,
       "AD", "Long Suit Est. \r\nwinning suit, play away"},
      {"no trump, no finesse in the long suit: its highest",
       {"S:AQ2 H:A3 D:2", "S:K43 H:KQJ", "S:J65 H:54 D:4", "S:T H:T D:KQ C:AK"}, "3N", South, 1,
       "AS",
       "Long Suit Est. \r\ncan not finesse in our longsuit, so play our highestWe are good, he is "
       "not. ",
       Spades},
      {"no trump, high cards and out with no entry back: cash",
       {"S:A2 H:A32 D:2", "S:K43 H:KQJ", "S:J65 H:54 D:4", "S:T H:T D:KQ C:AK"}, "3N", South, 3,
       "AH", "winning suit, play away"},
      {"no trump, high cards and out finds nothing: the last resort",
       {"S:2 H:2 D:2", "S:A H:A D:A", "S:3 H:3 D:3", "S:K H:K D:K"}, "1N", South, 3, "2S",
       "High Cards and Out. Our best suit is could not find a lead in high and out so off to end "
       "gameoutta ideas, no trump, we have some of these spades to Club go low"},
      {"end game, two trumps out: to partner`s ruff",
       {"H:AK D:A C:A", "S:KQ H:Q D:K", "S:A3 D:2 C:2", "S:J H:J D:Q C:K"}, "4S", South, 4, "KH",
       "End Game.\r\nthey have more than 1 trump we still have entries to our hand lead to "
       "partner`s winners"},
      {"end game, two trumps out, nothing else: the low card of partner`s void",
       {"S:2 D:32", "S:KQ D:K", "S:3 C:32", "H:AKQ"}, "4S", South, 4, "2D",
       "End Game.\r\nWe have trump and so does the defense. they have more than 1 trump we still "
       "have entries to our hand we have some Diamonds but our partner is out and we don`t think "
       "they arego low"},
      {"end game, one trump out: a winner of a suit already led",
       {"S:A H:AK D:32", "S:K H:Q D:KQ C:2", "S:3 H:3 D:54 C:3", "H:J D:J C:AKQ"}, "4S", South, 4,
       "AH",
       "End Game.\r\nWe have trump and so does the defense. They have one trump Hearts we have the "
       "highest and we don`t think they can trump and the suits been leadwe have the highest"},
      {"end game, two cards left: the master trump",
       {"S:A H:2", "S:K H:A", "H:3 D:2", "H:K D:A"}, "4S", South, 4, "AS",
       "End Game.\r\nWe have 2 cards and some trump our partner has no trump, and our highest "
       "trump is higher than the highest out trump"},
      {"long suit, no lead: off to the end game",
       {"H:32 D:32", "H:AK D:AK", "H:54 C:32", "S:A H:Q D:Q C:A"}, "4S", South, 1, "2D",
       "Long Suit Est.\r\nNo lead in Long Suit est so off to end gameThey have one trump we are "
       "out of ideas, so go low in anything "},
  });
}

TEST(LeadByPlan, NoTrumpLeads) {
  ExpectLeads({
      // Each suit partner heads says so; the last one leads.
      {"no trump, out of the long suit: to partner in each suit he heads",
       {"H:32 D:32 C:2", "S:JT H:KQ D:K", "S:AKQ H:A D:A", "S:9 H:J D:Q C:AK"}, "1N", South, 1,
       "2H",
       "Long Suit Est. \r\nWe are out of the long suit. We found transportation to our partner. "
       "We found transportation to our partner. ",
       Spades},
      {"no trump, no finesse in the long suit: gain control of another",
       {"S:AK C:32 D:2", "S:JT H:AK D:A", "S:Q H:32 D:43", "H:QJ D:K C:AK"}, "1N", South, 1, "KS",
       "Long Suit Est. \r\nWe found no finesse but we must gain control of this suit. Unblock "
       "Spades by going low because we have more than our partner and our partner has more than 1 "
       "or it is good. ",
       Clubs},
      {"no trump, high cards and out: to partner`s finesse",
       {"H:32 D:A2 C:2", "H:KJ D:KQ C:A", "H:AQ D:3 C:43", "H:T9 D:J C:KQ"}, "1N", South, 3, "2H",
       "lead to our partner`s finesse. "},
      // Partner`s kings of diamonds and of hearts each lie under one card
      // out: diamonds, the first of them, is the suit to gain control of.
      {"no trump, high cards and out: gain control under partner`s king",
       {"S:A2 H:3 D:2", "S:KQ H:A D:A", "S:43 H:K D:K", "S:JT H:4 D:5"}, "1N", South, 3, "2D",
       "lead to get control of this suit. "},
      // Void in diamonds the rule leads nothing, rather than go on to hearts,
      // and its sentence stays; with no winner for partner the entry order
      // cashes the ace.
      {"no trump, high cards and out: the suit to gain control of is one we lack",
       {"S:A2 H:32", "S:KQ H:A D:A", "S:43 H:K D:K", "S:JT H:4 D:5"}, "1N", South, 3, "AS",
       "lead to get control of this suit. winning suit, play away"},
  });
}

// A position of the classic declaring side on lead, as if it had won every
// earlier trick (the ones not written out).
struct StepCase {
  const char* name;
  std::array<std::string, 4> hands;
  const char* contract;
  int plan;
  int answer;  // a card, or for ChooseBestSuit a suit
  std::string reasons;
};

void ExpectSteps(const std::vector<StepCase>& cases, int (*step)(Game&)) {
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Program& g = t.g;
    Position p{.hands = c.hands, .contract = c.contract, .declarer = South, .leader = South};
    if (!BuildCase(g, p, c.name)) continue;
    g.PlayPlan.Plan = c.plan;
    g.PlayPlan.NoFinesse = true;
    g.TricksWon[1] = g.Play.TricksPlayed;
    g.TricksWon[2] = 0;
    g.DecisionReasons.Clear();
    EXPECT_EQ(step(g), c.answer);
    EXPECT_EQ(g.DecisionReasons.Text(), c.reasons);
  }
}

TEST(ClearLosersLead, TheRules) {
  ExpectSteps(
      {
          {"partner void in hearts: with A-K-5 the ace",
           {"H:AK5 D:32 C:2", "S:K H:J D:KQ C:KQ", "S:Q3 D:54 C:43", "S:J H:T D:AJ C:AJ"}, "4S", 3,
           C("AH"), ""},
          // Diamonds give nothing (partner void, the leader`s four small);
          // partner`s singleton heart opposite the leader`s void gives no
          // card and keeps the club.
          {"more losers than we can spare: the singleton under partner`s king",
           {"D:5432 C:2", "S:K H:Q D:KQ C:A", "S:3 H:5 C:K43", "S:Q H:JT D:J C:Q"}, "5S", 3,
           C("2C"), ""},
      },
      ClearLosersLead);
  // The trump rules want to lead the ace of trumps: the step steps aside and
  // clears the no-finesse mark, leaving no sentence.
  ExpectSteps({{"the trump rules act",
                {"S:A H:AK D:32 C:2", "S:K H:Q D:KQ C:KQ", "S:Q3 D:54 C:43", "S:J H:J D:AJ C:AJ"},
                "4S", 3, 0, ""}},
              [](Game& g) {
                const int card = ClearLosersLead(g);
                EXPECT_FALSE(g.PlayPlan.NoFinesse);
                return card;
              });
}

// Seven tricks played, three of them ours: one no trump is far from safe
// and there are losers to spare.
TEST(NoTrumpLead, LosesALoserEarly) {
  ExpectSteps({{"the defenders` ace over our king-queen: the king",
                {"S:32 H:KQ D:32", "S:AK H:A5 D:AK", "S:54 H:43 D:54", "S:QJ H:JT D:QJ"}, "1N", 1,
                C("KH"), "We need to lose our losers early. "}},
              [](Game& g) {
                g.TricksWon[1] = 3;
                g.TricksWon[2] = 4;
                return LongSuitLead(g);
              });
}

TEST(ChooseBestSuit, PartnersVoidAndPartnersShortestSuit) {
  ExpectSteps(
      {
          {"partner void in diamonds",
           {"S:2 H:A D:5432", "S:K H:KQJ D:AK", "S:3 H:432 C:54", "S:Q H:T D:QJ C:AK"}, "4S", 2,
           Diamonds,
           "for Club to spades Diamonds is our bestsuit because its our partner`s void "},
          // The singleton ace has nothing below it, so it is read as the
          // leader`s next card again and again: each round takes one of
          // partner`s three small hearts until none is left, fewer than the
          // leader`s two clubs, and hearts become the shortest.
          {"a singleton ace opposite three small leaves none",
           {"S:KT92 H:A C:32", "S:QJ H:KQ D:KQJ", "S:4 H:432 C:654", "S:A H:JT C:KQ D:AT"}, "4S",
           2, Hearts, "Hearts  is our bestsuit because it is our partner`s shortest suit. "},
          // With a low heart under the ace the count stops once the ace is
          // gone: two of partner`s hearts are left, no fewer than the two
          // clubs, and clubs stay the shortest.
          {"ace and a small one opposite three small leaves two",
           {"S:KT9 H:A5 C:32", "S:QJ2 H:KQ D:KQ", "S:4 H:432 C:654", "S:A H:JT C:KQ D:AT"}, "4S",
           2, Clubs, "Clubs  is our bestsuit because it is our partner`s shortest suit. "},
      },
      ChooseBestSuit);
}

// The end game's leads while the defenders hold trumps (or just drew their
// last), South on lead; the defence has won two tricks, so the winners
// counted do not see the hand to its end.
int EndGameAfterTwoLosers(Game& g) {
  g.TricksWon[1] = g.Play.TricksPlayed - 2;
  g.TricksWon[2] = 2;
  return PlayEndGame(g);
}

TEST(EndGame, LeadsAgainstOutstandingTrumps) {
  ExpectSteps(
      {
          {"two trumps out, no way back: the top of the highest suit of our winners",
           {"H:AK D:A2", "S:KQ H:QJ", "S:3 D:54 C:2", "S:J H:T C:AK"}, "4S", 4, C("AH"),
           "they have more than 1 trump we have no entries so take our winners "},
          {"two trumps out, a way back: our first winning side suit",
           {"H:AK D:32", "S:KQ H:QJ", "S:3 H:2 C:32", "S:J H:T D:A C:A"}, "4S", 4, C("AH"),
           "they have more than 1 trump we still have entries to our hand a non trump winning "
           "suit"},
          // Five spades: no finesse of the trump king (that needs four or
          // less), and the trump rules lead nothing but keep their sentence.
          {"one trump out: a suit to make partner void in",
           {"S:2 H:3 D:32", "S:K H:KQ D:K", "S:3 H:54 D:4", "H:AJ D:AQ"}, "5S", 4, C("2D"),
           "We have trump and so does the defense. They have one trump Diamonds because it is not "
           "trump and he might get to a void our partner only has one so go low?"},
      },
      EndGameAfterTwoLosers);
  // No trump out and one side suit left, which West has shown out of: no
  // suit is safe from a ruff, so the winner is cashed on its own rule.
  ExpectSteps({{"one side card left, partner void in it: cash the winner",
                {"S:43 H:A", "C:AK D:2", "S:2 C:32", "H:KQ D:3"}, "7S", 4, C("AH"),
                "They have no trump We only have one non trump card and we have a winner. "}},
              [](Game& g) {
                g.SuitProfiles[Hearts][West].KnownVoid = true;
                return EndGameAfterTwoLosers(g);
              });
}

// No trump at trick 2, South holding thirteen tricks: the cash-out. Clubs,
// the suit of the opening lead, wait; the plan turns to the end game, and
// the reasons left after the card are the title line.
TEST(LeadByPlan, NoTrumpCashesOutAndLeavesItsTitle) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, {.hands = {"S:AKQJ H:AKQJ D:AKQ C:AK", "S:T98 H:T98 D:T98 C:QJT9",
                              "S:432 H:432 D:432 C:5432", ""},
                    .contract = "1N",
                    .declarer = South,
                    .tricks = {"QC 2C 6C AC"}});
  ASSERT_EQ(g.TrickLeader, South);
  g.PlayPlan.Plan = 1;
  g.LongSuit = Spades;
  const CardDecision led = LeadByPlanOf(g);
  EXPECT_EQ(led.card, C("AD"));
  EXPECT_EQ(led.reasons, "winning suit, play away");
  EXPECT_EQ(led.reasonsOncePlayed, "No Trump\r\n");
  EXPECT_EQ(g.PlayPlan.Plan, 4);
  EXPECT_TRUE(g.PlayPlan.NoFinesse);
  EXPECT_EQ(g.HandNotes.PlanByTrick[1], 1);
}

// South on lead after the ace of hearts and the ace of trumps, on which West
// showed out: under the long-suit plan the trump rules switch to the
// cross-ruff, which leads at once.
TEST(LeadByPlan, TheSwitchToTheCrossRuffLeadsInTheSameTurn) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, {.hands = {"S:AK3 H:AKQ32 D:65432", "H:JT96 D:AKQJT9 C:AKQ",
                              "S:QJ H:54 C:T98765432", ""},
                    .contract = "4S",
                    .declarer = South,
                    .tricks = {"6H 4H 7H AH", "AS 9D JS 5S"}});
  ASSERT_EQ(g.TrickLeader, South);
  g.PlayPlan.Plan = 1;
  g.PlayPlan.TrumpFinesseHand = South;
  g.PlayPlan.NoFinesse = true;
  const CardDecision led = LeadByPlanOf(g);
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_GT(led.card, 0);
  EXPECT_EQ(led.reasons.rfind("Cross Ruff.\r\n", 0), 0u) << led.reasons;
  EXPECT_EQ(g.PlayPlan.Plan, 2);
  EXPECT_EQ(g.HandNotes.PlanByTrick[2], 1);
  EXPECT_EQ(g.PlayPlan.TrumpFinesseHand, -South);
}
TEST(CrossRuffSteps, TheirCardsAndReasons) {
  ExpectSteps({{"toward partner`s void: the safe winner",
                {"S:AK H:AKQ D:2", "S:QJ H:JT D:KQ", "S:32 D:543 C:2", "S:T H:9 D:AJ C:AK"}, "4S", 2,
                C("AH"),
                "Hearts is not trump, and we hold the highest one. We don`t think the player on our "
                "right is out, but our partner is out. "}},
              [](Game& g) { return LeadTowardPartnerVoid(g, false); });
  ExpectSteps({{"partner`s singleton heart: cash the ace",
                {"S:AK H:A2 D:32", "S:QJ H:QJ D:KQ", "S:32 H:3 D:54 C:2", "S:T H:9 D:AJ C:AK"}, "4S",
                2, C("AH"),
                "Hearts is not trump, and one of us has only 1, we think they still have some.Since "
                "we have highest unplayed card in this suit, let`s play it. "}},
              ClearSingletonForRuff);
  // Two spades, the tricks counted make it: the hand is cross-ruffed out,
  // trumps first.
  ExpectSteps({{"cross-ruff out",
                {"S:AK H:A D:32", "S:Q H:KQ D:KQ", "S:JT C:32 H:2", "S:9 H:J D:AJ C:A"}, "2S", 2,
                C("AS"),
                "we should be able to cross ruff out we should no longer try a finesse as we can see "
                "to the end and it looks good, We have trump and so does the defense. We want to "
                "play for the drop and we have more high trump then our partner. "}},
              [](Game& g) {
                CountCrossRuffTricks(g);
                const int card = CrossRuffOut(g);
                EXPECT_TRUE(g.PlayPlan.CrossRuffing);
                EXPECT_TRUE(g.PlayPlan.NoFinesse);
                return card;
              });
  ExpectSteps({{"the plan: no step, the best suit",
                {"S:AK H:A D:32", "S:Q H:KQ D:KQ", "S:JT C:32 H:2", "S:9 H:J D:AJ C:A"}, "2S", 2,
                C("AH"),
                "Cross Ruff.\r\nWe need to worry about our trump, because we had less than 9 at the "
                "start, and we have not seen at least twelve of them. Hearts  is our bestsuit because "
                "it is not trump and we have no finesses goming back. Unblock Hearts by going high "
                "because he has only one its not a winner. "}},
              PlayCrossRuff);
  ExpectSteps(
      {
          {"the plan: the last trump out under our ace, no loser to spare",
           {"S:A2 H:A2 D:2", "S:K H:KQ D:A C:A", "S:43 H:3 C:32", "H:JT D:KQ C:K"}, "6S", 2, C("AS"),
           "Cross Ruff.\r\nThey only have one trump it is lower then our highest and we cannot "
           "afford to lose one more trick. "},
          {"the plan: our only way back is in trumps, so cash a winner",
           {"S:AK2 H:A D:76", "S:QJ H:KQ D:A C:A", "S:43 D:5432", "S:T H:JT9 D:K C:K"}, "4S", 2,
           C("AH"),
           "Cross Ruff.\r\nWe need to worry about our trump, because we had less than 9 at the "
           "start, and we have not seen at least twelve of them. Our only entry is in trump, so "
           "let`s not lead them let`s take any high cards we might have. Hearts is not trump, and we "
           "have the highest are partner is out and we don`t think they can trump "},
          {"the plan: no best suit, the master trump",
           {"S:AK2 H:32 D:32", "S:QJ H:AK D:AK C:A", "H:54 D:54 C:432", "S:T H:QJ D:QJ C:KQ"},
           "4S", 2, C("AS"),
           "Cross Ruff.\r\nWe need to worry about our trump, because we had less than 9 at the "
           "start, and we have not seen at least twelve of them. We found no best suit, we have some "
           "trump, but we have not seen them all, and our highest trump is greater than the highest "
           "trump out. "},
          // The end game then leads the lone master trump for the drop.
          {"the plan: no best suit and one trump: the end game",
           {"S:A H:432 D:432", "S:QJ H:AK D:AK C:A", "H:65 D:65 C:432", "S:T H:QJ D:QJ C:KQ"}, "4S",
           2, C("AS"),
           "Cross Ruff.\r\nWe need to worry about our trump, because we had less than 9 at the "
           "start, and we have not seen at least twelve of them. We found no play in Cross Ruff so "
           "off to end game.We have trump and so does the defense. We want to play for the drop and "
           "we have more high trump then our partner. "},
      },
      PlayCrossRuff);
}

// Two suits ready to ruff, both with a short hand: hearts, where partner`s
// singleton ace beats every heart out, and clubs, headed by South`s ace.
// Hearts come first, spades down: with a low heart South leads it to the
// ace; void in hearts, the step leads nothing and writes nothing, rather
// than go on to the ace of clubs.
TEST(CrossRuffSteps, TwoRuffSuitsEndAtTheFirstDesignatedSuitThatMatches) {
  const auto twoRuffSuits = [](Game& g) {
    g.PlayPlan.ShortHand[Hearts] = North;
    g.PlayPlan.ShortHand[Clubs] = North;
    return LeadWithTwoRuffSuits(g);
  };
  ExpectSteps(
      {
          {"a low heart to partner`s singleton ace",
           {"S:32 H:2 C:AK", "S:9 H:QJ D:KQ", "S:54 H:A D:32", "S:8 H:T9 C:QJ"}, "4S", 2, C("2H"),
           "There are 2 suits to establish, which we have some of and Our partner has only one and "
           "it is the highest in Hearts ."},
          {"void in hearts: no card, not the ace of clubs",
           {"S:32 C:AK2", "S:9 H:QJ D:KQ", "S:54 H:A D:32", "S:8 H:T9 C:QJ"}, "4S", 2, 0, ""},
      },
      twoRuffSuits);
}

TEST(LongSuitAndHighCards, TheirCardsAndReasons) {
  // No trump left to South and no safe winner: hearts, partner`s A-K
  // doubleton above the jack out, are established from partner`s side.
  ExpectSteps({{"long suit: low toward partner`s doubleton of masters",
                {"H:T32 D:32 C:32", "S:KQ H:J9 D:AK C:K", "S:2 H:AK D:54 C:54", "S:J H:8 D:QJ C:AQJ"},
                "4S", 1, C("2H"),
                "Long Suit Est.\r\nour partner`s highest is higher than the highest out and he can "
                "finesse back to us. "}},
              PlayLongSuit);
  ExpectSteps({{"long suit: the leader`s own suit, a finesse toward partner`s ace-queen",
                {"H:432 D:32", "S:K H:KJT D:A", "S:A H:AQ D:54", "S:Q H:9 D:K C:A2"}, "4S", 1,
                C("2H"),
                "Long Suit Est.\r\nHearts  is our suit to establish, and we have found finesse. "},
               // South`s A-Q is to be finessed from partner`s side, so the
               // leader`s own rules pass and partner`s take the suit: the
               // ace, partner holding nothing above the king out. The trump
               // rules lead nothing and keep their sentence.
               {"long suit: the leader`s suit to finesse from partner`s side, set up as his",
                {"S:2 H:AQ2", "S:K H:KJ D:A", "S:3 H:43 D:2", "S:Q H:T C:AK"}, "4S", 1, C("AH"),
                "Long Suit Est.\r\nWe have trump and so does the defense. Hearts We are good, he is "
                "not. unblock suit "},
               // The leader's doubleton queen under partner's four to the ace,
               // his one entry: the lead card's own sentence comes first, then
               // why the suit is led.
               {"long suit: the leader`s doubleton, limited entries",
                {"H:Q3 D:32 C:43", "S:K H:K9 D:AK C:A", "H:A654 D:54", "S:Q H:T8 D:QJ C:K"}, "4S",
                1, C("QH"),
                "Long Suit Est.\r\nUnblock Hearts by going high because we have fewer than our "
                "partner. we have exactly 2 and limited entries into our partner`s hand, unblock suit "},
               // No suit has a master to establish with; the king out sits
               // just over partner`s queen.
               {"long suit: nothing to establish, a finesse toward partner`s queen",
                {"H:32 D:32", "S:3 H:K D:A C:2", "S:2 H:Q4 D:4", "S:4 H:J D:K C:3"}, "4S", 1,
                C("2H"), "Long Suit Est.\r\nHearts is not trump, and we can finesse to our partner "}},
              PlayLongSuit);
  // Every trump is seen and the trump rules pass. Partner is the short hand
  // of clubs and of diamonds, both of which he is void in: clubs give the
  // leader`s lowest, but diamonds, all played and so none of the leader`s,
  // come later and leave no card. The last step then leads the second club,
  // the ten being above every club out but the king.
  ExpectSteps({{"long suit, all trumps seen: a later short suit the leader lacks",
                {"H:J5 C:T843", "S:AJ952 C:K", "S:3 H:QT876", "S:KQT876"}, "4H", 1, C("8C"),
                "Long Suit Est.\r\n"}},
              [](Game& g) {
                g.PlayPlan.ShortHand[Clubs] = North;
                g.PlayPlan.ShortHand[Diamonds] = North;
                return PlayLongSuit(g);
              });
  // No trump out, so the trump rules pass; one side suit, partner void in
  // it: the gap between the ace and nothing makes it the ace.
  ExpectSteps({{"high cards and out: the one side suit",
                {"S:A2 H:A32", "H:KQ D:QJ C:K", "S:3 D:543 C:2", "H:J D:T C:AQJ"}, "4S", 3, C("AH"),
                "High Cards and Out. We only have one suit that is not trump, and our highest is "
                "higher than our partner`s highest"}},
              HighCardsAndOutLead);
}
}  // namespace
