#include "core/saved_hand.h"

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/settings.h"
#include "app/settings_fixture.h"
#include "cbf_test_deals.h"
#include "core/cbf.h"
#include "app/cbf_commands.h"
#include "hand_fixture.h"
#include "hand/hand_cycle.h"
#include "support/support.h"

namespace fs = std::filesystem;
using namespace cbftest;

namespace {
constexpr int P = call::Pass;

// Hand 8 dealt by South, every seat the computer's and nothing pausing:
// South has passed and West bid two clubs.
void ComputerHandInTheAuction(Program& g) {
  g.Table.HumanSeat = 0;
  NoPauses(g);
  g.Table.Dealer = seat::South;
  g.Table.HandNumber = 8;
  DealInTurn(g);
  Bid(g, {P, 21});
  g.Auction.AuctionRunning = true;
}

TEST(SavedHand, WritesLastHandAndSetsTheMarker) {
  TestGame t;
  Program& g = t.g;
  SaveLastHand(g);  // no hand in progress: nothing written, no marker
  EXPECT_EQ(g.SavedHandMarker, "");
  g.Table.Dealer = seat::South;
  g.Table.HandNumber = 8;
  DealInTurn(g);
  Bid(g, {P, 21});
  g.Auction.AuctionRunning = true;
  WriteFile(t.folder.path() / "lasthand.cbf", "an older saved hand");
  SaveLastHand(g);
  EXPECT_EQ(g.SavedHandMarker, "RestartFromCBF");
  // The names compare without regard to letter case: the older file is replaced.
  EXPECT_EQ(ReadFile(t.folder.path() / "lasthand.cbf"), CbfHeader() + CbfDealText(g, "S8"));
  EXPECT_FALSE(fs::exists(t.folder.path() / "LastHand.cbf") &&
               fs::exists(t.folder.path() / "lasthand.cbf") &&
               !fs::equivalent(t.folder.path() / "LastHand.cbf", t.folder.path() / "lasthand.cbf"));
}
// A folder may hold several spellings of one name: each is its own file,
// found by its exact name; a spelling the folder lacks finds the first of
// them in byte order, whatever order the folder lists them in.
TEST(SavedHand, AmongSpellingsOfANameTheExactOneIsTheFile) {
  TestGame t;
  Program& g = t.g;
  const std::vector<std::string> spellings = {"deals.cbf", "DEALS.cbf", "Deals.CBF",
                                              "dEaLs.cBf", "DEALS.CBF", "deals.CBF"};
  for (const std::string& name : spellings) WriteFile(t.folder.path() / name, name);
  for (const std::string& name : spellings) {
    EXPECT_EQ(ReadFile(AppFilePath(g, name)), name);
    EXPECT_TRUE(AppFileExists(g, name)) << name;
  }
  EXPECT_EQ(ReadFile(AppFilePath(g, "Deals.cbf")), "DEALS.CBF");

  // The saved hand is the file the close writes, beside another spelling of
  // its name: written, replayed and deleted there, the other left alone.
  WriteFile(t.folder.path() / "lasthand.cbf", "another file");
  WriteFile(t.folder.path() / "LastHand.cbf", "an older saved hand");
  ComputerHandInTheAuction(g);
  SaveLastHand(g);
  EXPECT_EQ(ReadFile(t.folder.path() / "LastHand.cbf"), CbfHeader() + CbfDealText(g, "S8"));
  t.platform.onDispatch = [&t](Game&) {
    if (t.g.FormContinue.Visible) fixture::PressContinue(t.g);
  };
  LoadLastHand(g);
  EXPECT_EQ(t.platform.messages(), std::vector<std::string>{});
  EXPECT_EQ(g.Auction.Calls[1][seat::West], 21);
  EXPECT_FALSE(fs::exists(t.folder.path() / "LastHand.cbf"));
  EXPECT_EQ(ReadFile(t.folder.path() / "lasthand.cbf"), "another file");
}

TEST(SavedHand, ClosingDuringTheAuctionKeepsTheHandForTheNextStart) {
  TempFolder folder;
  {
    ScriptedPlatform platform(folder.str());
    Program g(platform);
    WriteText(folder.path() / kSettingsFileName, FileOf(GameDefaultLines()));
    platform.answers = {MsgAnswer::No};  // the walk-through offer
    MainWindowLoad(g);
    g.Table.Dealer = seat::West;
    g.Table.HandNumber = 321;
    DealInTurn(g);
    Bid(g, {P, 11, 21});
    g.Auction.AuctionRunning = true;
    // The engine's suggestion for the user at South is no call yet.
    g.Auction.Calls[1][seat::South] = 31;
    platform.answers = {MsgAnswer::Yes};
    MenuExit_Click(g);
    ASSERT_TRUE(g.MDIDRAQ.CloseApproved);
  }
  const std::string saved = ReadFile(folder.path() / "LastHand.cbf");
  EXPECT_NE(saved.find("DEAL:     W321\r\n"), std::string::npos);
  EXPECT_NE(saved.find("BIDS:      p   1c  1d     \r\n\r\nPLAY: S  W  N  E\r\n     ............\r\n"),
            std::string::npos);

  // The next start offers the hand, replays it to where it stopped, and the
  // user calls on from there.
  ScriptedPlatform platform(folder.str());
  Program g(platform);
  // No walk-through; play the saved hand; at the close, keep nothing.
  platform.answers = {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::No};
  bool calledOn = false;
  platform.onDispatch = [&](Game&) {
    Program& game = g;
    if (game.FormContinue.Visible) {
      if (game.ContinueMode == ContinueLayout::ReplayBar)
        game.FormContinue.CommandReview_Click(game);
      else
        game.FormContinue.ComWaitForYou_Click(game);
    } else if (game.FormBidTable.Visible && game.Table.WaitingForUser && !calledOn) {
      // Where the hand stopped: West passed, North and East bid; South to call.
      EXPECT_FALSE(game.Replay.Running);
      EXPECT_EQ(game.Table.SeatToAct, seat::South);
      EXPECT_EQ(game.Auction.Calls[1][seat::West], P);
      EXPECT_EQ(game.Auction.Calls[1][seat::North], 11);
      EXPECT_EQ(game.Auction.Calls[1][seat::East], 21);
      calledOn = true;
      game.FormBidTable.bidtable_Click(game, 31);  // one heart
    } else if (calledOn) {
      RequestClose(game);  // enough: the program closes from the hand
    }
  };
  MainWindowLoad(g);
  EXPECT_TRUE(calledOn);
  EXPECT_EQ(g.Auction.Calls[1][seat::South], 31);
  EXPECT_EQ(platform.messages()[1],
            "You have a saved hand. \r\nYes I want to play it. \r\nNo just erase it.");
  EXPECT_EQ(g.Table.Dealer, seat::West);
  EXPECT_EQ(g.Table.HandNumber, 321);
  EXPECT_EQ(platform.messages()[2], "Would you like to save the hand in progress?");
  EXPECT_FALSE(fs::exists(folder.path() / "LastHand.cbf"));
}

// Resuming keeps the saved hand's file until the replay has brought the
// hand back and it has ended: a program that dies during the replay still
// has the hand to offer. Once the hand has ended the file is gone.
TEST(SavedHand, ItsFileStaysUntilTheReplayedHandHasEnded) {
  TestGame t;
  Program& g = t.g;
  ComputerHandInTheAuction(g);
  SaveLastHand(g);
  const fs::path file = t.folder.path() / kSavedHandFile;
  ASSERT_TRUE(fs::exists(file));
  int replaySteps = 0, stepsWithTheFile = 0;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    if (game.Replay.Running) {
      ++replaySteps;
      stepsWithTheFile += fs::exists(file);
    }
    if (game.FormContinue.Visible) fixture::PressContinue(game);
  };
  LoadLastHand(g);
  EXPECT_GT(replaySteps, 0);
  EXPECT_EQ(stepsWithTheFile, replaySteps);
  EXPECT_EQ(g.Auction.Calls[1][seat::South], P);
  EXPECT_EQ(g.Auction.Calls[1][seat::West], 21);
  EXPECT_FALSE(fs::exists(file));
}

