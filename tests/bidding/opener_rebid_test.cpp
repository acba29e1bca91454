// The opener's rebids: each band of known points without a fit, the
// correction of partner's contract, the guards of the first such call, and
// the hand-overs to the rescue, the ace conventions and BidTheFit.
#include <gtest/gtest.h>

#include <functional>

#include "bidding/rules.h"
#include "hand/hand_resets.h"
#include "later_rounds_fixture.h"

namespace {
using Case = RebidCase;

// CheckRebid deals a row's hands, records its calls with South as dealer, applies the row's
// adjust, runs OpenerRebid for the seat to act, and then compares the call in that seat's cell and
// the whole reasons text. The expected calls are strain times ten plus level, with clubs 1 up to
// no trump 5, so 53 is three no trump and 15 is five clubs. A 0 is a pass that was decided; -1
// means the procedure left the call open.
void Check(const Case& c) { CheckRebid(c, OpenerRebid); }

// Partner's shown minimum (and a maximum that does not matter here).
std::function<void(Position&)> PartnerShows(int min) {
  // The lambda keeps its own copy of min, because it runs after PartnerShows has returned. It
  // overwrites whatever range North's recorded calls gave, so the row alone sets the number of
  // known points.
  return [min](Position& p) { p.Shown(seat::North, min, min + 3); };
}
}  // namespace

// The band is chosen by known points: South's own total plus the minimum North has shown. In the
// row where partner bids game in his own suit, South's 20 and the 8 from PartnerShows make the 28
// that the reasons quote. Rows that subtract South's total from a number fix the sum itself, so
// they stay in their band however the hand is valued.
TEST(OpenerRebid, BandsWithoutAFit) {
  const Case cases[] = {
      {"2NT from partner with no trump ok and 32 known points: 3NT at once",
       {"S:AK4 H:KJ2 D:AQ54 C:Q32", "", "S:J53 H:AQ4 D:KJ2 C:K654", ""},
       "1D P 2NT P",
       nullptr,
       53,
       "Our partner bid 2 No Trump and our point count is more than 27. No Trump is ok with us. "},
      {"35 or more with a suit still to show: bid it, not past the five level",
       {"S:A2 H:K3 D:94 C:AKQJ432", "", "S:8765 H:AQJ54 D:K3 C:65", ""},
       "1C P 1H P",
       [](Position& p) { p.Shown(seat::North, 36 - p.Profile(seat::South).TotalPoints, 15); },
       12,
       "We have not found a fit yet. We know of at least 35 points. Look for a major over a "
       "minor. Don`t bid higher than the five level. "},
      {"the opponents have shown more than 25: the game bid becomes a pass",
       {"S:A2 H:K3 D:94 C:AKQJ432", "", "S:8765 H:AQJ54 D:K3 C:65", ""},
       "1C P 1H P",
       [](Position& p) {
         // South's total cancels out, which leaves exactly 32 known points and puts the row in the
         // band of 31 to 34.
         p.Shown(seat::North, 32 - p.Profile(seat::South).TotalPoints, 15);
         // Even the opponents' two minimums add up to 26, past the limit of 25. The hands, the
         // calls and North's minimum are those of the next row, which bids five clubs, so the
         // range shown by West and East is what turns game into a pass.
         p.Shown(seat::West, 13, 15);
         p.Shown(seat::East, 13, 15);
       },
       0,
       "We have not found a fit yet. We know of between 31 and 34 points. Our partner did not "
       "bid 3 No Trump or we don`t like No Trump. We still have a bid left in Clubs.  Because "
       "we have at least 7, we are going to game. We are in over our heads here! We better "
       "pass."},
      {"31-34 with seven clubs and five clubs available: game in clubs",
       {"S:A2 H:K3 D:94 C:AKQJ432", "", "S:8765 H:AQJ54 D:K3 C:65", ""},
       "1C P 1H P",
       [](Position& p) { p.Shown(seat::North, 32 - p.Profile(seat::South).TotalPoints, 15); },
       15,
       "We have not found a fit yet. We know of between 31 and 34 points. Our partner did not "
       "bid 3 No Trump or we don`t like No Trump. We still have a bid left in Clubs.  Because "
       "we have at least 7, we are going to game. "},
      {"33 points, no suit left to bid, contract four diamonds: four no trump",
       {"S:AKJ4 H:KQ3 D:Q2 C:AJ54", "", "S:52 H:J54 D:AKJ987 C:K3", ""},
       "1S P 2D P 3C 3S 4D P",
       PartnerShows(13),
       54,
       "We have not found a fit yet. We know of between 31 and 34 points. Our partner did not "
       "bid 3 No Trump or we don`t like No Trump. We have no suits left to bid. The current bid "
       "suit is a minor. "},
      {"26-30 and partner has bid game in his own suit: pass",
       {"S:K32 H:4 D:AKJ54 C:AQ32", "", "S:J4 H:AKQJ97 D:32 C:K54", ""},
       "1D P 1H P 2C P 4H P",
       PartnerShows(8),
       0,
       "We have not found a fit yet. We know of between 25 and 31 points. We still have a bid "
       "left in Diamonds. Our partner took us to game already. Let`s not keep looking for "
       "something that isn`t there. This is our first unplanned bid, we`ve found no fit, and we "
       "are not a freebidder. We have 28 points, which is more than "},
      {"23-25 at the first rebid with two five-card suits: the second suit again",
       {"S:AQJ54 H:KQ984 D:32 C:4", "", "S:32 H:J3 D:A54 C:KQJ765", ""},
       "1S P 2C P 2H P 3C P",
       PartnerShows(7),
       33,
       "We have not found a fit yet. We know of between 22 and 25 points. With less than 25 "
       "known points, go no higher than game on the first unplanned bid without having found a "
       "fit.When we have two rebiddable suits, rebidding the second one first tells our partner "
       "they are both rebiddable."},
      {"23-25 at a later rebid: only the band is named",
       {"S:AQJ54 H:KQ984 D:32 C:4", "", "S:32 H:J3 D:A54 C:KQJ765", ""},
       "1S P 2C P 2H P 3C P",
       [](Position& p) {
         // These are the values PartnerShows(7) would give. The row above has the same hands and
         // calls and bids three hearts, so the rebid count set next is the one difference, and it
         // switches off the rule for the first rebid.
         p.Shown(seat::North, 7, 10);
         p.Profile(seat::South).Rebids = 1;
       },
       -1,
       "We have not found a fit yet. We know of between 22 and 25 points. "},
  };
  // Each row builds a game of its own, so a range or rebid count set by one adjust can't reach the
  // next row. The checks are EXPECTs labelled with the row's name, so a failing row doesn't stop
  // the rest.
  for (const Case& c : cases) Check(c);
}

