#include "bidding/partnership.h"
#include "core/partnership_reading.h"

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

struct PartnershipGame : TestGame {
  PartnershipGame(int dealer, const std::array<std::string, 4>& hands, const std::string& calls) {
    DealAndValue(g, hands);
    StartAuction(g, dealer);
    RecordCalls(g, calls);
  }
  // Reads the auction as `seat` sees it, thinking for that seat.
  void ReadAs(int seat) { ReadPartnershipSuits(g, seat, seat); }
  int Natural(int suit, int seat) const { return g.SuitProfiles[suit][seat].NaturalBids; }
  int Shown(int suit, int seat) const { return g.SuitProfiles[suit][seat].ShownLength; }
};
}  // namespace

TEST(PartnershipSuits, AClubOpeningBidOnceIsArtificialForTheOpeningSide) {
  PartnershipGame t(South, {}, "1C P 1H P");
  for (int seat : {North, South}) {
    t.ReadAs(seat);
    EXPECT_EQ(t.Natural(suit::Clubs, South), 0) << seat;
  }
  for (int seat : {East, West}) {
    t.ReadAs(seat);
    EXPECT_EQ(t.Natural(suit::Clubs, South), 1) << seat;
    EXPECT_EQ(t.g.Auction.OpponentsNaturalBids[suit::Clubs], 1) << seat;
  }
  RecordCalls(t.g, "2C P");
  for (int seat = 1; seat <= 4; ++seat) {
    t.ReadAs(seat);
    EXPECT_EQ(t.Natural(suit::Clubs, South), 2) << seat;
  }
}

TEST(PartnershipSuits, StaymanUntilTheOpenerAnswers) {
  PartnershipGame t(South, {}, "1N P 2C P");
  t.ReadAs(South);
  EXPECT_EQ(t.Natural(suit::Clubs, North), 0);
  EXPECT_EQ(t.g.Auction.PartnerNaturalBids[suit::Clubs], 0);
  RecordCalls(t.g, "2D P");
  t.ReadAs(North);
  EXPECT_EQ(t.Natural(suit::Clubs, North), 1);
  EXPECT_EQ(t.g.Auction.OwnNaturalBids[suit::Clubs], 1);
  // A jump in clubs is natural at once.
  PartnershipGame jump(South, {}, "1N P 3C P");
  jump.ReadAs(South);
  EXPECT_EQ(jump.Natural(suit::Clubs, North), 1);
}

TEST(PartnershipSuits, TwoClubsAndTheWaitingTwoDiamonds) {
  PartnershipGame t(South, {}, "2C P 2D P");
  t.ReadAs(South);
  EXPECT_EQ(t.Natural(suit::Clubs, South), 0);
  EXPECT_EQ(t.Natural(suit::Diamonds, North), 0);
  t.ReadAs(West);
  EXPECT_EQ(t.Natural(suit::Clubs, South), 1);
  EXPECT_EQ(t.Natural(suit::Diamonds, North), 1);
}

TEST(PartnershipSuits, ACueBidOfTheOpeningSuitIsNotNatural) {
  PartnershipGame t(South, {}, "1H 2H P");
  t.ReadAs(East);
  EXPECT_EQ(t.Natural(suit::Hearts, West), 0);
  EXPECT_EQ(t.g.Auction.PartnerNaturalBids[suit::Hearts], 0);
  EXPECT_EQ(t.g.Auction.OpponentsNaturalBids[suit::Hearts], 1);
}

TEST(PartnershipSuits, APlainGameRaiseOfOurSuitShowsSupport) {
  // South 1S, North 2H, South 4S: spades are South's own suit, so 4S counts.
  PartnershipGame t(South, {}, "1S P 2H P 4S P");
  t.ReadAs(North);
  EXPECT_EQ(t.Natural(suit::Spades, South), 2);
  // South 1S, North 2H, South 3H, North 3S, South 4H, nobody jumping: the 4H
  // goes back to North's hearts and is not a second heart suit.
  PartnershipGame raise(South, {}, "1S P 2H P 3H P 3S P 4H P");
  raise.ReadAs(North);
  EXPECT_EQ(raise.Natural(suit::Hearts, South), 1);
  // A direct jump to 4H over 2H counts.
  PartnershipGame jump(South, {}, "1S P 2H P 4H P");
  jump.ReadAs(North);
  EXPECT_EQ(jump.Natural(suit::Hearts, South), 1);
  EXPECT_TRUE(jump.g.SeatProfiles[South].HasJumped);
}

