// The score pad: each hand scored on it, the rubber's end, and the window.
#include "tablewin/score_pad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/types.h"
#include "support/support.h"

namespace {
// One played hand as the pad needs it. The call code has the suit in its tens, clubs 1 to no trump
// 5, and the level in its units: 42 is two spades, 57 seven no trump. The tricks are the total out
// of 13, not those above six.
struct Hand {
  int contract;  // call code
  int doubled;
  int side;      // declaring side, 1 North-South, 2 East-West
  int tricks;    // taken by the declaring side
};

// Scores hands on a game whose dispatch hook stands in for the user at the result window. The
// rubber's totals are wiped before UpdateScoreCard returns, so the hook copies them while they are
// there.
class PadTest : public ::testing::Test {
 protected:
  TestGame t;
  Program& g = t.g;
  std::vector<std::string> rubberCaptions;
  Arr<int, 1, 2> totalsSeen{};

  void SetUp() override {
    t.platform.onDispatch = [this](Game& game) {
      // Copies only when a total is set; otherwise a later dispatch would overwrite the copy with
      // the wiped zeros.
      if (game.ScorePad.RubberTotal[1] || game.ScorePad.RubberTotal[2])
        totalsSeen = game.ScorePad.RubberTotal;
      // Ends the wait for the user, as a click on Continue would.
      game.Table.WaitingForUser = false;
    };
  }

