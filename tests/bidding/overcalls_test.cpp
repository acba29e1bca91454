/*
 * Checks what East, and once West, calls in defence against an opening, along with the exact
 * reasons and the marks left on the auction. Table rows run through Expect, which builds a
 * Competition, replays the calls before East's turn and lets Act make the next one. The later
 * tests drive Competition directly, because they look at the overcaller and take-out double marks,
 * which depend on the call finally made and not on the one suggested. Settings and clicks have to
 * be in place before the auction or Act reads them.
 */
#include <gtest/gtest.h>

#include "bidding/bidding.h"
#include "competition_fixture.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"

namespace {
using seat::East;
using seat::North;
using seat::South;

// These openings are joined to further sentences and compared exactly, so the trailing space in
// each is significant.
const std::string kQuick = "We have 2 or more quick tricks and at least 10 highcard points. ";
const std::string kLevel1 = "The current bid level is 1. ";
const std::string kLevel2 = "The current bid level is 2. ";

// East's call over the auction so far, every seat by the computer.
struct Case {
  const char* name;
  int dealer;
  const char* east;   // East's hand; the others are dealt from what is left
  const char* calls;  // the auction before East's call
  const char* call;   // East's call
  std::string why;
  bool fiveCardMajors = false;  // East-West open five-card majors
};

void Expect(const Case& c) {
  // Hands are listed South, West, North, East, so East's is the fourth; an empty string leaves
  // that seat to be dealt from the remaining cards.
  Competition t(c.dealer, {"", "", "", c.east});
  // The flag is inverted because the game stores four-card majors. It is set before the calls are
  // recorded, so the whole auction runs under the row's system.
  t.g.FourCardMajors[t.g.TheirSide] = !c.fiveCardMajors;
  t.Record(c.calls);
  // A row whose dealer and calls do not lead to East would test another seat's hand. The assertion
  // leaves only this call of Expect, so the remaining rows still run.
  ASSERT_EQ(t.g.Table.SeatToAct, East) << c.name;
  EXPECT_EQ(t.Act(), ParseCall(c.call)) << c.name;
  EXPECT_EQ(t.g.ReasonsText, c.why) << c.name;
}
}  // namespace

