// The bidding box: the calls it offers, the suggestion it points at, the
// meaning shown under the right button, and the rebid that takes back the
// user's call of the previous round.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "hand/hand_cycle.h"
#include "core/hand_fixture.h"

using fixture::Code;

namespace {

// A deal where everyone but the user, South, has something to say.
const std::array<std::string, 4> kCompetitiveDeal = {
    "S:T73 H:T8 D:T876 C:QT87",    // South
    "S:A2 H:AKQ54 D:KQ3 C:K32",    // West
    "S:KQJ94 H:32 D:A54 C:654",    // North
    "S:865 H:J976 D:J92 C:AJ9",    // East
};

// The user at South: each turn of the box takes the next step of the script,
// a call to click or a check to run before it; past the script's end the
// user passes.
struct UserAtSouth : TestGame {
  struct Step {
    int click;
    std::function<void(Program&)> before;
  };
  std::deque<Step> script;
  int turns = 0;

  explicit UserAtSouth(const std::array<std::string, 4>& deal = kCompetitiveDeal) {
    fixture::SetDeal(g, seat::South, deal);
    g.Table.HumanSeat = seat::South;
    g.Auction.AuctionRunning = true;
    g.PauseAfterBid = 0;
    platform.onDispatch = [this](Game&) {
      Program& game = g;
      if (!Armed()) return;
      if (script.empty()) script.push_back({call::Pass, {}});
      Step step = script.front();
      script.pop_front();
      ++turns;
      if (step.before) step.before(game);
      game.FormBidTable.bidtable_Click(game, step.click);
    };
  }
  bool Armed() const {
    return g.BidTableLoaded && g.Table.WaitingForUser && g.Play.WaitingForCard &&
           g.Table.SeatToAct == seat::South;
  }
  void Then(int click, std::function<void(Program&)> before = {}) { script.push_back({click, before}); }
  int Cell(int round, int seat) const { return g.Auction.Calls[round][seat]; }
};

// The auction when the user makes these calls (and then passes) without a rebid.
Arr2<int, 0, 7, 1, 4> PlainAuction(std::initializer_list<int> calls) {
  UserAtSouth t;
  for (int c : calls) t.Then(c);
  RunAuction(t.g);
  return t.g.Auction.Calls;
}

}  // namespace

TEST(BiddingBox, OffersExactlyTheLegalCallsAndNotesTheUsersRole) {
  struct Case {
    std::vector<const char*> before;  // dealer South; the user sits West
    const char* lowestBid;            // "" when no bid is left
    bool doubleEnabled;
    const char* doubleCaption;
    const char* click;
    int opener, responder, overcaller, advancer;
  };
  const Case cases[] = {
      {{"P"}, "1C", false, "Dbl", "1H", seat::West, 0, 0, 0},
      {{"1S"}, "1N", true, "Dbl", "X", seat::South, 0, seat::West, 0},
      {{"1S"}, "1N", true, "Dbl", "2H", seat::South, 0, seat::West, 0},
      {{"1S"}, "1N", true, "Dbl", "P", seat::South, 0, 0, 0},
      {{"P", "1C", "P", "2H", "P"}, "2S", false, "Dbl", "P", seat::West, 0, 0, 0},
      {{"P", "1C", "P", "P", "P"}, "1D", false, "Dbl", "P", seat::West, 0, 0, 0},
      // After a redouble nobody doubles.
      {{"1S", "P", "P", "X", "XX"}, "1N", false, "Dbl", "P", seat::South, 0, seat::East, seat::West},
      // Partner's double of the opponents' bid: no redouble for us.
      {{"1S", "P", "P", "X", "P"}, "1N", false, "Dbl", "2D", seat::South, 0, seat::East, seat::West},
      // The opponents doubled our bid: the button redoubles.
      {{"P", "1S", "P", "P", "X"}, "1N", true, "ReDbl", "X", seat::West, 0, seat::South, 0},
      {{"7N"}, "", true, "Dbl", "P", seat::South, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TestGame t;
    Program& g = t.g;
    g.Table.HumanSeat = 0;
    fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
    // The calls before, with the roles the computer seats note as they call.
    for (const char* name : c.before) {
      const int s = g.Table.SeatToAct, code = Code(name);
      AuctionRecord& a = g.Auction;
      if (IsBid(code) && a.Opener == 0) a.Opener = s;
      else if (code != call::Pass && a.Opener != 0 && SideOf(s) != SideOf(a.Opener) && a.Overcaller == 0)
        a.Overcaller = s;
      fixture::Call(g, name);
    }
    ASSERT_EQ(g.Table.SeatToAct, seat::West);
    g.Table.HumanSeat = seat::West;
    SCOPED_TRACE(c.click);
    bool checked = false;
    t.platform.onDispatch = [&](Game&) {
      Program& game = t.g;
      const FormBidTableModel& box = game.FormBidTable;
      EXPECT_EQ(box.bidtable[bidbutton::Double].Enabled, c.doubleEnabled);
      EXPECT_EQ(box.bidtable[bidbutton::Double].Caption, c.doubleCaption);
      EXPECT_TRUE(box.bidtable[bidbutton::Pass].Enabled);
      EXPECT_TRUE(box.bidtable[bidbutton::Rebid].Enabled) << "rebid";
      const int lowest = *c.lowestBid ? Code(c.lowestBid) : 58;
      for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= 5; ++strain) {
          const int code = BidCode(level, strain);
          const bool above = level > lowest % 10 || (level == lowest % 10 && strain >= lowest / 10);
          EXPECT_EQ(box.bidtable[code].Enabled, lowest != 58 && above) << code;
        }
      checked = true;
      game.FormBidTable.bidtable_Click(game, Code(c.click));
    };
    g.FormBidTable.DoHumanBid(g);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(g.Table.WaitingForUser);
    EXPECT_FALSE(g.Play.WaitingForCard);
    EXPECT_EQ(g.Auction.Calls[g.Auction.Round][seat::West], Code(c.click));
    EXPECT_EQ(g.Auction.Opener, c.opener);
    EXPECT_EQ(g.Auction.Responder, c.responder);
    EXPECT_EQ(g.Auction.Overcaller, c.overcaller);
    EXPECT_EQ(g.Auction.Advancer, c.advancer);
  }
}

