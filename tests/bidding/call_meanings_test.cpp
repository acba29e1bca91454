/*
 * Checks how a call is put into words and into a point range for the hand that made it. The table
 * rows go through ExpectMeaning, which replays an auction, isolates the text of its last call and
 * compares that text and the bidder's shown range. Ranges build up from call to call, so the
 * earlier calls of a row set the starting values that its last call narrows, keeps or replaces.
 * Two further tests cover a stopped auction, where nothing may be read, and the NotAReverse
 * question about a call that is only being considered.
 */
#include "bidding/call_meanings.h"

#include <gtest/gtest.h>

#include "rules/types.h"
#include "support/auction_fixture.h"
#include "support/bridge_text.h"
#include "support/support.h"

namespace {
using seat::East;
using seat::North;
using seat::South;
using seat::West;

// A meaning usually opens with one of these role lines, followed by the rule's own sentence.
// Double spaces and the "\r\n" ending belong to the compared text. The seats are fixed in the
// strings, so a row must choose its dealer to suit: North opens when he deals, and responds when
// South deals and opens.
const std::string kNorthOpener = "North is  the opener. \r\n";
const std::string kNorthResponder = "North is the responder. \r\n";
const std::string kEastOvercaller = "East is  an overcaller. \r\n";
const std::string kEastDoubler = "East is  a takeout doubler. \r\n";
const std::string kWestAdvancesOvercall = "West is a responder to an overcaller. \r\n";
const std::string kWestAdvancesDouble = "West is a responder to a takeout doubler. \r\n";

// One call read by the meaning rules: the last call of `calls`, the
// computer holding every seat.
struct MeaningCase {
  const char* name;
  int dealer;
  // At least one call is needed, because the last one is taken off as the call under test. The
  // calls before it are recorded normally and leave their ranges behind.
  const char* calls;
  std::string text;             // the meaning before its two closing lines
  // The two values are compared separately, and the minimum need not be the lower one. Rows expect
  // pairs such as 18 and 0, 6 and 4, or 0 and -12, just as the rules leave them.
  int min, max;                 // the range shown after the call
  bool fiveCardMajors = false;  // North-South open five-card majors
};

// The closing lines and the empty line that follow each computer meaning.
std::string Closing(int min, int max) {
  // Num supplies the space in front of each number, so 16 and 18 give " 16 Minimum." and " 18
  // Maximum. ". For a negative value the minus sign stands where that space would be.
  return "\r\n" + Num(min) + " Minimum.\r\n" + Num(max) + " Maximum. \r\n\r\n";
}

// The checks are EXPECTs, so a row with wrong text still reports whether its range is wrong as
// well. The name is attached to each of them because the rows share these lines.
void ExpectMeaning(const MeaningCase& c) {
  TestGame t;
  DealAndValue(t.g, {"", "", "", ""});
  // The game stores the opposite of the row's flag: true stands for four-card majors. It has to be
  // set before the calls are recorded, since the meaning of each call is worked out as it is
  // recorded.
  t.g.FourCardMajors[1] = !c.fiveCardMajors;
  StartAuction(t.g, c.dealer);
  std::vector<int> calls = ParseCalls(c.calls);
  const int last = calls.back();
  calls.pop_back();
  // These calls go through the same RecordCall as the one under test, so openings, raises and
  // passes leave the roles and ranges that the last call is judged against.
  for (int code : calls) RecordCall(t.g, code);
  // Each recorded call appends its meaning, so the text of the earlier calls is dropped here.
  // Their effect on the ranges stays, which is what the last call needs.
  t.g.BidMeanings.clear();
  // The seat is noted first because recording the call passes the turn to the next player. Reading
  // it afterwards would check the wrong hand's range.
  const int bidder = t.g.Table.SeatToAct;
  RecordCall(t.g, last);
  EXPECT_EQ(t.g.BidMeanings, c.text + Closing(c.min, c.max)) << c.name;
  EXPECT_EQ(t.g.SeatProfiles[bidder].ShownMinPoints, c.min) << c.name;
  EXPECT_EQ(t.g.SeatProfiles[bidder].ShownMaxPoints, c.max) << c.name;
  // The computer holds all the seats here, so the separate text for the user's own call must stay
  // empty.
  EXPECT_EQ(t.g.HumanBidMeaning, "") << c.name;
}

// The 3H and 4H openings share this text and the range of 9 to 13. Four hearts is a game contract,
// so the shared text also shows that an opening at that level is not taken for a bid of game.
const std::string kPreempt =
    "An opening bid of 3 or more of any suit means 9 to 13 points, with a very long suit. This "
    "is a preemptive bid. North is really counting quick tricks and trump. North is probably "
    "down three tricks. ";
// This sentence comes before the one that sets the range. It also appears for 1D followed by 2H
// after an overcall, although hearts rank above diamonds: with the opponents in the auction, that
// new suit is handled like a lower one.
const std::string kHighToLow = "North is  shifting from high the first time to low this time. ";
const std::string kAfterOneClub = "North  bid 1 Club the first round and is shifting this time. ";
}  // namespace

