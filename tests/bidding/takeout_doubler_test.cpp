/*
 * Checks what East does on the turns after making a take-out double of North's opening. A row
 * gives East's hand and the other players' calls in pieces; the helper records a piece, lets the
 * bidding rules act for East and repeats. The double is thus chosen by the rules and not written
 * into the auction, so a hand that no longer doubles fails before its later call is judged. Only
 * the last call and its reasons are compared with the row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition_fixture.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"

namespace {
using seat::East;
using seat::North;

// Counts 6+3+7+3 = 19. One row swaps QJ2 of clubs for Q32, and the jack less gives 18 and 2N
// instead of 3N.
const char* const kSquare19 = "S:AQ32 H:K32 D:AK2 C:QJ2";
const char* const kClubsAndHearts = "S:K32 H:AQ32 D:2 C:K5432";  // 15 points
// Has the five top spades and 10+7+3 = 20 high card points, which meets both the solid-suit
// condition and the more than 18 needed to jump.
const char* const kSolidSpades = "S:AKQJT H:2 D:AK2 C:K432";

// North opens, East makes the take-out double the rules choose, and the
// auction goes on; the last element of `rounds` is the auction before the
// call under test.
struct Case {
  const char* name;
  const char* east;
  // The first piece is North's opening. Later ones start with South, as East has just acted: "2H P
  // P" is South, West, North.
  std::vector<const char*> rounds;  // calls before each of East's turns
  const char* call;                 // East's call at its last turn
  std::string why;
};

// Returns void because the ASSERT macros need it. A failed one leaves only this function, so the
// loop over the rows goes on.
void Expect(const Case& c) {
  Competition t(North, {"", "", "", c.east});
  int committed = -1;
  for (std::size_t i = 0; i < c.rounds.size(); ++i) {
    t.Record(c.rounds[i]);
    // Catches a row with too many or too few calls before the rules act for the wrong seat.
    ASSERT_EQ(t.g.Table.SeatToAct, East) << c.name;
    // Act also commits the call, and the next piece of the auction is recorded on top of it.
    committed = t.Act();
    if (i == 0) {
      ASSERT_EQ(committed, call::Double) << c.name << ": the take-out double";
      ASSERT_EQ(t.g.Auction.TakeoutDoubleFirst, 1) << c.name;
    }
  }
  EXPECT_EQ(committed, ParseCall(c.call)) << c.name;
  EXPECT_EQ(t.g.ReasonsText, c.why) << c.name;
}

const std::string kDoubled = "We doubled last round. ";
}  // namespace

TEST(TakeoutDoubler, SecondCall) {
  // Four rows share the 15-point hand and differ only in the auction: partner's pass leads to a
  // pass, a redouble skips that rule and gives 2C, an opponent's greater strength silences it, and
  // partner's 2C brings 3H.
  const Case cases[] = {
      {"a square 19 points jumps to 3NT over a two-level contract",
       kSquare19,
       {"1H", "2H P P"},
       "3N",
       kDoubled + "We have a square hand and more than 18 points. Bid no trump to the 3 level, "
                  "jumping if needed. "},
      {"and bids 3NT over a three-level contract",
       kSquare19,
       {"1H", "3H P P"},
       "3N",
       kDoubled + "We have a square hand and more than 18 points. Bid no trump to the 3 level, "
                  "jumping if needed. "},
      {"a square 18 points bids 2NT",
       "S:AQ32 H:K32 D:AK2 C:Q32",
       {"1H", "2H P P"},
       "2N",
       kDoubled + "We have a square hand and have 16 to 19 points. Bid No Trump to the 2 level. "},
      {"19 points and partner's major: the jump raise",
       "S:AQ32 H:2 D:AK32 C:KQ32",
       {"1H", "P 1S P"},
       "3S",
       kDoubled + "We found a fit and it is not in No Trump. We have more than 15 points. And we "
                  "have a suit to bid. We are ok with this fit. Our points are greater than 18. "
                  "We want to jump as high as the 3 level. "},
      {"partner passed: 15 points pass",
       kClubsAndHearts,
       {"1D", "P P 2D"},
       "P",
       kDoubled + "Our partner passed or we are a free bidder, and we have less than 16 points. "
                  "We should pass. "},
      {"with the contract redoubled the pass rule is skipped: the longest suit",
       kClubsAndHearts,
       {"1D", "XX P P"},
       "2C",
       kDoubled + "We have not found a fit and we don`t have a square hand. Clubs is our longest "
                  "biddable suit. Since we have less than 6 cards in our longest suit, we can "
                  "bid as high as the 3 level. "},
      {"fewer points than an opponent has shown: a silent pass",
       kClubsAndHearts,
       {"1D", "XX 1S 3D"},
       "P",
       kDoubled},
      {"a club fit is corrected to the biddable major at the clubs' level",
       kClubsAndHearts,
       {"1D", "P 2C P"},
       "3H",
       kDoubled + "We found a fit and it is not in No Trump. We are not a free bidder. And we "
                  "have a suit to bid. The level is less than 3 and our partner`s last bid was "
                  "not major, but we have a bidable major, let`s announce it. Our dummy points "
                  "with Clubs as trump are 17. We want to bid as high as the 3 level without "
                  "jumping. "},
      {"a solid suit with 19 or more points jumps over partner's fit",
       kSolidSpades,
       {"1H", "P 2C P"},
       "3S",
       kDoubled + "We found a fit and it is not in No Trump. We have more than 15 points. And we "
                  "have a suit to bid. We have 5 cards or more and all 5 of the top 5, or 6 or "
                  "more and 4 of the top 5, or 8 or more. We should not go past the 3 level. "
                  "Since we have more than 18, jump."},
  };
  for (const Case& c : cases) Expect(c);
}

// The second turn's call is not asserted; the expected reasons instead show that the double was
// made in the first round and that the second is over.
TEST(TakeoutDoubler, ThirdCallPassesAfterAPass) {
  Expect({"the third call after passing the second",
          kSquare19,
          {"1D", "4D P P", "P 4H P"},
          "P",
          "We doubled the first round and this is not the second round. "});
}