TEST(SavedHand, AMissingSavedHandIsReportedAndNotOfferedAgain) {
  TestGame t;
  t.g.SavedHandMarker = kSavedHandMarker;
  LoadLastHand(t.g);
  EXPECT_EQ(t.platform.messages(), std::vector<std::string>{
                                       "The file LastHand.cbf could not be opened. It does not "
                                       "exist."});
  EXPECT_EQ(t.g.SavedHandMarker, "");
}
}  // namespace

namespace {
enum class Review { None, ToTheEnd, TakenOver };

struct Outcome {
  ScorePadRecord pad;
  Arr<int, 1, 2> rubbers{};
  bool rubberEnded = false;
  int reviews = 0;
  std::vector<std::string> messages;
};

// Plays hand number n with every seat by the computer and reviews it once
// from its result as asked; on a fresh pad, or on one where both sides have
// won a game and hold 90 in game 3.
Outcome PlayAndReview(int n, Review review, bool gameThree) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = 0;
  NoPauses(g);
  if (gameThree) {
    g.ScorePad.BelowLine[1][1] = 100;
    g.ScorePad.BelowLine[2][2] = 120;
    g.ScorePad.BelowLine[1][3] = 90;
    g.ScorePad.BelowLine[2][3] = 90;
  }
  g.NextHandNumber = [n](Game&) { return n; };
  g.HandOver = [&g](Game& game) {
    if (g.FormContinue.ReviewDepth == 0) game.Quitting = true;
  };
  Outcome out;
  t.platform.answers = {MsgAnswer::No};  // not everyone's hands
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    if (!game.FormContinue.Visible) return;
    if (game.FormContinue.Caption.find("rubber") != std::string::npos) out.rubberEnded = true;
    if (game.ContinueMode == ContinueLayout::HandResult && game.FormContinue.ReviewDepth == 0 && out.reviews == 0 &&
        review != Review::None) {
      ++out.reviews;
      game.FormContinue.CommandReview_Click(game);
    } else if (game.ContinueMode == ContinueLayout::ReplayBar &&
               (review == Review::ToTheEnd || game.Play.TricksPlayed < 3)) {
      game.FormContinue.CommandReview_Click(game);  // the replay's "Continue"
    } else {
      game.FormContinue.ComWaitForYou_Click(game);  // Continue, or "  Play" in the replay
    }
  };
  NewGame(g);
  out.pad = g.ScorePad;
  out.rubbers = g.RubbersWon;
  out.messages = t.platform.messages();
  return out;
}
}  // namespace