  // Sets up the result of a hand and scores it. With sides 1 and 2, 3 - side is the other side,
  // and the two trick counts must add up to 13.
  void Score(const Hand& h) {
    g.Auction.Contract = h.contract;
    g.Auction.DoubledState = h.doubled;
    g.Auction.DeclaringSide = h.side;
    g.TricksWon[h.side] = h.tricks;
    g.TricksWon[3 - h.side] = 13 - h.tricks;
    g.FormScore.UpdateScoreCard(g);
    // The caption keeps its last text, so it is looked at after each hand and noted only when it
    // speaks of a rubber.
    if (g.FormContinue.Caption.find("rubber") != std::string::npos)
      rubberCaptions.push_back(g.FormContinue.Caption);
  }
};

// Follows one rubber through five hands. BelowLine is indexed by side and game and keeps its
// points to the end, while PartScore holds what still counts towards the current game and goes
// back to 0 for both sides when either wins it.
TEST_F(PadTest, PartScoresCarryAndAGameCancelsThem) {
  Score({42, 0, 1, 8});  // 2S by North-South: 60
  EXPECT_EQ(g.ScorePad.BelowLine[1][1], 60);
  EXPECT_EQ(g.ScorePad.PartScore[1], 60);
  EXPECT_EQ(g.FormScore.LabelGame[1].Caption, " 60");
  Score({51, 0, 2, 7});  // 1NT by East-West: 40
  EXPECT_EQ(g.ScorePad.PartScore[2], 40);
  EXPECT_EQ(g.FormScore.LabelGame[2].Caption, " 40");
  // Two clubs are worth 2 x 20 = 40, which with the 60 carried reaches the 100 needed for game.
  Score({12, 0, 1, 8});  // 2C by North-South: 60 + 40 is game
  EXPECT_EQ(g.ScorePad.BelowLine[1][1], 100);
  EXPECT_EQ(g.ScorePad.PartScore[1], 0);
  EXPECT_EQ(g.ScorePad.PartScore[2], 0);
  EXPECT_EQ(g.ScorePad.BelowLine[2][1], 40);  // stays on the pad for the rubber total
  EXPECT_EQ(g.FormTheHands.LabelVulnerable.Caption, "We're Vul.");
  Score({33, 0, 2, 9});  // 3H by East-West goes into game 2
  EXPECT_EQ(g.ScorePad.BelowLine[2][2], 90);
  EXPECT_EQ(g.ScorePad.PartScore[2], 90);
  Score({44, 0, 1, 10});  // 4S by North-South wins game 2 and the rubber
  EXPECT_EQ(rubberCaptions, std::vector<std::string>{"You Win this rubber"});
  // Game 1 gave 60 + 40, game 2 four spades at 30 each, and the rubber is worth 700 because
  // East-West won no game. Their total is just the two part scores, 40 and 90.
  EXPECT_EQ(totalsSeen[1], 100 + 120 + 700);
  EXPECT_EQ(totalsSeen[2], 40 + 90);
  EXPECT_EQ(g.ScorePad.PartScore[2], 0);
}

// A lost part score stays in its own game's column, and the next one starts from nothing: the
// second 60 must not become 120.
TEST_F(PadTest, TheOtherSidesGameCancelsAPartScore) {
  Score({42, 0, 1, 8});   // North-South 60
  Score({44, 0, 2, 10});  // East-West game
  EXPECT_EQ(g.ScorePad.PartScore[1], 0);
  EXPECT_EQ(g.ScorePad.BelowLine[1][1], 60);
  Score({42, 0, 1, 8});  // North-South start again in game 2
  EXPECT_EQ(g.ScorePad.BelowLine[1][2], 60);
  EXPECT_EQ(g.ScorePad.PartScore[1], 60);
}

TEST_F(PadTest, PenaltiesGoAboveTheDefendersLine) {
  // Three hearts need nine tricks and seven were taken. Two down doubled, not vulnerable, costs
  // 100 + 200 = 300, which goes to side 2.
  Score({33, 1, 1, 7});  // 3H doubled by North-South two down
  EXPECT_EQ(g.ScorePad.AboveLine[2], 300);
  EXPECT_EQ(g.FormScore.LabelAbovetheLine[2].Caption, " 300");
  EXPECT_EQ(g.FormScore.LabelAbovetheLine[1].Caption, "");
}

// A rubber as its list of hands, with the caption, totals and rubber counts expected at its end.
// "Us" is side 1, North-South.
struct RubberCase {
  const char* name;
  std::vector<Hand> hands;
  const char* caption;
  int ourTotal, theirTotal;
  int rubbersWonUs, rubbersWonThem;
};

// The loss on points: seven no trump doubled with six tricks is seven down, 1700 for East-West,
// against 120 + 120 + 700 = 940. The tie: East-West collect 40 for two clubs, 800 for four down
// doubled and 100 for two down, also 940. Winning two games is thus not enough; the side needs
// more points.
TEST_F(PadTest, RubbersEndCountAndWipe) {
  const std::vector<RubberCase> cases = {
      {"two games to none", {{44, 0, 1, 10}, {53, 0, 1, 9}}, "You Win this rubber", 920, 0, 1, 0},
      {"two games to one",
       {{44, 0, 2, 10}, {44, 0, 1, 10}, {55, 0, 1, 11}},
       "You Win this rubber",
       120 + 160 + 500,
       120,
       1,
       0},
      {"lost on points after two games",
       {{57, 1, 1, 6}, {44, 0, 1, 10}, {44, 0, 1, 10}},
       "You Lose this rubber",
       940,
       1700,
       0,
       1},
      {"a tie counts as lost",
       {{12, 0, 2, 8}, {44, 1, 1, 6}, {44, 0, 1, 8}, {44, 0, 1, 10}, {44, 0, 1, 10}},
       "You Lose this rubber",
       940,
       940,
       0,
       1},
  };
  for (const RubberCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own game, since the rubbers won would otherwise add up from case to case.
    TestGame fresh;
    Program& game = fresh.g;
    Arr<int, 1, 2> seen{};
    fresh.platform.onDispatch = [&seen](Game& gm) {
      if (gm.ScorePad.RubberTotal[1] || gm.ScorePad.RubberTotal[2]) seen = gm.ScorePad.RubberTotal;
      gm.Table.WaitingForUser = false;
    };
    for (size_t i = 0; i < c.hands.size(); ++i) {
      const Hand& h = c.hands[i];
      // Checked before every hand, so a rubber that ended too early fails at the hand where it
      // happened.
      EXPECT_FALSE(game.Table.NewRubberPending) << "hand " << i;
      game.Auction.Contract = h.contract;
      game.Auction.DoubledState = h.doubled;
      game.Auction.DeclaringSide = h.side;
      game.TricksWon[h.side] = h.tricks;
      game.TricksWon[3 - h.side] = 13 - h.tricks;
      game.FormScore.UpdateScoreCard(game);
    }
    // The flag outlives the scoring, while the totals are already gone and can be read only from
    // the copy in seen.
    EXPECT_TRUE(game.Table.NewRubberPending);
    EXPECT_EQ(game.FormContinue.Caption, c.caption);
    EXPECT_EQ(seen[1], c.ourTotal);
    EXPECT_EQ(seen[2], c.theirTotal);
    EXPECT_EQ(game.RubbersWon[1], c.rubbersWonUs);
    EXPECT_EQ(game.RubbersWon[2], c.rubbersWonThem);
    EXPECT_EQ(game.MDIDRAQ.MenuShowWonLostRubbers.Caption,
              "WE " + Num(c.rubbersWonUs) + "\\THEY " + Num(c.rubbersWonThem));
    // Wiped for the next rubber.
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(game.ScorePad.AboveLine[side], 0);
      EXPECT_EQ(game.ScorePad.RubberTotal[side], 0);
      for (int gm = 1; gm <= 3; ++gm) EXPECT_EQ(game.ScorePad.BelowLine[side][gm], 0);
      EXPECT_EQ(game.FormScore.LabelAbovetheLine[side].Caption, "");
    }
    EXPECT_EQ(game.FormTheHands.LabelVulnerable.Caption, "");
    EXPECT_FALSE(game.Table.HandBeingScored);
  }
}

