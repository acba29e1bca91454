// The human seat's calls: read from its committed range on every run, the
// role it takes by its own calls, and previews that leave no trace.
#include <gtest/gtest.h>

#include "bidding/bidding.h"
#include "rules/types.h"
#include "support/auction_fixture.h"
#include "support/bridge_text.h"
#include "support/support.h"

namespace {
using seat::East;
using seat::North;
using seat::South;
using seat::West;

// What a preview must leave as it was.
struct Trace {
  Arr<int, 1, 4> min{}, max{};
  int opener, responder, overcaller, advancer, contract;
  std::string bidMeanings, humanBidMeaning;

  explicit Trace(const Game& g)
      : opener(g.Auction.Opener),
        responder(g.Auction.Responder),
        overcaller(g.Auction.Overcaller),
        advancer(g.Auction.Advancer),
        contract(g.Auction.Contract),
        bidMeanings(g.BidMeanings),
        humanBidMeaning(g.HumanBidMeaning) {
    for (int s = 1; s <= 4; ++s) {
      min[s] = g.SeatProfiles[s].ShownMinPoints;
      max[s] = g.SeatProfiles[s].ShownMaxPoints;
    }
  }
  bool operator==(const Trace&) const = default;
};

void ExpectUnchangedBy(Game& g, const char* what, void (*run)(Game&)) {
  const Trace before(g);
  run(g);
  EXPECT_TRUE(Trace(g) == before) << what;
}

struct HumanGame : TestGame {
  HumanGame(int dealer, int human) {
    DealAndValue(g, {"", "", "", ""});
    StartAuction(g, dealer, human);
  }
};
}  // namespace

TEST(HumanCalls, PreviewsBeforeOpeningLeaveNoRoleBehind) {
  HumanGame t(South, South);
  ConsiderCall(t.g, ParseCall("1H"));
  ExpectUnchangedBy(t.g, "opening preview", [](Game& g) {
    const std::string kept = g.HumanBidMeaning;
    PreviewCallMeaning(g);
    EXPECT_EQ(g.HumanBidMeaning,
              "We are  the opener. \r\nAn opening bid of 1 of any suit means 13 to 24 points. "
              "\r\n 13 Minimum.\r\n 24 Maximum. ");
    g.HumanBidMeaning = kept;  // the one thing a preview writes
  });
  ConsiderCall(t.g, ParseCall("2N"));
  PreviewCallMeaning(t.g);
  EXPECT_EQ(t.g.HumanBidMeaning,
            "We are  the opener. \r\nAn opening bid of 2 No Trump means 22 to 24 points and a "
            "square hand. \r\n 22 Minimum.\r\n 24 Maximum. ");
  EXPECT_EQ(t.g.Auction.Opener, 0);
  // The user passes after all: a pass by a seat without a role.
  RecordCall(t.g, call::Pass);
  EXPECT_EQ(t.g.HumanBidMeaning,
            "We are passing, never having bid. \r\n 0 Minimum.\r\n 13 Maximum. ");
  EXPECT_EQ(t.g.Auction.Opener, 0);
  EXPECT_EQ(t.g.HumanShownMinPoints, 0);
  EXPECT_EQ(t.g.HumanShownMaxPoints, 13);
  EXPECT_EQ(t.g.BidMeanings, "");
}

