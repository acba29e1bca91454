// The responder's rebids: the weak rebid, the ladder without a fit, not
// dropping partner, the correction of partner's contract, and the
// hand-overs to the rescue, the ace conventions and BidTheFit.
#include <gtest/gtest.h>

#include <functional>

#include "bidding/rules.h"
#include "later_rounds_fixture.h"

namespace {
using Case = RebidCase;

void Check(const Case& c) { CheckRebid(c, ResponderRebid); }

// The opener's shown minimum and the responder's own, relative to its points.
std::function<void(Position&)> Shows(int openerMin, int responderBelowPoints = 0) {
  return [=](Position& p) {
    p.Shown(seat::South, openerMin, openerMin + 3);
    // A reference, so the write lands in the game's profile and not in a copy.
    SeatProfileRecord& r = p.Profile(seat::North);
    r.ShownMinPoints = r.TotalPoints - responderBelowPoints;
  };
}

const std::array<std::string, 4> kSevenSpades{"S:3 H:K54 D:AQ54 C:AK832", "",
                                              "S:KJ98765 H:32 D:J32 C:4", ""};
const std::array<std::string, 4> kThreeHearts{"S:A7 H:AKJ54 D:KQ54 C:K7", "",
                                              "S:QJ654 H:Q32 D:32 C:432", ""};
// North holds no hearts and six clubs to the ace, king and queen, which is the "3 of the top 5 in
// a 6 card suit" of the reason text.
const std::array<std::string, 4> kVoidInHearts{"S:AKJ4 H:AKJ654 D:K6 C:J", "",
                                               "S:32 H:- D:75432 C:AKQ654", ""};
}  // namespace

// The contract's level decides the seven-card rebid: spades fit at two over two clubs, giving 42,
// but one spade does not beat one no trump, so the call stays at -1. Going back to partner's first
// suit needs more cards there than in his second, here three hearts against two diamonds. The same
// three against two in clubs decides nothing.
TEST(ResponderRebid, WeakRebid) {
  const Case cases[] = {
      {"a seven-card suit bid once, biddable at the contract's level: bid it again", kSevenSpades,
       "1C P 1S P 2C P", Shows(11), 42,
       "We have a rerebidable suit that we have only bid once, lets give it another try. "},
      {"over one no trump it is not biddable at that level: no call", kSevenSpades,
       "1C P 1S P 1NT P", Shows(11), -1, ""},
      {"more of partner's first suit than of his second: back to the first", kThreeHearts,
       "1H P 1S P 2D P",
       [](Position& p) {
         p.g.FourCardMajors[1] = true;  // partner's heart opening shows four
         Shows(13)(p);
       },
       32,
       "We have more in our partner`s first bid suit than his second, and his first suit was "
       "not Clubs. His last bid was  "},
      {"no preference for partner's first suit when it was clubs",
       {"S:A7 H:K7 D:KQ54 C:AKJ54", "", "S:QJ654 H:432 D:32 C:Q32", ""},
       "1C P 1S P 2D P",
       Shows(13),
       -1,
       ""},
  };
  for (const Case& c : cases) Check(c);
}

// These rows have plenty of points but no fit. In the first, 18 from the opener reaches 27 only
// with at least 9 of our own, and the rule also wants fewer than 11, so the hand must count for 9
// or 10.
TEST(ResponderRebid, LadderWithoutAFit) {
  const Case cases[] = {
      {"27 points, not free, fewer than 11 of our own: the highest suit at the lowest level",
       {"S:A2 H:A2 D:AKJ54 C:KQJ4", "", "S:K654 H:QJ654 D:32 C:32", ""},
       "1D P 1S P 2C P",
       Shows(18),
       32,
       "We think we have at least 27 points between us, but no fit. Since we have less than 11 "
       "points and we are not a free bidder, and the level is less than 4, bid at the lowest "
       "level. "},
      {"30 points, our suit bid last time, the other only at the four level: three no trump",
       {"S:Q2 H:A54 D:AKJ54 C:K54", "", "S:AKJ65 H:K3 D:32 C:AQ32", ""},
       "1D P 2S P 3D P",
       [](Position& p) { p.Shown(seat::South, 30 - p.Profile(seat::North).TotalPoints, 15); },
       53,
       "We think we have at least 30 points between us, but no fit. Lets try a different suit "
       "than we did last time. Instead of bidding our suit, let`s try going to game in No "
       "Trump. "},
  };
  for (const Case& c : cases) Check(c);
}