// Neighbouring rows often differ by little, to pin a limit. Over 1NT, D:KQ2 gives 6+3+5+2 = 16
// high-card points and doubles, while D:KJ2 gives 15 and passes. "Points" in the reasons can
// exceed high cards: S:32 H:AK65432 D:432 C:2 has only 7, yet is described as having more than 12.
// The dealer places the opener: with North dealing, the opener sits on East's right, and with
// South dealing, on the left.
TEST(DefenderBid, FirstCallsByQuickTricksPointsAndSuit) {
  // The two doubles over 2C show a choice being taken back. With D:J432 East has an unbid
  // four-card suit and doubles; with C:J432 the only four-card suit is the opponents', so the call
  // becomes a pass. The text keeps "Let`s double" and adds the withdrawal after it, so a reason
  // already written is not erased.
  const Case cases[] = {
      {"1NT doubled with 16 high-card points", North, "S:AQ32 H:K32 D:KQ2 C:Q32", "1N", "X",
       kQuick + kLevel1 +
           "The opener`s first bid was No Trump and our highcard points are more "
           "than 15. We want to double. "},
      {"1NT passed with 15 high-card points", North, "S:AQ32 H:K32 D:KJ2 C:Q32", "1N", "P",
       kQuick + kLevel1 +
           "The opener`s first bid was No Trump, but our highcard points are "
           "less than 16, so we should just pass. "},
      {"take-out double of 1D with five-card majors and four spades", North,
       "S:J432 H:AK2 D:J432 C:A2", "1D", "X",
       kQuick + kLevel1 +
           "The opener`s first bid was not No Trump. Our points are more than 12 "
           "but less then 16. We have a major with at least 4 cards in it that "
           "has not been bid by the opposition. We want to double. ",
       true},
      {"the same hand with four-card majors has no suit to show", North, "S:J432 H:AK2 D:J432 C:A2",
       "1D", "P", kQuick + kLevel1 + "Since we have no biddable suits, we should pass. "},
      {"16 or more points and no biddable suit pass silently", North, "S:AK3 H:A32 D:K432 C:A32",
       "1H", "P", kQuick + kLevel1},
      {"13 to 15 points without four cards in the unbid major", North, "S:A32 H:KQ2 D:K432 C:J32",
       "1S", "P",
       kQuick + kLevel1 + "We should pass because we don`t have at least 4 in an unbid major. "},
      {"a seven-card suit with two top honours overcalls at the two level", North,
       "S:32 H:AK65432 D:432 C:2", "1S", "2H",
       "We have more than 12 points. The level of the current bid is 1. We have a biddable suit "
       "and it was not the first bid of the opener. Since we have more than 6, and 2 of the top "
       "5, we can bid to the 2 level. "},
      {"a seven-card suit with one top honour is not enough", North, "S:32 H:A765432 D:K32 C:2",
       "1S", "P",
       "We have more than 12 points. The level of the current bid is 1. We have a biddable suit "
       "and it was not the first bid of the opener. However, it is just not long or strong "
       "enough. "},
      {"a weak hand passes", North, "S:Q32 H:J432 D:K32 C:432", "1H", "P",
       "We have less than 13 points. We will have to pass. "},
      {"over 2H without a suit: the suit is a major", South, "S:A32 H:K32 D:A32 C:J432", "1H P 2H",
       "P",
       kQuick + kLevel2 +
           "We don`t have a biddable suit, but do we have more than 2 quick "
           "tricks. The suit is a major, so we should not double. "},
      {"over 2C without a suit: double, with a four-card suit to bid next", South,
       "S:AKQ H:A32 D:J432 C:K32", "1H P 2C", "X",
       kQuick + kLevel2 +
           "We don`t have a biddable suit, but do we have more than 2 quick "
           "tricks. The last bid suit is a minor and we have more than 13 points. "
           "Let`s double. "},
      {"the double is withdrawn when every four-card suit is theirs", South,
       "S:AKQ H:A32 D:K32 C:J432", "1H P 2C", "P",
       kQuick + kLevel2 +
           "We don`t have a biddable suit, but do we have more than 2 quick "
           "tricks. The last bid suit is a minor and we have more than 13 points. "
           "Let`s double. We don`t have a suit to bid next time, so we better not "
           "double. "},
      {"26 points with the opener on the right: the cue bid", North, "S:AKQJ2 H:A2 D:AKQ C:KQ2",
       "1H", "2H", "We have more than 25 points and the opener is on our right. Bid his suit!!! "},
      {"26 points with the opener on the left: four of a seven-card major", South,
       "S:AKQJ432 H:A2 D:AK C:K2", "1H P P", "4S",
       "We have a major suit with more than 6 cards. Bid it at the 4 level. "},
      {"over 2C a seven-card suit jumps", North, "S:KQJ5432 H:32 D:32 C:32", "2C", "3S",
       "The first bid of the opener was 2 Clubs. We have a suit longer than 6. Jump bid it. "},
      {"over 2C a weaker hand passes", North, "S:KQJ543 H:432 D:32 C:32", "2C", "P",
       "The first bid of the opener was 2 Clubs. We had better just pass. "},
  };
  for (const Case& c : cases) Expect(c);
}

TEST(DefenderBid, LaterRoundsOfASeatThatPassedOrOvercalled) {
  // Both auctions come round to East for a second turn. The first hand passed 1D because these
  // rows use four-card majors. In the second, the empty reason is compared too, so any text at all
  // would fail the row.
  const Case cases[] = {
      {"a defender that passed in round 1 only passes later", North, "S:J432 H:AK2 D:J432 C:A2",
       "1D P 1H P 2D", "P",
       "We passed the first round and will only pass or double for penalties. "},
      {"an overcaller's later turn says nothing", North, "S:32 H:AK65432 D:432 C:2", "1S 2H P P 2S",
       "P", ""},
  };
  for (const Case& c : cases) Expect(c);
}

TEST(DefenderBid, MakesTheComputerSeatTheOvercaller) {
  Competition t(North, {"", "", "", "S:32 H:AK65432 D:432 C:2"});
  t.Record("1S");
  EXPECT_EQ(t.Act(), ParseCall("2H"));
  EXPECT_EQ(t.g.Auction.Overcaller, East);
  // The overcall was a suit bid, so it names an overcaller without marking a take-out double.
  EXPECT_EQ(t.g.Auction.TakeoutDoubleFirst, 0);
}

// A call the rules cannot make is no call: partner's double already stands
// (the human partner passed first, so our side has no overcaller yet).
TEST(DefenderBid, ADoubleThatIsNotLegalIsNotMade) {
  // The second hand is West's: from North, seven calls end with South's pass, and West is next.
  // The X among them is East's, the human partner's.
  Competition t(North, {"", "S:AK2 H:AKQ32 D:AQ2 C:K2", "", ""}, East);
  t.Record("2C P 2D P 2S X P");
  // These two checks confirm the position first, since a pass alone would not show that it came
  // from the double already standing.
  ASSERT_EQ(t.g.Auction.Overcaller, 0);
  ASSERT_EQ(t.g.Auction.DoubledState, 1);
  EXPECT_EQ(t.Act(), call::Pass);
  EXPECT_EQ(t.g.ReasonsText, "The first bid of the opener was 2 Clubs. ");
}