// The first two rows stand at 24 known points, so their reasons name the band of 22 to 25. The
// others are below it (the fourth is set to exactly 20), and there the reasons go straight from
// the missing fit to partner's calls: back to his other suit, or away from his no trump.
TEST(OpenerRebid, CorrectionsAndGuards) {
  const Case cases[] = {
      {"first unplanned bid with 24 points over partner's one-level bid",
       {"S:K2 H:AKJ4 D:Q432 C:432", "", "S:AQ765 H:32 D:K65 C:J65", ""},
       "1H P 1S P",
       PartnerShows(10),
       32,
       "We have not found a fit yet. We know of between 22 and 25 points. This is our first "
       "unplanned bid, we`ve found no fit, and we are not a freebidder. We have 24 points, "
       "which is more than 21. We can only go as high as the 1 level. "},
      {"the first unplanned bid with no planned suit: nothing to rebid",
       {"S:K2 H:Q432 D:QJ32 C:432", "", "S:AQ765 H:K5 D:K65 C:J65", ""},
       "1H P 1S P",
       [](Position& p) { p.Shown(seat::North, 24 - p.Profile(seat::South).TotalPoints, 15); },
       -1,
       "We have not found a fit yet. We know of between 22 and 25 points. "},
      {"partner bid hearts then spades and holds the contract: back to hearts",
       {"S:32 H:Q32 D:KQ4 C:AJ654", "", "S:AKJ4 H:AK654 D:32 C:32", ""},
       "1C P 1H P 1NT P 2S P",
       PartnerShows(6),
       33,
       "We have not found a fit yet. Our partner bid more than one suit and he is winning the "
       "contract. We have more of his other suit. We hope it`s a major. Put our partner back "
       "in another of his bid suits. It`s better than Spades. "},
      {"as many of partner's other suit and a higher card in it",
       {"S:32 H:K2 D:KQ43 C:AJ654", "", "S:AKJ4 H:AQ654 D:65 C:32", ""},
       "1C P 1H P 1NT P 2S P",
       [](Position& p) { p.Shown(seat::North, 20 - p.Profile(seat::South).TotalPoints, 15); },
       33,
       "We have not found a fit yet. Our partner bid more than one suit and is winning the "
       "contract. We have as many of our partner`s other suit and our high card is higher. We "
       "hope that suit is a major. Put our partner back in another of his bid suits. It`s "
       "better than Spades. "},
      {"partner's no trump does not suit us: the highest biddable suit",
       {"S:AQJ54 H:KQ984 D:32 C:4", "", "S:32 H:J3 D:AQ54 C:KQ765", ""},
       "1S P 2C P 2H P 2NT P",
       PartnerShows(3),
       43,
       "We have not found a fit yet. Our partner`s last bid was No Trump and that is not ok "
       "with us!"},
  };
  for (const Case& c : cases) Check(c);
}