// Where clubs can be bid decides the outcome. Over two hearts they cost only three clubs, call 13.
// Over three hearts they need the four level, which is accepted when partner opened clubs, call
// 14, and otherwise gives 0, a pass rather than the undecided -1.
TEST(ResponderRebid, PartnersContractInOurVoid) {
  const Case cases[] = {
      {"a void in partner's suit and six clubs to the ace-king-queen: three clubs", kVoidInHearts,
       "1H P 2C P 2H P", Shows(2, 5), 13,
       "We have less than 2 cards in our partner`s suit and less than 4 high card points in his "
       "suit. We have 3 of the top 5 in a 6 card suit. We can go to the 3 level. "},
      {"clubs only at the four level: four clubs when partner opened them", kVoidInHearts,
       "1C P 1S P 3H P", Shows(2, 5), 14,
       "We have less than 2 cards in our partner`s suit and less than 4 high card points in his "
       "suit. We have 3 of the top 5 in a 6 card suit. We can go to the 3 level. We are only "
       "going to go to the 4 level because he may not have been lieing the first time around in "
       "clubs."},
      {"clubs only at the four level, partner never bid them: no call", kVoidInHearts,
       "1S P 2D P 3H P", Shows(2, 5), 0,
       "We have less than 2 cards in our partner`s suit and less than 4 high card points in his "
       "suit. We have 3 of the top 5 in a 6 card suit. We can go to the 3 level. "},
  };
  for (const Case& c : cases) Check(c);
}

// Only the first sentence is checked, because the rules that bid the fit add their own text after
// it.
TEST(ResponderRebid, AFitInPartnersSuitSkipsTheWeakRebid) {
  // Partner's hearts, bid twice, meet our three: a fit we have never bid.
  Position p(kThreeHearts, seat::South, "1H P 1S P 2H P");
  p.Shown(seat::South, 13, 15);
  ResponderRebid(p.g, p.Seat());
  EXPECT_EQ(p.Reasons().rfind("We have found a fit! ", 0), 0u) << p.Reasons();
}

// The hand and the heart flag are those of the weak-rebid row that returns to two hearts, so the
// seven no trump overcall is what stops the preference here. The reason must stay empty too: a
// call that cannot be made may not leave its explanation behind.
TEST(ResponderRebid, AnIllegalPreferenceDoesNotDecide) {
  // Back to partner's hearts would be eight hearts over seven no trump.
  Position p(kThreeHearts, seat::South, "1H P 1S P 2D 7NT");
  p.g.FourCardMajors[1] = true;
  p.Shown(seat::South, 13, 15);
  ResponderRebid(p.g, p.Seat());
  EXPECT_EQ(p.Call(), -1);
  EXPECT_EQ(p.Reasons(), "");
}

// Rebids counts the later-round calls two ways: the opener's rebid adds one
// before it decides, whatever decides; the responder's rebid adds one when
// its own rules decided, not when the rescue or the ace conventions did.
TEST(Rebids, CountedBeforeByTheOpenerAndAfterByTheResponder) {
  struct Count {
    const char* what;
    std::array<std::string, 4> hands;
    const char* calls;
    // Picks the function under test, not the seat; the seat is whichever one the calls leave on
    // turn.
    bool opener;
    int rebids;
  };
  const std::array<std::string, 4> hands{"S:AKJ42 H:KJ2 D:A54 C:32", "", "S:Q653 H:AQ4 D:J87 C:K65",
                                         ""};
  const Count counts[] = {
      {"opener, a fit", hands, "1S P 3S P", true, 1},
      {"opener, three spades doubled", hands, "1S 2H 3S X", true, 1},
      {"opener, answering partner's four no trump", hands, "1S P 3S P 3H P 4NT P", true, 1},
      {"responder, a weak rebid", kSevenSpades, "1C P 1S P 2C P", false, 1},
      {"responder, no fit", kVoidInHearts, "1H P 2C P 2H P", false, 1},
      {"responder, a doubled three-level contract", hands, "1S 2H 3S X", false, 0},
      {"responder, answering partner's four no trump", hands, "1S P 3S P 4NT P", false, 0},
  };
  for (const Count& c : counts) {
    Position p(c.hands, seat::South, c.calls);
    const int seat = p.Seat();
    if (c.opener)
      OpenerRebid(p.g, seat);
    else
      ResponderRebid(p.g, seat);
    // The responder rows expecting 0 are the ones decided by the rescue or the ace answer. The
    // opener meets the same two situations with a count of 1, because it counts before it looks at
    // either.
    EXPECT_EQ(p.Profile(seat).Rebids, c.rebids) << c.what;
  }
}
