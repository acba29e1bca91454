// The slam conventions: the ace ask, the answers in steps, the king ask and
// the asker's choice after each answer, with Blackwood and Gerber sequences
// bid through the rebid procedures from the slam try to the grand slam.
#include <gtest/gtest.h>

#include "bidding/partnership.h"
#include "core/partnership_reading.h"
#include "bidding/rules.h"
#include "bidding/suit_choice.h"
#include "later_rounds_fixture.h"

namespace {
// Expected texts are compared whole with what the bidding code builds, so the trailing space and
// the backquote in place of an apostrophe must stay exactly as they are. Blackwood and Gerber
// answers share this one text.
const char* const kAnswerAces =
    "Our partner wants to know how many aces we have. Clubs = 0, Spades = 3. ";
const char* const kAnswerKings =
    "Our partner wants to know how many kings we have. Clubs = 0, Spades = 3. ";
// Covers only the middle of the asker's explanation. Each test puts the ace count in front of it
// and the actual bid, "Bid 5 No Trump. " or "Bid 5 Clubs. ", behind it.
const char* const kKingAsk =
    "That is all the aces. Let`s look for kings, since the number of kings our partner could "
    "have allows us to stay at the 6 level, leaving the choice of 7 up to us. ";

struct Turn {
  bool opener;  // OpenerRebid, else ResponderRebid
  // Tens digit is the strain (1 clubs, 2 diamonds, 3 hearts, 4 spades, 5 no trump) and units digit
  // the level, so 54 is four no trump and 25 is five diamonds. 0 is a pass.
  int call;
  std::string reasons;
};

// Each turn of the partnership comes from its rebid procedure and is
// recorded; the opponents pass throughout.
void Bid(Position& p, const std::vector<Turn>& turns) {
  for (const Turn& turn : turns) {
    const int seat = p.Seat();
    if (turn.opener)
      OpenerRebid(p.g, seat);
    else
      ResponderRebid(p.g, seat);
    // A mismatch is reported without stopping, and the call actually chosen is the one committed.
    // After a first failure the later turns may fail only because the auction has gone another
    // way, so look at the earliest one.
    EXPECT_EQ(p.Call(), turn.call) << SeatName(seat) << " after " << p.g.Auction.Contract;
    EXPECT_EQ(p.Reasons(), turn.reasons) << SeatName(seat);
    p.Commit();
    // The opponent's pass brings the turn back to the partnership, so the next entry is bid by the
    // other partner. The entries must therefore alternate between opener and responder.
    RecordCall(p.g, call::Pass);
  }
}

// The asker's turn after partner's answer: the fit it asked in, and the
// known points it counts (its own for the fit plus partner's minimum).
void AskerKnows(Position& p, int fit, int known) {
  const int seat = p.Seat(), partner = PartnerOf(seat);
  // The fit is set before the partnership's suits are read and before points are counted for it.
  // Partner's minimum is then whatever is missing: if the asker's own hand counts 22 in the fit
  // and 37 should be known, partner is shown with 15 to 40.
  p.Profile(seat).FitSuit = fit;
  ReadPartnershipSuits(p.g, seat);
  p.Shown(partner, known - PointsForStrain(p.g, seat, fit), 40);
}
}  // namespace

TEST(AceAsking, BlackwoodToAGrandSlam) {
  // 1S - 3S: the fit with 38 known points; four aces and four kings between
  // the two hands.
  Position p({"S:AKQ54 H:AK2 D:A32 C:K2", "", "S:J9876 H:Q43 D:KQ4 C:A3", ""}, seat::South,
             "1S P 3S P");
  // The calls run 4NT, 5D (one ace), 5NT, 6D (one king), 7S, pass. South's three aces and three
  // kings with North's one of each make all four of both, which is what lets the asker go past the
  // small slam.
  Bid(p,
      {
          {true, 54,
           "We have found a fit! Since our partner`s point spread is defined, use his "
           "average. When we are going to look for a slam, we can`t add any points to our "
           "partner`s hand. We know of 38 points between us and we need 34 to look for slam. "
           "We know of at least 36 points and can bid 4 No Trump. This is asking for aces, "
           "(Blackwood). "},
          {false, 25, kAnswerAces},
          {true, 55,
           std::string("Our partner has 1 aces and we have 3. ") + kKingAsk + "Bid 5 No Trump. "},
          {false, 26, kAnswerKings},
          {true, 47,
           "We`ve got three or more kings between us and all the ace! Let`s have some fun... "},
          {false, 0, ""},
      });
  EXPECT_EQ(p.g.Auction.AceAsker, seat::South);
}

