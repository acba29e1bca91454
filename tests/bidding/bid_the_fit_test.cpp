// Bidding the fit: partner's estimated points, the ladder by the
// partnership's points, six no trump with all the aces, and the slam tries.
#include <gtest/gtest.h>

#include "bidding/partnership.h"
#include "bidding/rules.h"
#include "later_rounds_fixture.h"

namespace {
// One position for the fit bidder. Partner's range is given directly instead of being taken from
// the auction, so the same calls can be tried with narrow and wide ranges.
struct Case {
  const char* what;
  std::array<std::string, 4> hands;  // South, West, North, East
  int dealer;
  const char* calls;  // South is the fit bidder, North his partner
  int partnerMin, partnerMax;
  // The tens digit is the suit, from 1 for clubs to 5 for no trump, and the units digit is the
  // level: 34 is four hearts, 14 four clubs and 56 six no trump. 0 is a pass, and -1 means that no
  // call was chosen.
  int call;
  std::string reasons;
};

// BidTheFit for South, as the rebid procedures call it: the fit found and
// PartnerSeat set just before.
void Bid(Position& p, int partnerMin, int partnerMax) {
  // This has to follow the recording of the auction, which the constructor of Position has done by
  // now, so that the row's range is the one BidTheFit reads for North.
  p.Shown(seat::North, partnerMin, partnerMax);
  p.g.PartnerSeat = seat::North;
  FindFit(p.g, seat::South);
  BidTheFit(p.g);
}

void Check(const Case& c) {
  Position p(c.hands, c.dealer, c.calls);
  // BidTheFit is called for South, so the row's dealer and calls must leave South to act. If they
  // don't, the row stops here, before a result for the wrong seat can be compared.
  ASSERT_EQ(p.Seat(), seat::South) << c.what;
  Bid(p, c.partnerMin, c.partnerMax);
  EXPECT_EQ(p.Call(), c.call) << c.what;
  EXPECT_EQ(p.Reasons(), c.reasons) << c.what;
  EXPECT_EQ(p.g.FitBidder, seat::South) << c.what;
}

const char* const kFit = "We have found a fit! ";
const char* const kDefined = "Since our partner`s point spread is defined, use his average. ";
const char* const kWide =
    "Since our partner`s point spread is so large, let`s add 3 to his minimum. ";
const char* const kNoCredit =
    "When we are going to look for a slam, we can`t add any points to our partner`s hand. ";

// The shared sentences are plain character pointers, which cannot be joined with a plus sign.
// Taking them as std::string pieces lets a row list them in the order in which the rules add them.
std::string Text(std::initializer_list<std::string> pieces) {
  std::string s;
  for (const std::string& piece : pieces) s += piece;
  return s;
}

// Twelve points with five hearts, nineteen, and eight.
const char* const kTwelve = "S:Q32 H:AJ654 D:K32 C:32";
const char* const kNineteen = "S:AQ2 H:AKJ54 D:K32 C:32";
const char* const kEight = "S:Q32 H:J6543 D:K32 C:32";
}  // namespace

