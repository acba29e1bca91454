// The later rounds without a fit: a game left alone, the retreat from no
// trump, the plan suit, partner's better suit, no trump or a seven-card fit,
// the way out of a bad strain, the forced bid and the level cap.
#include <gtest/gtest.h>

#include "bidding/partnership.h"
#include "bidding/rules.h"
#include "later_rounds_fixture.h"

namespace {
// One auction position and what RebidWithoutFit should leave there. Calls are numbers with the
// strain in the tens and the level in the units: 42 is two spades, 13 three clubs, 53 three no
// trump. 0 is a pass, and -1 means the seat has not decided.
struct Case {
  const char* what;
  std::array<std::string, 4> hands;  // South, West, North, East
  const char* calls;                 // South deals
  // A call set here stands for one an earlier rule already chose, so the row shows whether the
  // rules keep it, replace it or cap it.
  int before;                        // what the caller wrote (-1 nothing)
  int partnerMin;                    // partner's shown minimum; -1 leaves it
  int call;
  std::string reasons;
};

// RebidWithoutFit for the seat to act, as its callers run it: the fit and
// the natural bids refreshed first.
void Check(const Case& c) {
  Position p(c.hands, seat::South, c.calls);
  const int seat = p.Seat();
  // The maximum is set three above the minimum; the known points quoted in the reasons follow the
  // minimum, as in 14 from partner plus our 9 giving 23.
  if (c.partnerMin >= 0) p.Shown(PartnerOf(seat), c.partnerMin, c.partnerMin + 3);
  FindFit(p.g, seat);
  if (c.before >= 0) {
    // The earlier call must be accepted, or the row would test a different starting state. A
    // failure ends this row only, since ASSERT returns from Check and the loop goes on to the next
    // case.
    ASSERT_TRUE(Decide(p.g, seat, c.before)) << c.what;
  }
  RebidWithoutFit(p.g, seat);
  EXPECT_EQ(p.Call(), c.call) << c.what;
  // The whole text is compared, so a rule that fires and adds a sentence without changing the call
  // still fails the row.
  EXPECT_EQ(p.Reasons(), c.reasons) << c.what;
}

// Nine high-card points: king and jack of spades, king and queen of clubs. The cap cases build
// their totals on it: 14 + 9 = 23, 23 + 9 = 32, 26 + 9 = 35.
const char* const kBalancedNorth = "S:KJ5 H:432 D:432 C:KQ32";
// Only six high-card points, but the hand counts for more: with 6 shown by partner the cap case
// reports 20 known points, so 14 come from here.
const char* const kSevenSpades = "S:KQJ8765 H:5 D:32 C:432";
}  // namespace

// One row for each way out. Besides the call, the row checks the reason text, and two rows expect
// it empty: when partner's game is left alone and when the seven-card suit is simply rebid.
TEST(RebidWithoutFit, Rules) {
  const Case cases[] = {
      {"partner's last call reached game: nothing changes, not even the reasons",
       {"", "", kBalancedNorth, ""},
       "1S P 2C P 4H P",
       0,
       -1,
       0,
       ""},
      {"a seven-card plan suit bid once is rebid and replaces the caller's pass",
       {"S:A2 H:KQ4 D:AQ54 C:AJ65", "", kSevenSpades, ""},
       "1C P 1S P 2C P",
       0,
       11,
       42,
       ""},
      {"partner's other suit that suits us better, at the same level",
       {"S:A2 H:AJ654 D:A5 C:KQ65", "", "S:KJ5 H:KQ32 D:432 C:432", ""},
       "1H P 1S P 2C P",
       -1,
       13,
       32,
       "The other suit our partner bid is better for us, and we don`t have to raise the level to "
       "get there. "},
      {"partner passed, our own last call was a bid: our best suit, below game",
       {"", "", "S:KQJ54 H:5 D:32 C:65432", ""},
       "1D P 1S 2C P P",
       -1,
       -1,
       42,
       "Our partner bid No Trump, and that is not ok with us! Don`t go as high as game. We need "
       "to bid our best suit. "},
      {"more than 24 points with no trump still ok: three no trump",
       {"S:A2 H:AKJ54 D:A5 C:KQ65", "", "S:KJ5 H:32 D:KJ32 C:J432", ""},
       "1H P 1S P 3C P",
       -1,
       19,
       53,
       "We know of more than 24 points and No Trump is still ok. Let's go as high as the 3 "
       "level. "},
  };
  for (const Case& c : cases) Check(c);
}

