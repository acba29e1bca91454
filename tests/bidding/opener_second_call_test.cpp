// The opener's second call: the rules on partner's response, the fit and
// the doubles, the second-round rows of the opening table, and the cap over
// a silent partner.
#include <gtest/gtest.h>

#include "bidding/decide.h"
#include "bidding/openings.h"
#include "core/game.h"
#include "hand/hand_cycle.h"
#include "rules/types.h"
#include "openings_fixture.h"
#include "support/auction_fixture.h"

namespace {
using namespace table_phrases;
using seat::South;

// The expected texts are built by joining pieces in the order in which the rules write them:
// second bid, point band, shape, round, then the sentence of the row. Nothing is put between the
// pieces, so each one carries its own trailing space.
const std::string kSecond = "This is our second bid. ";
const std::string kRound = "This is the second round. ";
// The text stops in mid-sentence and is completed by the cap's own words, "benefit of the doubt".
// The 4 is what a silent partner is credited with when the two hands are added up.
const std::string kSilent = "Our partner has not declared any points. If we give him 4 for the ";

// Hearts its only suit, 19 points of which 17 in high cards.
const char* const kHearts19 = "S:A2 H:AKQ54 D:K32 C:J32";
// Two suits, spades and hearts, 21 points.
const char* const kMajors21 = "S:AKJ2 H:AQ32 D:K32 C:K2";
// The text names both ways out, the double and no trump, whichever is taken. Rows that share it
// are therefore told apart by their expected call: X at the one level, 2N where the double is not
// available.
const std::string kStolen =
    k19 + kMore + kRound +
    "We should have bid our higher suit the first time. Bid our lower suit next time. They stole "
    "our second bid. If we are a free bidder and the level is still 1, we should double. "
    "Alternatively, if no trump is ok and we can bid it below the 3 level, bid it. ";
}  // namespace

// The two raises sit on either side of a boundary: 6 and 15 make 21, 6 and 16 make 22. Both end in
// three hearts, because over two hearts the three level is the next one and there is no room to
// jump, so the reasons show which rule ran. In the last row East's two spades, directly before
// South's turn, makes South a free bidder.
TEST(OpenersSecondCall, PartnersResponseTheFitAndTheDoubles) {
  ExpectOpenerCalls({
      {"one of a major redoubled is game",
       {South, "1S X XX P", "S:AQJ54 H:K32 D:Q3 C:432"},
       "P",
       kSecond + "One of a major doubled is game. "},
      {"a raise of our major with 21 points between us",
       {South, "1H P 2H P", "S:K32 H:AQJ54 D:K3 C:432"},
       "3H",
       kSecond +
           "We have found a fit. Using our partner`s minimum points of 6 and our points of 15 we "
           "get a total of 21 points. The fit is in a major and the total points are less than "
           "22. Bid as high as the 3 level, without jumping. "},
      {"a raise of our major with 22 points between us",
       {South, "1H P 2H P", "S:K32 H:AQJ54 D:Q3 C:K32"},
       "3H",
       kSecond +
           "We have found a fit. Using our partner`s minimum points of 6 and our points of 16 we "
           "get a total of 22 points. The fit is in a major and the total points are more than "
           "21, but less than 24. Bid to the 3 level, jumping if possible. "},
      {"a free bidder whose points partner knows",
       {South, "2C P 2D 2S", "S:AKQ2 H:AK2 D:AKQ2 C:32"},
       "P",
       kSecond + "We are a free bidder and we have told our partner how many points we have. "},
  });
}

// Partner's redouble, with a free bidder to act, passes whatever the rules
// before chose: here the game-going fit that the rebids took on.
TEST(OpenersSecondCall, PartnersRedoubleReplacesTheCallChosenBefore) {
  TestGame t;
  // North redoubles and East bids one spade, so South acts directly after an opponent's bid. That
  // makes it a free bidder, which the redouble rule requires.
  SetUpPosition(t, {South, "1H X XX 1S", "S:2 H:AKQJ9876 D:K2 C:32"});
  const Chosen chosen = ChooseAsOpener(t);
  // Partner's 13 and our 24 give the 37, well over the 24 at which this rule applies.
  const std::string fit =
      kSecond +
      "We have found a fit. Using our partner`s minimum points of 13 and our points of 24 we get "
      "a total of 37 points. The fit is in a major and the total points are more than 24. ";
  const std::string redouble = "Our partner`s last bid was redouble and we are a free bidder. ";
  EXPECT_EQ(chosen.call, call::Pass);
  EXPECT_EQ(chosen.reasons.substr(0, fit.size()), fit);
  // The text has to be longer than both pieces together, which shows that something was written
  // between the fit and the redouble. The check also has to stop the test, since the subtraction
  // below would wrap around on a shorter text.
  ASSERT_GT(chosen.reasons.size(), fit.size() + redouble.size());
  // The redouble's reason must come last, after those of the rules it overrides. Earlier reasons
  // are kept although their call is replaced.
  EXPECT_EQ(chosen.reasons.substr(chosen.reasons.size() - redouble.size()), redouble);
}