// The expected text is written out here without the help of Closing, so a mistake in that helper
// cannot hide itself. The buffer is not cleared either, which shows that the meanings follow one
// another in the order of the calls.
TEST(CallMeanings, TheWholeText) {
  TestGame t;
  DealAndValue(t.g, {"", "", "", ""});
  StartAuction(t.g, West);
  RecordCalls(t.g, "P 1N");
  EXPECT_EQ(t.g.BidMeanings,
            "West is passing, never having bid. \r\n 0 Minimum.\r\n 13 Maximum. \r\n\r\n"
            "North is  the opener. \r\nAn opening bid of 1 No Trump indicates 16 to 18 points "
            "and a square hand. \r\n 16 Minimum.\r\n 18 Maximum. \r\n\r\n");
  // The pass leaves West with 0 to 13 points, and North's opening afterwards must not disturb
  // that.
  EXPECT_EQ(t.g.SeatProfiles[West].ShownMaxPoints, 13);
  EXPECT_EQ(t.g.HumanBidMeaning, "");
}

TEST(CallMeanings, OpenersCalls) {
  // A suit opening at the one level starts at 13 to 24, and the second call narrows it. After 1D P
  // 1S, 2C lowers the maximum to 15, 2H gives 16 to 18 and 3H gives 22 to 24. Partner's answer
  // counts too: 3H after 1H P 1S is a jump worth 16 to 18, while after 1H P 2H it claims only 13
  // to 15. Openings that have told everything, such as 1NT or a weak two, keep their range
  // whatever is bid next.
  const MeaningCase cases[] = {
      {"1NT", North, "1N",
       kNorthOpener + "An opening bid of 1 No Trump indicates 16 to 18 points and a square hand. ",
       16, 18},
      {"2NT", North, "2N",
       kNorthOpener + "An opening bid of 2 No Trump means 22 to 24 points and a square hand. ", 22,
       24},
      {"3NT opening is no game bid", North, "3N",
       kNorthOpener + "An opening bid of 3 No Trump means 25 to 27 points and a square hand. ", 25,
       27},
      {"6NT", North, "6N",
       kNorthOpener + "An opening bid of 4 or more No Trump means 28 to 37 points. ", 28, 37},
      {"1S", North, "1S", kNorthOpener + "An opening bid of 1 of any suit means 13 to 24 points. ",
       13, 24},
      {"2C", North, "2C", kNorthOpener + "An opening bid of 2 Clubs means 25 to 37 points. ", 25,
       37},
      {"weak two", North, "2S",
       kNorthOpener + "An opening bid of 2 of any suit other than Clubs means 9 to 12 points, with "
                      "a nice long suit. This is a weak 2 bid.",
       9, 12},
      {"preempt", North, "3H", kNorthOpener + kPreempt, 9, 13},
      {"4H opening is no game bid", North, "4H", kNorthOpener + kPreempt, 9, 13},
      {"after a weak two", North, "2H P 2N P 3H",
       kNorthOpener + "North indicated everything by bidding 2 of a suit on the first round. That "
                      "means 9 minimum and 12 maximum points. ",
       9, 12},
      {"pass", North, "1H P 1S P P",
       kNorthOpener + "Passing on the second bid as an opener means the hand has less than 16 "
                      "points. That means 13 minimum and 15 maximum points. ",
       13, 15},
      {"pass of a redoubled major", North, "1H X XX P P",
       kNorthOpener + "Passing on the second bid as an opener means the hand has less than 16 "
                      "points, unless his partner redoubled 1 of a major. That means 13 minimum "
                      "and 24 maximum points. ",
       13, 24},
      {"1NT rebid", North, "1H P 1S P 1N",
       kNorthOpener + "Biding No Trump on the second bid as an opener means 13 to 15 points. ", 13,
       15},
      {"2NT jump rebid", North, "1H P 1S P 2N",
       kNorthOpener + "Jumping in No Trump on the second bid as an opener means 19 to 21 points. ",
       19, 21},
      {"raised suit again", North, "1H P 2H P 3H",
       kNorthOpener + "Since this partnership has already bid this suit and North either did not "
                      "take it to game or jump bid, or is a free bidder, North is  only claiming "
                      "13 for the minimum points and 15 for the maximum points. ",
       13, 15},
      {"jump rebid", North, "1H P 1S P 3H",
       kNorthOpener + "Jumping in a suit already bid by this partnership on the second bid as the "
                      "opener means 16 to 18 points. ",
       16, 18},
      {"free rebid", North, "1H P 1S 2C 2H",
       kNorthOpener + "Bidding as a free bidder on the second bid as an opener means 16 to 24 "
                      "points. ",
       16, 24},
      {"high to low", North, "1D P 1S P 2C",
       kNorthOpener + kHighToLow +
           "Shifting from high the first time to low this time lowers "
           "the maximum declared points to 15. ",
       13, 15},
      {"reverse", North, "1D P 1S P 2H",
       kNorthOpener + "Shifting from low the first time to high this time and not jump bidding "
                      "fixes the range at between 16 to 18 points. ",
       16, 18},
      {"jump reverse", North, "1D P 1S P 3H",
       kNorthOpener + "Shifting from low the first time to high this time and jump bidding raises "
                      "the minimum declared points to 22. ",
       22, 24},
      {"jump shift high to low", North, "1S P 2C P 3D",
       kNorthOpener + kHighToLow +
           "Jumping to a different suit on the second bid as the opener "
           "and going from high to low means 19 to 21 points. ",
       19, 21},
      {"free new suit", North, "1H P 1S 2C 2D",
       kNorthOpener + kHighToLow +
           "As the opener and a free bidder, bidding a different suit on "
           "the second bid means  16 to  18 points. ",
       16, 18},
      {"after 1C", North, "1C P 1S P 2H",
       kNorthOpener + kAfterOneClub +
           "Shifting from low the first time to high this time raises "
           "the minimum points declared to 16. ",
       16, 24},
      {"after 1C, five-card majors", North, "1C P 1S P 2H",
       kNorthOpener + kAfterOneClub +
           "When playing five card majors and shifting from low to "
           "high does not help further define the points. ",
       13, 24, true},
      {"jump after 1C, five-card majors", North, "1C P 1S P 3H",
       kNorthOpener + kAfterOneClub +
           "Jumping to a different suit on the second bid as the "
           "opener when playing five card majors and going from low to "
           "high does not help define the points. It still means 13 "
           "to 24 points. ",
       13, 24, true},
      {"any new suit after an overcall", North, "1D 1S P P 2H",
       kNorthOpener + kHighToLow +
           "Shifting from high the first time to low this time lowers "
           "the maximum declared points to 15. ",
       13, 15},
      {"after a no-trump opening", North, "1N P 2C P 2H", kNorthOpener, 16, 18},
      {"third call", North, "1H P 1S P 2H P 2S P 3C",
       kNorthOpener + "Unless North is going to game, North can not talk about any more points. ",
       13, 15},
  };
  // Each row starts from a new game, so neither a range nor the choice of five-card majors carries
  // over to the following row.
  for (const MeaningCase& c : cases) ExpectMeaning(c);
}

