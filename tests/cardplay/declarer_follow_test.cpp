// Declarer and dummy following second, third and fourth hand: the card and
// the exact reasons of each rule, in suit and no-trump contracts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardplay/declarer_follow.h"
#include "cardplay/play_positions.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

// "QH", "2C"; "-" for no card.
std::string Name(int card) {
  if (card < 1 || card > 52) return "-";
  return std::string(1, "23456789TJQKA"[RankOf(card) - 1]) + "CDHS"[SuitOf(card) - 1];
}

// The reasons of a case come after "We are on the offense ".
void Check(const PlayCase& c) {
  SCOPED_TRACE(c.name);
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, c.position);
  if (c.setUp) c.setUp(g);
  g.DecisionReasons.Set("We are on the offense ");
  const int card = DeclarerFollowCard(g);
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(Name(card), c.card);
  EXPECT_EQ(g.DecisionReasons.Text(), "We are on the offense " + c.reasons);
}

// The pieces the discard choice and the ruff-or-discard choice add after a
// following rule's own.
const char* const kRuffLowUnderWest =
    "This trick has not been trumped, We don`t think the player to our left is out of Hearts so "
    "trump it low. ";
const char* const kNoReasonToKeepDiamondsOrHearts =
    "We have some Diamonds and we have no reason to keep any.We have some Hearts and we have no "
    "reason to keep any.Found a loser in Diamonds that we can sluff. ";

// Four spades by South: West leads the five of hearts and dummy, with A-7-3
// of hearts, plays second; South has no heart.
Position DummyOverAHeartLead() {
  return {.hands = {"S:AKQJ2 D:AK32 C:5432", "S:T9 H:KQJ5 D:QJT9 C:QJT", "S:543 H:A73 D:654 C:AK76",
                    ""},
          .contract = "4S", .declarer = South, .tricks = {"5H"}};
}

// Three no trump by South; dummy holds K-Q-4 of hearts, the ace is out.
Position KingQueenFourInNoTrump(const char* lead) {
  return {.hands = {"S:AKQ2 H:32 D:AK2 C:5432", "S:T9 H:JT98 D:QJT9 C:QJT", "S:543 H:KQ4 D:6543 C:AK7",
                    ""},
          .contract = "3N", .declarer = South, .tricks = {lead}};
}

// After West's diamond lead won by East, East leads; South plays second.
Position SouthSecond(const char* south, const char* north, const char* west,
                     const char* contract, const char* lead) {
  return {.hands = {south, west, north, ""}, .contract = contract, .declarer = South,
          .tricks = {"2D 3D AD 4D", lead}};
}