// The cap turns a call that is too high into a pass and says why. The rows sit on both sides of
// its limits: 23 points fail at three clubs over two hearts but pass at three spades over three
// hearts, where the level does not rise. With 32 points five diamonds stands while five hearts and
// six clubs fall, and 35 points let six clubs through.
TEST(RebidWithoutFit, LevelCap) {
  const Case cases[] = {
      {"23 known points: the three level over a two-level contract is capped",
       {"", "", kBalancedNorth, ""},
       "1S P 2C P 2H P",
       13,
       14,
       0,
       "The 3 level is just too rich for not having an eight card fit and knowing of less than "
       "25 points. We have 23. "},
      {"23 known points: three spades over three hearts stays at the contract's level",
       {"", "", kBalancedNorth, ""},
       "1S P 2C P 3H P",
       43,
       14,
       43,
       ""},
      {"20 known points: two of our suit over one no trump is capped",
       {"S:A2 H:KQ4 D:AQ54 C:AJ65", "", kSevenSpades, ""},
       "1C P 1S P 1NT P",
       -1,
       6,
       0,
       "The 2 level is just too rich for less than 22 points and we have 20. "},
      {"32 known points: five hearts is capped with the major phrase",
       {"", "", kBalancedNorth, ""},
       "1D P 1S P 4C P",
       35,
       23,
       0,
       "The 5 level is just too rich for not having an eight card fit and knowing of less than 35 "
       "points in a major. We have 32 "},
      {"32 known points: five diamonds is allowed",
       {"", "", kBalancedNorth, ""},
       "1D P 1S P 4C P",
       25,
       23,
       25,
       ""},
      {"32 known points: six clubs is capped with the minor phrase",
       {"", "", kBalancedNorth, ""},
       "1D P 1S P 4C P",
       16,
       23,
       0,
       "The 6 level is just too rich for not having an eight card fit and knowing of less than 35 "
       "points in a minor. We have 32 "},
      {"35 known points: no cap", {"", "", kBalancedNorth, ""}, "1D P 1S P 4C P", 16, 26, 16, ""},
  };
  for (const Case& c : cases) Check(c);
}

// Who bid no trump decides whether it may come back. An opener whose no trump is taken out loses
// it, marked by NoTrumpOk at -1; a responder who answered one no trump keeps it. Both get the same
// opening sentence, so the flag is what tells them apart.
TEST(RebidWithoutFit, RetreatFromNoTrump) {
  {
    SCOPED_TRACE("the opener's no trump taken out: never again");
    Position p({"S:A2 H:K4 D:AQ54 C:AJ654", "", "S:K654 H:AQJ65 D:32 C:32", ""}, seat::South,
               "1C P 1H P 1NT P 2H P");
    FindFit(p.g, seat::South);
    RebidWithoutFit(p.g, seat::South);
    // rfind with position 0 matches only at the start of the text, so this is a prefix test; what
    // later rules append is left free.
    EXPECT_EQ(p.Reasons().rfind("We bid No Trump and our partner took us out of it. Don`t bid No "
                                "Trump again, unless it was the responder to the opener`s first "
                                "bid that was the No Trump bid. ",
                                0),
              0u)
        << p.Reasons();
    EXPECT_EQ(p.Profile(seat::South).NoTrumpOk, -1);
  }
  {
    SCOPED_TRACE("the responder's one no trump answer taken out: no trump stays possible");
    Position p({"S:A2 H:AKJ54 D:Q5 C:KQ65", "", "S:K54 H:32 D:KJ32 C:J432", ""}, seat::South,
               "1H P 1NT P 2C P");
    FindFit(p.g, seat::North);
    RebidWithoutFit(p.g, seat::North);
    EXPECT_EQ(p.Reasons().rfind("We bid No Trump and our partner took us out of it.", 0), 0u)
        << p.Reasons();
    EXPECT_NE(p.Profile(seat::North).NoTrumpOk, -1);
  }
}

TEST(RebidWithoutFit, NoSuitBelowPartnersLastStrain) {
  // Partner bid diamonds, then hearts: our long diamonds rank below his
  // hearts and are no candidate.
  Position p({"S:A2 H:AKJ5 D:AQ654 C:65", "", "S:KQ54 H:6 D:KJ32 C:J432", ""}, seat::South,
             "1D P 1S P 2H P");
  FindFit(p.g, seat::North);
  RebidWithoutFit(p.g, seat::North);
  EXPECT_NE(StrainOfCall(p.Call()), suit::Diamonds) << p.Call();
  // The sentence belongs to the rule that moves to partner's other suit, so its absence shows that
  // rule did not fire, whatever call was chosen instead.
  EXPECT_EQ(p.Reasons().find("The other suit"), std::string::npos) << p.Reasons();
}

// The same hand is tried under two contracts. Over four spades the five-card diamond suit can be
// bid at the five level, call 25. Over seven spades it would need level eight, so the pass written
// beforehand must survive and the forced-bid sentence must not appear.
TEST(RebidWithoutFit, TheForcedBidIsMadeOnlyWhenLegal) {
  // Partner doubled their spades: not free to pass, we bid our longest suit;
  // over seven spades its cheapest bid would be at the eight level.
  const std::array<std::string, 4> hands{"S:A2 H:AKJ54 D:A5 C:KQ65", "", "S:KJ5 H:32 D:KJ432 C:J43",
                                         ""};
  for (const char* contract : {"4S", "7S"}) {
    SCOPED_TRACE(contract);
    Position p(hands, seat::South, std::string("1H 1S 2D ") + contract + " X P");
    p.Shown(seat::South, 22, 24);  // enough between us for the five level
    FindFit(p.g, seat::North);
    ASSERT_TRUE(Decide(p.g, seat::North, call::Pass));
    RebidWithoutFit(p.g, seat::North);
    const bool legal = contract[0] == '4';
    EXPECT_EQ(p.Call(), legal ? 25 : call::Pass);
    EXPECT_EQ(p.Reasons().find("We are not a free bidder and we still have a legitamate bid. ") !=
                  std::string::npos,
              legal)
        << p.Reasons();
  }
}
