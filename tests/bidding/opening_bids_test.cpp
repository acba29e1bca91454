// The opening bids: each row of the opening table, five-card majors in first
// and second seat and four-card majors in third and fourth, the preempt, and
// what the role entry records once the call is committed.
#include <gtest/gtest.h>

#include "bidding/bidding.h"
#include "bidding/decide.h"
#include "bidding/openings.h"
#include "core/game.h"
#include "hand/hand_cycle.h"
#include "rules/types.h"
#include "openings_fixture.h"
#include "support/auction_fixture.h"
#include "support/bridge_text.h"

namespace {
using namespace table_phrases;
using seat::East;
using seat::North;
using seat::South;
using seat::West;

// Used where the sentence ends after "round". Rows whose text runs on, as in "This is the first
// round bid at the 1 level", spell it out in full.
const std::string kFirst = "This is the first round. ";
// Ends in a comma because the rule that picks the minor suit finishes the sentence.
const std::string kNoMajor = "We are playing five card Majors and we don`t have one, ";
// There is no trailing space, unlike in the other pieces, and the tests compare the text as it
// stands.
const std::string kPreempt =
    "Our longest suit has more than 6 cards and less than 10 high card points, but more than 12 "
    "total points we want to preempt at 3 level.";

// Seven spades to the king-queen-jack, 9 high-card points, 17 in all.
const char* const kSevenSpades = "S:KQJ9876 H:32 D:K32 C:2";
// Four hearts its only biddable suit, and four cards in each minor.
const char* const kFourHearts = "S:2 H:AQJ4 D:K432 C:Q432";
}  // namespace

