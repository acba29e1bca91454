// The general responses: with a fit in partner's suit, the no-trump ladder,
// a square hand and no fit, by strength, with and without interference.
#include <gtest/gtest.h>

#include "rules/types.h"
#include "openings_fixture.h"

namespace {
using seat::North;
using seat::South;

// Cut off right before the number, so a row can add the points and the range they fell into. The
// points are those as dummy, which can exceed the high cards: K32 Q432 K32 432 holds 8 in high
// cards but is reported with 9.
const std::string kFit = "We found a fit in our partner`s suit. As dummy, we have";
const std::string kBump =
    "We don`t have a biddable major or our partner did not bid a minor. Bump up our partner`s "
    "bid. ";
const std::string kNoTrump = "The opener bid no trump. ";
const std::string kSquareNT = "We have a square hand, then we add our highcard points";
// Built from kNoTrump, so it has to stay below it: constants in one source file are initialised in
// the order they are written. The open bracket at the end is closed by the row after the points.
const std::string kNotSquare = "We want to find a suit to name for our partner. " + kNoTrump +
                               "We don`t have a square hand. When we add our points (";
const std::string kNoFit = "We have no trump support. We don`t have a square hand. We have";
// Shared by totals from 25 to 32. It covers both outcomes, three no trump where that can still be
// bid and a double where it cannot, as over four spades.
const std::string kTo25 =
    "This is more than 24, but less than 33. Bid no trump at the 3 level, "
    "double if not possible. ";
}  // namespace

// North opens in these rows and the hand shown is South's, the seat to answer. The ranges follow
// the points as dummy, and one point can change the plan: AQJ32 of hearts makes 18 and hides
// behind two clubs, while AKJ32 makes 19 and jumps to three hearts. Over four spades the raise
// would be five hearts, and 14 points are under the 18 wanted there, so it turns into a pass.
TEST(ResponsesByFit, AFitInPartnersSuit) {
  ExpectResponderCalls({
      {"9 points as dummy: the single raise",
       {North, "1H P", "S:K32 H:Q432 D:K32 C:432"},
       "2H",
       kFit + " 9 points. This is between 6 and 11. " + kBump},
      {"a free bidder's raise over an overcall",
       {North, "1H 1S", "S:32 H:K432 D:KQ2 C:Q432"},
       "2H",
       kFit + " 12 points. This is between 10 and 13. We are a free bidder. We want to raise our "
              "partner`s suit 1 level, if we can. "},
      // Two hearts is not enough over two spades: the raise is the lowest
      // heart bid instead.
      {"the single raise over a two-level overcall",
       {North, "1H 2S", "S:32 H:5432 D:AKJ32 C:32"},
       "3H",
       kFit + " 10 points. This is between 6 and 11. " + kBump},
      {"15 points as dummy: the jump to three",
       {North, "1H P", "S:A2 H:KQJ32 D:K32 C:432"},
       "3H",
       kFit +
           " 15 points. This is between 12 and 16. The opener did not bid Clubs and we can go to "
           "the 3 level, jumping if necessary. "},
      {"a club opening taken for a lie",
       {North, "1C P", "S:KJ32 H:- D:2 C:Q8765432"},
       "1S",
       kFit + " 15 points. This is between 12 and 16. We must assume that the first bid of the "
              "opener was a lie. Bid a major over a minor. Bid only as high as the 3 level. "},
      {"18 points as dummy lie in clubs",
       {North, "1H P", "S:A2 H:AQJ32 D:K32 C:432"},
       "2C",
       kFit +
           " 18 points. which is between 15 and 19. Our longest biddable suit is Hearts. However, "
           "that is the same as the opener`s first bid suit. Lie in Clubs. "},
      {"19 points as dummy jump",
       {North, "1H P", "S:A2 H:AKJ32 D:K32 C:432"},
       "3H",
       kFit +
           " 19 points. This is more than 18. Our longest suit was the same as the opener`s, and "
           "we want to look for a major. We will jump as high as the 4 level. "},
      {"over four spades the raise to five is looked at again",
       {North, "1H 4S", "S:32 H:KQ32 D:KQ2 C:K432"},
       "P",
       "We want to find a suit to name for our partner. " + kFit +
           " 14 points. This is between 12 and 16. The opener did not bid Clubs and we want to "
           "jump to the 3 level, but we should go as high as we need to bid our partner`s suit "
           "back. We want to rethink this. The level is greater than 4 and our points and dummy "
           "points are less than 18. Our suit is not No Trump. We should pass. "},
  });
}