// Each row is settled by the point band, the shape of the hand and whether South is a free bidder.
// With the same 16-18 hand, South jumps to three spades after two clubs and a pass, but bids just
// two spades when East has put in two diamonds. A jump is one level more than needed: over one
// diamond, one spade would do, so the jump is 2S; over two clubs, two diamonds would do, so it is
// 3D.
TEST(OpenersSecondCall, TheSecondRoundRowsOfTheOpeningTable) {
  // The two stolen-suit rows use the same hand. After 1H 1S the level is still one, so South
  // doubles; after 1S 2H it is two, so South bids no trump below the three level. With six spades
  // and 22-24 points the jump grows by another level, from 2S to 3S. An expected "none" means that
  // no call was decided, which differs from a pass that a rule chose.
  ExpectOpenerCalls({
      {"13-15 one suit repeats it",
       {South, "1S P 2C P", "S:AQJ54 H:K32 D:Q3 C:432"},
       "2S",
       kSecond + k13 + kOne + "This is the second round repeat our suit "},
      {"13-15 two suits, now the lower",
       {South, "1S P 2C P", "S:AQ32 H:KJ32 D:Q32 C:32"},
       "2H",
       kSecond + k13 + kMore + kRound +
           "We should have bid our higher suit first, and our lower suit this time. "},
      {"13-15 square, the longest suit",
       {South, "1C P 1H P", "S:KQ32 H:K32 D:Q32 C:A32"},
       "1S",
       kSecond + k13 + kSquare + kRound +
           "Bid our longest suit as high as the 3 level if we are not a free bidder and no higher "
           "than the 1 level if we are a free bidder. "},
      {"16-18 one suit jumps",
       {South, "1S P 2C P", "S:AKQ54 H:K32 D:Q32 C:32"},
       "3S",
       kSecond + k16 + kOne + kRound +
           "Since we are a not free bidder jump but not past the 3 level. "},
      {"16-18 one suit, a free bidder does not jump",
       {South, "1S P 2C 2D", "S:AKQ54 H:K32 D:Q32 C:32"},
       "2S",
       kSecond + k16 + kOne + kRound + "Since we are a free bidder don`t jump. "},
      {"16-18 three suits, now the higher",
       {South, "1D P 2C P", "S:AQ32 H:KJ32 D:KQ32 C:2"},
       "2S",
       kSecond + k16 + kMore + kRound +
           "We should have bid the lower suit first and the higher suit now. "},
      {"16-18 square shows its major",
       {South, "1C P 1D P", "S:KQ32 H:AK2 D:32 C:QJ32"},
       "1S",
       kSecond + k16 + kSquare + kRound + "If we have a biddable major, bid it to the 2 level. "},
      {"19-21 one suit, the real suit with a jump",
       {South, "1C P 1D P", "S:AKQ54 H:AK2 D:Q32 C:32"},
       "2S",
       kSecond + k19 + kOne + kRound +
           "Shift to our real suit. Jump, if we can up, to the 4 level, otherwise just bid our "
           "suit. "},
      {"19-21 three suits, the lower with a jump",
       {South, "1S P 2C P", "S:AKJ2 H:AQ32 D:KQ32 C:2"},
       "3D",
       kSecond + k19 + kMore + kRound +
           "We should have bid our higher suit the first time. Bid our lower suit next time. Jump "
           "if we can up to the 4 level, otherwise just bid our suit. "},
      {"19-21, the second suit bid by them: double at the one level",
       {South, "1H 1S P P", kMajors21},
       "X",
       kSecond + kStolen},
      {"19-21, the second suit bid by them: no trump higher up",
       {South, "1S 2H P P", kMajors21},
       "2N",
       kSecond + kStolen},
      {"19-21 square goes to no trump with a jump",
       {South, "1C P 1D P", "S:AK32 H:KQ2 D:AQ2 C:K32"},
       "2N",
       kSecond + k19 + kSquare +
           "This is the second round, we should have lied in Clubs on the first round, Go to game "
           "in no trump, jumping if possible. "},
      {"22-24 one suit, the real suit with a jump",
       {South, "1C P 1D P", "S:AKQJ5 H:AK2 D:K32 C:32"},
       "2S",
       kSecond + k22 + kOne + kRound +
           "Shift to our longest, strongest suit, jumping as high as the 4 level, unless they have "
           "bid our suit, in which case double. "},
      {"22-24 one suit that they bid",
       {South, "1C 1S P P", "S:AKQJ5 H:AK2 D:K32 C:32"},
       "X",
       kSecond + k22 + kOne + kRound +
           "Shift to our longest, strongest suit, jumping as high as the 4 level, unless they have "
           "bid our suit, in which case double. "},
      {"22-24 three suits, the higher with a jump",
       {South, "1C P 1D P", "S:AK32 H:AKQ2 D:2 C:AQ32"},
       "2S",
       kSecond + k22 + kMore + kRound +
           "We should have bid the lower suit first, then bid the higher suit this time. "
           "Jump,if we can, up to the 4 level. Otherwise just bid our suit. "},
      {"22-24 with six spades: the double jump shift",
       {South, "1C P 1D P", "S:AKQ632 H:KQ32 D:2 C:A2"},
       "3S",
       kSecond + k22 + kMore + kRound +
           "We should have bid the lower suit first, then bid the higher suit this time. "
           "Jump,if we can, up to the 4 level. Otherwise just bid our suit. We know of enough to "
           "go to game in a major double jump shift. "},
      {"22-24 square after three clubs, both majors",
       {South, "1C P 3C P", "S:AK32 H:J432 D:AKQ C:KQ"},
       "3N",
       kSecond + k22 + kSquare + kRound +
           "Our partner bid 3 Clubs. We have 4 or more of both majors. We can bid no trump at the "
           "3 level. "},
      {"22-24 square after three no trump",
       {South, "1C P 3N P", "S:AK32 H:J432 D:AKQ C:KQ"},
       "P",
       kSecond + k22 + kSquare + kRound + "Our partner took us to game. "},
      {"25 or more, one suit shows it",
       {South, "2C P 2D P", "S:AKQJ54 H:AK2 D:AK2 C:2"},
       "2S",
       kSecond + k25 + kRound + "Shift to our real suit . "},
      {"25 or more, one suit that they bid",
       {South, "2C P 2D 2S", "S:AKQJ54 H:AK2 D:AK2 C:2"},
       "X",
       kSecond + k25 + kRound + "Shift to our real suit unless they bid our suit. Then double. "},
      {"25 or more, two suits",
       {South, "2C P 2D P", "S:AKQ4 H:T92 D:- C:AKQJ76"},
       "3C",
       kSecond + k25 + kMore + kRound + "Bid a major over a minor. "},
      {"25 or more, square: nothing more",
       {South, "2C P 2D P", "S:AKQ2 H:AK2 D:AK2 C:KQ2"},
       "none",
       kSecond + k25 + kSquare},
  });
}