TEST(CallMeanings, RespondersFirstCall) {
  // The phrase is set into the middle of longer sentences and therefore ends with a space. A pass
  // over 1NT expects the same sentence and the same 0 to 7 points as a bid of 2D.
  const std::string overNoTrump = "in response to the opener`s No Trump ";
  // Whether North was free to pass changes the range. A raise to 2H shows 6 to 10 normally but 10
  // to 12 over an opponent's bid, and a pass of 1H shows at most 9, or 10 when free. Game in no
  // trump is worked out from the opener: 26 less his minimum of 16 gives 10, and three more gives
  // 13. After a weak two the raise is first described as 6 to 10, and then the minimum is put back
  // to 0, because such answers rest on quick tricks.
  const MeaningCase cases[] = {
      {"Stayman", South, "1N P 2C",
       kNorthResponder + "Bidding Clubs without jumping to the opener`s No Trump means 0 minimum "
                         "and 7 maximum points. ",
       0, 7},
      {"jump over 1NT", South, "1N P 3S",
       kNorthResponder + "Jumping in any suit other than Clubs " + overNoTrump +
           "on the first round as the responder means 7 minimum and 18 maximum points. ",
       7, 18},
      {"suit over 1NT", South, "1N P 2D",
       kNorthResponder + "Bidding any suit other than Clubs without jumping " + overNoTrump +
           "on the first round as the responder means 0 minimum and 7 maximum points. ",
       0, 7},
      {"pass over 1NT", South, "1N P P",
       kNorthResponder + "Bidding any suit other than Clubs without jumping " + overNoTrump +
           "on the first round as the responder means 0 minimum and 7 maximum points. ",
       0, 7},
      {"jump in clubs over 1NT", South, "1N P 3C",
       kNorthResponder + "Jumping in Clubs " + overNoTrump +
           "means 8 minimum and 18 maximum "
           "points. ",
       8, 18},
      {"2NT over 1NT", South, "1N P 2N",
       kNorthResponder + "Bidding the opener`s No Trump back at the 2 level on the first round as "
                         "the responder means 7 minimum and 9 maximum points. ",
       7, 9},
      {"3NT over 1NT", South, "1N P 3N",
       kNorthResponder + "Bidding the opener`s No Trump back at the 3 level on the first round as "
                         "the responder means 26 minus the opener`s minimum points of 16 is the "
                         "minimum. Three more than that is the maximum. ",
       10, 13},
      {"clubs over 2NT", South, "2N P 3C",
       kNorthResponder + "Bidding Clubs without jumping in response to the opener`s 2 No Trump "
                         "means 0 minimum and 2 maximum points. ",
       0, 2},
      {"over 3NT", South, "3N P 4S",
       kNorthResponder + "Bidding any response to the opener`s 3 No Trump means 0 minimum and 2 "
                         "maximum points. ",
       0, 2},
      {"waiting 2D", South, "2C P 2D",
       kNorthResponder + "Since our partner bid 2 Clubs the first round, passing or bidding "
                         "Diamonds, as the responder means, 0 minimum and 7 maximum points. ",
       0, 7},
      {"positive over 2C", South, "2C P 2H",
       kNorthResponder + "Since our partner bid 2 Clubs the first round, bidding any suit other "
                         "than Diamonds, as the responder means, 8 minimum and 18 maximum points. ",
       8, 18},
      {"raise", South, "1H P 2H",
       kNorthResponder + "Raising the opener`s suit means 6 minimum and 10 maximum points. ", 6,
       10},
      {"free raise", South, "1H 2C 2H",
       kNorthResponder + "Raising the opener`s suit when a free bidder means 10 minimum and 12 "
                         "maximum points. ",
       10, 12},
      {"free raise to game", South, "1H 2C 4H",
       kNorthResponder + "Raising the opener`s suit when a free bidder and the level is greater "
                         "than 3 means 13 minimum and 18 maximum points. ",
       13, 18},
      {"jump raise", South, "1H P 3H",
       kNorthResponder + "Raising the opener`s suit by jumping means 13 minimum and 15 maximum "
                         "points. ",
       13, 15},
      {"redouble", South, "1H X XX",
       kNorthResponder + "Redoubling on the first round means 13 minimum and 24 maximum points. ",
       13, 24},
      {"pass over a minor", South, "1D P P",
       kNorthResponder + "Passing when not a freebidder and when the opener bid a minor as the "
                         "responder means 0 minimum and 6 maximum points. ",
       0, 6},
      {"pass over a major", South, "1H P P",
       kNorthResponder + "Passing when not a freebidder and when the opener did not bid a minor "
                         "as the responder means 0 minimum and 9 maximum points. ",
       0, 9},
      {"free pass", South, "1H 1S P",
       kNorthResponder + "Passing when a freebidder as the responder means 0 minimum and 10 "
                         "maximum points. ",
       0, 10},
      {"new suit at 2", South, "1S P 2C",
       kNorthResponder + "A minimum bid at the 2 level or bidding as a free bidder as the "
                         "responder means 10 minimum and 18 maximum points. ",
       10, 18},
      {"new suit at 1", South, "1D P 1H",
       kNorthResponder + "Bidding at the 1 level as the responder means 6 minimum and 18 maximum "
                         "points. ",
       6, 18},
      {"jump shift", South, "1D P 2S",
       kNorthResponder + "Jumping as the responder means 19 minimum and 24 maximum points. ", 19,
       24},
      {"1NT", South, "1H P 1N",
       kNorthResponder + "Bidding no trump means 6 minimum and 9 maximum points. ", 6, 9},
      {"free 1NT", South, "1H 1S 1N",
       kNorthResponder + "Bidding no trump when a free bidder or jumpbidder means 13 minimum and "
                         "15 maximum points. ",
       13, 15},
      {"passed hand, jump raise", North, "P P 1H P 3H",
       kNorthResponder + "Raising the opener`s suit by jumping after we passed already means 10 "
                         "minimum and 12 maximum points. ",
       10, 12},
      {"passed hand, new suit", North, "P P 1D P 1S",
       kNorthResponder + "Bidding at the 1 level as the responder means 6 minimum and 18 maximum "
                         "points. If we passed on our first opportunity to bid, we can never "
                         "claim more than 13 points maximum. ",
       6, 12},
      {"passed hand, jump in no trump", North, "P P 1H P 2N",
       kNorthResponder + "Bidding no trump as a jump bid after we passed already means 12 minimum "
                         "and 12 maximum points. ",
       11, 12},
      {"raise of a weak two", South, "2H P 3H",
       kNorthResponder + "Raising the opener`s suit means 6 minimum and 10 maximum points. All "
                         "responses to a weak 2 or preempt are based on quick tricks, not points. "
                         "We declare none. ",
       0, 10},
  };
  // A passed hand needs North to deal. He passes, South opens after East's pass, and North is
  // still the responder, so the same role line fits those rows.
  for (const MeaningCase& c : cases) ExpectMeaning(c);
}