TEST(BidTheFit, PartnersEstimateAndTheLadder) {
  // Partner's estimate depends on his spread. A spread of 3 takes the average rounded down, so 6
  // to 9 counts as 7; a spread of 4 is averaged too, under a different sentence; a spread of 6
  // takes the minimum plus 3, so 4 to 10 also counts as 7. When a slam comes into view the extra
  // is dropped: 19 opposite 13 to 24 is counted as 19 + 13 = 32, which leads to game and not to a
  // slam try.
  const Case cases[] = {
      {"26 with a heart fit, partner's range defined, not free: game",
       {kTwelve, "", "", ""},
       seat::South,
       "1H P 2H P",
       13,
       15,
       34,
       Text({kFit, kDefined,
             "We know of 26 points between us and we need 26 to go to the 4 level. The suit is a "
             "major. We are not a free bidder. Bid to game. "})},
      {"partner 13-24 and 19 of ours reach 34: no credit beyond his minimum, game",
       {kNineteen, "", "", ""},
       seat::South,
       "1H P 2H P",
       13,
       24,
       34,
       Text({kFit, kWide, kNoCredit,
             "We know of 32 between us and we need 29 to go to the 5 level. Game in major is "
             "only the 4 level. "})},
      {"partner 21-24: his average, then 21",
       {kEight, "", "", ""},
       seat::South,
       "1H P 2H P",
       21,
       24,
       34,
       Text({kFit, kDefined,
             "If fact we believe our partner has claimed more points than he has. We know of 29 "
             "between us and we need 29 to go to the 5 level. Game in major is only the 4 "
             "level. "})},
      {"27 with a diamond fit and partner's hand defined: pass",
       {"S:A2 H:KJ2 D:AKJ54 C:Q32", "", "", ""},
       seat::South,
       "1D P 2D P",
       6,
       9,
       0,
       Text({kFit, kDefined,
             "We know of 27 points between us and we need 26 to go to the 4 level. Because our "
             "partner has defined his hand and we do not have enough points to get to game, "
             "pass. "})},
      {"27 with a diamond fit and a wide range: the fit to the four level",
       {"S:A2 H:KJ2 D:AKJ54 C:Q32", "", "", ""},
       seat::South,
       "1D P 2D P",
       4,
       10,
       23,
       Text({kFit, kWide,
             "We know of 27 points between us and we need 26 to go to the 4 level. Bid our fit "
             "to the 4 level so if our partner is at the high end of his range he can take us to "
             "game. "})},
      {"21 with partner's spread of 3: pass",
       {"S:K32 H:AQ54 D:K32 C:Q32", "", "", ""},
       seat::South,
       "1H P 1NT P",
       6,
       9,
       0,
       Text({kFit, kDefined, "Giving us a total of 21 points for the partnership."})},
      {"21 with partner's spread of 4: keep the bidding open",
       {"S:K32 H:AQ54 D:K32 C:Q32", "", "", ""},
       seat::South,
       "1H P 1NT P",
       5,
       9,
       52,
       Text({kFit,
             "Since our partner`s point spread is less than 6 points, Let`s average his minimum "
             "and his maximum. This gives us a total of 21 points for the partnership. We know "
             "of more then 19 points and our partner`s range is 5 or more, keep the bidding open "
             "to the 2 level. "})},
      {"a doubled game in the fit: no call and no slam try",
       {kNineteen, "", "", ""},
       seat::South,
       "1H P 4H X",
       16,
       18,
       -1,
       Text({kFit, kDefined, kNoCredit})},
      {"all four aces, 22 high-card points and two of partner's spades: six no trump",
       {"S:AK H:AK32 D:A432 C:A32", "", "", ""},
       seat::North,
       "1S P 2C P 2S P",
       11,
       15,
       56,
       Text({kFit,
             "Since our partner`s point spread is less than 6 points, Let`s average his minimum "
             "and his maximum. ",
             kNoCredit})},
  };
  // Check builds a new Position for each row, so a fit or a partner's range found in one row
  // cannot reach the next.
  for (const Case& c : cases) Check(c);
}

// The same hand, auction and range are bid twice, and only the holder of the South seat differs.
// Call and explanation must agree in both runs; the SlamTry flag is what tells them apart.
TEST(BidTheFit, SlamTryByFourClubsAfterPartnersThreeNoTrump) {
  const std::array<std::string, 4> hands{"S:AKJ54 H:KQ32 D:A2 C:K2", "", "", ""};
  const std::string reasons =
      Text({kFit, kDefined, kNoCredit,
            "We know of 36 points between us and we need 34 to look for slam. We know of at "
            "least 36 points and can bid 4 Clubs. This is asking for aces, (Gerber). "});
  {
    SCOPED_TRACE("a computer seat starts the clubs route");
    Position p(hands, seat::South, "1S P 2H P 3H P 3NT P");
    Bid(p, 14, 16);
    EXPECT_EQ(p.Call(), 14);
    EXPECT_EQ(p.Reasons(), reasons);
    EXPECT_TRUE(p.g.Auction.SlamTry);
  }
  {
    SCOPED_TRACE("for the user's seat it is only a suggestion");
    Position p(hands, seat::South, "1S P 2H P 3H P 3NT P");
    // The seat is handed to the user after the auction is recorded but before Bid runs, so it
    // affects the choice under test and not the reading of the earlier calls.
    p.g.Table.HumanSeat = seat::South;
    Bid(p, 14, 16);
    EXPECT_EQ(p.Call(), 14);
    EXPECT_EQ(p.Reasons(), reasons);
    // The flag stays clear because four clubs has only been proposed to the user, who may still
    // make another call.
    EXPECT_FALSE(p.g.Auction.SlamTry);
  }
}