TEST(OpenersSecondCall, TheFiveCardMajorRowOfTheSecondRound) {
  // Named so that the last field of a position reads as the five-card major agreement and not as a
  // bare true. Rows without it use the ordinary table.
  const bool five = true;
  // No band phrase appears, because these rules go by the suits that can be shown. The first two
  // rows hold the same hand: it repeats spades after a pass, but passes when East's two diamonds
  // makes it a free bidder with less than 16 points. Spades headed by just the queen are still
  // rebid when there is nothing else to show.
  ExpectOpenerCalls({
      {"one suit",
       {South, "1S P 2C P", "S:AQJ54 H:K32 D:Q3 C:432", five},
       "2S",
       kSecond + "we have only one bidable suit. "},
      {"a free bidder with less than 16",
       {South, "1S P 2C 2D", "S:AQJ54 H:K32 D:Q3 C:432", five},
       "P",
       kSecond + "with less then 16 point and being a free bidder let`s pass. "},
      {"a new suit beside the first",
       {South, "1S P 2C P", "S:AQJ54 H:KQ32 D:3 C:432", five},
       "2H",
       kSecond + "let`s show a new suit. "},
      {"the major after a minor opening",
       {South, "1C P 1H P", "S:AQJ4 H:32 D:KQ32 C:432", five},
       "1S",
       kSecond + "let`s show our major. "},
      {"no suit left to show",
       {South, "1S P 2C P", "S:Q8765 H:AK2 D:KQ3 C:32", five},
       "2S",
       kSecond + "rebid the same suit as last time. "},
  });
}