TEST(CallMeanings, RespondersLaterCalls) {
  // This is shared by the second-round rows. The two third-round rows at the end of the table use
  // the role line alone, because the sentence about the second bid must not appear there.
  const std::string second = kNorthResponder + "This is the second bid of the responder. ";
  // The starting point is the range of the first answer. After a raise showing 6 to 10, a new suit
  // adds 3 to give 9, and the maximum becomes 12 to keep a range of 3. A first answer that said it
  // all, such as 1NT with 6 to 9, is not changed by a later pass. Going back to the agreed suit
  // applies the fit limit, which can pull the maximum below the minimum, as in 6 and 4, or below
  // zero.
  const MeaningCase cases[] = {
      {"after Stayman", South, "1N P 2C P 2H P 2S",
       second + "North said everything there is to say by bidding Stayman. That means 0 minimum "
                "and 7 maximum points. ",
       0, 7},
      {"back to the agreed suit, capped by the fit limit", South, "1H P 2H P 3C P 3H",
       second + "That means the hand has 6 minimum and 7 maximum points. ", 6, 7},
      {"new suit after a raise", South, "1H P 2H P 3C P 3D",
       second + "In the first round, North  bid his  partner`s suit back. Now North is  showing a "
                "new suit. Because the hand has less than 13 points, add 3 to the minimum "
                "points. To keep a minimum range of 3, raise the maximum points to 3 points over "
                "the minimum. That means the hand has 9 minimum and 12 maximum points. ",
       9, 12},
      {"after 1NT", South, "1H P 1N P 2C P P",
       second + "North  said it all with the No Trump bid in the first round. his  points are "
                "still 6 minimum and 9 maximum. ",
       6, 9},
      {"after 2C", South, "2C P 2D P 2H P 2S",
       second + "North  said it all with the response to the opener`s 2 Club bid. That means the "
                "hand still has 0 minimum and 7 maximum points. ",
       0, 7},
      {"a maximum below 0", South, "2C P 2D P 2H P 3H",
       second + "North  said it all with the response to the opener`s 2 Club bid. That means the "
                "hand still has 0 minimum and-12 maximum points. ",
       0, -12},
      {"the minor fit limit", South, "1D P 2D P 4C P 4D",
       second + "That means the hand has 6 minimum and 4 maximum points. ", 6, 4},
      {"after a pass that was not free", South, "1H P P 1S 2H P 2S",
       second + "North  said it all by passing when not a free bidder on the first round. That "
                "means the hand still has 0 minimum and 9 maximum points. ",
       0, 9},
      {"free pass, then the opener's suit", South, "1H 1S P 2S P P 3H",
       second + "Passing before and bidding now means this hand has the top of the range:  7 "
                "minimum and  10 maximum points. ",
       7, 10},
      {"free pass, then a new suit", South, "1D 1S P P 2H P 3C",
       second + "Narrow the range toward the top, this hand has 6 minimum and 10 maximum points. ",
       6, 10},
      {"free pass, then no trump", South, "1H 1S P P 2H P 2N",
       second + "Bidding No Trump after passing the first time means 6 minimum and 10 maximum "
                "points. ",
       6, 10},
      {"4NT over a double is no ace ask", South, "1H P 1S P 2C X 4N",
       second + "Jumping, North bid Blackwood and his minimum points are  34 minus his partner`s "
                "minimum points. means that the hand has  21 minimum and  27 maximum points. ",
       21, 27},
      {"jump", South, "1H P 1S P 2C P 3D",
       second + "Jumping means that the hand has  16 minimum and  18 maximum points. ", 16, 18},
      {"new suit at 3", South, "1S P 2C P 2S P 3H",
       second + "Naming a new suit means this hand has  10 minimum and  18 maximum points. ", 10,
       18},
      {"free bid", South, "1S P 2C P 2S 3D 3H",
       second + "Being a free bidder and bidding means the hand has  10 minimum and  18 maximum "
                "points. ",
       10, 18},
      {"pass", South, "1S P 2C P 2S P P",
       second + "Passing as the responder on the second round means no change in points. This "
                "hand still has  10 minimum and  18 maximum points. ",
       10, 18},
      {"third round, free", South, "1H P 1S P 2H P 2S P P 3C 3S",
       kNorthResponder + "Bidding on the third or subsequent round as a free bidder adds three to "
                         "our minimum points. ",
       9, 18},
      {"third round", South, "1H P 1S P 2H P 2S P 3H P 4C",
       kNorthResponder + "Unless North is going to game, North can not talk about any more "
                         "points. ",
       6, 18},
  };
  // The rows with a free pass begin at 0 to 10. A later bid lifts only the minimum, to 7 for the
  // opener's suit and to 6 for a new suit or no trump, and the maximum stays at 10.
  for (const MeaningCase& c : cases) ExpectMeaning(c);
}