TEST(DeclarerFollows, SecondHand) {
  const std::vector<PlayCase> cases = {
      {"partner void with trumps: the ace beats everything out", DummyOverAHeartLead(), {}, "AH",
       "in the second position, Our partner cant follow suit, but he has trump, our highest is "
       "higher than the highest out, so we want to take this trick if we can. Our highest card "
       "beats anything out there, so go high "},
      {"partner is the trump-finesse hand and we have won no trick: low", DummyOverAHeartLead(),
       [](Game& g) { g.PlayPlan.TrumpFinesseHand = South; }, "3H",
       "in the second position, Our partner cant follow suit, but he has trump, our highest is "
       "higher than the highest out, but we want him to lead, so we want him to take this trick. "
       "Second hand low. "},
      {"no trump, a feared suit: K-Q-4 covers the jack", KingQueenFourInNoTrump("JH"),
       [](Game& g) { g.PlayPlan.FearedSuits[Hearts] = true; }, "QH",
       "in the second position, trump is no trump, and suit lead is a suit we are afraid of, so "
       "since we have the King and Queen we need to cover this honor. "},
      {"no trump, a feared suit, a low card led", KingQueenFourInNoTrump("8H"),
       [](Game& g) { g.PlayPlan.FearedSuits[Hearts] = true; }, "4H",
       "in the second position, Second hand low. "},
      {"no trump, shorter than partner: high on the short side",
       {.hands = {"S:AKQ2 H:8765 D:AK2 C:54", "S:T9 H:KQJ D:QJT9 C:QJT9", "S:543 H:94 D:6543 C:AK76",
                  ""},
        .contract = "3N", .declarer = South, .tricks = {"KH"}},
       {}, "9H",
       "in the second position, trump is no trump, and suit lead is not a suit to fear, so we go "
       "high on the short side "},
      // A void seat is shorter still: the same words, and no card until the
      // discard, whose given-up mark keeps its sentence.
      {"no trump, void where partner holds the suit: the short side, then the discard",
       {.hands = {"S:AKQ2 H:8765 D:AK2 C:54", "S:T9 H:KQJ D:QJT9 C:QJT9", "S:543 D:876543 C:AK76",
                  ""},
        .contract = "3N", .declarer = South, .tricks = {"KH"}},
       {}, "3S",
       "in the second position, trump is no trump, and suit lead is not a suit to fear, so we go "
       "high on the short side sluff rules. We have some Clubs  but we are playing no trump, and "
       "we think they might get squeezed. We have some Diamonds  but we are playing no trump, this "
       "is our longest suit. We have some Spades  but we are playing no trump, and we think they "
       "might get squeezed. We ran out of suits, so Spades our partner`s highest is higher than the "
       "highout and this is not our longest suit, and trump = nt, then this suit is the one. "},
      // The card above an ace is no card: dummy's deuce of spades, which
      // follows the ace of hearts in card order, is not read as it.
      {"no trump, an ace led is never covered",
       {.hands = {"S:AKQ3 H:876 D:AK3 C:543", "S:T9 H:AKQJ D:QJT9 C:QJT", "S:542 H:543 D:654 C:AK76",
                  ""},
        .contract = "3N", .declarer = South, .tricks = {"AH"}},
       {}, "3H", "in the second position, Second hand low. "},
      {"void without trumps: the discard",
       {.hands = {"S:AKQJ2 H:4 D:AK C:AK532", "S:T98 H:T98 D:QJ9 C:QJT9", "H:AKQJ732 D:T65432", ""},
        .contract = "4S", .declarer = South, .tricks = {"QC"}},
       {}, "2D", std::string("in the second position, sluff rules. ") + kNoReasonToKeepDiamondsOrHearts},
      {"void without trumps: the discard, also when it wants the trick",
       {.hands = {"S:AKQJ2 H:4 D:AK C:AK532", "S:T98 H:T98 D:QJ9 C:QJT9", "H:AKQJ732 D:T65432", ""},
        .contract = "4S", .declarer = South, .tricks = {"QC"}},
       [](Game& g) { g.PlayPlan.TrumpFinesseHand = North; }, "2D",
       std::string("in the second position, We determined in make plan that we need the lead "
                   "asap, to lead trump to our partner, so we will try to take this if we can. "
                   "sluff rules. ") +
           kNoReasonToKeepDiamondsOrHearts},
      {"long-suit plan, partner out of trumps with a suit to set up",
       SouthSecond("S:AKQJ32 H:32 D:4 C:A543", "H:AKQJT D:9873 C:QJ76", "S:T98 H:9876 D:KQ2 C:T98",
                   "4S", "KC"),
       [](Game& g) {
         g.PlayPlan.Plan = 1;
         g.PlayPlan.ShortHand[Hearts] = South;
       },
       "AC",
       "in the second position, type of plan Long Suit, trump is not no trump, our partner has no "
       "trump, but there are still trump out our partner has some Clubs and he still has a suit to "
       "establish we can go over the highcard, so high "},
      {"no loser to spare, a face card led: the lowest card over it",
       SouthSecond("S:AKQJ32 H:AK3 D:4 C:A54", "S:T98 H:542 D:9873 C:KQJ", "S:765 H:9876 D:KQ2 C:T98",
                   "7S", "QH"),
       {}, "KH",
       "in the second position, the trump is not no trump, and our partner has some Hearts so he "
       "will have to follow suit. Our partner does not have the highest, so we want to take this "
       "if we can. Although we would like to take this trick the high card on the table is a face "
       "card, so lowest over "},
  };
  for (const PlayCase& c : cases) Check(c);
}

// Four spades by South: South wins West's diamond lead and leads the three
// of hearts, West plays the eight, and dummy, with A-Q-4 (or A-Q-9) of
// hearts and the king out, plays third.
Position AceQueenOverTheEight(const char* north, const char* west, const char* contract) {
  return {.hands = {"S:AKQJ2 H:32 D:A2 C:5432", west, north, ""}, .contract = contract,
          .declarer = South, .tricks = {"9D 3D 5D AD", "3H 8H"}};
}