// South deals and nobody has called, so the hand alone decides. Points are adjusted before the
// band is chosen: 13 without an ace count as 12, and 21 with 5 of them from distribution count as
// 18, which gives one spade instead of the one club of the 19-21 row.
TEST(OpeningBids, TheOpeningTableInFirstSeat) {
  // Several rows come in pairs around a limit. Without a biddable suit, 15 points open one club
  // while 13 leave the call open. Both square hands are in the 16-18 band, but 16 high-card points
  // open one no trump and 15 plus a doubleton open one club. "none" stands for no decision; "P" is
  // a pass that was chosen, as with the 7 high-card points and one quick trick.
  ExpectOpenerCalls({
      {"12 or less",
       {South, "", "S:K432 H:Q32 D:K32 C:Q32"},
       "none",
       "We have less than 13 points. "},
      {"13 without an ace counts 12",
       {South, "", "S:KQJ4 H:KQ3 D:Q32 C:432"},
       "none",
       "We have less than 13 points. "},
      {"13-15 one suit", {South, "", "S:AQJ54 H:K32 D:Q3 C:432"}, "1S", k13 + kOne + kFirst},
      {"13-15 two suits, the higher first",
       {South, "", "S:AQ32 H:KJ32 D:Q32 C:32"},
       "1S",
       k13 + kMore + "This is the first round. We want to bid our higher suit first. "},
      {"13-15 square",
       {South, "", "S:KQ32 H:K32 D:Q32 C:A32"},
       "1C",
       k13 + kSquare + "This is the first round. Lie in Clubs. "},
      {"13-15 no biddable suit, 15 points",
       {South, "", "S:K432 H:K432 D:QJ32 C:A"},
       "1C",
       k13 + "But we have no biddable suits, and the hand is not square. " +
           "Let us lie about in Clubs and see what develops, though have no second bid. "},
      {"13-15 no biddable suit, 13 points", {South, "", "S:Q432 H:K432 D:Q432 C:A"}, "none", k13},
      {"13-15 with 7 high-card points and one quick trick",
       {South, "", "S:AJ9876 H:- D:Q543 C:432"},
       "P",
       k13 + kOne + kFirst +
           "We really have less than 8 highcard points and less than 1 and one half quick tricks. "
           "We had better pass. "},
      {"16-18 one suit",
       {South, "", "S:AKQ54 H:K32 D:Q32 C:32"},
       "1S",
       k16 + kOne + "This is the first round bid at the 1 level. "},
      {"16-18 three suits, the lower first",
       {South, "", "S:AQ32 H:KJ32 D:KQ32 C:2"},
       "1D",
       k16 + kMore + "This is the first round. We want to bid the lower suit first. "},
      {"16-18 square with 16 high-card points",
       {South, "", "S:KQ32 H:A32 D:QJ2 C:A32"},
       "1N",
       k16 + kSquare + kFirst +
           "If we have at least 16 high card points, bid 1 no trump. Otherwise, lie about Clubs. "},
      {"16-18 square with 15 high-card points",
       {South, "", "S:KQ32 H:AK2 D:32 C:QJ32"},
       "1C",
       k16 + kSquare + kFirst +
           "If we have at least 16 high card points, bid 1 no trump. Otherwise, lie about Clubs. "},
      {"21 points of which 5 from distribution count 18",
       {South, "", "S:AKQ654 H:AJ3 D:Q32 C:2"},
       "1S",
       k16 + kOne + "This is the first round bid at the 1 level. "},
      {"19-21 one suit",
       {South, "", "S:AKQ54 H:AK2 D:Q32 C:32"},
       "1C",
       k19 + kOne +
           "This is the first round. Lie in Clubs, so we can shift to convey more points. "},
      {"19-21 three suits, the higher first",
       {South, "", "S:AKJ2 H:AQ32 D:KQ32 C:2"},
       "1S",
       k19 + kMore + "This is the first round. Bid high first, then low next time. "},
      {"19-21 square",
       {South, "", "S:AK32 H:KQ2 D:AQ2 C:K32"},
       "1C",
       k19 + kSquare +
           "This is the first round, lie in Clubs to shift suit the second round, to convey more "
           "points. "},
      {"22-24 one suit",
       {South, "", "S:AKQJ5 H:AK2 D:K32 C:32"},
       "1C",
       k22 + kOne +
           "This is the first round. Lie in Clubs to shift next round, to convey points. "},
      {"22-24 three suits, clubs next to the singleton",
       {South, "", "S:AK32 H:AKQ2 D:2 C:AQ32"},
       "1C",
       k22 + kMore + "This is the first round Clubs, instead of Hearts . "},
      {"22-24 three suits, the lower first",
       {South, "", "S:AKQ2 H:AK32 D:AQ32 C:2"},
       "1D",
       k22 + kMore + "This is the first round. Bid low first, high next time. "},
      {"22-24 square", {South, "", "S:AK32 H:AQ2 D:KQ2 C:AJ2"}, "2N", k22 + kSquare + kFirst},
      {"25 or more, one suit",
       {South, "", "S:AKQJ54 H:AK2 D:AK2 C:2"},
       "2C",
       k25 + "This is the first round. Bid 2 Clubs to tell our partner this is a barnburner! "},
      {"25 or more, two suits",
       {South, "", "S:AKQ4 H:T92 D:- C:AKQJ76"},
       "2C",
       k25 + kMore +
           "Since this is the first round, lie in Clubs at the 2 level so our partner can pick his "
           "suit. "},
      {"25 or more, square",
       {South, "", "S:AKQ2 H:AK2 D:AK2 C:KQ2"},
       "3N",
       k25 + kSquare + "This is the first round. We can easily go to game. "},
  });
}