TEST(CallMeanings, ConventionsAndGameBids) {
  // Two rows share this text: the 5D answer itself, and South's pass after North has gone on to
  // 6S. In both, South keeps the 13 to 15 points of his earlier jump raise, so 5D is not read as a
  // new suit and the pass is not read as weakness.
  const std::string blackwoodAnswer =
      "Because south`s  partner bid Blackwood south`s  points cannot change from the minimum "
      "points of  13 and maximum points of  15 no matter what we bid. ";
  // Convention and game bids replace the role line with a sentence of their own. The minimum is a
  // target less partner's minimum: 34 - 13 = 21 for Blackwood, 36 - 13 = 23 for the king ask, 26 -
  // 13 = 13 for a major game and 29 - 13 = 16 for a minor one. The result may be held back by an
  // earlier maximum: after Stayman, 26 - 16 = 10 stops at 7. Gerber as North's first call leaves
  // his maximum at 0, since no earlier call has set it.
  const MeaningCase cases[] = {
      {"Gerber", South, "1N P 4C",
       "The responder to the opener bid Gerber and his minimum points are  34 minus his "
       "partner`s points. ",
       18, 0},
      {"answer to Gerber", South, "1N P 4C P 4H",
       "Because south`s  partner bid Gerber south`s  points cannot change from the minimum "
       "points of  16 and maximum points of  18 no matter what we bid. ",
       16, 18},
      {"Blackwood", North, "1S P 3S P 4N",
       "The opener bid Blackwood and his minimum points are  34 minus his partner`s points. ", 21,
       24},
      {"answer to Blackwood", North, "1S P 3S P 4N P 5D", blackwoodAnswer, 13, 15},
      {"later pass after Blackwood", North, "1S P 3S P 4N P 5D P 6S P P", blackwoodAnswer, 13, 15},
      {"king ask", North, "1S P 3S P 4N P 5D P 5N",
       "North bid Blackwood last round and is now looking for kings. The minimum points are  36 "
       "minus his  partner`s points.",
       23, 24},
      {"game in a major", South, "1H P 1S P 2S P 4S",
       "Biding No Trump or a major to game, unless it is the first round, means we have  26 "
       "points minus his partner`s minimum points of  13 for the minimum point count. ",
       13, 18},
      {"3NT after Stayman stops at the maximum", South, "1N P 2C P 2H P 3N",
       "Biding No Trump or a major to game, unless it is the first round, means we have  26 "
       "points minus his partner`s minimum points of  16 for the minimum point count. ",
       7, 7},
      {"game in a minor", South, "1D P 3D P 5D",
       "Bidding a minor to game, unless it is the first round, means having  29 points minus "
       "south`s partner`s minimum points of  13 for the minimum point count of  16. ",
       16, 24},
      // No trump back over no trump above the three level says nothing more.
      {"4NT over 1NT is read as a bid", South, "1N P 4N", kNorthResponder, 0, 18},
  };
  // In the last row 4NT directly over 1NT gets the responder's role line, which shows that it was
  // handled as an ordinary bid and not as a request for aces.
  for (const MeaningCase& c : cases) ExpectMeaning(c);
}

