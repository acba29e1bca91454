/*
 * Checks how a hand is scored and how its points build up a rubber. Tables of contracts go through
 * ScoreHand, first for the amounts and then for the explaining text. The rubber tests fill a score
 * pad by hand, as BelowLine[side][game], and ask which game is in progress, who is vulnerable and
 * whether the rubber is over. Side 1 is South and North, side 2 West and East. The last test
 * replays recorded auctions through the whole hand cycle to see that a contract scored without
 * play goes to the side that bid it.
 */
#include "core/rubber.h"
#include "rules/scoring.h"

#include <gtest/gtest.h>

#include <vector>

#include "cbf_test_deals.h"
#include "hand/hand_cycle.h"
#include "rules/types.h"
#include "support/support.h"

namespace {
constexpr int C = suit::Clubs, D = suit::Diamonds, H = suit::Hearts, S = suit::Spades,
              N = suit::NoTrump;

// A contract, its result and the amounts expected. The field doubled is 0, 1 or 2 for undoubled,
// doubled and redoubled; tricks counts all that the declaring side took, so a contract is made
// from level + 6 up. A made contract fills below and above, a failed one only penalty.
struct Case {
  const char* name;
  int level, strain, doubled;
  bool vulnerable;
  int tricks;
  bool made;
  int below, above, penalty;
};

// 1C redoubled plus two: 20 x 4 = 80 below, and two overtricks at 200 plus 100 for the insult =
// 500 above. 6NT redoubled plus one: (40 + 5 x 30) x 4 = 760 below, and 200 + 100 + 500 for the
// slam = 800 above. 7NT doubled down 13: 100, then twice 200, then ten times 300 = 3500.
const Case kCases[] = {
    {"4S made exactly", 4, S, 0, false, 10, true, 120, 0, 0},
    {"3NT plus one", 3, N, 0, false, 10, true, 100, 30, 0},
    {"1NT doubled made", 1, N, 1, false, 7, true, 80, 50, 0},
    {"2S doubled made is game", 2, S, 1, false, 8, true, 120, 50, 0},
    {"1C redoubled plus two", 1, C, 2, false, 9, true, 80, 500, 0},
    {"2D plus three", 2, D, 0, true, 11, true, 40, 60, 0},
    {"6H vulnerable", 6, H, 0, true, 12, true, 180, 750, 0},
    {"6H not vulnerable", 6, H, 0, false, 12, true, 180, 500, 0},
    {"7NT not vulnerable", 7, N, 0, false, 13, true, 220, 1000, 0},
    {"7C vulnerable", 7, C, 0, true, 13, true, 140, 1500, 0},
    {"6S doubled vulnerable", 6, S, 1, true, 12, true, 360, 800, 0},
    {"6NT redoubled plus one", 6, N, 2, false, 13, true, 760, 800, 0},
    // Doubled and redoubled overtricks in both vulnerabilities.
    {"2H doubled plus one", 2, H, 1, false, 9, true, 120, 150, 0},
    {"2H doubled plus one vul", 2, H, 1, true, 9, true, 120, 250, 0},
    {"2H doubled plus two vul", 2, H, 1, true, 10, true, 120, 450, 0},
    {"2H redoubled plus one", 2, H, 2, false, 9, true, 240, 300, 0},
    {"2H redoubled plus one vul", 2, H, 2, true, 9, true, 240, 500, 0},
    {"2C redoubled plus two vul", 2, C, 2, true, 10, true, 160, 900, 0},
    // Undertricks to four down.
    {"down 1", 4, S, 0, false, 9, false, 0, 0, 50},
    {"down 3", 4, S, 0, false, 7, false, 0, 0, 150},
    {"down 4 vul", 4, S, 0, true, 6, false, 0, 0, 400},
    {"down 1 doubled", 4, S, 1, false, 9, false, 0, 0, 100},
    {"down 2 doubled", 4, S, 1, false, 8, false, 0, 0, 300},
    {"down 3 doubled", 4, S, 1, false, 7, false, 0, 0, 500},
    {"down 4 doubled", 4, S, 1, false, 6, false, 0, 0, 800},
    {"down 1 doubled vul", 4, S, 1, true, 9, false, 0, 0, 200},
    {"down 2 doubled vul", 4, S, 1, true, 8, false, 0, 0, 500},
    {"down 3 doubled vul", 4, S, 1, true, 7, false, 0, 0, 800},
    {"down 4 doubled vul", 4, S, 1, true, 6, false, 0, 0, 1100},
    {"down 1 redoubled", 4, S, 2, false, 9, false, 0, 0, 200},
    {"down 2 redoubled", 4, S, 2, false, 8, false, 0, 0, 600},
    {"down 3 redoubled", 4, S, 2, false, 7, false, 0, 0, 1000},
    {"down 4 redoubled", 4, S, 2, false, 6, false, 0, 0, 1600},
    {"down 1 redoubled vul", 4, S, 2, true, 9, false, 0, 0, 400},
    {"down 2 redoubled vul", 4, S, 2, true, 8, false, 0, 0, 1000},
    {"down 3 redoubled vul", 4, S, 2, true, 7, false, 0, 0, 1600},
    {"down 4 redoubled vul", 4, S, 2, true, 6, false, 0, 0, 2200},
    {"7NT doubled down 13", 7, N, 1, false, 0, false, 0, 0, 3500},
};

TEST(ScoreHand, AmountsByTheLaws) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const HandScore s = ScoreHand(c.level, c.strain, c.doubled, c.vulnerable, c.tricks);
    EXPECT_EQ(s.made, c.made);
    EXPECT_EQ(s.below, c.below);
    EXPECT_EQ(s.above, c.above);
    EXPECT_EQ(s.penalty, c.penalty);
  }
}