TEST(BiddingBox, PointsAtTheSuggestedCallWhenShowComputerBidIsChecked) {
  struct Case {
    bool checked;
    const char* suggestion;  // the role entry's call in the user's cell
    int focused;
  };
  for (const Case c : {Case{false, "2H", 0}, Case{true, "2H", Code("2H")}, Case{true, "XX", 1},
                       Case{true, "P", 0}}) {
    UserAtSouth t;
    Program& g = t.g;
    g.Auction.Calls[g.Auction.Round][seat::South] = Code(c.suggestion);
    g.MDIDRAQ.MenuShowCompBid.Checked = c.checked;
    t.Then(call::Pass, [&](Program& game) {
      for (int code = 0; code <= 57; ++code)
        EXPECT_EQ(game.FormBidTable.bidtable[code].HasFocus, code == c.focused) << code;
    });
    g.FormBidTable.DoHumanBid(g);
    EXPECT_EQ(t.turns, 1);
  }
}

TEST(BiddingBox, AStrayClickOnTheTableLeavesTheFocusOnTheSuggestion) {
  // The focus leaves the box for the table (a click between North's hand
  // and the box, or on a card); the box takes it back on the button that
  // had it, so that Enter makes the suggested call, not a pass.
  UserAtSouth t;
  Program& g = t.g;
  g.Auction.Calls[g.Auction.Round][seat::South] = Code("2H");
  g.MDIDRAQ.MenuShowCompBid.Checked = true;
  bool strayClick = false;
  const auto focused = [](const Program& game) {
    std::vector<int> codes;
    for (int code = 0; code <= 57; ++code)
      if (game.FormBidTable.bidtable[code].HasFocus) codes.push_back(code);
    return codes;
  };
  std::vector<int> afterTheClick;
  const auto onDispatch = t.platform.onDispatch;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    if (!t.Armed()) return;
    if (!strayClick) {
      strayClick = true;
      game.FormBidTable.bidtable_LostFocus(game, Code("2H"));
      game.FormTheHands.Cards_Click(game, 27);  // a card of North's
      return;  // the next pass of the wait gives the box the focus back
    }
    afterTheClick = focused(game);
    onDispatch(game);
  };
  t.Then(Code("2H"));
  g.FormBidTable.DoHumanBid(g);
  EXPECT_EQ(afterTheClick, std::vector<int>{Code("2H")});
}

TEST(BiddingBox, TheRightButtonShowsACallsMeaningAndChangesNoShownRange) {
  UserAtSouth t;
  Program& g = t.g;
  // West opens, North overcalls, East raises; the user looks at 3N, then
  // calls 2S.
  t.Then(call::Pass);
  Arr<SeatProfileRecord, 1, 4> shown{};
  t.Then(Code("2S"), [&](Program& game) {
    shown = game.SeatProfiles;
    const AuctionRecord before = game.Auction;
    game.HumanBidMeaning.clear();
    game.FormBidTable.bidtable_MouseDown(game, Code("3N"), MouseButton::Right);
    EXPECT_FALSE(game.HumanBidMeaning.empty()) << "the meaning of 3N";
    EXPECT_EQ(game.SeatProfiles, shown) << "a preview changes no shown range";
    EXPECT_EQ(game.Auction.Opener, before.Opener);
    EXPECT_EQ(game.Auction.Contract, before.Contract);
    EXPECT_TRUE(game.FormBidTable.bidtable[Code("3N")].HasFocus);
    // The reasons window's refresh reads the same way.
    game.FormWhy.RefreshForm(game);
    EXPECT_EQ(game.SeatProfiles, shown);
    // The next click only clears the preview; the one after it is made.
    game.FormBidTable.bidtable_Click(game, Code("4C"));
    EXPECT_TRUE(game.Table.WaitingForUser);
    EXPECT_FALSE(game.RightButtonShown);
  });
  t.Then(call::Pass);
  t.Then(call::Pass);
  RunAuction(g);
  EXPECT_EQ(t.Cell(2, seat::South), Code("2S"));
  EXPECT_GT(shown[seat::West].ShownMinPoints, 0) << "West's opening has shown its points";
}