TEST(CallMeanings, OvercallersCalls) {
  // What a takeout double shows depends on the bid it doubles: 13 or more over a one-level suit or
  // two of a minor, 16 over two of a major and 19 above the two level. The doubler's second call
  // then works on 13 to 24: 2S caps it at 18, a jump to 3S raises the minimum to 19, and a pass
  // caps it at 13 + 3 = 16. A double of 1NT shows 16 to 18 and stays there.
  const MeaningCase cases[] = {
      {"one-level overcall", North, "1H 1S",
       kEastOvercaller + "This is a weak 2 bid, so his points fall in the range of  7 minimum and  "
                         "13 maximum. ",
       7, 13},
      {"two-level overcall", North, "1H 2C",
       kEastOvercaller + "This is a weak 2 bid, so his points fall in the range of  7 minimum and  "
                         "13 maximum. ",
       7, 13},
      {"three-level overcall", North, "1H 3C",
       kEastOvercaller + "Preempt,his points fall in the range of  13 minimum and  18 maximum. ",
       13, 18},
      {"preempt over 2C", North, "2C 3D",
       kEastOvercaller + "Preempt,his because the opener bid 2 Clubs; his points fall in the range "
                         "of  7 minimum and  18 maximum. ",
       7, 18},
      {"four-level overcall", North, "1H 4S",
       kEastOvercaller + "Going to the 4 level without hearing from the partner means this hand "
                         "better have enough for the partnership to go to game; his points fall "
                         "in the range of  26 minimum and  32 maximum. ",
       26, 32},
      {"cue bid", North, "1H 2H",
       kEastOvercaller + "Bidding 2 in the opener`s suit as the overcaller means his points fall "
                         "in the range of  25 minimum and  32 maximum. ",
       25, 32},
      {"double of 1NT", North, "1N X",
       kEastDoubler +
           "Because the opener bid No Trump, his points fall in the range of  16 minimum "
           "and  18 maximum. ",
       16, 18},
      {"double of a one-level suit", North, "1H X",
       kEastDoubler + "Because the last bid made was a suit bid at the 1 level, his points fall in "
                      "the range of  13 minimum and  24 maximum. ",
       13, 24},
      {"double of two of a minor", North, "1D P 2D X",
       "West is  a takeout doubler. \r\nBecause the last bid made was 2 of a minor,his points "
       "fall in the range of  13 minimum and  24 maximum. ",
       13, 24},
      {"double of two of a major", North, "1H P 2H X",
       "West is  a takeout doubler. \r\nBecause the last bid made was 2 of a major, his points "
       "fall in the range of  16 minimum and  24 maximum. ",
       16, 24},
      {"double above two", North, "3H X",
       kEastDoubler + "Because the last bid made was higher than the 2 level, his points fall in "
                      "the range of  19 minimum and  24 maximum. ",
       19, 24},
      {"doubler bids at two", North, "1H X P 1S P 2S",
       kEastDoubler + "Not going to the 3 level set the maximum at 18. The minimum stays at 13. ",
       13, 18},
      {"doubler jumps", North, "1H X P 1S P 3S",
       kEastDoubler + "Jumping fixes the points at  19 minimum and  24 maximum points. ", 19, 24},
      {"doubler passes", North, "1H X P 1S P P",
       kEastDoubler + "Passing set the maximum at 3 over the minimum points of  13. ", 13, 16},
      {"doubler of 1NT", North, "1N X P 2C P 2S",
       kEastDoubler + "East said everything on the first round. This hand still has  16 minimum "
                      "and  18 maximum points. ",
       16, 18},
      {"overcaller's second call", North, "1H 1S P P 2H P",
       kEastOvercaller + "East said all there was to say on the first round. This hand still has 7 "
                         "minimum and 13 maximum points. ",
       7, 13},
      {"overcaller's third call", North, "1H 1S P P 2H 2S P P 3H 4C",
       kEastOvercaller + "Bidding an unbid lower suit in the third round after having bid a high "
                         "suit before is the only thing that can change the points now. This hand "
                         "has 7 minimum and 13 maximum points. ",
       7, 13},
      {"overcaller's third-round pass", North, "1H 1S P P 2H 2S P P 3H P", kEastOvercaller, 7, 13},
  };
  // In the two rows with a double at the two level, East passes first and West is the doubler, so
  // they spell out West's role line instead of using East's. The third-round pass expects the role
  // line and nothing after it, with the range unchanged.
  for (const MeaningCase& c : cases) ExpectMeaning(c);
}