// The five-card major is looked for before the point bands: 26 points with five spades open 1S,
// where the ordinary table would start with two clubs. Without such a major the longer minor is
// bid, and with four of each it is diamonds.
TEST(OpeningBids, FiveCardMajorsInFirstAndSecondSeat) {
  // The named flag goes in the position's field for the five-card major agreement.
  const bool five = true;
  // With three cards in each minor the high cards decide: ace, king and queen of diamonds against
  // nothing in clubs is 9 points more, so diamonds; a king against a queen is just 1 more, so
  // clubs. The seat matters as well: the same four-heart hand opens 1D in first or second seat and
  // 1H in third or fourth, and the square hand without a biddable suit goes from a pass to one no
  // trump.
  ExpectOpenerCalls({
      {"five spades",
       {South, "", "S:AQJ54 H:K32 D:Q3 C:432", five},
       "1S",
       "We are playing five card Majors and we have one."},
      {"five spades and 26 points",
       {South, "", "S:AKQJ5 H:AK2 D:AK2 C:32", five},
       "1S",
       "We are playing five card Majors and we have one."},
      {"four of each major and three clubs",
       {South, "", "S:AJ32 H:KQ32 D:K2 C:Q32", five},
       "1C",
       kNoMajor + "our Clubs are longer than our Diamonds bid them. "},
      {"diamonds longer",
       {South, "", "S:K3 H:AQJ4 D:K432 C:Q32", five},
       "1D",
       kNoMajor + "our Diamonds are longer than our Clubs bid them. "},
      {"four of each minor",
       {South, "", kFourHearts, five},
       "1D",
       kNoMajor + "we have both 4 Clubs and Diamonds, bid the Diamonds. "},
      {"three of each minor, the diamonds 5 points stronger",
       {South, "", "S:AJ32 H:KQ3 D:AKQ C:432", five},
       "1D",
       kNoMajor +
           "our high card points in Diamonds is at least 5 points more than our our high card "
           "points in Club. "},
      {"three of each minor, otherwise clubs",
       {South, "", "S:AJ32 H:KQ3 D:K32 C:Q32", five},
       "1C",
       kNoMajor +
           "our Clubs and Diamonds are the same length, but are not 4 cards long, the high card "
           "points in Diamond are not at least 4 more then the high card points in Clubs, bid the "
           "Club. "},
      {"no biddable suit",
       {South, "", "S:J432 H:KQ3 D:AQ3 C:KJ3", five},
       "P",
       "We just do not have any suits worth talking about. "},
      {"second seat",
       {West, "P", kFourHearts, five},
       "1D",
       kNoMajor + "we have both 4 Clubs and Diamonds, bid the Diamonds. "},
      // In third and fourth seat every side opens four-card majors.
      {"third seat", {North, "P P", kFourHearts, five}, "1H", k13 + kOne + kFirst},
      {"fourth seat", {East, "P P P", kFourHearts, five}, "1H", k13 + kOne + kFirst},
      {"third seat, the same square hand opens one no trump",
       {North, "P P", "S:J432 H:KQ3 D:AQ3 C:KJ3", five},
       "1N",
       k16 + kSquare + kFirst +
           "If we have at least 16 high card points, bid 1 no trump. Otherwise, lie about Clubs. "},
      {"four-card majors in first seat", {South, "", kFourHearts}, "1H", k13 + kOne + kFirst},
  });
}

// The preempt is tested before the five-card major rule, or seven spades in first seat would open
// 1S under that agreement. Less than 10 high-card points is a strict limit: with the king of
// diamonds the hand has 9 and preempts, with the ace instead it has 10 and opens one spade.
TEST(OpeningBids, APreemptInEverySeatWithEitherMajors) {
  ExpectOpenerCalls({
      {"first seat", {South, "", kSevenSpades}, "3S", kPreempt},
      {"first seat, five-card majors", {South, "", kSevenSpades, true}, "3S", kPreempt},
      {"second seat", {West, "P", kSevenSpades, true}, "3S", kPreempt},
      {"third seat", {North, "P P", kSevenSpades, true}, "3S", kPreempt},
      {"fourth seat", {East, "P P P", kSevenSpades}, "3S", kPreempt},
      {"seven clubs", {South, "", "S:2 H:32 D:K32 C:KQJ9876"}, "3C", kPreempt},
      {"10 high-card points open at the one level",
       {South, "", "S:KQJ9876 H:32 D:A32 C:2"},
       "1S",
       k16 + kOne + "This is the first round bid at the 1 level. "},
  });
}

// Tested again in a later round, the preempt replaces the call the
// later-round rules chose while three of the suit is still there.
TEST(OpeningBids, APreemptInALaterRoundReplacesTheCall) {
  TestGame t;
  // South has already bid one and two spades, and partner's two no trump is the contract. Three
  // spades still ranks above it, so the preempt is a legal call at this third turn.
  SetUpPosition(t, {South, "1S P 1N P 2S P 2N P", kSevenSpades});
  const Chosen chosen = ChooseAsOpener(t);
  EXPECT_EQ(CallText(chosen.call), "3S");
  // Keeps the subtraction below from wrapping around if the reasons are shorter than the phrase.
  // Only the end is compared, because the later-round rules have written their own reasons before
  // it.
  ASSERT_GE(chosen.reasons.size(), kPreempt.size());
  EXPECT_EQ(chosen.reasons.substr(chosen.reasons.size() - kPreempt.size()), kPreempt);
}