// Three no trump or four spades by South, who wins West's queen of diamonds
// and leads a heart; dummy plays third.
Position DummyThird(const char* south, const char* west, const char* north, const char* contract,
                    const char* heartTrick) {
  return {.hands = {south, west, north, ""}, .contract = contract, .declarer = South,
          .tricks = {"QD 3D 7D AD", heartTrick}};
}

const char* const kTakeIt =
    "in the third position. We have to follow suit, and we have a choice. The highest card played "
    "so far is less then the highest card out in this suit. We want to take this if we can. ";
const char* const kLookForAFinesse =
    "We want to look to see if we can finesse because we have only one card higher than the "
    "highest out, and we have not seen all of this suit. ";

TEST(DeclarerFollows, ThirdHand) {
  const std::string takeIt = kTakeIt, finesse = kLookForAFinesse;
  const char* const northVoid = "S:5432 D:K432 C:AK765";
  const std::vector<PlayCase> cases = {
      {"A-Q-4 over the eight, the king out: the finesse",
       AceQueenOverTheEight("S:543 H:AQ4 D:K43 C:AK76", "S:T9 H:8765 D:QJT9 C:QJT", "4S"), {},
       "QH",
       takeIt + finesse +
           "We have at least 2 cards that can take this trick right now and they are not "
           "adjacent. We have a finesse, take it. "},
      // The nine would cover the eight, but a card below the highest out
      // always makes the seat want the trick first.
      {"A-Q-9: the finesse all the same",
       AceQueenOverTheEight("S:543 H:AQ9 D:K43 C:AK76", "S:T9 H:8765 D:QJT9 C:QJT", "4S"), {},
       "QH",
       takeIt + finesse +
           "We have at least 2 cards that can take this trick right now and they are not "
           "adjacent. We have a finesse, take it. "},
      {"A-Q-4 with no loser to spare: the ace",
       AceQueenOverTheEight("S:543 H:AQ4 D:K43 C:AK76", "S:T9 H:8765 D:QJT9 C:QJT", "7S"), {},
       "AH",
       takeIt + finesse +
           "we only have one card above the high card, ethier our partner is not taking this or "
           "we have seen at least 11 Hearts our highest is higher than the highcard rank, take it "
           "high "},
      {"no trump, K-J-3 under the ace: third hand high",
       DummyThird("S:AKQJ2 H:2 D:A52 C:5432", "S:T9 H:AQ65 D:QJT9 C:QJT", "S:543 H:KJ3 D:K43 C:AK76",
                  "3N", "2H 5H"),
       {}, "KH", takeIt + "third hand high."},
      {"the trick has been ruffed: low",
       DummyThird("S:AKQJ2 H:2 D:A652 C:432", "S:T9 D:QJT98 C:QJT987", "S:8743 H:KJ3 D:K43 C:AK5",
                  "4S", "2H 9S"),
       {}, "3H", takeIt + "third hand high unless are highest is the same as the card our partner "
                          "has played."},
      {"A-T-4 of trumps under partner's jack, king and queen out, little to spare: duck",
       {.hands = {"S:J98765 H:AK D:A2 C:AK2", "S:K3 H:T987 D:QJT9 C:JT9", "S:AT4 H:QJ3 D:K43 C:Q543",
                  ""},
        .contract = "6S", .declarer = South, .tricks = {"QD 3D 5D AD", "JS 3S"}},
       {}, "4S",
       takeIt + "because the king and queen are out and we cant lose many we need to pass on the "
                "ace so we can be sure to trap one of them. "},
      {"void in no trump: the discard",
       DummyThird("S:AKQJ H:432 D:A65 C:432", "S:T9 H:AQJ5 D:QJT9 C:QJT", "S:5432 D:K432 C:AK765",
                  "3N", "2H 5H"),
       {}, "2S",
       "in the third position. We are out of Hearts and there is no trump. We have some Clubs  but "
       "we are playing no trump, this is our longest suit. We have some Diamonds  but we are "
       "playing no trump, and we think they might get squeezed. We have some Spades  but we are "
       "playing no trump, and this suit looks good or is missing one card of being good. We ran "
       "out of suits, so Spades our partner`s highest is higher than the highout and this is not "
       "our longest suit, and trump = nt, then this suit is the one. "},
      {"void, partner's queen not a winner: ruff",
       DummyThird("S:AKQJ H:Q32 D:A65 C:432", "S:T9 H:AK54 D:QJT9 C:QJT", northVoid, "4S", "QH 5H"),
       {}, "2S",
       std::string("in the third position. We are out of Hearts and our partner is taking this "
                   "trick. this trick is lost unless we trump ") +
           kRuffLowUnderWest},
      {"void, an opponent winning: ruff",
       DummyThird("S:AKQJ H:Q32 D:A65 C:432", "S:T9 H:AK54 D:QJT9 C:QJT", northVoid, "4S", "2H KH"),
       {}, "2S",
       std::string("in the third position. We are out of Hearts and our partner is not taking "
                   "this trick. the player about to play is not out of this suit, by seen in suit ") +
           kRuffLowUnderWest},
      // East showed out of hearts at trick two; partner's king is a winner,
      // and dummy's ace and king of trumps are two more than half the three
      // trumps out.
      {"void, partner's winner, the next player out of the suit too: ruff, two masters",
       {.hands = {"S:JT9876 H:AKQ D:A2 C:32", "H:JT98765432 D:JT9", "S:AK43 D:K43 C:AK7654",
                  "S:Q52 D:Q8765 C:QJT98"},
        .contract = "4S", .declarer = South, .tricks = {"JD 3D 5D AD", "AH 2H 4C 8C", "KH 3H"}},
       {}, "AS",
       "in the third position. We are out of Hearts and our partner is taking this trick. Our "
       "partner`s play is higher than the highest out and we know the player behind us is out of "
       "this suit too, but we don`t know if he is out of trump. We have the highest trump. we have"
       " 2 above the highest out which > half the number of trump we have not seen or we can "
       "cross ruff out, so trump rules This trick has not been trumped, we know the player to our "
       "left is out of Hearts but we don`t think he is out of trump so take it high. "},
      {"void, partner`s ace winning, the next player not known out: the discard",
       DummyThird("S:AKQJ H:A32 D:A65 C:432", "S:T9 H:KQ54 D:QJT9 C:QJT", northVoid, "4S",
                  "AH 5H"),
       {}, "5C",
       "in the third position. We are out of Hearts and our partner is taking this trick. Our "
       "partner`s play is higher than the highest out and we don`t think the player behind us is "
       "out of this suit, and our partner is taking this trick We have some Clubs and we have no "
       "reason to keep any.We have some Diamonds and we have no reason to keep any.Found a loser in "
       "Clubs that we can sluff. "},
      // East showed out of hearts at trick two.
      {"void, an opponent winning, the next player out of the suit: ruff",
       {.hands = {"S:AKQJ H:K32 D:A65 C:432", "S:T9 H:AQJT98765 D:Q", "S:5432 D:K432 C:AK765",
                  "S:876 D:JT987 C:QJT98"},
        .contract = "4S", .declarer = South, .tricks = {"QD 2D 7D AD", "KH 4H 5C 8C", "2H 5H"}},
       {}, "5S",
       "in the third position. We are out of Hearts and our partner is not taking this trick. The "
       "player on our left is out of this suit and we have not seen more than 11, and our partner "
       "is not taking this trick, so trump it. This trick has not been trumped, we know the player "
       "to our left is out of Hearts but we don`t think he is out of trump so take it high. "},
      // West discards on the heart lead: he is out of the suit and did not
      // ruff.
      {"the player before is out and did not ruff: go high",
       {.hands = {"S:AKQJ2 H:32 D:A2 C:5432", "S:T9 D:QJT987 C:QJT98", "S:543 H:KJ4 D:K43 C:AK76",
                  "S:876 H:AQT98765 D:65"},
        .contract = "4S", .declarer = South, .tricks = {"QD 3D 5D AD", "2H 7D"}},
       {}, "KH",
       takeIt + "We have not seen all the Hearts and the player before is out but did not trump, so "
                "go high. "},
      // No trump after eight tricks, no way into dummy and no fewer losers
      // there: dummy's top card, the reasons written as they apply.
      {"no trump late, no entry to dummy: its top card",
       {.hands = {"S:AK D:A C:A", "S:QJ D:KQ", "H:KJ3 D:2 C:2", "H:AQ S:T9 C:K"}, .contract = "3N",
        .declarer = South, .tricks = {"2H 9H"}, .leader = South},
       {}, "KH", takeIt},
  };
  for (const PlayCase& c : cases) Check(c);
}