TEST(CallMeanings, AdvancersCalls) {
  // A pass of partner's double shows 0 points when West was required to bid, but 0 to 10 when
  // South's bid released him. Game bids subtract the overcaller's minimum of 7: 26 - 7 = 19 in a
  // major and 29 - 7 = 22 in a minor, each with a maximum 3 higher. In the second advance two
  // rules run in turn: the free bid sets 10 to 12, then reaching the three level replaces the
  // minimum with 22 - 7 = 15 and leaves the maximum at 12.
  const MeaningCase cases[] = {
      {"no advance of a double", North, "1H X P P",
       kWestAdvancesDouble +
           "On the first round, passing,West must be dead; his partner required a bid and West "
           "didn`t. I would not be surprised if his partner picked up his cards and went home!!! "
           "Nonetheless, this means having 0 minimum and 0 maximum points. ",
       0, 0},
      {"free pass of a double", North, "1H X 2H P",
       kWestAdvancesDouble + "On the first round, as a free bidder, passing means having 0 "
                             "minimum and 10 maximum points. ",
       0, 10},
      {"free advance of a double", North, "1H X 2H 3C",
       kWestAdvancesDouble + "On the first round, as a free bidder, bidding means having 8 "
                             "minimum and 12 maximum points. ",
       8, 12},
      {"forced advance of a double", North, "1H X P 1S",
       kWestAdvancesDouble + "On the first round, not being a free bidder, bidding or not, sitting "
                             "at the table means having 0 minimum and 12 maximum points. ",
       0, 12},
      {"jump advance of a double", North, "1H X P 3S",
       kWestAdvancesDouble + "On the first round, jumping means having 13 minimum and 18 maximum "
                             "points. ",
       13, 18},
      {"raise of an overcall", North, "1H 1S P 2S",
       kWestAdvancesOvercall + "On the first round, bidding short of game except in No Trump means "
                               "having 10 minimum and 18 maximum points. ",
       10, 18},
      {"pass of an overcall", North, "1H 1S P P",
       kWestAdvancesOvercall + "On the first round, passing means having 0 minimum and 10 maximum "
                               "points. ",
       0, 10},
      {"advance of a cue bid", North, "1H 2H P 2S",
       kWestAdvancesOvercall + "Raising his partner`s suit bid means having 8 minimum and 10 "
                               "maximum points. ",
       8, 10},
      {"game in a major", North, "1H 1S P 4S",
       kWestAdvancesOvercall + "On the first round, going to game in a major requires 26 points "
                               "minus his partner`s minimum points of  7. That means having 19 "
                               "minimum and 22 maximum points. ",
       19, 22},
      {"game in a minor", North, "1H 2C P 5C",
       kWestAdvancesOvercall + "On the first round, going to game in a minor requires 29 points "
                               "minus his partner`s minimum points of  7. That means having 22 "
                               "minimum and 25 maximum points. ",
       22, 25},
      {"second advance", North, "1H 1S P 2S 3H P P 3S",
       kWestAdvancesOvercall + "On the second round, bidding as a free bidder means having  10 "
                               "points minimum and 12 maximum. On the second round, bidding to "
                               "the 3 level means having what`s left after subtracting the "
                               "partner`s minimum points of 7 from 22. ",
       15, 12},
  };
  for (const MeaningCase& c : cases) ExpectMeaning(c);
}