// The text is compared whole, so spacing counts too, such as the two spaces before an amount. It
// reports running totals: redoubled 1C plus two first shows 40 above and 20 below, then 500 and
// 80. The plain 40 for overtricks is replaced by 2 x 200 + 100, not added to it.
TEST(ScoreHand, ExplanationsStateTheAmounts) {
  const struct {
    const char* name;
    int level, strain, doubled;
    bool vulnerable;
    int tricks;
    const char* reasons;
  } cases[] = {
      {"4S made exactly", 4, S, 0, false, 10,
       "The offense gets 30 points below the line for each bid trick and 30 above the line "
       "for every over trick for a total of  0 above and  120 below the line The grand totals "
       "are  0 above and  120 below the line "},
      {"6H vulnerable", 6, H, 0, true, 12,
       "The offense is vulnerable. The offense gets 30 points below the line for each bid "
       "trick and 30 above the line for every over trick for a total of  0 above and  180 "
       "below the line A small slam nets an additional 750 points because we are vulnerable. "
       "The grand totals are  750 above and  180 below the line "},
      {"7NT not vulnerable", 7, N, 0, false, 13,
       "The offense gets 40 points for the first and 30 points below the line for each "
       "additional bid trick and 30 above the line for every over trick for a total of  0 "
       "above and  220 below the line A grand slam nets an additional 1000 points. The grand "
       "totals are  1000 above and  220 below the line "},
      {"1C redoubled plus two", 1, C, 2, false, 9,
       "The offense gets 20 points below the line for each bid trick and 20 above the line "
       "for every over trick for a total of  40 above and  20 below the line All points are "
       "quadrupled, because the offense redoubled, 200 for every over trick, plus 100 points "
       "for the insult for a total of  500 above and  80 below the line The grand totals are  "
       "500 above and  80 below the line "},
      {"1NT doubled made vul", 1, N, 1, true, 7,
       "The offense is vulnerable. The offense gets 40 points for the first and 30 points "
       "below the line for each additional bid trick and 30 above the line for every over "
       "trick for a total of  0 above and  40 below the line All points are doubled, because "
       "the defense doubled, 200 for every over trick, plus 50 points for the insult for a "
       "total of  50 above and  80 below the line The grand totals are  50 above and  80 "
       "below the line "},
      {"down 3 doubled vul", 4, S, 1, true, 7,
       "The offense is vulnerable. The offense set. They are vulnerable. We doubled them, 200 "
       "for the first trick, 300 for an additional tricks the offense set by. The totals "
       "points to put above the line are  800."},
      {"down 3 doubled", 4, S, 1, false, 7,
       "The offense set. We doubled them, 100 for the first trick, 200 for the second and "
       "third, 300 for an additional tricks the offense set by. The totals points to put "
       "above the line are  500."},
      {"down 1 redoubled", 4, S, 2, false, 9,
       "The offense set. They redoubled, 200 for the first trick, 400 for the second and "
       "third, 600 for an additional tricks the offense set by. The totals points to put "
       "above the line are  200."},
      {"down 3", 4, S, 0, false, 7,
       "The offense set. The defense gets 50 for each trick the offense set by. The totals "
       "points to put above the line are  150."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScoreHand(c.level, c.strain, c.doubled, c.vulnerable, c.tricks).reasons, c.reasons);
  }
}

