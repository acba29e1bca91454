#include "hand/call_commit.h"

#include <gtest/gtest.h>

#include "hand/hand_cycle.h"
#include "core/call_recorder.h"
#include "core/hand_fixture.h"
#include "support/auction_fixture.h"

using fixture::Call;
using fixture::Calls;
using fixture::Code;

namespace {
// A deal on the table, the auction about to start, nobody at the table.
struct Auction : ::testing::Test {
  TestGame t;
  Program& g = t.g;
  void SetUp() override {
    g.Table.HumanSeat = 0;
    fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
    g.Auction.AuctionRunning = true;
    g.AllBidsWindowLoaded = true;
  }
};
}  // namespace

TEST_F(Auction, EndsAfterFourPassesAfterThreePassesFollowingACallAndAfterTheSeventhRound) {
  Calls(g, {"P", "P", "P"});
  EXPECT_TRUE(AuctionGoesOn(g)) << "three passes in the first round leave the fourth seat to call";
  Call(g, "P");
  EXPECT_EQ(g.Auction.ConsecutivePasses, 4);
  EXPECT_EQ(g.Auction.Round, 2);
  EXPECT_FALSE(AuctionGoesOn(g));

  TestGame u;
  u.g.Table.HumanSeat = 0;
  fixture::SetDeal(u.g, seat::East, fixture::kSlamDeal);
  Calls(u.g, {"P", "P", "P", "1C", "P", "P"});
  EXPECT_TRUE(AuctionGoesOn(u.g));
  Call(u.g, "P");
  EXPECT_EQ(u.g.Auction.ConsecutivePasses, 3);
  EXPECT_FALSE(AuctionGoesOn(u.g));
  EXPECT_EQ(u.g.Auction.Contract, Code("1C"));
  EXPECT_EQ(u.g.Auction.LastBidder, seat::North);

  // Twenty-eight bids, every one sufficient: the seventh round completes.
  TestGame v;
  v.g.Table.HumanSeat = 0;
  fixture::SetDeal(v.g, seat::South, fixture::kSlamDeal);
  for (int i = 0; i < 28; ++i) {
    ASSERT_TRUE(AuctionGoesOn(v.g));
    fixture::Call(v.g, std::string(1, static_cast<char>('1' + i / 5)) + "CDHSN"[i % 5]);
  }
  EXPECT_EQ(v.g.Auction.Round, 8);
  EXPECT_EQ(v.g.Auction.ConsecutivePasses, 4);
  EXPECT_FALSE(AuctionGoesOn(v.g));
}

TEST_F(Auction, RecordsTheCallShowsItAndPassesTheTurn) {
  Call(g, "1S");
  EXPECT_EQ(g.Table.SeatToAct, seat::West);
  EXPECT_EQ(g.Auction.Contract, Code("1S"));
  EXPECT_EQ(g.Auction.FirstToNameStrain[4][side::NorthSouth], seat::South);
  EXPECT_EQ(g.SuitProfiles[4][1].TimesBid, 1);
  EXPECT_EQ(g.FormAllBidsTable.labelTableofBids[1].Caption, "  1S");
  EXPECT_EQ(g.FormTheHands.PictureofBid[4].Pic, (Picture{Picture::Kind::Symbol, 4}));
  Calls(g, {"P", "2S", "P", "4S"});
  // The same side bidding the same strain again does not move the first namer.
  EXPECT_EQ(g.Auction.FirstToNameStrain[4][side::NorthSouth], seat::South);
  EXPECT_EQ(g.SuitProfiles[4][1].TimesBid, 2);
  EXPECT_TRUE(g.SeatProfiles[1].JumpedNow);
  EXPECT_TRUE(g.SeatProfiles[1].HasJumped);
  EXPECT_FALSE(g.SeatProfiles[3].JumpedNow);
}

TEST_F(Auction, JumpsAreMeasuredAgainstTheContractBeforeTheBid) {
  Calls(g, {"1H", "1S"});
  EXPECT_FALSE(g.SeatProfiles[seat::West].JumpedNow);
  Call(g, "3H");  // North: two hearts would have done
  EXPECT_TRUE(g.SeatProfiles[seat::North].JumpedNow);
  Calls(g, {"P", "P", "P", "4H"});  // West's 4H over 3H is no jump: JumpedNow clears
  EXPECT_FALSE(g.SeatProfiles[seat::West].JumpedNow);
  Calls(g, {"P", "P", "P", "P"});
}