// Three ways of reading a call are tried one after another on a stopped auction: considering it,
// declaring its points and previewing its meaning. None of them may leave a trace in the texts or
// in North's range.
TEST(CallMeanings, NothingIsReadOutsideTheAuction) {
  TestGame t;
  DealAndValue(t.g, {"", "", "", ""});
  StartAuction(t.g, North);
  // The flag is cleared after StartAuction, so the dealer and the turn are already in place and
  // the stopped auction is the one thing that holds the reading back.
  t.g.Auction.AuctionRunning = false;
  // A marker is used because an empty text could not show the difference between being left alone
  // and being cleared.
  t.g.HumanBidMeaning = "kept";
  // 51 is one no trump. In a running auction that opening would raise North's minimum to 16, so
  // the 0 checked at the end shows that no range was set.
  ConsiderCall(t.g, 51);
  DeclarePoints(t.g);
  PreviewCallMeaning(t.g);
  EXPECT_EQ(t.g.HumanBidMeaning, "kept");
  EXPECT_EQ(t.g.BidMeanings, "");
  EXPECT_EQ(t.g.SeatProfiles[North].ShownMinPoints, 0);
}

// True means that the new call is not a reverse. After 1D P 1S P, 2H goes up in rank and is a
// reverse, while 2C goes down and is not. An overcall or a double by the opponents turns the same
// 2H into true, a jump to 3H stays false, and no trump counts as true.
TEST(NotAReverse, NewSuitsOnTheSecondCall) {
  struct Case {
    // The rows hold four calls, one for each seat starting with South, so the turn is back with
    // South when the next call is considered.
    const char* calls;  // South deals; South's next call is the one asked about
    const char* next;
    bool notAReverse;
  } cases[] = {
      {"1D P 1S P", "2H", false}, {"1D P 1S P", "2C", true}, {"1H P 1S P", "2D", true},
      {"1D 1S P P", "2H", true},  {"1D X 1S P", "2H", true}, {"1D P 1S P", "3H", false},
      {"1D P 2S P", "3C", true},  {"1D P 1S P", "1N", true},
  };
  for (const Case& c : cases) {
    TestGame t;
    DealAndValue(t.g, {"", "", "", ""});
    StartAuction(t.g, South);
    RecordCalls(t.g, c.calls);
    // The contract is copied before the new call is considered, to be compared once the question
    // has been answered.
    const int contract = t.g.Auction.Contract;
    // The call is only proposed, not recorded. NotAReverse therefore has to judge it against
    // South's first bid while the auction still stands at the row's four calls.
    ConsiderCall(t.g, ParseCall(c.next));
    EXPECT_EQ(NotAReverse(t.g, South), c.notAReverse) << c.calls << " " << c.next;
    // Asking the question must leave the auction as it was. Otherwise a bidder that tries out
    // several calls before choosing would weigh the later ones against a contract that nobody had
    // bid.
    EXPECT_EQ(t.g.Auction.Contract, contract);
  }
}