TEST(AceAsking, GerberToAGrandSlam) {
  // 1NT and a balanced 22 opposite: the clubs route.
  Position p({"S:A54 H:K54 D:A54 C:K542", "", "S:KQ2 H:AQ3 D:KQ32 C:AQ3", ""}, seat::South,
             "1NT P");
  // Here the responder asks and the opener answers: 4C, 4H (two aces), 5C, 5H (two kings), 7NT,
  // pass. Each hand holds two aces and two kings.
  Bid(p, {
             {false, 14,
              "We have found a fit! Since our partner`s point spread is defined, use his "
              "average. When we are going to look for a slam, we can`t add any points to our "
              "partner`s hand. We know of 38 points between us and we need 34 to look for slam. "
              "We know of at least 36 points and can bid 4 Clubs. This is asking for aces, "
              "(Gerber). "},
             {true, 34, kAnswerAces},
             {false, 15,
              std::string("Our partner has 2 aces and we have 2. ") + kKingAsk + "Bid 5 Clubs. "},
             {true, 35, kAnswerKings},
             {false, 57,
              "We`ve got three or more kings between us and all the ace! Let`s have some fun... "},
             {true, 0, ""},
         });
  EXPECT_EQ(p.g.Auction.GerberAsker, seat::North);
  // The same flag is set by hand in AskingWithoutEnoughPoints to choose the clubs route.
  EXPECT_TRUE(p.g.Auction.SlamTry);
}

TEST(AceAsking, Answers) {
  struct Case {
    const char* what;
    std::array<std::string, 4> hands;
    const char* calls;
    int call;
    const char* reasons;
  };
  // Sits in the asking seat. Its single ace, in clubs, goes with the three in the answering hand
  // to make four.
  const char* const kOneNoTrump = "S:KQ4 H:KQ4 D:KQ54 C:AK6";
  // The steps start from the ask. Over 4NT two aces are 5H; over 4C two aces were 4H, three are 4S
  // and four are 4NT. Four clubs is already taken by the ask itself, so no ace moves up to 5C.
  const Case cases[] = {
      {"Blackwood, two aces: five hearts",
       {"S:AKQ54 H:K32 D:K32 C:K2", "", "S:J9876 H:A54 D:AQ4 C:43", ""},
       "1S P 3S P 4NT P",
       35,
       kAnswerAces},
      {"Blackwood with their bid over it: pass",
       {"S:AKQ54 H:K32 D:K32 C:K2", "", "S:J9876 H:A54 D:AQ4 C:43", ""},
       "1S P 3S P 4NT 5C",
       0,
       ""},
      {"Gerber, three aces: four spades",
       {"S:A32 H:A32 D:A32 C:5432", "", kOneNoTrump, ""},
       "1NT P 4C P",
       44,
       kAnswerAces},
      {"Gerber, no ace: five clubs",
       {"S:KQ4 H:KJ4 D:QJ54 C:J54", "", "S:AJ5 H:A53 D:AK2 C:AK32", ""},
       "1NT P 4C P",
       15,
       kAnswerAces},
      {"Gerber, four aces: four no trump",
       {"S:A32 H:A32 D:A32 C:A432", "", "S:KQ4 H:KQ4 D:KQ54 C:K65", ""},
       "1NT P 4C P",
       54,
       kAnswerAces},
      {"the ask doubled: no interest in a slam",
       {"S:AKQ54 H:K32 D:K32 C:K2", "", "S:J9876 H:A54 D:AQ4 C:43", ""},
       "1S P 3S P 4NT X",
       0,
       "They doubled our partner`s last bid. We have no interest in a slam here. "},
  };
  for (const Case& c : cases) {
    Position p(c.hands, seat::South, c.calls);
    // Called directly, not through the rebid procedures, so only the convention decides. The same
    // function serves both sides of the ask; the auction leaves the answering hand on turn here.
    AskOrAnswerAces(p.g, p.Seat());
    EXPECT_EQ(p.Call(), c.call) << c.what;
    EXPECT_EQ(p.Reasons(), c.reasons) << c.what;
  }
}