TEST(PartnershipSuits, ShownLengths) {
  struct Case {
    const char* name;
    int dealer;
    const char* calls;
    int seat;  // analysed; the length shown is its partner's
    int suit;
    int shown;
  } cases[] = {
      {"one-level opening", South, "1H P", North, suit::Hearts, 4},
      {"two-level overcall", South, "1H 2S P", East, suit::Spades, 6},
      {"one-level overcall", South, "1H 1S P", East, suit::Spades, 5},
      {"preempt", South, "3S P", North, suit::Spades, 7},
      {"raise of an overcall", South, "1H 1S P 2S P", West, suit::Spades, 3},
      {"suit bid twice", South, "1H P 1S P 2H P", North, suit::Hearts, 5},
      {"suit bid three times", South, "1H P 1S P 2H P 2S P 3H P", North, suit::Hearts, 7},
      {"raise of our suit bid twice", North, "1H P 1S P 2H P 3H P", North, suit::Hearts, 3},
      {"unbid suit after partner's 1NT", South, "1N P", North, suit::Clubs, 2},
      {"unbid suit", South, "1H P", North, suit::Clubs, 0},
      {"second suit makes the first five", South, "1H P 1S P 2C P 2S P 3C P", North, suit::Hearts,
       5},
  };
  for (const Case& c : cases) {
    PartnershipGame t(c.dealer, {}, c.calls);
    t.ReadAs(c.seat);
    EXPECT_EQ(t.Shown(c.suit, PartnerOf(c.seat)), c.shown) << c.name;
  }
}

TEST(PartnershipSuits, HoldingTheTopOfPartnersSuitMakesItLonger) {
  PartnershipGame t(South, {"", "", "S:AK2 H:5432 D:5432 C:32", ""}, "1S P");
  t.ReadAs(North);
  EXPECT_EQ(t.Shown(suit::Spades, South), 5);
  PartnershipGame twice(South, {"", "", "S:AQJ H:5432 D:5432 C:32", ""}, "1S P 1N P 2S P");
  twice.ReadAs(North);
  EXPECT_EQ(twice.Shown(suit::Spades, South), 6);
}

TEST(PartnershipSuits, PartnersNaturalNoTrump) {
  PartnershipGame t(South, {}, "1H P 1S P 1N P");
  t.ReadAs(North);
  EXPECT_EQ(t.g.Auction.PartnerNaturalBids[5], 1);
  // A no-trump answer to 2C is never natural for the opening side.
  PartnershipGame twoClubs(South, {}, "2C P 2N P");
  twoClubs.ReadAs(South);
  EXPECT_EQ(twoClubs.g.Auction.PartnerNaturalBids[5], 0);
  // 3NT never counts.
  PartnershipGame game(South, {}, "1H P 3N P");
  game.ReadAs(South);
  EXPECT_EQ(game.g.Auction.PartnerNaturalBids[5], 0);
}

