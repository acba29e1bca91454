/*
 * Deals West a hand, records North's opening, East's action and South's call, and checks the call
 * the bidding code then makes for West. Table rows go through Expect, which builds a fresh
 * Competition, confirms that the turn is routed to the advancer, and compares both the call and
 * its explanation. The explanation is matched in full, so a row also pins down which rule led to
 * the call. The last test keeps one position through two turns, to see what West says once he has
 * already called.
 */
#include <gtest/gtest.h>

#include <string>

#include "bidding/bidding.h"
#include "competition_fixture.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"

namespace {
using seat::North;
using seat::West;

const std::string kTakeout =
    "Our partner doubled and the current level of the bid is less than 4. We want to bid our "
    "longest major that was not bid by the opposition. If we don`t have a major longer than 3 "
    "cards, then check for a minor. If we have no suit longer then 3 cards that was not bid by "
    "the opposition then bid no trump. ";
const std::string kCueBid = "Our partner raised the opener`s first bid, this should be a party. ";
// Num puts a space in front of a number that is not negative, so "at the" has none of its own:
// level 1 gives "at the 1 level ". A space added here would break the exact match.
std::string AtLevel(int level) {
  return "Our partner must have been an overcaller at the" + Num(level) + " level ";
}

// West, the advancer, after North's opening and East's first action.
struct Case {
  const char* name;
  const char* west;
  const char* calls;  // the auction before West's call
  const char* call;
  std::string why;
  // Zero means that the dummy points are left as the fixture valued them, not that they equal the
  // total points. Rows that omit the value get zero.
  int dummyGain = 0;  // when set, West's dummy points are its points plus this
};

void Expect(const Case& c) {
  Competition t(North, {"", c.west, "", ""});
  if (c.dummyGain != 0)
    t.g.SeatProfiles[West].DummyPoints = t.g.SeatProfiles[West].TotalPoints + c.dummyGain;
  // The rows hold exactly three calls, for North, East and South, which leaves West next to act. A
  // row with another number of calls would stop at the routing check.
  t.Record(c.calls);
  // A failed ASSERT returns from Expect only, so the row is abandoned but the loop in the test
  // goes on to the next one.
  ASSERT_TRUE(t.RoutedToAdvancer()) << c.name;
  EXPECT_EQ(t.Act(), ParseCall(c.call)) << c.name;
  EXPECT_EQ(t.g.ReasonsText, c.why) << c.name;
  EXPECT_EQ(t.g.Auction.Advancer, West) << c.name;
}
}  // namespace

TEST(AdvancerBid, AnswersATakeoutDouble) {
  // North's hearts are ruled out as an answer, so four spades and four hearts give 1S. The same
  // hand over a doubled 4H passes, because the takeout rule needs a level below 4. Over 2S,
  // diamonds would have to be bid at the three level, which brings in the 12-point test.
  const Case cases[] = {
      {"four spades and four hearts: one spade", "S:Q432 H:K432 D:32 C:432", "1H X P", "1S",
       kTakeout},
      {"no four-card major: the longer minor, diamonds on equal length", "S:432 H:32 D:Q432 C:K432",
       "1H X P", "2D", kTakeout},
      {"every four-card suit bid by them: no trump", "S:A32 H:Q32 D:K32 C:KJ32", "1H X 2C", "2N",
       kTakeout},
      {"a three-level answer with fewer than 12 points is a pass", "S:32 H:432 D:KQ32 C:A432",
       "1H X 2S", "P",
       kTakeout + "Whoops, we have less than 12 points and we would have to bid passed the 1 "
                  "level, that would be a mistake. "},
      {"a free bidder with a weak hand passes silently", "S:32 H:432 D:Q432 C:J432", "1H X 1S", "P",
       ""},
      {"a double at the four level is for penalties", "S:Q432 H:K432 D:32 C:432", "4H X P", "P",
       "Our partner doubled for penalties. "},
  };
  for (const Case& c : cases) Expect(c);
}

TEST(AdvancerBid, AnswersACueBid) {
  // The first two hands have the same shape and face the same auction, so strength alone decides
  // between 2NT and 2S. The first has only a king and a queen; the second adds a queen and an ace,
  // which gives it the 2 quick tricks that the first lacks.
  const Case cases[] = {
      {"a weak hand bids 2NT", "S:Q5432 H:32 D:K32 C:432", "1H 2H P", "2N",
       kCueBid + "Our longest suit is Spades .We have less than 8 points and less than 2 quick "
                 "tricks, we are not a freebidder and we can bid no trump at the 2 level. "},
      {"a better hand bids its major at the lowest level", "S:Q5432 H:32 D:KQ2 C:A32", "1H 2H P",
       "2S",
       kCueBid + "Our longest suit is Spades .We have more than 7 points or more than 1.5 quick "
                 "tricks, bid at the lowest possible level. "},
      // Clubs would need the eight level over 7H: no bid, and the pass over
      // their grand slam becomes the commit's penalty double.
      {"no bid above the seven level", "S:32 H:2 D:Q432 C:AK5432", "1H 2H 7H", "X",
       kCueBid + "Our longest suit is Clubs We are doubling for penalties. We are giving our "
                 "partner  4.5 quick tricks and we have  2. We have minus one because the level "
                 "is over five. We have minus one because it was the player behind us that bid "
                 "last. This gives us a total of  4 quick tricks. That should take care of all "
                 "of the free tricks. "},
  };
  for (const Case& c : cases) Expect(c);
}