TEST(AceAsking, TheAskersChoice) {
  struct Case {
    const char* what;
    std::array<std::string, 4> hands;
    const char* calls;  // the asker's turn
    // A fit of 0 stands for no fit at all, and known is then not used.
    int fit, known;
    // -1 means that no call was chosen, which differs from 0, a deliberate pass.
    int call;
    std::string reasons;
  };
  // The asker holds two aces and three kings, or two aces and one king.
  const char* const kThreeKings = "S:AKQ54 H:K32 D:A32 C:K2";
  // Two aces opposite a 5H answer make all four, but with a club fit a 5NT ask is risky: a 6D
  // answer, one king, is already beyond 6C.
  const char* const kOneKing = "S:A2 H:Q32 D:A32 C:KQJ54";
  // The asker adds partner's step to its own aces: 2 and 2 ask for kings, 2 and 0 stop in 5S, 2
  // and 1 with 36 points settle for 6S. An unread answer counts as -1, and its minus sign takes
  // the place of the space before the number. Over 7C the asker can still bid 7S, but over 7NT
  // nothing ranks higher.
  const Case cases[] = {
      {"all the aces with three kings in spades: ask for kings",
       {kThreeKings, "", "", ""},
       "1S P 3S P 4NT P 5H P",
       suit::Spades,
       37,
       55,
       std::string("Our partner has 2 aces and we have 2. ") + kKingAsk + "Bid 5 No Trump. "},
      {"all the aces, one king, clubs: no room for kings, a small slam",
       {kOneKing, "", "", ""},
       "1C P 3C P 4NT P 5H P",
       suit::Clubs,
       37,
       16,
       "Our partner has 2 aces and we have 2. They have an ace, or we don`t have enough kings "
       "to go looking for them in our partner`s hand. We`ll have to settle for a small slam. "},
      {"two aces missing: back to our suit",
       {kThreeKings, "", "", ""},
       "1S P 3S P 4NT P 5C P",
       suit::Spades,
       37,
       45,
       "Our partner has 0 aces and we have 2. They have more than 1 ace. Go back to our suit. "},
      {"exactly 36 known points after the answer: a small slam",
       {kThreeKings, "", "", ""},
       "1S P 3S P 4NT P 5D P",
       suit::Spades,
       36,
       46,
       "We know of less than 36 points. It looks like we have a small slam. "},
      // Partner's pass after their bid over the ask reads as no step at all.
      {"their bid over our ask, three aces of our own: back to our suit",
       {"S:AKQ54 H:A32 D:A32 C:K2", "", "", ""},
       "1S P 3S P 4NT 5C P P",
       suit::Spades,
       37,
       45,
       "Our partner has-1 aces and we have 3. They have more than 1 ace. Go back to our suit. "},
      {"their bid over our ask, two aces of our own: back to our suit",
       {kThreeKings, "", "", ""},
       "1S P 3S P 4NT 5C P P",
       suit::Spades,
       37,
       45,
       "Our partner has-1 aces and we have 2. They have more than 1 ace. Go back to our suit. "},
      {"partner's kings make three: a grand slam",
       {kThreeKings, "", "", ""},
       "1S P 3S P 4NT P 5H P 5NT P 6D P",
       suit::Spades,
       37,
       47,
       "We`ve got three or more kings between us and all the ace! Let`s have some fun... "},
      {"their seven clubs after the answer: no king ask, the grand slam over it",
       {kThreeKings, "", "", ""},
       "1S P 3S P 4NT P 5H 7C",
       suit::Spades,
       37,
       47,
       "Our partner has 2 aces and we have 2. That is all the aces, and we have at least 3 "
       "kings. Go grand slam! "},
      {"their seven no trump after the answer: nothing legal is left to bid",
       {kThreeKings, "", "", ""},
       "1S P 3S P 4NT P 5H 7NT",
       suit::Spades,
       37,
       -1,
       "Our partner has 2 aces and we have 2. "},
      {"an asker with no fit at all leaves the call to the rebid rules",
       {kThreeKings, "", "", ""},
       "1S P 3S P 4NT P 5H P",
       0,
       37,
       -1,
       ""},
  };
  for (const Case& c : cases) {
    Position p(c.hands, seat::South, c.calls);
    // Replaying the auction, with its spade raise, may leave a fit in the profile, so both the
    // first and the second fit are cleared for the no-fit case.
    if (c.fit != 0)
      AskerKnows(p, c.fit, c.known);
    else
      p.Profile(p.Seat()).FitSuit = p.Profile(p.Seat()).SecondFitSuit = 0;
    AskOrAnswerAces(p.g, p.Seat());
    EXPECT_EQ(p.Call(), c.call) << c.what;
    EXPECT_EQ(p.Reasons(), c.reasons) << c.what;
  }
}