TEST_F(Auction, TheDoubleButtonRedoublesTheOpponentsDoubleAndABidUndoublesIt) {
  Calls(g, {"1S", "X"});
  EXPECT_EQ(g.Auction.DoubledState, 1);
  Call(g, "X");  // North: the one button for double and redouble
  EXPECT_EQ(g.Auction.DoubledState, 2);
  EXPECT_EQ(g.Auction.Calls[1][seat::North], call::Redouble);
  EXPECT_EQ(g.FormAllBidsTable.labelTableofBids[3].Caption, "  R");
  Call(g, "2C");
  EXPECT_EQ(g.Auction.DoubledState, 0);
}

TEST_F(Auction, EveryIllegalCallEndsTheAuctionBeforeAnyRecordChanges) {
  struct Case {
    std::vector<const char*> before;
    int call;
    const char* what;
  };
  const std::vector<Case> cases = {
      {{"1S"}, Code("1H"), "an insufficient bid"},
      {{"1S"}, Code("1S"), "the same bid again"},
      {{}, 10, "level 0"},
      {{}, 50, "level 0 no trump"},
      {{}, 18, "level 8"},
      {{}, 59, "level 9"},
      {{}, 3, "code 3"},
      {{}, 9, "code 9"},
      {{}, 60, "strain 6"},
      {{}, 99, "code 99"},
      {{}, call::Double, "a double of no bid"},
      {{"1S", "P"}, call::Double, "a double of partner's bid"},
      {{"1S", "X", "XX"}, call::Double, "a double of a redoubled contract"},
      {{}, call::Redouble, "a redouble of no bid"},
      {{"1S"}, call::Redouble, "a redouble of an undoubled bid"},
      {{"1S", "X", "P"}, call::Redouble, "a redouble by the doubler's partner"},
  };
  for (const Case& c : cases) {
    TestGame u;
    Program& h = u.g;
    h.Table.HumanSeat = 0;
    fixture::SetDeal(h, seat::South, fixture::kSlamDeal);
    h.AllBidsWindowLoaded = true;
    for (const char* name : c.before) Call(h, name);
    const AuctionRecord before = h.Auction;
    const auto profiles = h.SeatProfiles;
    const auto display = h.FormTheHands.PictureofBid;
    const auto record = h.FormAllBidsTable.labelTableofBids;
    const int seat = h.Table.SeatToAct;
    const int suggested = h.SuggestedCall;
    h.Auction.Calls[h.Auction.Round][seat] = c.call;
    Bid2Screen(h, seat);
    EXPECT_EQ(h.Auction.ConsecutivePasses, 4) << c.what;
    EXPECT_FALSE(AuctionGoesOn(h)) << c.what;
    EXPECT_EQ(h.Auction.Calls[h.Auction.Round][seat], 0) << c.what;
    AuctionRecord expected = before;
    expected.ConsecutivePasses = 4;
    expected.Calls[before.Round][seat] = 0;
    EXPECT_TRUE(h.Auction.Calls == expected.Calls && h.Auction.Contract == expected.Contract &&
                h.Auction.DoubledState == expected.DoubledState &&
                h.Auction.LastBidder == expected.LastBidder && h.Auction.Round == expected.Round &&
                h.Auction.FirstToNameStrain == expected.FirstToNameStrain &&
                h.Auction.AceAsker == expected.AceAsker)
        << c.what;
    EXPECT_EQ(h.Table.SeatToAct, seat) << c.what;
    EXPECT_EQ(h.SuggestedCall, suggested) << c.what;
    EXPECT_TRUE(h.SeatProfiles == profiles) << c.what;
    EXPECT_TRUE(h.FormTheHands.PictureofBid == display) << c.what;
    EXPECT_TRUE(h.FormAllBidsTable.labelTableofBids == record) << c.what;
    EXPECT_EQ(h.ErrorReports, 1) << c.what;
    EXPECT_EQ(h.LastErrorText.rfind("Bid2Screen illegal call", 0), 0u) << c.what;
  }
}