// Three no trump: South cashes the queen of hearts, its last heart, and
// dummy holds A-K-4 with no other way in: dummy's two heart winners make it
// want the trick, and the count of them is the end game's, left in the plan
// for the next lead (the stale counts and marks set here go).
TEST(DeclarerFollows, ThirdHandCountsItsWinnersIntoThePlan) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, {.hands = {"S:AKQJ H:Q D:AKQJ C:AKQJ", "S:T9 H:T9873 D:T98 C:T98",
                              "S:5432 H:AK4 D:543 C:543", ""},
                    .contract = "3N", .declarer = South, .tricks = {"TS 2S 6S AS", "QH 3H"}});
  g.PlayPlan.LeaderTricks = 7;
  g.PlayPlan.PartnerTricks = 5;
  g.PlayPlan.LeaderWinnerSuits[Clubs] = true;
  g.EndGameState.LosingSuitMarks[Spades] = true;
  g.EndGameState.LeaderPartner = East;
  g.DecisionReasons.Set("We are on the offense ");
  EXPECT_EQ(DeclarerFollowCard(g), ParseCard("4H"));
  // Wanting the trick, dummy does not simply duck under partner's winner.
  EXPECT_EQ(g.DecisionReasons.Text(),
            "We are on the offense in the third position. We have to follow suit, and we have a "
            "choice. third hand high unless are highest is the same as the card our partner has "
            "played.");
  EXPECT_EQ(g.PlayPlan.LeaderTricks, 2);    // dummy's ace and king of hearts
  EXPECT_EQ(g.PlayPlan.PartnerTricks, 11);  // South's spades, diamonds and clubs
  EXPECT_TRUE(g.PlayPlan.LeaderWinnerSuits[Hearts]);
  EXPECT_FALSE(g.PlayPlan.LeaderWinnerSuits[Clubs]);
  EXPECT_TRUE(g.PlayPlan.PartnerWinnerSuits[Spades]);
  EXPECT_FALSE(g.PlayPlan.PartnerWinnerSuits[Hearts]);
  EXPECT_FALSE(g.EndGameState.LosingSuitMarks[Spades]);
  EXPECT_EQ(g.EndGameState.LeaderPartner, South);
}