TEST(BiddingBox, AClickOutsideTheUsersTurnIsIgnored) {
  TestGame t;
  Program& g = t.g;
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.Table.HumanSeat = seat::West;  // South is to call
  g.Play.WaitingForCard = true;
  g.FormBidTable.bidtable[Code("1S")].Enabled = true;
  g.FormBidTable.bidtable_Click(g, Code("1S"));
  EXPECT_EQ(g.Auction.Calls[1][seat::South], -1);
  EXPECT_EQ(g.Auction.Calls[1][seat::West], -1);
}

TEST(BiddingBox, RebidInTheFirstRoundDoesNothing) {
  UserAtSouth plain;
  for (int round = 1; round <= 3; ++round) plain.Then(call::Pass);
  RunAuction(plain.g);

  UserAtSouth t;
  t.Then(bidbutton::Rebid, [](Program&) {});
  for (int round = 1; round <= 3; ++round) t.Then(call::Pass);
  RunAuction(t.g);
  // The rebid click changed nothing: the same auction, call for call, and no
  // call recorded more; the box only waited for one more click.
  EXPECT_EQ(t.g.Auction.Calls, plain.g.Auction.Calls);
  EXPECT_EQ(t.g.CallsRecorded, plain.g.CallsRecorded);
  EXPECT_EQ(t.turns, plain.turns + 1);
  EXPECT_EQ(t.Cell(1, seat::South), call::Pass);
}

TEST(BiddingBox, RebidRebuildsTheAuctionFromACleanStateAndTheUserCallsAgain) {
  UserAtSouth t;
  Program& g = t.g;
  const Arr<SeatProfileRecord, 1, 4> dealt = g.SeatProfiles;
  t.Then(call::Pass);
  // Round 2: everything the calls so far have changed is made stale, then
  // the user takes back the pass of round 1.
  t.Then(bidbutton::Rebid, [](Program& game) {
    EXPECT_EQ(game.Auction.Round, 2);
    EXPECT_NE(game.Auction.Contract, 0);
    game.Auction.AceAsker = seat::East;
    game.Auction.DoublerLaterRounds = seat::West;
    game.Auction.GerberAsker = seat::North;
    game.SeatProfiles[seat::East].FitSuit = 3;
    game.SuitProfiles[3][seat::West].TimesBid = 5;
    game.SavedHumanSeat = seat::North;  // left over from an earlier replay
  });
  // Round 1 again, inside the rebid: a clean auction at the user's first turn.
  t.Then(Code("1D"), [&](Program& game) {
    const AuctionRecord& a = game.Auction;
    EXPECT_EQ(a.Round, 1);
    EXPECT_EQ(a.Contract, 0);
    EXPECT_EQ(a.Opener, 0);
    EXPECT_EQ(a.Overcaller, 0);
    EXPECT_EQ(a.Responder, 0);
    EXPECT_EQ(a.AceAsker, 0);
    EXPECT_EQ(a.GerberAsker, 0);
    EXPECT_EQ(a.DoublerLaterRounds, 0);
    EXPECT_EQ(a.ConsecutivePasses, 0);
    EXPECT_EQ(a.DoubledState, 0);
    for (int r = 1; r <= 7; ++r)
      for (int s = 1; s <= 4; ++s)
        if (!(r == 1 && s == seat::South)) {
          EXPECT_EQ(a.Calls[r][s], -1) << r << " " << s;
        }
    for (int s = 1; s <= 4; ++s) {
      EXPECT_TRUE(game.NotYetCalled[s]);
      EXPECT_EQ(game.SeatProfiles[s], dealt[s]) << "seat " << s << " as dealt";
      EXPECT_EQ(game.SuitProfiles[3][s].TimesBid, 0);
    }
    EXPECT_EQ(game.Table.HumanSeat, seat::South);
    for (int i = 1; i <= 28; ++i) EXPECT_EQ(game.FormAllBidsTable.labelTableofBids[i].Caption, "");
    EXPECT_EQ(game.Play.PlayControl, PlaySignal::GoOn);
  });
  RunAuction(g);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  // The auction as if the user had opened 1D: the turn taken back commits
  // nothing of its own.
  EXPECT_EQ(g.Auction.Calls, PlainAuction({Code("1D")}));
  EXPECT_EQ(g.Auction.Opener, seat::South);
  EXPECT_EQ(g.Table.HumanSeat, seat::South) << "the user's seat, not the one left in SavedHumanSeat";
  EXPECT_EQ(g.Play.PlayControl, PlaySignal::GoOn);
  EXPECT_FALSE(AuctionGoesOn(g));
}