TEST(AdvancerBid, RaisesASuitOvercall) {
  const char* const twoQuickTricks = "S:K32 H:2 D:A432 C:K5432";
  const char* const threeAndAHalf = "S:K32 H:2 D:AK32 C:A5432";
  const std::string twoOrTwoAndAHalf =
      AtLevel(1) + "We have trump support and we have 2 or 2.5 quick tricks. ";
  // The raise is counted from partner's level and must still outrank the last bid. With partner at
  // 1S, two levels give 3S, which is legal after a pass but not over 4H, so that row passes and
  // its reason breaks off at the comma. Three levels give 4S, which does outrank 4H.
  const Case cases[] = {
      {"a small dummy advantage raises one level", twoQuickTricks, "1H 1S P", "2S",
       twoOrTwoAndAHalf + "We get a 3 or less point advantage for being the dummy, raise our "
                          "partner`s level by 1 if we can. "},
      {"an advantage of 4 raises two levels", twoQuickTricks, "1H 1S P", "3S",
       twoOrTwoAndAHalf + "If we get a 4 or more point advantage for being the dummy, raise our "
                          "partner`s level by 2 if we can. ",
       4},
      {"not over their jump to 4H", twoQuickTricks, "1H 1S 4H", "P",
       twoOrTwoAndAHalf + "If we get a 4 or more point advantage for being the dummy, ", 4},
      {"3.5 quick tricks raise three levels over 4H", threeAndAHalf, "1H 1S 4H", "4S",
       AtLevel(1) + "We have trump support and we have 3 or more quick tricks. If we get a 4 or "
                    "more point advantage for being the dummy, we want to raise our partner`s "
                    "bid by 3. ",
       4},
      {"fewer than three cards in partner's suit", "S:32 H:K2 D:Q432 C:65432", "1H 1S P", "P",
       AtLevel(1) + "we have less than 3 in his suit, no trump support. "},
      {"a two-level overcall raised by one with 3 quick tricks", "S:A32 H:32 D:AK32 C:Q432",
       "1H 2C P", "3C",
       AtLevel(2) + "We have at least 2 in our partner`s suit and we have 2.5 or 3 quick tricks, "
                    "if we can raise our partner`s bid by 1 do it. "},
      {"a three-level major goes to game with more than 4 quick tricks", "S:A32 H:32 D:AK32 C:AK32",
       "1H 3S P", "4S",
       AtLevel(3) + "Having any in our partner`s suit is trump support and since we have more "
                    "than 4 quick tricks and our partner`s suit is a major, go to game, or 5 "
                    "level if necessary. "},
  };
  for (const Case& c : cases) Expect(c);
}

// Partner's no-trump overcall shows a hand, not a suit: game in no trump when
// our high cards and partner's shown minimum reach 25, a pass otherwise.
TEST(AdvancerBid, AnswersANoTrumpOvercallWithoutASuitToSupport) {
  // The strong hand has 19 high-card points, so a shown minimum of 6 is enough to reach 25, while
  // the weaker hand's 9 would need 16. The last row repeats the strong hand over 3NT, where
  // strength no longer matters.
  const Case cases[] = {
      {"enough for game", "S:AQ2 H:32 D:AKJ2 C:KQ32", "1H 1N P", "3N",
       AtLevel(1) + "Our partner`s overcall was in No Trump. Our points and our partner`s "
                    "together are enough for game in No Trump. "},
      {"not enough", "S:Q32 H:32 D:KJ32 C:K432", "1H 1N P", "P",
       AtLevel(1) + "Our partner`s overcall was in No Trump. We have nothing to add. "},
      {"partner's 3NT is game already", "S:AQ2 H:32 D:AKJ2 C:KQ32", "1H 3N P", "P",
       AtLevel(3) + "Our partner`s overcall was in No Trump. We have nothing to add. "},
  };
  for (const Case& c : cases) Expect(c);
}

TEST(AdvancerBid, LaterTurnWithoutAFitSaysNothingMore) {
  Competition t(North, {"", "S:32 H:K2 D:Q432 C:65432", "", ""});
  t.Record("1H 1S P");
  EXPECT_EQ(t.Act(), call::Pass);
  t.Record("P P 2H");
  ASSERT_TRUE(t.RoutedToAdvancer());
  EXPECT_EQ(t.Act(), call::Pass);
  // An exact match here also shows that the explanation of the first pass is gone by the second
  // turn, since the text holds the new reason alone.
  EXPECT_EQ(t.g.ReasonsText, "We have already bid at least once. We have nothing else to say. ");
}