namespace {
// East, the user's seat, over North's 1H: the engine suggests a double.
struct UserOverOneHeart {
  // East holds 6+3+7+3 = 19 high-card points here, and the last argument makes East the human
  // seat.
  Competition t{North, {"", "", "", "S:AQ32 H:K32 D:AK2 C:QJ2"}, East};
  // Read when the handler runs, not when it is installed, so a test can set it after construction
  // but must do so before Act.
  int click = 0;
  UserOverOneHeart() {
    t.Record("1H");
    // Act waits for the user's call, and this handler supplies it while events are dispatched. It
    // captures this, so the object must stay where it was built; a copy's handler would still
    // click for the original.
    t.platform().onDispatch = [this](Game&) {
      Program& g = t.g;
      // Dispatching may happen when no input is awaited; the check keeps the click for the moment
      // the game is waiting.
      if (g.Play.WaitingForCard) g.FormBidTable.bidtable_Click(g, click);
    };
  }
};
}  // namespace

TEST(DefenderBid, OnlyATakeoutDoubleThatIsMadeMarksTheSide) {
  {
    UserOverOneHeart u;
    u.click = ParseCall("1S");
    EXPECT_EQ(u.t.Act(), ParseCall("1S"));
    // The suggestion remains a double after the user bids 1S, which is why the mark has to follow
    // the call made.
    EXPECT_EQ(u.t.g.SuggestedCall, call::Double) << "the engine's suggestion";
    EXPECT_EQ(u.t.g.Auction.TakeoutDoubleFirst, 0) << "the user overcalled instead";
    EXPECT_EQ(u.t.g.Auction.Overcaller, East);
  }
  {
    UserOverOneHeart u;
    u.click = call::Double;
    EXPECT_EQ(u.t.Act(), call::Double);
    EXPECT_EQ(u.t.g.Auction.TakeoutDoubleFirst, 1) << "the user's double is a take-out double";
  }
  {
    // A user who passed first is no overcaller: a later double of the user's
    // does not mark the side either.
    UserOverOneHeart u;
    // After North's 1H these nine calls give East a pass and then 3D, and return to East for a
    // third turn. Even the 3D bid does not make East the overcaller, because the first call was a
    // pass.
    u.t.Record("P 1S P 2S 3D P P 3S");
    u.click = call::Double;
    ASSERT_EQ(u.t.g.Auction.Round, 3);
    EXPECT_EQ(u.t.Act(), call::Double);
    EXPECT_EQ(u.t.g.Auction.Overcaller, 0);
    EXPECT_EQ(u.t.g.Auction.TakeoutDoubleFirst, 0);
  }
  {
    // The defender's entry only chooses: the side is marked once the double
    // is in.
    Competition t(North, {"", "", "", "S:AQ32 H:K32 D:AK2 C:QJ2"});
    t.Record("1H");
    // Calling DefenderBid directly stops before the commit that Act performs, so the decision can
    // be examined while the auction is still unmarked.
    const CallDecision d = DefenderBid(t.g);
    EXPECT_EQ(d.code, call::Double);
    EXPECT_TRUE(d.firstDefenceCall);
    EXPECT_EQ(t.g.Auction.TakeoutDoubleFirst, 0);
  }
  {
    // The computer's double is made as the rules chose it.
    Competition t(North, {"", "", "", "S:AQ32 H:K32 D:AK2 C:QJ2"});
    t.Record("1H");
    EXPECT_EQ(t.Act(), call::Double);
    EXPECT_EQ(t.g.Auction.TakeoutDoubleFirst, 1);
    EXPECT_EQ(t.g.Auction.Overcaller, East);
  }
  {
    // A pass that the commit of the call turns into a penalty double is no
    // take-out double, and makes no overcaller.
    Competition t(North, {"", "", "", "S:KJ98 H:AK2 D:AK2 C:A32"});
    // East has 5.5 quick tricks: 2 for each ace-king, 1 for the club ace and a half for the spade
    // king.
    t.Record("4S");
    EXPECT_EQ(t.Act(), call::Double);
    // The sentence about passing comes before the ones about doubling, which shows that the commit
    // adds to the chosen reasons. The double spaces before the numbers are part of the exact
    // comparison.
    EXPECT_EQ(t.g.ReasonsText,
              kQuick +
                  "The current bid level is more than 2. We do not have a biddable suit. We are "
                  "going to have to pass. We are doubling for penalties. We are giving our "
                  "partner  1 quick tricks and we have  5.5. We have minus one because it was "
                  "the player behind us that bid last. This gives us a total of  5 quick tricks. "
                  "That should take care of all of the free tricks. ");
    EXPECT_EQ(t.g.Auction.TakeoutDoubleFirst, 0);
    EXPECT_EQ(t.g.Auction.Overcaller, 0);
  }
}