TEST(Rubber, GamesVulnerabilityAndTheEnd) {
  ScorePadRecord pad;
  EXPECT_EQ(GameInProgress(pad), 1);
  pad.BelowLine[1][1] = 60;
  pad.BelowLine[2][1] = 90;
  // The sides' points are not added together: 60 and 90 make no game, since one side must reach
  // 100 by itself.
  EXPECT_EQ(GameInProgress(pad), 1);
  EXPECT_FALSE(IsVulnerable(pad, 1));
  pad.BelowLine[1][1] = 100;
  EXPECT_EQ(GameInProgress(pad), 2);
  EXPECT_TRUE(IsVulnerable(pad, 1));
  EXPECT_FALSE(IsVulnerable(pad, 2));
  // The second argument is the side that reads the text, so one pad gives "We're" to side 1 and
  // "They're" to side 2.
  EXPECT_EQ(VulnerabilityText(pad, 1), "We're Vul.");
  EXPECT_EQ(VulnerabilityText(pad, 2), "They're Vul.");
  EXPECT_FALSE(RubberIsOver(pad, 1, false));
  // Side 2 wins game 2, so each side has a game: both are vulnerable and the third game decides.
  pad.BelowLine[2][2] = 120;
  EXPECT_EQ(GameInProgress(pad), 3);
  EXPECT_EQ(VulnerabilityText(pad, 1), "Both Vul.");
  pad.BelowLine[1][3] = 100;
  EXPECT_TRUE(RubberIsOver(pad, 1, false));
  // With "Dont Score Hand" marked our game 3 does not end the rubber; theirs does.
  EXPECT_FALSE(RubberIsOver(pad, 1, true));
  // Side 1 won game 3, which for side 2 is the opponents' game, so the mark does not hold the
  // rubber open.
  EXPECT_TRUE(RubberIsOver(pad, 2, true));
  // The bonus is 500 because the losers have won a game. Its side and amount come from the pad;
  // the side passed in only chooses between "We" and "They".
  const RubberBonus b = RubberBonusOf(pad, 1);
  EXPECT_EQ(b.side, 1);
  EXPECT_EQ(b.amount, 500);
  EXPECT_EQ(b.reason, "We get a 500 bonus for winning 2 out of 3. ");
  EXPECT_EQ(RubberBonusOf(pad, 2).reason, "They get a 500 bonus for winning 2 out of 3. ");

  ScorePadRecord twoNil;
  twoNil.BelowLine[2][1] = 120;
  twoNil.BelowLine[2][2] = 100;
  // A part score of 70 is no game, so side 2 still wins two games to none and gets 700 instead of
  // 500.
  twoNil.BelowLine[1][2] = 70;
  EXPECT_TRUE(RubberIsOver(twoNil, 1, false));
  const RubberBonus b2 = RubberBonusOf(twoNil, 1);
  EXPECT_EQ(b2.side, 2);
  EXPECT_EQ(b2.amount, 700);
  EXPECT_EQ(b2.reason, "They get a 700 bonus for winning 2 out of 2. ");
  // The sum would be 33000; the pad's limit is what comes back.
  EXPECT_EQ(AddPoints(32000, 1000), kPadLimit);
}