TEST_F(Auction, LegalCallsAreLegal) {
  EXPECT_TRUE(IsLegalCall(g, 1, call::Pass));
  EXPECT_TRUE(IsLegalCall(g, 1, -1));  // no call yet: committed as a pass
  EXPECT_TRUE(IsLegalCall(g, 1, Code("7N")));
  Calls(g, {"1S"});
  EXPECT_TRUE(IsLegalCall(g, 2, call::Double));
  EXPECT_TRUE(IsLegalCall(g, 2, Code("1N")));
  EXPECT_FALSE(IsLegalCall(g, 2, Code("1H")));
  Calls(g, {"X"});
  EXPECT_TRUE(IsLegalCall(g, 3, call::Redouble));
  EXPECT_TRUE(IsLegalCall(g, 3, call::Double));
}

TEST_F(Auction, ACellLeftEmptyIsAPassAndTheWrongSeatEndsTheHand) {
  g.Auction.Calls[1][1] = -1;
  Bid2Screen(g, seat::South);
  EXPECT_EQ(g.Auction.Calls[1][1], call::Pass);
  EXPECT_EQ(g.Auction.ConsecutivePasses, 1);
  Bid2Screen(g, seat::South);  // West is to call
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "Bid2Screen not the seat to act");
  EXPECT_EQ(g.Table.SeatToAct, seat::West);
}

// The user's seat calls through the bidding box; what the user clicks is
// committed, whatever the engine suggested.
TEST_F(Auction, TheUsersCallReplacesTheSuggestion) {
  g.Table.HumanSeat = seat::South;
  g.Auction.Calls[1][1] = Code("1S");
  int waits = 0;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    if (!game.Play.WaitingForCard) return;
    ++waits;
    EXPECT_TRUE(game.FormBidTable.Visible);
    EXPECT_FALSE(game.FormBidTable.bidtable[call::Double].Enabled);
    EXPECT_TRUE(game.FormBidTable.bidtable[Code("1C")].Enabled);
    game.FormBidTable.bidtable_Click(game, Code("2H"));
  };
  Bid2Screen(g, seat::South);
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(g.SuggestedCall, Code("1S"));
  EXPECT_EQ(g.Auction.Calls[1][1], Code("2H"));
  EXPECT_EQ(g.Auction.Contract, Code("2H"));
  EXPECT_EQ(g.Auction.Opener, seat::South);
  EXPECT_EQ(g.Table.SeatToAct, seat::West);
}

TEST_F(Auction, AnIllegalCodeWrittenForTheUserIsRefusedBeforeItsMeaningIsRead) {
  g.Table.HumanSeat = seat::North;
  g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  Calls(g, {"1S", "P"});
  g.SeatProfiles[seat::North].ShownMinPoints = 7;
  // Something other than the box writes a double of partner's bid for the user.
  t.platform.onDispatch = [](Game& game) {
    game.Auction.Calls[1][seat::North] = call::Double;
    game.Table.WaitingForUser = false;
    game.Play.WaitingForCard = false;
  };
  Bid2Screen(g, seat::North);
  EXPECT_EQ(g.Auction.ConsecutivePasses, 4);
  EXPECT_EQ(g.Auction.Calls[1][seat::North], call::Pass);
  EXPECT_EQ(g.HumanShownMinPoints, 0) << "the user's shown points were taken from a refused call";
  EXPECT_EQ(g.Auction.DoubledState, 0);
  EXPECT_EQ(g.Table.SeatToAct, seat::North);
}

TEST_F(Auction, AnAuctionThatEndsInTheSeventhRoundKeepsItsContract) {
  // Twenty-five bids, then three passes: the third pass is the last call of
  // the seventh round, and the auction has ended with a contract.
  for (int i = 0; i < 25; ++i)
    Call(g, std::string(1, static_cast<char>('1' + i / 5)) + "CDHSN"[i % 5]);
  Calls(g, {"P", "P"});
  EXPECT_TRUE(AuctionGoesOn(g));
  Call(g, "P");
  EXPECT_EQ(g.Auction.Round, 8);
  EXPECT_EQ(g.Auction.ConsecutivePasses, 3);
  EXPECT_EQ(g.Auction.Contract, Code("5N"));
  EXPECT_FALSE(AuctionGoesOn(g));
}

