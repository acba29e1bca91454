/*
 * Checks which parts of the game state the resets between hands clear, carry over or keep. Each
 * test puts recognizable values into a new game, calls ResetHandState or ClearDealLayout, and
 * reads the tables back. An empty call is -1 and an empty card 0, so the two kinds of grid need
 * different checks. During a replay the live grids are the recording, and have to reach the replay
 * grids before they are emptied.
 */
#include "core/resets.h"

#include <gtest/gtest.h>

#include "support/support.h"

namespace {
// Each value tells its row, the same for all four seats: round 3 holds 13 and trick 13 holds 13.
// Round 0 is left as it was.
void FillGrids(Game& g) {
  for (int seat = 1; seat <= 4; ++seat) {
    for (int round = 1; round <= 7; ++round) g.Auction.Calls[round][seat] = 10 + round;
    for (int trick = 1; trick <= 13; ++trick) g.Play.PlayedCards[trick][seat] = trick;
  }
}
}  // namespace

TEST(ResetHandState, EmptiesTheLiveAndReplayGridsOutsideAReplay) {
  TestGame t;
  FillGrids(t.g);
  t.g.Auction.LastBidder = 3;
  t.g.Auction.Round = 5;
  t.g.Table.CardOwner[7] = 2;
  ResetHandState(t.g);
  // The rounds are checked from 0, one row more than FillGrids writes. Round goes back to 1, while
  // LastBidder and the card owners outlive this reset.
  for (int seat = 1; seat <= 4; ++seat) {
    for (int round = 0; round <= 7; ++round) {
      EXPECT_EQ(t.g.Auction.Calls[round][seat], -1);
      EXPECT_EQ(t.g.Auction.ReplayCalls[round][seat], -1);
    }
    for (int trick = 1; trick <= 13; ++trick) {
      EXPECT_EQ(t.g.Play.PlayedCards[trick][seat], 0);
      EXPECT_EQ(t.g.Play.ReplayCards[trick][seat], 0);
    }
  }
  EXPECT_EQ(t.g.Auction.Round, 1);
  EXPECT_EQ(t.g.Auction.LastBidder, 3);
  EXPECT_EQ(t.g.Table.CardOwner[7], 2);
}

TEST(ResetHandState, MovesTheRecordedHandIntoTheReplayGridsDuringAReplay) {
  TestGame t;
  FillGrids(t.g);
  t.g.Replay.Run();
  ResetHandState(t.g);
  // 13 is 10 + round 3, so the row kept its place in the move; row 0 was never filled and arrives
  // as -1.
  EXPECT_EQ(t.g.Auction.ReplayCalls[3][2], 13);
  EXPECT_EQ(t.g.Auction.ReplayCalls[0][2], -1);
  EXPECT_EQ(t.g.Play.ReplayCards[13][4], 13);
  EXPECT_EQ(t.g.Auction.Calls[3][2], -1);
  EXPECT_EQ(t.g.Play.PlayedCards[13][4], 0);
}

TEST(ResetHandState, SeedsTotalPointsFromAggressiveness) {
  TestGame t;
  // The four numbers belong to seats 1 to 4, and TotalPoints starts at the seat's number less 2: 0
  // gives -2, 4 gives 2 and 1 gives -1.
  t.g.BidAggressiveness = {{{0, 4, 2, 1}}};
  t.g.SeatProfiles[1].ShownMaxPoints = 17;
  t.g.SuitProfiles[3][2].Length = 5;
  ResetHandState(t.g);
  EXPECT_EQ(t.g.SeatProfiles[1].TotalPoints, -2);
  EXPECT_EQ(t.g.SeatProfiles[2].TotalPoints, 2);
  EXPECT_EQ(t.g.SeatProfiles[4].TotalPoints, -1);
  EXPECT_EQ(t.g.SeatProfiles[1].ShownMaxPoints, 0);
  EXPECT_EQ(t.g.SuitProfiles[3][2].Length, 0);
}

TEST(ClearDealLayout, KeepsTheLayoutWhileSameHandIsActive) {
  TestGame t;
  t.g.Table.CardOwner[1] = 3;
  t.g.CardPlayed[1] = true;
  t.g.SameHandActive = true;
  ClearDealLayout(t.g);
  EXPECT_EQ(t.g.Table.CardOwner[1], 3);
  EXPECT_TRUE(t.g.CardPlayed[1]);
  // The same call with only the flag changed now clears, which shows that the flag alone held the
  // layout.
  t.g.SameHandActive = false;
  ClearDealLayout(t.g);
  EXPECT_EQ(t.g.Table.CardOwner[1], 0);
  EXPECT_FALSE(t.g.CardPlayed[1]);
}

// Each index is one step past an end: rounds stop at 7, cards start at 1 and suits stop at 4.
TEST(Tables, ReadingOutsideARangeIsAnError) {
  TestGame t;
  EXPECT_THROW(t.g.Auction.Calls[8][1], IndexError);
  EXPECT_THROW(t.g.Table.CardOwner[0], IndexError);
  EXPECT_THROW(t.g.SuitProfiles[5][1], IndexError);
}

TEST(ResetHandState, BuildsEachRecordFreshKeepingOnlyWhatTheRulesKeep) {
  for (bool replay : {false, true}) {
    TestGame t;
    Game& g = t.g;
    g.BidAggressiveness = {{{0, 4, 2, 1}}};
    Dirty(g.Play);
    Dirty(g.Auction);
    Dirty(g.PlayPlan);
    for (SeatProfileRecord& profile : g.SeatProfiles) Dirty(profile);
    for (auto& bySeat : g.SuitProfiles)
      for (SuitProfileRecord& profile : bySeat) Dirty(profile);
    // Copied before the reset, because the expected records below take their kept fields from the
    // state it overwrites.
    const PlayRecord play = g.Play;
    const AuctionRecord auction = g.Auction;
    g.Replay.Running = replay;
    ResetHandState(g);

    // The expected record is a default one plus the fields that outlive the reset; the played
    // cards move to ReplayCards only in a replay.
    PlayRecord freshPlay;
    freshPlay.PlayRunning = play.PlayRunning;
    freshPlay.WaitingForCard = play.WaitingForCard;
    freshPlay.ChosenCard = play.ChosenCard;
    freshPlay.PlayControl = play.PlayControl;
    if (replay) freshPlay.ReplayCards = play.PlayedCards;
    EXPECT_TRUE(g.Play == freshPlay) << "replay " << replay;

    AuctionRecord freshAuction;
    freshAuction.LastBidder = auction.LastBidder;
    freshAuction.AuctionRunning = auction.AuctionRunning;
    if (replay) freshAuction.ReplayCalls = auction.Calls;
    EXPECT_TRUE(g.Auction == freshAuction) << "replay " << replay;

    EXPECT_TRUE(g.PlayPlan == PlayPlanRecord{});
    for (int seat = 1; seat <= 4; ++seat) {
      SeatProfileRecord freshSeat;
      freshSeat.TotalPoints = g.BidAggressiveness[seat] - 2;
      EXPECT_TRUE(g.SeatProfiles[seat] == freshSeat) << seat;
      for (int suit = 1; suit <= 4; ++suit)
        EXPECT_TRUE(g.SuitProfiles[suit][seat] == SuitProfileRecord{}) << suit << " " << seat;
    }
  }
}