TEST(HumanCalls, ThePauseBeforeAComputerCallShowsNothingNew) {
  HumanGame t(South, North);
  RecordCalls(t.g, "1H");
  // West to call: its cell is still undecided.
  ExpectUnchangedBy(t.g, "refresh before West's call", PreviewCallMeaning);
  // Even a call West has decided is not the user's to preview.
  ConsiderCall(t.g, call::Pass);
  ExpectUnchangedBy(t.g, "refresh with West's call decided", PreviewCallMeaning);
  RecordCall(t.g, call::Pass);

  // North, the user, considers a raise; then makes it.
  ConsiderCall(t.g, ParseCall("2H"));
  const std::string raise =
      "We are the responder. \r\nRaising the opener`s suit means 6 minimum and 10 maximum "
      "points. \r\n 6 Minimum.\r\n 10 Maximum. ";
  const Trace before(t.g);
  PreviewCallMeaning(t.g);
  EXPECT_EQ(t.g.HumanBidMeaning, raise);
  EXPECT_EQ(t.g.Auction.Responder, 0);
  EXPECT_EQ(t.g.SeatProfiles[North].ShownMaxPoints, before.max[North]);
  EXPECT_EQ(t.g.BidMeanings, before.bidMeanings);
  RecordCall(t.g, ParseCall("2H"));
  EXPECT_EQ(t.g.HumanBidMeaning, raise);
  EXPECT_EQ(t.g.Auction.Responder, North);
  EXPECT_EQ(t.g.HumanShownMinPoints, 6);
  EXPECT_EQ(t.g.HumanShownMaxPoints, 10);
  EXPECT_EQ(t.g.BidMeanings, before.bidMeanings);

  // The pause before East's call keeps the meaning of the call just made.
  ExpectUnchangedBy(t.g, "refresh after the user's call", PreviewCallMeaning);
  EXPECT_EQ(t.g.HumanBidMeaning, raise);
}

TEST(HumanCalls, EveryReadingStartsFromTheCommittedRange) {
  HumanGame t(South, North);
  RecordCalls(t.g, "1H P 2H P 3H P");
  // Something left North's profile off its committed range since.
  t.g.SeatProfiles[North].ShownMinPoints = 99;
  t.g.SeatProfiles[North].ShownMaxPoints = 99;
  RecordCall(t.g, call::Pass);
  EXPECT_EQ(t.g.HumanBidMeaning,
            "We are the responder. \r\nThis is the second bid of the responder. That means the "
            "hand has 6 minimum and 10 maximum points. \r\n 6 Minimum.\r\n 10 Maximum. ");
}

TEST(HumanCalls, AnOvercallAfterAPassIsReadAsAnOvercallAndTheRoleGoesBack) {
  HumanGame t(North, East);
  RecordCalls(t.g, "1H P 1S P 2H");
  RecordCall(t.g, ParseCall("2S"));
  EXPECT_EQ(t.g.HumanBidMeaning,
            "We are  an overcaller. \r\nWe said all there was to say on the first round. This "
            "hand still has 0 minimum and 13 maximum points. \r\n 0 Minimum.\r\n 13 Maximum. ");
  EXPECT_EQ(t.g.Auction.Overcaller, 0);
}

TEST(HumanCalls, AnUndecidedCellIsNeverPreviewed) {
  HumanGame t(South, South);
  t.g.HumanBidMeaning = "kept";
  ExpectUnchangedBy(t.g, "undecided human cell", PreviewCallMeaning);
  ExpectUnchangedBy(t.g, "undecided cell committed", DeclarePoints);
}

TEST(HumanCalls, AReplayShowsEveryCallsMeaning) {
  HumanGame t(North, South);
  t.g.Replay.Run();
  RecordCalls(t.g, "1N");
  const std::string opening =
      "North is  the opener. \r\nAn opening bid of 1 No Trump indicates 16 to 18 points and a "
      "square hand. \r\n 16 Minimum.\r\n 18 Maximum. ";
  EXPECT_EQ(t.g.HumanBidMeaning, opening);
  EXPECT_EQ(t.g.BidMeanings, opening + "\r\n\r\n");
  RecordCalls(t.g, "P 2C");
  EXPECT_EQ(t.g.HumanBidMeaning,
            "We are the responder. \r\nBidding Clubs without jumping to the opener`s No Trump "
            "means 0 minimum and 7 maximum points. \r\n 0 Minimum.\r\n 7 Maximum. ");
}