// A hand of 16 points or more with no biddable suit that is not square
// finds no suit in its band's row; it lies in clubs like the system's other
// strong hands, and never writes the double the row's code would be.
TEST(OpeningBids, AStrongHandWithoutABiddableSuitLiesInClubs) {
  // One value from the middle of each band, 16-18, 19-21 and 22-24, so that all three rows meet a
  // hand without a biddable suit.
  for (int points : {17, 20, 23}) {
    TestGame t;
    SetUpPosition(t, {South, "", "S:K432 H:K432 D:QJ32 C:A"});
    // The cards themselves are worth 15, in the band below. The total is replaced after the
    // set-up, because dealing the hand is what values it.
    t.g.SeatProfiles[South].TotalPoints = points;
    const Chosen chosen = ChooseAsOpener(t);
    EXPECT_EQ(CallText(chosen.call), "1C") << points;
  }
}

TEST(OpeningBids, AComputerOpenerTakesItsRoleTheUsersSuggestionDoesNot) {
  TestGame t;
  SetUpPosition(t, {South, "", "S:AKQ54 H:K32 D:Q32 C:32"});
  ChooseAsOpener(t);
  EXPECT_EQ(t.g.Auction.Opener, South);

  TestGame u;
  // The last field makes South the user's seat. The same hand still gets one spade written into
  // its cell as a suggestion, but Opener stays 0, since the user may choose another call.
  SetUpPosition(u, {South, "", "S:AKQ54 H:K32 D:Q32 C:32", false, South});
  ChooseAsOpener(u);
  EXPECT_EQ(CallNow(u.g, South), CaseCall("1S"));
  EXPECT_EQ(u.g.Auction.Opener, 0);
}

// The opener's marks follow the calls it commits: a seat that preempted
// says no more, while a preempt only suggested to the user, who opened at
// the one level instead, marks nothing.
TEST(OpeningBids, APreemptCommittedClosesTheOpenersBidding) {
  // The opener's entry only chooses: the mark waits for the commit.
  TestGame chosen;
  SetUpPosition(chosen, {South, "", kSevenSpades});
  // The decision carries the preempt as a flag of its own, so that the commit can set the mark
  // later. Until then neither the opener's marks nor the contract change.
  const CallDecision d = OpenerBid(chosen.g);
  EXPECT_EQ(d.code, CaseCall("3S"));
  EXPECT_TRUE(d.preempted);
  EXPECT_FALSE(d.passedForGame);
  EXPECT_FALSE(chosen.g.OpenerMarks[1]);
  EXPECT_EQ(chosen.g.Auction.Contract, 0);

  TestGame t;
  SetUpPosition(t, {South, "", kSevenSpades});
  // A second game goes through the whole turn, choice and commit together, and now the mark has to
  // be set.
  CallOfSeatToAct(t.g);
  EXPECT_EQ(t.g.Auction.Calls[1][South], CaseCall("3S"));
  EXPECT_TRUE(t.g.OpenerMarks[1]);
  // West passes, North raises to four spades and East passes, so South is asked again with the
  // mark in place.
  RecordCalls(t.g, "P 4S P");
  CallOfSeatToAct(t.g);
  EXPECT_EQ(t.g.Auction.Calls[2][South], call::Pass);
  // This sentence is the complete text, which shows that the mark ends the opener's turn before
  // any other rule can add a reason.
  EXPECT_EQ(t.g.ReasonsText, "We said all we had to say when we preempted. ");
}

TEST(OpeningBids, APreemptOnlySuggestedMarksNothing) {
  TestGame t;
  SetUpPosition(t, {South, "", kSevenSpades, false, South});
  // Stands in for the user at the bid table and has to be in place before the turn starts, since
  // the answer comes from inside CallOfSeatToAct. It clicks one spade only while the game is
  // waiting for input.
  t.platform.onDispatch = [&t](Game&) {
    Program& game = t.g;
    if (game.Play.WaitingForCard) game.FormBidTable.bidtable_Click(game, CaseCall("1S"));
  };
  CallOfSeatToAct(t.g);
  // The suggestion and the recorded call differ on purpose: three spades was proposed, one spade
  // was bid. The mark has to follow the second.
  EXPECT_EQ(t.g.SuggestedCall, CaseCall("3S"));
  EXPECT_EQ(t.g.Auction.Calls[1][South], CaseCall("1S"));
  EXPECT_FALSE(t.g.OpenerMarks[1]);
  RecordCalls(t.g, "P 2S P");
  openings::ChooseOpenerCall(t.g);
  // The text must start with the rules for a second bid. Had the suggestion left its mark, the
  // opener would have had nothing more to say after the preempt.
  EXPECT_EQ(t.g.DecisionReasons.Text().rfind("This is our second bid. ", 0), 0u)
      << t.g.DecisionReasons.Text();
}