// Two games to none give the 700 bonus. The sentence has to come after the hand's own reasons,
// which end in "below the line ", and not replace them.
TEST_F(PadTest, TheBonusSentenceFollowsTheHandsReasons) {
  Score({44, 0, 1, 10});
  Score({44, 0, 1, 10});
  EXPECT_NE(g.ReasonsText.find("below the line We get a 700 bonus for winning 2 out of 2. "),
            std::string::npos);
}

TEST_F(PadTest, DontScoreHandExplainsNothingAndLeavesThePad) {
  g.MDIDRAQ.MenuDontScoreHand.Checked = true;
  g.ReasonsText = "earlier";
  // Counts the dispatches so far, since with nothing written the wait is the only sign that the
  // result was shown.
  const long before = t.platform.dispatches();
  Score({44, 0, 1, 10});
  EXPECT_EQ(g.ReasonsText, "earlier");
  EXPECT_EQ(g.ScorePad.BelowLine[1][1], 0);
  EXPECT_GT(t.platform.dispatches(), before);  // the result was still shown and waited for
}

// The hand counts as replayed while its calls and cards equal the stored ReplayCalls and
// ReplayCards. It then gets its explanation, but the pad stays as it was.
TEST_F(PadTest, AReplayedHandIsExplainedButNotWritten) {
  g.Auction.Calls[1][1] = 44;
  g.Auction.ReplayCalls[1][1] = 44;
  g.Play.PlayedCards[1][2] = 7;
  g.Play.ReplayCards[1][2] = 7;
  Score({44, 0, 1, 10});
  EXPECT_EQ(g.ScorePad.BelowLine[1][1], 0);
  EXPECT_NE(g.ReasonsText.find("120 below the line"), std::string::npos);

  // A saved hand resumed and played on live is a hand of the rubber.
  g.Play.PlayedCards[2][2] = 8;
  Score({44, 0, 1, 10});
  EXPECT_EQ(g.ScorePad.BelowLine[1][1], 120);
}