TEST(AceAsking, AGerberAskerWithOneAceAsksForKingsWithFiveClubs) {
  // 1NT - 4C - 4S (three aces): a spade fit, 37 known points; North holds
  // the fourth ace and one king.
  Position p({"S:KQ2 H:AQ3 D:AK32 C:A32", "", "S:AJ9876 H:K54 D:Q54 C:4", ""}, seat::South,
             "1NT P 4C P 4S P");
  ASSERT_EQ(p.g.Auction.GerberAsker, seat::North);
  // The fit is found from the auction here, not set by hand as in AskerKnows, and must be known
  // before the points for it can be counted.
  FindFit(p.g, seat::North);
  ASSERT_EQ(p.Profile(seat::North).FitSuit, suit::Spades);
  p.Shown(seat::South, 37 - PointsForStrain(p.g, seat::North, suit::Spades), 40);
  AskOrAnswerAces(p.g, seat::North);
  // North has only one king, yet asks: 5C is cheap, and an answer such as 5H for two kings still
  // lies below six spades.
  EXPECT_EQ(p.Call(), 15);
  EXPECT_EQ(p.Reasons(),
            std::string("Our partner has 3 aces and we have 1. ") + kKingAsk + "Bid 5 Clubs. ");
}

TEST(AceAsking, TheAceAskerRunsTheAskersRulesThoughPartnerAskedWithGerber) {
  // 1NT - 4C - 4NT - 5C: the four-ace answer is recorded as an ask of its
  // own, so over partner's five clubs the opener is the ace asker and runs the
  // asker's rules, not the answers; without a fit they leave the call open.
  Position p({"S:A32 H:A32 D:A32 C:A432", "", "S:KQ4 H:KQ4 D:KQ54 C:K65", ""}, seat::South,
             "1NT P 4C P 4NT P 5C P");
  // Both seats are recorded as askers at once, which is the situation under test, so the test
  // stops if the replay did not produce it.
  ASSERT_EQ(p.g.Auction.AceAsker, seat::South);
  ASSERT_EQ(p.g.Auction.GerberAsker, seat::North);
  AskOrAnswerAces(p.g, seat::South);
  // Had the answering rules run, a king step with the text of kAnswerKings would be expected here.
  EXPECT_EQ(p.Call(), -1);
  EXPECT_EQ(p.Reasons(), "");
}

TEST(AceAsking, AskingWithoutEnoughPoints) {
  struct Case {
    const char* what;
    std::array<std::string, 4> hands;
    const char* calls;
    int known;
    bool clubsRoute;
    int call;
    const char* reasons;
  };
  // Both totals lie under the 36 points the ask needs. In the first case the fit is diamonds and
  // South has no ace, so 25 is five diamonds. In the second, clubs were bid at the three level, so
  // four clubs is just the next club bid and could not stand out as an ask.
  const Case cases[] = {
      {"34 known, no ace, a diamond fit: bail out at the five level",
       {"S:KQ2 H:KQ2 D:KQJ54 C:K2", "", "S:A3 H:A54 D:A9876 C:A43", ""},
       "1D P 3D P",
       34,
       false,
       25,
       "We know of less than 36 points. We have no aces and our fit is in a minor, so bail out. "},
      {"the clubs route, a no-trump fit, four clubs no longer a jump: four no trump",
       {"S:KQ2 H:KQ2 D:AKJ5 C:Q32", "", "S:A43 H:A43 D:Q2 C:KJ654", ""},
       "1D P 2NT P 3C P 3NT P",
       30,
       true,
       54,
       "We know of less than 36 points. We can not bid 4 No Trump so we will have to forget "
       "looking for a slam. "},
  };
  for (const Case& c : cases) {
    Position p(c.hands, seat::South, c.calls);
    // Set after the auction is replayed, so the case's value holds whatever the replay left there,
    // false included.
    p.g.Auction.SlamTry = c.clubsRoute;
    FindFit(p.g, seat::South);
    const int fit = p.Profile(seat::South).FitSuit;
    // Stops the whole test, since the points below are counted for this fit and would mean nothing
    // without one.
    ASSERT_NE(fit, 0) << c.what;
    p.Shown(seat::North, c.known - PointsForStrain(p.g, seat::South, fit), 40);
    AskOrAnswerAces(p.g, seat::South);
    EXPECT_EQ(p.Call(), c.call) << c.what;
    EXPECT_EQ(p.Reasons(), c.reasons) << c.what;
  }
}