// Four spades by South; West leads the five of hearts, dummy plays second
// and East third; South plays last.
Position SouthFourth(const char* south, const char* west, const char* north, const char* trick) {
  return {.hands = {south, west, north, ""}, .contract = "4S", .declarer = South, .tricks = {trick}};
}

TEST(DeclarerFollows, FourthHand) {
  const char* const north = "S:543 H:A73 D:654 C:AK76";
  const std::vector<PlayCase> cases = {
      {"partner's ace wins: the lowest card",
       SouthFourth("S:AKQJ2 H:K4 D:A32 C:543", "S:T9 H:QJ65 D:QJT9 C:QJT", north, "5H AH 2H"), {},
       "4H",
       "in the fourth position, our partner is already taking this trick we have some left so "
       "duckit "},
      {"K-J-4 over the queen with partner's ace: the king, keeping the entry",
       SouthFourth("S:AKQJ2 H:KJ4 D:A3 C:543", "S:T9 H:T865 D:QJT9 C:QJT", north, "5H 3H QH"), {},
       "KH",
       "in the fourth position, and our partner is not taking this trick. We have more than one we "
       "can take this trick without using our top card, but let`s save the entry to our partner`s "
       "hand, so take it high. "},
      {"Q-4 under the king: duck",
       SouthFourth("S:AKQJ2 H:Q4 D:A32 C:543", "S:T9 H:AJT5 D:QJT9 C:QJT", "S:543 H:873 D:654 C:AK76",
                   "5H 3H KH"),
       {}, "4H",
       "in the fourth position, and our partner is not taking this trick. We have more than one we "
       "can not take this trick, so duck it. "},
      {"void with trumps under an opponent's king: ruff",
       SouthFourth("S:AKQJ2 D:AK32 C:5432", "S:T9 H:QJ65 D:QJT9 C:QJT", north, "5H 3H KH"), {}, "2S",
       std::string("in the fourth position, and our partner is not taking this trick. We have "
                   "none, so let`s trump. ") +
           "This trick has not been trumped, We are the last to play, so trump it low. "},
  };
  for (const PlayCase& c : cases) Check(c);
}
}  // namespace