TEST(BiddingBox, RebidTwiceInARowEndsWithOneCallForTheEarliestTurn) {
  UserAtSouth t;
  Program& g = t.g;
  t.Then(call::Pass);  // 1
  t.Then(call::Pass);  // 2
  t.Then(bidbutton::Rebid, [](Program& game) { ASSERT_EQ(game.Auction.Round, 3); });  // take back round 2 ...
  t.Then(bidbutton::Rebid, [](Program& game) { EXPECT_EQ(game.Auction.Round, 2); });  // ... and then round 1
  t.Then(Code("1C"), [](Program& game) { EXPECT_EQ(game.Auction.Round, 1); });
  RunAuction(g);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(g.Auction.Calls, PlainAuction({Code("1C")}));
  EXPECT_EQ(g.Play.PlayControl, PlaySignal::GoOn);
  EXPECT_EQ(g.FormBidTable.RebidDepth, 0);
}

TEST(BiddingBox, ARebuildThatCannotReachTheUsersTurnEndsTheHand) {
  UserAtSouth t;
  Program& g = t.g;
  t.Then(call::Pass);
  t.Then(call::Pass);
  // Round 3: West's and South's cards change places before the take-back,
  // so the rebuilt auction is passed out in its first round.
  t.Then(bidbutton::Rebid, [](Program& game) {
    for (int card = 1; card <= 52; ++card) {
      int& owner = game.Table.CardOwner[card];
      if (owner == seat::West) owner = seat::South;
      else if (owner == seat::South) owner = seat::West;
    }
  });
  g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  const long before = g.CallsRecorded;
  RunAuction(g);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "bidtable rebid no turn to take back");
  EXPECT_LE(g.CallsRecorded - before, 8 + 8) << "the rebuild stops";
}

TEST(BiddingBox, TheArrowsStepAcrossTheGridOfCallsOverButtonsThatCannotBePressed) {
  struct Case {
    const char* contract;  // "" for no bid yet: then Dbl cannot be pressed
    const char* from;
    int across, down;
    const char* to;
  };
  // PASS, rebid and Dbl are the top row; "rebid" is written R below.
  const Case cases[] = {
      {"", "1H", -1, 0, "1D"},    // along the level, not to 7D
      {"", "1H", 1, 0, "1S"},
      {"", "1C", -1, 0, "1C"},    // nothing further left
      {"", "7N", 1, 0, "7N"},
      {"", "3D", 0, 1, "4D"},     // down a level in the same strain
      {"", "4D", 0, -1, "3D"},
      {"", "7S", 0, 1, "7S"},
      {"", "1C", 0, -1, "P"},     // up into the top row: PASS over the minors,
      {"", "1D", 0, -1, "P"},
      {"", "1H", 0, -1, "R"},     // rebid over the hearts,
      {"", "1S", 0, -1, "R"},     // Dbl over the majors, or the nearest that can be pressed
      {"", "P", 0, 1, "1C"},
      {"", "R", 0, 1, "1H"},
      {"", "P", 1, 0, "R"},
      {"", "R", 1, 0, "R"},       // Dbl cannot be pressed yet
      {"2H", "P", 0, 1, "3C"},    // 1C and 2C lie below the contract
      {"2H", "3C", 0, -1, "P"},
      {"2H", "3S", 0, -1, "2S"},
      {"2H", "2S", -1, 0, "2S"},
      {"2H", "R", 1, 0, "X"},
      {"2H", "X", 0, 1, "2S"},
      {"2H", "2N", 0, -1, "X"},   // over the spades and no trump
      {"", "1N", 0, -1, "R"},
  };
  const auto code = [](const std::string& name) {
    return name == "R" ? 2 : name == "X" ? call::Double : Code(name);
  };
  for (const Case& c : cases) {
    FormBidTableModel box;
    box.bidtable[call::Double].Enabled = *c.contract != '\0';
    for (int bid = 11; bid <= 57; ++bid)
      if (IsValidBidCode(bid) && *c.contract)
        box.bidtable[bid].Enabled = BidRanksAbove(bid, Code(c.contract));
    EXPECT_EQ(box.ButtonBeside(code(c.from), c.across, c.down), code(c.to))
        << c.contract << ": " << c.from << " by " << c.across << ", " << c.down;
  }
}