// A double or redouble leaves the contract with the side that made the last real bid, and four
// passes give side 0. In a call code the tens are the strain and the units the level, so 21 is 1D;
// 0, 1 and 2 are pass, double and redouble.
TEST(Rubber, TheSideOfTheFinalBid) {
  const struct {
    int dealer;
    std::vector<int> calls;
    int side;
  } cases[] = {
      {1, {11, 0, 0, 0}, 1},                 // 1C by South, passed out
      {1, {11, 1, 0, 0, 0}, 1},              // 1C by South doubled: South passes after
      {1, {11, 1, 2, 0, 0, 0}, 1},           // redoubled
      {2, {0, 21, 0, 0, 1, 0, 0, 0}, 1},     // West deals; North's 1D doubled by West
      {4, {31, 0, 0, 1, 0, 0, 0}, 2},        // East's 1H doubled by North
      {1, {0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    AuctionRecord a;
    int round = 1, seat = c.dealer;
    for (int code : c.calls) {
      a.Calls[round][seat] = code;
      seat = NextSeat(seat);
      // A round ends when the turn is back at the dealer, not at South. With West dealing, the
      // fifth call, West's double, lands in round 2.
      if (seat == c.dealer) ++round;
    }
    EXPECT_EQ(SideOfFinalBid(a, c.dealer), c.side);
  }
}

// The auctions end at the one level and no cards are recorded. The side that bid must get exactly
// the 7 tricks it needs and the other side the remaining 6, whether South or West bid.
TEST(ScoredWithoutPlay, AOneLevelContractIsCreditedToTheSideThatBidIt) {
  const struct {
    const char* name;
    std::initializer_list<int> calls;  // from South, the dealer
    int biddingSide;
    const char* sentence;
  } cases[] = {
      {"South's 1C doubled", {11, 1, 0, 0, 0}, 1, "All points are doubled"},
      {"South's 1C redoubled", {11, 1, 2, 0, 0, 0}, 1, "All points are quadrupled"},
      {"West's 1H", {0, 31, 0, 0, 0}, 2, "The offense gets 30 points"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Program& g = t.g;
    g.Table.HumanSeat = seat::South;
    g.MDIDRAQ.MenuScoreThem.Checked = true;
    g.Table.Dealer = seat::South;
    cbftest::DealInTurn(g);
    cbftest::Bid(g, c.calls);
    // Marks the calls just entered as a recorded hand to be replayed, so this has to come after
    // them and before NewGame.
    g.Replay.Load();
    g.Replay.Run();
    bool scored = false;
    // Set before NewGame, which runs the hand to its end and calls this at each dispatch to press
    // the buttons.
    t.platform.onDispatch = [&](Game&) {
      Program& game = t.g;
      // Looked at before the window test below, so that the scoring is noticed even while the
      // continue window is hidden.
      if (game.Table.HandBeingScored) {
        scored = true;
        game.Quitting = true;  // no next deal
      }
      if (!game.FormContinue.Visible) return;
      if (game.ContinueMode == ContinueLayout::ReplayBar)
        game.FormContinue.CommandReview_Click(game);
      else
        game.FormContinue.ComWaitForYou_Click(game);
    };
    NewGame(g);
    EXPECT_TRUE(scored);
    EXPECT_EQ(g.TricksWon[c.biddingSide], 7);
    // The sides are 1 and 2, so 3 less one of them is the other.
    EXPECT_EQ(g.TricksWon[3 - c.biddingSide], 6);
    EXPECT_EQ(g.Auction.DeclaringSide, c.biddingSide);
    EXPECT_NE(g.ReasonsText.find(c.sentence), std::string::npos) << g.ReasonsText;
    // The explanation of a failed contract says "The offense set", so the word's absence shows the
    // contract was scored as made.
    EXPECT_EQ(g.ReasonsText.find("set"), std::string::npos) << g.ReasonsText;
  }
}
}  // namespace