// Our points are added to the 16 the one no trump opening promises, and the sum picks the step.
// With a square hand 8 makes 24 and two no trump, 9 makes 25 and three, 17 makes 33 and four, and
// 20 makes 36 and seven. Without one, 25 stops at two no trump and 26 goes to game, unless a
// four-card major leads to two clubs first.
TEST(ResponsesByFit, TheNoTrumpLadder) {
  // Shape alone does not choose between the square and the not-square text: K32 Q32 K432 432 and
  // K32 Q32 KJ32 J32 are both 3-3-4-3, yet the first takes the square branch and the second does
  // not. The last row expects "rebids" and uses Reasons::StartWith, since the text goes on with
  // sentences that are not spelled out here.
  ExpectResponderCalls({
      {"square, 24 between us",
       {North, "1N P", "S:K32 H:Q32 D:K432 C:432"},
       "2N",
       kNoTrump + kSquareNT +
           " 8 and his minimum points of 16 to get 24. This is exactly 24. Bid no trump at the 2 "
           "level if possible. "},
      {"square, 25",
       {North, "1N P", "S:K32 H:Q32 D:K432 C:J32"},
       "3N",
       kNoTrump + kSquareNT + " 9 and his minimum points of 16 to get 25. " + kTo25},
      {"square, 33",
       {North, "1N P", "S:AK2 H:AQ2 D:J432 C:K32"},
       "4N",
       kNoTrump + kSquareNT +
           " 17 and his minimum points of 16 to get 33. which is more than 32, but less than 36, "
           "bid no trump at the 4 level. Double if it`s not possible. "},
      {"square, 36",
       {North, "1N P", "S:AK2 H:AQ2 D:J432 C:AQ2"},
       "7N",
       kNoTrump + kSquareNT +
           " 20 and his minimum points of 16 to get 36. This is more than 36. Bid no trump at the "
           "7 level. This is really going all the way!!! "},
      {"square, 29 over a two-spade overcall",
       {North, "1N 2S", "S:K32 H:Q32 D:K432 C:AJ2"},
       "3N",
       kNoTrump + kSquareNT + " 13 and his minimum points of 16 to get 29. " + kTo25},
      {"square, 29 over four spades: the penalty double",
       {North, "1N 4S", "S:K32 H:Q32 D:K432 C:AJ2"},
       "X",
       kNoTrump + kSquareNT + " 13 and his minimum points of 16 to get 29. " + kTo25},
      {"four spades: Stayman",
       {North, "1N P", "S:KJ32 H:Q32 D:K32 C:J32"},
       "2C",
       kNotSquare +
           " 10) and his minimum points ( 16), we get 26 points. That is more than 23. We have "
           "less than 6 in our longest suit. We have 4 of a major. Lie in Clubs if our lowest "
           "possible bid is less than 4, ``Stayman.`` "},
      {"no major, 26: game",
       {North, "1N P", "S:K32 H:Q32 D:KJ32 C:J32"},
       "3N",
       kNotSquare +
           " 10) and his minimum points ( 16), we get 26 points. That is more than 23. We have "
           "less than 6 in our longest suit. We don`t have 4 of a major. If our partner`s minimum "
           "points and our highcard points total less than 26, only go to the 2 level. If we have "
           "more than 25, let`s go to game. "},
      {"no major, 25: two no trump",
       {North, "1N P", "S:K32 H:J32 D:KJ32 C:J32"},
       "2N",
       kNotSquare +
           " 9) and his minimum points ( 16), we get 25 points. That is more than 23. We have less "
           "than 6 in our longest suit. We don`t have 4 of a major. If our partner`s minimum "
           "points and our highcard points total less than 26, only go to the 2 level. If we have "
           "more than 25, let`s go to game. "},
      {"the weak take-out",
       {North, "1N P", "S:J98765 H:32 D:432 C:32"},
       "2S",
       kNoTrump +
           "We don`t have a square hand, and our points of 6 and his minimum points of 16 together "
           "make a total of 22 points. This is less than 24 points. Our longest biddable suit is "
           "Spades.  If we are a not freebidder or our longest suit has more than 5 cards, bid "
           "it. "},
      {"35 or more between us: the rebids decide",
       {North, "1N P", "S:AKQ2 H:AQ32 D:KQ32 C:2"},
       "rebids",
       kNoTrump,
       Reasons::StartWith},
  });
}