// A silent partner is credited with 4 points. With 19 the pair has 23, which is less than 25, so
// the opener must stay at the three level; with 21 the estimate is exactly 25 and this cap no
// longer applies.
TEST(OpenersSecondCall, TheCapOverASilentPartner) {
  // The row of the table speaks first and the cap adds its text after it. In the case with 21
  // points this is therefore the whole of the reasons.
  const std::string row =
      kSecond + k19 + kOne + kRound +
      "Shift to our real suit. Jump, if we can up, to the 4 level, otherwise just bid our suit. ";
  const std::string cap3 = kSilent +
                           "benefit of the doubt, we still have less than 25 points between us. "
                           "It is the better part of valor not to go over the 3 level. ";
  // Over two spades the jump would be four hearts, but three hearts is enough, so the call comes
  // down one level. Over three spades the cheapest heart bid is already four, above the cap, and a
  // pass is all that remains.
  ExpectOpenerCalls({
      {"the jump to four comes down to three",
       {South, "1C P P 2S", kHearts19},
       "3H",
       row + cap3 + "Since we did not have to jump, we won`t. "},
      {"no room below four: pass", {South, "1C P P 3S", kHearts19}, "P", row + cap3 + "Pass. "},
  });

  // With 21 points (an estimate of 25 between us) four hearts stands: only a
  // call of the five level would come down.
  ExpectOpenerCalls({{"21 points", {South, "1C P P 3S", "S:A2 H:AKQ54 D:KQ2 C:J32"}, "4H", row}});
}

// The pass over a redoubled one of a major marks the opener: at its next
// call the closing rule does not pass for want of points.
TEST(OpenersSecondCall, ThePassOverARedoubledMajorKeepsTheClosingRuleOff) {
  // Both runs share the hand and the calls, so the mark alone accounts for the different outcome.
  // The second run shows that the closing rule would really have fired in this position.
  for (const bool marked : {true, false}) {
    TestGame t;
    SetUpPosition(t, {South, "1S X XX P", "S:AQJ54 H:K32 D:Q3 C:432"});
    // This chooses the call and also commits it, and the commit is what sets the mark. The pass
    // lands in round 2 of South's column.
    CallOfSeatToAct(t.g);
    ASSERT_EQ(t.g.Auction.Calls[2][South], call::Pass);
    EXPECT_TRUE(t.g.OpenerMarks[0]);
    // Cleared after the commit and before the next choice, so the auction itself stays the same in
    // both runs.
    if (!marked) t.g.OpenerMarks[0] = false;
    // West bids two clubs, then North and East pass, which brings the turn back to South for its
    // third call.
    RecordCalls(t.g, "2C P P");
    const Chosen chosen = ChooseAsOpener(t);
    const std::string closing =
        "We passed the last time and between us we know of less then 30 points, nothing left to "
        "say. ";
    if (marked) {
      // The later-round rules hand the call to the rebids.
      EXPECT_EQ(chosen.reasons.find(closing), std::string::npos) << chosen.reasons;
    } else {
      // Without the mark the closing rule decides alone: its sentence is the whole text, so no
      // later rule has added anything.
      EXPECT_EQ(chosen.call, call::Pass);
      EXPECT_EQ(chosen.reasons, closing);
    }
  }
}

// Rows whose call is not legal at this point do not decide, and the rules
// after them go on.
TEST(OpenersSecondCall, ARowWhoseCallIsNotLegalDoesNotDecide) {
  // In the first row the level is still one, where the stolen-suit rule would double, but the
  // contract is partner's and is doubled already; one no trump is taken, so the alternative
  // becomes 2N. In the second row the sentence about clubs stays in the reasons although one club
  // can't be bid over two clubs, and the call remains undecided.
  ExpectOpenerCalls({
      // The double of partner's doubled no trump is no call: the row's
      // alternative in no trump follows.
      {"no double of partner's contract",
       {South, "1H 1S 1N X", kMajors21},
       "2N",
       kSecond + kStolen},
      // One club again, below the two clubs already bid.
      {"one club again in the second round",
       {South, "1C P 2C P", "S:K432 H:K432 D:QJ32 C:A"},
       "none",
       kSecond + k13 + "But we have no biddable suits, and the hand is not square. " +
           "Let us lie about in Clubs and see what develops, though have no second bid. "},
  });
}

// BidAt takes the level first and the strain second, and answers -1, the value of an undecided
// call, for a pair that names no bid. Levels run from 1 to 7, so 0 and 8 are tried just outside
// both ends.
TEST(OpenersSecondCall, ABidOutsideTheLevelsOrTheStrainsIsNoCall) {
  EXPECT_EQ(BidAt(3, suit::Hearts), CaseCall("3H"));
  EXPECT_EQ(BidAt(7, suit::NoTrump), CaseCall("7N"));
  EXPECT_EQ(BidAt(8, suit::Spades), -1);
  EXPECT_EQ(BidAt(0, suit::Clubs), -1);
  // A bid of no strain never reads as a double or a redouble.
  EXPECT_EQ(BidAt(1, 0), -1);
  // A code is strain times ten plus level, so with strain 0 just the level would be left, 2 in
  // this line. Such a small number must not come out as if it were a call.
  EXPECT_EQ(BidAt(2, 0), -1);
}