// A call the rule may not make does not decide; the rules after it go on.
TEST(OpenerRebid, AnIllegalCallDoesNotDecide) {
  // Three no trump over partner's two no trump, when an opponent has bid
  // four clubs over it.
  Position p({"S:AK4 H:KJ2 D:AQ54 C:Q32", "", "S:J53 H:AQ4 D:KJ2 C:K654", ""}, seat::South,
             "1D P 2NT 4C");
  // The hands are those of the first row of the bands, where the same rule gives three no trump.
  // East's four clubs is the one change, and a bid at the three level can't follow it.
  OpenerRebid(p.g, p.Seat());
  EXPECT_NE(p.Call(), 53);
  // Either outcome is accepted, undecided or a legal call, because the test doesn't pin down which
  // later rule takes over.
  EXPECT_TRUE(p.Call() == -1 || IsLegalEngineCall(p.g, p.Seat(), p.Call()));
  // The reasons of the refused rule have to go with its call; otherwise the text would explain a
  // bid that was not made.
  EXPECT_EQ(p.Reasons().find("Our partner bid 2 No Trump"), std::string::npos) << p.Reasons();
}

TEST(OpenerRebid, FourNoTrumpAfterAJumpIsWithdrawn) {
  // As in the four-diamond case above, but partner has jumped: four no trump
  // would be Blackwood, so it is taken back and the rounds without a fit
  // decide (here: nothing, a pass).
  Position p({"S:AKJ4 H:KQ3 D:Q2 C:AJ54", "", "S:52 H:J54 D:AKJ987 C:K3", ""}, seat::South,
             "1S P 2D P 3C 3S 4D P");
  // PartnerShows(13) gives the same range in the table row, so the jump flag on the next line is
  // what separates 54 there from no call here.
  p.Shown(seat::North, 13, 16);
  p.Profile(seat::North).HasJumped = true;
  OpenerRebid(p.g, p.Seat());
  EXPECT_EQ(p.Call(), -1);
  // Unlike the rule with the illegal call, this one leaves its reasons behind, ending with why
  // four no trump was taken back. Searching for a part of the text leaves open what the rules
  // after it add.
  EXPECT_NE(p.Reasons().find("The current bid suit is a minor. Because one of us has jump bid, "
                             "a 4 No Trump bid would cause our partner to think we had found a "
                             "fit and that we are looking for aces (Blackwood). "),
            std::string::npos)
      << p.Reasons();
}

TEST(OpenerRebid, HandsOverWithAFitOrADoubleAtTheThreeLevel) {
  {
    SCOPED_TRACE("a fit: BidTheFit decides");
    Position p({"S:AKJ42 H:KJ2 D:A54 C:32", "", "S:Q653 H:AQ4 D:J87 C:K65", ""}, seat::South,
               "1S P 3S P");
    OpenerRebid(p.g, p.Seat());
    // A search from the back that starts at position 0 can match only at the very start, so this
    // checks how the text begins and leaves BidTheFit free to add more.
    EXPECT_EQ(p.Reasons().rfind("We have found a fit! ", 0), 0u) << p.Reasons();
    EXPECT_EQ(p.g.PartnerSeat, seat::North);
  }
  // In the first auction East doubles our three spades; in the second North doubles East's four
  // hearts. Both come back to South with North having raised spades, so a fit exists and the
  // rescue has to come before it.
  for (const char* calls : {"1S 2H 3S X", "1S 2H 2S 4H P P X P"}) {
    SCOPED_TRACE(calls);
    Position p({"S:AKJ42 H:KJ2 D:A54 C:32", "", "S:Q653 H:AQ4 D:J87 C:K65", ""}, seat::South,
               calls);
    OpenerRebid(p.g, p.Seat());
    // The rescue decides; none of the rebid rules runs.
    EXPECT_EQ(p.Reasons().find("fit"), std::string::npos) << p.Reasons();
    // The turn is counted as a rebid even when the rescue decides. Rules meant for the first rebid
    // look at this count, so it has to move on this path too.
    EXPECT_EQ(p.Profile(seat::South).Rebids, 1);
  }
}

TEST(OpenerRebid, TheLaterRoundValuesStartAfreshWithEveryHand) {
  Position p({"S:AKJ42 H:KJ2 D:A54 C:32", "", "S:Q653 H:AQ4 D:J87 C:K65", ""}, seat::South,
             "1S P 3S P");
  OpenerRebid(p.g, p.Seat());
  // These are ASSERTs because the zeros expected after the reset would prove nothing if the values
  // had not been set first.
  ASSERT_EQ(p.g.PartnerSeat, seat::North);
  ASSERT_NE(p.g.PartnershipPoints, 0);
  ASSERT_EQ(p.g.FitBidder, seat::South);
  ResetForNewHand(p.g);
  EXPECT_EQ(p.g.PartnerSeat, 0);
  EXPECT_EQ(p.g.PartnershipPoints, 0);
  EXPECT_EQ(p.g.FitBidder, 0);
  EXPECT_EQ(p.g.PartnerPointEstimate, 0);
}