namespace {
// Four spades on the left; the seat to call, with five quick tricks and
// four trumps, has no bid, and the penalty-double hook doubles the pass its
// rules chose.
const char* const kDefender = "S:KJ98 H:AK2 D:AK2 C:A32";
const std::array<std::string, 4> kPenaltyDeal = {
    kDefender,                    // South
    "S:AQT765432 H:QJ D:Q C:K",   // West
    "S:- H:T987 D:JT98 C:QJT98",  // North
    "S:- H:6543 D:76543 C:7654",  // East
};
const char* const kDoubling = "We are doubling for penalties. ";

// A game with the user at `seat` and the reasons window up, the call's
// reasons in its first pane; `user` acts at each dispatch.
struct UserAt {
  TestGame t;
  Program& g = t.g;
  UserAt(int seat, std::function<void(Program&)> user) {
    NoPauses(g);
    g.Table.HumanSeat = seat;
    g.Options.ShowReasons = true;
    g.WhyWindowLoaded = true;
    for (int pane = 1; pane <= 5; ++pane) g.Options.WhyPanes[pane].AuctionContent = 0;
    g.Options.WhyPanes[1].AuctionContent = 2;
    t.platform.onDispatch = [this, user = std::move(user)](Game&) { user(g); };
  }
};
}  // namespace

// The reasons of the call are where the reasons window reads them before
// the user's turn: the role entry's, then the competitive hooks' after them,
// and the reasons window shows them while the box waits.
TEST(CallCommit, TheSuggestionsReasonsAndTheHooksWordsAreShownWhileTheUserCalls) {
  std::string reasons, shown;
  int suggested = -1;
  UserAt u(seat::East, [&](Program& game) {
    if (!game.Play.WaitingForCard) return;
    reasons = game.ReasonsText;
    shown = game.FormWhy.TextWhyWouldIDoThat[1].Caption;
    suggested = game.SuggestedCall;
    game.FormBidTable.bidtable_Click(game, call::Pass);
  });
  auto overFourSpades = [](Program& g) {
    DealAndValue(g, {"", "", "", kDefender});
    StartAuction(g, seat::North, seat::East);
    for (int s = 1; s <= 4; ++s) g.NotYetCalled[s] = s != seat::North;
    RecordCalls(g, "4S");
  };
  overFourSpades(u.g);
  // The defender's reasons alone, from the same position.
  TestGame alone;
  overFourSpades(alone.g);
  const CallDecision d = DefenderBid(alone.g);
  ASSERT_EQ(d.code, -1) << "East's rules find no call";
  ASSERT_FALSE(d.reasons.empty());

  CallOfSeatToAct(u.g);
  EXPECT_EQ(suggested, call::Double);
  ASSERT_EQ(reasons.rfind(d.reasons, 0), 0u) << reasons;
  EXPECT_EQ(reasons.substr(d.reasons.size(), std::string(kDoubling).size()), kDoubling);
  EXPECT_EQ(shown, reasons) << "the reasons window shows them during the wait";
  EXPECT_EQ(u.g.ReasonsText, reasons);
  EXPECT_EQ(u.g.Auction.Calls[1][seat::East], call::Pass) << "the user's call stands";
}

// In a replayed auction the hooks leave the file's call alone; once the
// user takes over at the replay's stop they run again on the call the
// rules chose, and their words follow its reasons.
TEST(CallCommit, TheHooksRunAgainWhenTheUserTakesOverAReplayedAuction) {
  std::string atStop, atWait;
  int suggested = -1;
  UserAt u(seat::South, [&](Program& game) {
    if (game.Replay.Running && game.FormContinue.Visible &&
        game.ContinueMode == ContinueLayout::ReplayBar && game.Auction.AuctionRunning &&
        game.Table.SeatToAct == seat::South && game.Table.WaitingForUser) {
      atStop = game.ReasonsText;
      game.FormContinue.ComWaitForYou_Click(game);  // "  Play"
      return;
    }
    if (game.Play.WaitingForCard && game.Auction.AuctionRunning) {
      atWait = game.ReasonsText;
      suggested = game.SuggestedCall;
      game.FormBidTable.bidtable_Click(game, game.SuggestedCall);
      game.Quitting = true;
      return;
    }
    if (game.FormContinue.Visible) fixture::PressContinue(game);
  });
  fixture::ScriptReplay(u.g, seat::West, kPenaltyDeal, {"4S", "P", "P", "P"}, {});
  NewGame(u.g);
  ASSERT_FALSE(atStop.empty());
  EXPECT_EQ(atStop.find(kDoubling), std::string::npos) << "no hook on the replayed pass";
  ASSERT_EQ(atWait.rfind(atStop, 0), 0u) << atWait;
  EXPECT_EQ(atWait.substr(atStop.size(), std::string(kDoubling).size()), kDoubling);
  EXPECT_EQ(suggested, call::Double);
  EXPECT_EQ(u.g.Auction.Calls[1][seat::South], call::Double);
}