TEST(Review, AReviewedHandIsScoredOnceAndItsRubberStillEnds) {
  // A hand whose contract is made ends the rubber in game 3.
  int n = 1;
  Outcome plain;
  for (; n < 40; ++n) {
    plain = PlayAndReview(n, Review::None, true);
    if (plain.rubberEnded) break;
  }
  ASSERT_TRUE(plain.rubberEnded);
  const Outcome fresh = PlayAndReview(n, Review::None, false);
  EXPECT_FALSE(fresh.rubberEnded);
  for (Review review : {Review::ToTheEnd, Review::TakenOver}) {
    SCOPED_TRACE(review == Review::ToTheEnd ? "reviewed to the end" : "review taken over");
    // On a fresh pad the hand is written once, not again by its review.
    const Outcome once = PlayAndReview(n, review, false);
    EXPECT_EQ(once.reviews, 1);
    EXPECT_EQ(once.pad.AboveLine, fresh.pad.AboveLine);
    EXPECT_EQ(once.pad.BelowLine, fresh.pad.BelowLine);
    EXPECT_EQ(once.pad.PartScore, fresh.pad.PartScore);
    // In game 3 the rubber ends after the review as it does without one.
    const Outcome reviewed = PlayAndReview(n, review, true);
    EXPECT_EQ(reviewed.reviews, 1);
    EXPECT_TRUE(reviewed.rubberEnded);
    EXPECT_EQ(reviewed.rubbers, plain.rubbers);
    EXPECT_EQ(reviewed.pad.AboveLine, plain.pad.AboveLine);
    EXPECT_EQ(reviewed.pad.BelowLine, plain.pad.BelowLine);
    EXPECT_EQ(reviewed.messages,
              std::vector<std::string>{"Would you like to view everyones hands?"});
  }
}