TEST(Fits, FitsByCombinedLength) {
  const std::string fourSpades = "S:5432 H:K32 D:K32 C:432";
  // Partner's five-card major opening in first seat with five-card majors.
  {
    PartnershipGame t(South, {"", "", fourSpades, ""}, "");
    t.g.FourCardMajors[1] = false;
    RecordCalls(t.g, "1S P");
    FindFit(t.g, North, North);
    EXPECT_EQ(t.g.SuitProfiles[suit::Spades][North].CombinedLength, 9);
    EXPECT_EQ(t.g.SeatProfiles[North].FitSuit, suit::Spades);
  }
  // The same opening in third seat: four-card majors, still a fit.
  {
    PartnershipGame t(North, {"", "", fourSpades, ""}, "");
    t.g.FourCardMajors[1] = false;
    RecordCalls(t.g, "P P 1S P");
    FindFit(t.g, North, North);
    EXPECT_EQ(t.g.SuitProfiles[suit::Spades][North].CombinedLength, 8);
    EXPECT_EQ(t.g.SeatProfiles[North].FitSuit, suit::Spades);
  }
  // Two fits of equal length: the higher-ranking one leads.
  {
    PartnershipGame t(South, {"", "", "S:5432 H:32 D:K32 C:K432", ""}, "1S P 1N P 2C P");
    FindFit(t.g, North, North);
    EXPECT_EQ(t.g.SuitProfiles[suit::Spades][North].CombinedLength, 8);
    EXPECT_EQ(t.g.SuitProfiles[suit::Clubs][North].CombinedLength, 8);
    EXPECT_EQ(t.g.SeatProfiles[North].FitSuit, suit::Spades);
    EXPECT_EQ(t.g.SeatProfiles[North].SecondFitSuit, suit::Clubs);
  }
}

TEST(Fits, NoTrumpFitAndStoppers) {
  // After partner's natural 1NT, 4-3-3-3 with an honour in each three-card suit.
  PartnershipGame t(South, {"", "", "S:K432 H:Q32 D:J32 C:K32", ""}, "1N P");
  FindFit(t.g, North, North);
  EXPECT_EQ(t.g.SeatProfiles[North].FitSuit, 5);
  // ... though the jack-third of diamonds is no stopper.
  EXPECT_EQ(t.g.SeatProfiles[North].NoTrumpOk, 0);
  // A small doubleton that partner did not bid spoils it.
  PartnershipGame small(South, {"", "", "S:K5432 H:Q32 D:J32 C:32", ""}, "1N P");
  FindFit(small.g, North, North);
  EXPECT_EQ(small.g.SeatProfiles[North].FitSuit, 0);
  EXPECT_EQ(small.g.SeatProfiles[North].SecondFitSuit, suit::Spades);
  EXPECT_EQ(small.g.SeatProfiles[North].NoTrumpOk, 0);
  // ... unless partner bid that suit naturally.
  PartnershipGame bid(South, {"", "", "S:K432 H:32 D:Q432 C:K32", ""}, "1H P 1S P 1N P");
  FindFit(bid.g, North, North);
  EXPECT_EQ(bid.g.SeatProfiles[North].FitSuit, 5);
  EXPECT_EQ(bid.g.SeatProfiles[North].NoTrumpOk, 1);
  // Four cards in the opponents' suit stop it; three small do not.
  PartnershipGame theirs(South, {"", "", "S:K432 H:32 D:Q432 C:K32", ""}, "1H 2D");
  FindFit(theirs.g, North, North);
  EXPECT_EQ(theirs.g.SeatProfiles[North].NoTrumpOk, 1);
  PartnershipGame three(South, {"", "", "S:K432 H:32 D:Q432 C:K32", ""}, "1H 2C");
  FindFit(three.g, North, North);
  EXPECT_EQ(three.g.SeatProfiles[North].NoTrumpOk, 0);
  // Once the bidding has ruled no trump out, it stays out.
  three.g.SeatProfiles[North].NoTrumpOk = -1;
  FindFit(three.g, North, North);
  EXPECT_EQ(three.g.SeatProfiles[North].NoTrumpOk, -1);
}

TEST(Fits, AnAceAskKeepsTheFit) {
  PartnershipGame t(South, {}, "1S P 3S P 4N P");
  t.g.SeatProfiles[South].FitSuit = suit::Spades;
  t.g.SeatProfiles[South].SecondFitSuit = suit::Hearts;
  FindFit(t.g, South, North);
  EXPECT_EQ(t.g.SeatProfiles[South].FitSuit, suit::Spades);
  EXPECT_EQ(t.g.SeatProfiles[South].SecondFitSuit, suit::Hearts);
}
