// The no-trump opener's answer to Stayman and its raise of partner's jump,
// the follow-up of a Stayman sequence in round 3, and the closing rule.
#include <gtest/gtest.h>

#include "core/game.h"
#include "rules/types.h"
#include "openings_fixture.h"

namespace {
using seat::South;

const std::string kStayman =
    "This is our second bid. We bid no trump and our partner did not, so respond to stayman. ";
// The part naming Clubs is what marks a Stayman bid. A raise of one level in another suit, such as
// 2H over 1N, stops after "raised our suit 1 level" and gets no answer.
const std::string kAnswer =
    kStayman +
    "Our partner raised our suit 1 level. The suit is Clubs. This is the appropriate response to "
    "a Stayman convention bid. ";
const std::string kAfterStayman =
    "Our first bid was no trump, and our partner`s first bid was Clubs. ";
}  // namespace

// Holding both majors is tested before either one alone, as a hand with four of each also
// satisfies the single-suit conditions. It answers in no trump, and the two suit bids are left for
// hands with just one major.
TEST(StaymanAnswers, TheAnswerByTheMajorsHeld) {
  // The level follows partner's bid: 2N over 2C becomes 3N over 3C. After an overcall the answer
  // is the cheapest bid in the major, so hearts over 2S have to go to 3H.
  ExpectOpenerCalls({
      {"both majors",
       {South, "1N P 2C P", "S:KQ32 H:AJ32 D:K2 C:A32"},
       "2N",
       kAnswer + "We have more than 3 of both majors. "},
      {"four spades",
       {South, "1N P 2C P", "S:KQ32 H:A32 D:KJ2 C:A32"},
       "2S",
       kAnswer + "We have more than 3 Spades. "},
      {"four hearts and three spades",
       {South, "1N P 2C P", "S:K32 H:AQ32 D:KJ2 C:A32"},
       "2H",
       kAnswer + "We have more than 3 Hearts. "},
      {"no four-card major",
       {South, "1N P 2C P", "S:K32 H:A32 D:KQJ2 C:A32"},
       "2D",
       kAnswer + "We don`t have more than 3 of either major. "},
      {"at the three level over two no trump",
       {South, "2N P 3C P", "S:KQ32 H:AJ32 D:AK C:A32"},
       "3N",
       kAnswer + "We have more than 3 of both majors. "},
      {"over an overcall, the lowest bid in the major",
       {South, "1N P 2C 2S", "S:K32 H:AQ32 D:KJ2 C:A32"},
       "3H",
       kAnswer + "We have more than 3 Hearts. "},
      // Over seven no trump no answer is left: the lowest spade bid would be
      // of the eighth level, so the opener passes.
      {"over seven no trump",
       {South, "1N P 2C 7N", "S:KQ32 H:A32 D:KJ2 C:A32"},
       "P",
       kAnswer + "We have more than 3 Spades. "},
      {"a raise of one level is no Stayman",
       {South, "1N P 2H P", "S:KQ32 H:A32 D:KJ2 C:A32"},
       "P",
       kStayman + "Our partner raised our suit 1 level. "},
  });
}

// A jump to 3H is raised with four hearts and passed with three. Four hearts do not help once East
// doubles, as that makes us a free bidder, nor when partner has already reached 4H or more.
TEST(StaymanAnswers, PartnersJumpIsRaisedOnlyShortOfGame) {
  // The expected reasons are the same in all six rows, so the call alone tells the raise from the
  // passes.
  ExpectOpenerCalls({
      {"three hearts with four of them",
       {South, "1N P 3H P", "S:K32 H:AQ32 D:KJ2 C:A32"},
       "4H",
       kStayman},
      {"three hearts with three of them",
       {South, "1N P 3H P", "S:KQ32 H:A32 D:KJ2 C:A32"},
       "P",
       kStayman},
      {"a free bidder does not raise",
       {South, "1N P 3H X", "S:K32 H:AQ32 D:KJ2 C:A32"},
       "P",
       kStayman},
      {"partner's game is not raised",
       {South, "1N P 4H P", "S:K32 H:AQ32 D:KJ2 C:A32"},
       "P",
       kStayman},
      {"nor his grand slam", {South, "1N P 7H P", "S:K32 H:AQ32 D:KJ2 C:A32"}, "P", kStayman},
      {"a minor jump without a fit",
       {South, "1N P 3D P", "S:KQ32 H:A32 D:K2 C:A432"},
       "P",
       kStayman},
  });
}

// The third card in partner's major decides: K2 goes to 3N and K32 to 4S. A minor is passed, and
// partner's no trump leaves the call to the rebids, so only the start of its reasons is fixed.
TEST(StaymanAnswers, TheRoundAfterTheAnswer) {
  ExpectOpenerCalls({
      {"partner's major, two of it: three no trump",
       {South, "1N P 2C P 2D P 2S P", "S:K2 H:AQ3 D:KJ32 C:AJ32"},
       "3N",
       kAfterStayman + "Our partner`s last bid was a major. We have less than 3 of his suit bid no "
                       "trump to game. "},
      {"partner's major, three of it: game in it",
       {South, "1N P 2C P 2D P 2S P", "S:K32 H:AQ3 D:KJ2 C:AJ32"},
       "4S",
       kAfterStayman +
           "Our partner`s last bid was a major. We have more than 2 in his suit, bid it "
           "to game. "},
      {"partner's minor",
       {South, "1N P 2C P 2D P 3D P", "S:K32 H:AQ3 D:KJ2 C:AJ32"},
       "P",
       kAfterStayman + "Our partner`s last bid was a minor, let`s just pass. "},
      {"partner's no trump goes to the rebids",
       {South, "1N P 2C P 2D P 2N P", "S:K2 H:AQ3 D:KJ32 C:AJ32"},
       "rebids",
       kAfterStayman + "Our partner`s last bid was no trump. ",
       Reasons::StartWith},
  });
}

// An opener who passed last time with fewer than 30 points between the
// partners passes again.
TEST(StaymanAnswers, TheClosingRuleAfterAPass) {
  const std::string closing =
      "We passed the last time and between us we know of less then 30 points, nothing left to "
      "say. ";
  // The two sums lie on either side of the limit: 29 must pass with the closing text, and 30 must
  // get beyond this rule.
  for (const int between : {29, 30}) {
    TestGame t;
    SetUpPosition(t, {South, "1H P 1S 2C P P 2S P", "S:K2 H:AQJ32 D:KJ3 C:J32"});
    // Sets our points so that, with the minimum North has shown, they make exactly the wanted sum.
    // If North had shown 6, we would get 23 and then 24. It has to follow SetUpPosition, since the
    // auction recorded there settles what North has shown.
    t.g.SeatProfiles[South].TotalPoints = between - t.g.SeatProfiles[seat::North].ShownMinPoints;
    const Chosen chosen = ChooseAsOpener(t);
    // With 30 only the absence of the closing text is checked. The call itself is left open,
    // because later rules may reach a pass for reasons of their own.
    if (between < 30) {
      EXPECT_EQ(chosen.call, call::Pass);
      EXPECT_EQ(chosen.reasons, closing);
    } else {
      // The later-round rules hand the call to the rebids.
      EXPECT_EQ(chosen.reasons.find(closing), std::string::npos) << chosen.reasons;
    }
  }
}