// The first hand uses the ordinary hook and wins game 1; the second wins the rubber, with the
// review taking place during its wait.
TEST_F(PadTest, AReviewInsideTheResultDoesNotSkipTheRubberEnd) {
  Score({44, 0, 1, 10});
  // The Review button replays the hand inside the result's wait and, left
  // early, leaves the hand abandoned and no longer being scored.
  bool reviewed = false;
  t.platform.onDispatch = [&reviewed](Game& game) {
    if (!reviewed) {
      reviewed = true;
      // The raised count of loaded replays is what sets this case apart from a hand the user gave
      // up, where the same HandAborted ends the scoring. The scoring goes on to the rubber's end
      // and clears the flag.
      ++game.ReplaysLoaded;
      game.HandAborted = true;
      game.Table.HandBeingScored = false;
    }
    game.Table.WaitingForUser = false;
  };
  Score({44, 0, 1, 10});
  EXPECT_TRUE(reviewed);
  EXPECT_TRUE(g.Table.NewRubberPending);
  EXPECT_EQ(g.RubbersWon[1], 1);
  EXPECT_FALSE(g.HandAborted);
}

// Here no replay was loaded, so the abort is a real one. The pad is written before the wait and
// keeps both games, but the steps after the wait are not done: no new rubber, and HandBeingScored
// stays set.
TEST_F(PadTest, AnAbandonedHandStopsAfterThePadIsWritten) {
  t.platform.onDispatch = [](Game& game) {
    game.HandAborted = true;
    game.Table.WaitingForUser = false;
  };
  Score({44, 0, 1, 10});
  Score({44, 0, 1, 10});
  EXPECT_EQ(g.ScorePad.BelowLine[1][2], 120);
  EXPECT_FALSE(g.Table.NewRubberPending);
  EXPECT_TRUE(g.Table.HandBeingScored);
}

TEST_F(PadTest, LoadFillsTheLabelsAndPlacesThePad) {
  // Set before loading, so the labels can get these points only from Form_Load.
  g.ScorePad.AboveLine[2] = 500;
  g.ScorePad.BelowLine[1][2] = 60;
  g.TableWindowLoaded = true;
  g.MDIDRAQ.Height = 9000;
  g.FormScore.Form_Load(g);
  EXPECT_EQ(g.FormScore.LabelAbovetheLine[2].Caption, " 500");
  EXPECT_EQ(g.FormScore.LabelAbovetheLine[1].Caption, "");
  EXPECT_EQ(g.FormScore.LabelGame[GameLabelIndex(1, 2)].Caption, " 60");
  // The pad sits 1755 above the main window's height but never lower than 5850. A height of 9000
  // would give 7245, so 5850 holds; 6000 gives 4245.
  EXPECT_EQ(g.FormScore.Top, 5850);
  EXPECT_EQ(g.FormScore.Left, 0);
  EXPECT_TRUE(g.ScorePadLoaded);
  g.MDIDRAQ.Height = 6000;
  g.FormScore.Form_Load(g);
  EXPECT_EQ(g.FormScore.Top, 6000 - 1755);
  // Seat 2 is West, so the user's side is the right-hand column and the caption is turned round.
  g.Table.HumanSeat = 2;
  g.FormScore.Form_Activate(g);
  EXPECT_EQ(g.FormScore.Caption, "THEM      US");
  // The computer finishing a reviewed hand for the user at South: the
  // left column is still the user's.
  g.Table.HumanSeat = 0;
  // With no human seat the caption goes by OurSide instead.
  g.OurSide = 1;
  g.FormScore.Form_Activate(g);
  EXPECT_EQ(g.FormScore.Caption, "US      THEM");
  g.OurSide = 2;
  g.FormScore.Form_Activate(g);
  EXPECT_EQ(g.FormScore.Caption, "THEM      US");
  g.Table.HumanSeat = 2;
  // True means that the close is refused. That happens while the pad's menu item is checked,
  // unless the program is exiting, which overrides it.
  EXPECT_FALSE(g.FormScore.Form_QueryUnload(g));
  g.MDIDRAQ.MenuScoreUp.Checked = true;
  EXPECT_TRUE(g.FormScore.Form_QueryUnload(g));
  g.ExitingProgram = true;
  EXPECT_FALSE(g.FormScore.Form_QueryUnload(g));
}
}  // namespace
