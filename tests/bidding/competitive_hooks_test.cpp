/*
 * Checks two late corrections to a defender's or bidder's call: doubling a high contract for
 * penalties, and passing when a part score already turns the partnership's contract into game.
 * Each test replays an auction through Competition, then overwrites the profile, score or auction
 * fields that matter, runs the rule and reads the pending call with CallNow, where -1 means that
 * nothing is decided. The last test goes through Bid2Screen instead, to show that a committed call
 * is corrected as well.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "bidding/bidding.h"
#include "bidding/decide.h"
#include "bidding/partnership.h"
#include "competition_fixture.h"
#include "hand/call_commit.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"

namespace {
using seat::East;
using seat::North;
using seat::South;
using seat::West;

// The pieces of the explanation are joined with the trick counts and compared as a whole, so
// spacing counts: each number brings its own leading space, which gives two spaces after a piece
// that ends in one.
const std::string kDoubling = "We are doubling for penalties. We are giving our partner ";
const std::string kTotal = "This gives us a total of ";
const std::string kFree = " quick tricks. That should take care of all of the free tricks. ";
const std::string kOverFive = "We have minus one because the level is over five. ";
const std::string kBehind = "We have minus one because it was the player behind us that bid last. ";

// South's pass over the opponents' contract, with partner having shown
// `partnerMin` points.
struct PenaltyCase {
  const char* name;
  int dealer;
  const char* calls;  // the auction before South's call
  const char* south;
  // Stands in for what partner's bidding showed. The expected texts turn it into quick tricks: 14
  // and 16 points give 2.5, 17 gives 3.5 and 20 gives 4.5.
  int partnerMin;
  bool doubles;
  // The full explanation expected, empty when the rule does not double, since it then must leave
  // no text behind.
  std::string why;
};
}  // namespace

TEST(ConsiderPenaltyDouble, DoublesWhenTheDefendersQuickTricksAreEnough) {
  // The ace is one trick and the guarded king a half, so South has 1.5; the four small trumps to
  // the queen add none. With partner's 2.5 the total is 4, or 3 when the bidder sits on our right.
  const char* const oneAndAHalfWithFourTrumps = "S:Q432 H:A32 D:K32 C:432";
  // The total is stated in whole tricks, a half being dropped: against 5C, 2.5 and 1 make 3.5,
  // given as 3, and against 6NT, 4.5 and 0 less one for the level also give 3. Against 3NT the two
  // cases lie on either side of the limit: 3.5 and 2.5 make 6 and double, 3.5 and 1.5 make 5 and
  // do not.
  const PenaltyCase cases[] = {
      {"4S on our left: partner 2.5, we 1.5 and four trumps", West, "4S P P",
       oneAndAHalfWithFourTrumps, 16, true,
       kDoubling + " 2.5 quick tricks and we have  1.5. " + kTotal + " 4" + kFree},
      {"4S on our right counts one trick less, and still doubles", East, "4S",
       oneAndAHalfWithFourTrumps, 16, true,
       kDoubling + " 2.5 quick tricks and we have  1.5. " + kBehind + kTotal + " 3" + kFree},
      {"3NT on our left with six tricks between us", West, "3N P P", "S:A432 H:K32 D:KQ2 C:432", 17,
       true, kDoubling + " 3.5 quick tricks and we have  2.5. " + kTotal + " 6" + kFree},
      {"3NT with five tricks is left alone", West, "3N P P", "S:A432 H:K32 D:Q32 C:432", 17, false,
       ""},
      {"3H is never doubled this way", West, "3H P P", "S:AK32 H:AQ32 D:AK2 C:32", 20, false, ""},
      {"nor 4D", West, "4D P P", "S:AK32 H:A32 D:AQ32 C:A2", 20, false, ""},
      {"6NT with three tricks after the level deduction", West, "6N P P",
       "S:QJ2 H:QJ32 D:QJ2 C:QJ2", 20, true,
       kDoubling + " 4.5 quick tricks and we have  0. " + kOverFive + kTotal + " 3" + kFree},
      {"5C with three trumps and two tricks", West, "5C P P", "S:A432 H:32 D:5432 C:432", 14, true,
       kDoubling + " 2.5 quick tricks and we have  1. " + kTotal + " 3" + kFree},
  };
  for (const PenaltyCase& c : cases) {
    Competition t(c.dealer, {c.south, "", "", ""});
    t.Record(c.calls);
    // West as dealer needs three calls to bring the turn to South, East only one. A row whose
    // dealer and calls disagree stops here rather than testing the wrong seat.
    ASSERT_EQ(t.g.Table.SeatToAct, South) << c.name;
    // Set after Record, because recording a call also notes what it shows and could replace the
    // value.
    t.g.SeatProfiles[North].ShownMinPoints = c.partnerMin;
    ConsiderPenaltyDouble(t.g, South);
    EXPECT_EQ(CallNow(t.g, South), c.doubles ? call::Double : -1) << c.name;
    EXPECT_EQ(t.g.DecisionReasons.Text(), c.why) << c.name;
  }
}

TEST(ConsiderPenaltyDouble, LeavesADoubledContractAlone) {
  // The hand is the one that doubles 4S in the table above, and partner shows even more, 20 points
  // against 16. North's double is thus what holds the rule back.
  Competition t(West, {"S:Q432 H:A32 D:K32 C:432", "", "", ""});
  t.Record("4S X P");
  t.g.SeatProfiles[North].ShownMinPoints = 20;
  ConsiderPenaltyDouble(t.g, South);
  EXPECT_EQ(CallNow(t.g, South), -1);
  EXPECT_EQ(t.g.DecisionReasons.Text(), "");
}

namespace {
// South's call after partner's raise of its suit, with a part score.
struct PartScoreCase {
  const char* name;
  int dealer;
  const char* calls;
  const char* seatHand;  // the hand of the seat to act
  const char* call;      // the call its rules chose
  // Side 1 is North-South and side 2 East-West, the index used for ScorePad.PartScore.
  int side, partScore;   // the part score of one side
  int noTrumpOk;         // -2: as the valuation leaves it
  bool stops;
};
}  // namespace

TEST(PartScoreStop, PassesWhenThePartnershipsContractMakesGame) {
  // Two spades are worth 60 below the line, so a part score of 40 reaches the 100 needed for game,
  // while 20 stops at 80.
  const char* const fiveSpades = "S:KQ432 H:A32 D:K32 C:32";
  // Two no trump is worth 70, so 30 is just enough for game. The two rows with this hand differ
  // only in NoTrumpOk, which decides between the pass and 3NT.
  const char* const notrumper = "S:KQ2 H:AJ2 D:K432 C:Q32";
  const PartScoreCase cases[] = {
      {"2S with 40 below the line and seven spades", South, "1S P 2S P", fiveSpades, "3S", 1, 40,
       -2, true},
      {"2S with 20 below the line", South, "1S P 2S P", fiveSpades, "3S", 1, 20, -2, false},
      {"the other side's part score does not count", South, "1S P 2S P", fiveSpades, "3S", 2, 40,
       -2, false},
      {"East-West use their own part score", West, "1S P 2S P", fiveSpades, "3S", 2, 40, -2, true},
      {"a 4NT ask is never stopped", South, "1S P 2S P", fiveSpades, "4N", 1, 40, -2, false},
      {"2NT with 30 and no trump suiting us", South, "1N P 2N P", notrumper, "3N", 1, 30, 1, true},
      {"2NT with 30 and no trump not suiting us", South, "1N P 2N P", notrumper, "3N", 1, 30, 0,
       false},
      {"no part score", South, "1S P 2S P", fiveSpades, "3S", 1, 0, -2, false},
  };
  for (const PartScoreCase& c : cases) {
    std::array<std::string, 4> hands{};
    // Four recorded calls bring the turn back to the dealer, so the dealer gets the hand. Seats
    // count from 1 and the array from 0.
    hands[c.dealer - 1] = c.seatHand;
    Competition t(c.dealer, hands);
    t.Record(c.calls);
    const int seat = t.g.Table.SeatToAct;
    FindFit(t.g, seat);
    // Overrides come last, after the valuation and FindFit, so that neither can write over them.
    if (c.noTrumpOk != -2) t.g.SeatProfiles[seat].NoTrumpOk = c.noTrumpOk;
    t.g.ScorePad.PartScore[c.side] = c.partScore;
    // PartScoreStop replaces a call that is already chosen, so one must be pending first. Decide
    // refuses an illegal call, and without this check a bad row would fail later with a misleading
    // result.
    ASSERT_TRUE(Decide(t.g, ParseCall(c.call))) << c.name;
    PartScoreStop(t.g);
    EXPECT_EQ(CallNow(t.g, seat), c.stops ? call::Pass : ParseCall(c.call)) << c.name;
  }
}

TEST(PartScoreStop, NothingIsStoppedAfterAnAceAsk) {
  Competition t(South, {"S:KQ432 H:A32 D:K32 C:32", "", "", ""});
  t.Record("1S P 2S P");
  FindFit(t.g, South);
  t.g.ScorePad.PartScore[1] = 40;
  // Everything else matches the first row of the table above, where 3S becomes a pass, so the ace
  // ask alone keeps the bid.
  t.g.Auction.AceAsker = North;
  ASSERT_TRUE(Decide(t.g, ParseCall("3S")));
  PartScoreStop(t.g);
  EXPECT_EQ(CallNow(t.g, South), ParseCall("3S"));
}

// The commit of a call makes both corrections to whatever call a rule chose.
TEST(CompetitiveHooks, TheCommitOfACallAppliesThem) {
  Competition t(South, {"S:KQ432 H:A32 D:K32 C:32", "", "", ""});
  t.Record("1S P 2S P");
  FindFit(t.g, South);
  t.g.ScorePad.PartScore[1] = 40;
  ASSERT_TRUE(Decide(t.g, ParseCall("3S")));
  Bid2Screen(t.g, South);
  // The first four calls filled round 1, so South's second call is stored in round 2. The pending
  // 3S was committed as a pass, and the contract stays at 2S.
  EXPECT_EQ(t.g.Auction.Calls[2][South], call::Pass);
  EXPECT_EQ(t.g.Auction.Contract, ParseCall("2S"));
}