// The same eight points answer one no trump by two different routes. In the first round the range
// from 6 to 10 allows it; after South has already passed, the aim is to keep partner bidding. The
// call is the same, so only the reason text tells which rule decided.
TEST(ResponsesByFit, ASquareHandWithoutAFit) {
  const std::string square8 =
      "We have no trump support and a square hand and 8 points, with no biddable suit. ";
  ExpectResponderCalls({
      {"one no trump in the first round",
       {North, "1D P", "S:K32 H:Q32 D:J32 C:Q432"},
       "1N",
       square8 + "This is less than 10, but more than 6. Bid No Trump only at the 1 level. "},
      {"a passed hand keeps the bidding open",
       {South, "P P 1D P", "S:K32 H:Q32 D:J32 C:Q432"},
       "1N",
       square8 +
           "We want to keep our partner bidding. We have 6 or more highcard points and we can bid "
           "1 No Trump. "},
  });
}

// Points here count more than high cards: KJ432 with a side jack is 5 in high cards and is
// reported as 7. With 7 points the suit may be bid at the one level only, so hearts are named over
// one club but not over one spade, where "none" is expected although the same reason text is
// written. From 10 to 17 the call stays two hearts and just the text shows the range; 21 jumps to
// three.
TEST(ResponsesByFit, NoFitByStrength) {
  // The last row holds five good spades behind a one spade overcall. The suit cannot be offered as
  // our own any more, so the answer is a double and no strength range is mentioned, only the 14
  // points.
  ExpectResponderCalls({
      {"7 points, no room at the one level",
       {North, "1S P", "S:32 H:KJ432 D:432 C:J32"},
       "none",
       kNoFit + " 7 points. This is more than 5, but less than 10. Our longest biddable suit is "
                "Hearts. We would like to bid, but not over the 1 level. "},
      {"7 points at the one level",
       {North, "1C P", "S:32 H:KJ432 D:432 C:J32"},
       "1H",
       kNoFit + " 7 points. This is more than 5, but less than 10. Our longest biddable suit is "
                "Hearts. We would like to bid, but not over the 1 level. "},
      {"10 points",
       {North, "1S P", "S:2 H:KJ432 D:Q32 C:J432"},
       "2H",
       kNoFit + " 10 points. This is more than 9, but less than 12. Our longest biddable suit is "
                "Hearts. This is biddable up to the 2 level. "},
      {"13 points",
       {North, "1S P", "S:2 H:KJ432 D:KQ2 C:J432"},
       "2H",
       kNoFit +
           " 13 points. This is more than 11, but less than 15. Hearts is the highest biddable "
           "suit we have. Do not bid above the 3 level though. "},
      {"17 points",
       {North, "1S P", "S:2 H:AKJ32 D:KQ2 C:J432"},
       "2H",
       kNoFit +
           " 17 points. This is more than 14, but less than 19. Bid our highest suit as high as "
           "the 3 level. "},
      {"21 points jump",
       {North, "1S P", "S:2 H:AKJ32 D:AKQ2 C:J43"},
       "3H",
       kNoFit +
           " 21 points. This is more than 18. Jump our longest suit as high as the 3 level, but "
           "bid for sure. "},
      {"the overcaller bid our suit",
       {North, "1H 1S", "S:KQJ32 H:2 D:K32 C:Q432"},
       "X",
       kNoFit + " 14 points. That darn over caller stole our trump suit! "},
  });
}
