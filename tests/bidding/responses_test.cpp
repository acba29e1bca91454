// The responder's frame: the repeat turn, the answers with five-card majors,
// to two clubs and to weak twos and preempts, the redouble, the passed
// square hand, the free bidder's pass, and the commit.
#include <gtest/gtest.h>

#include "bidding/bidding.h"
#include "core/game.h"
#include "hand/hand_cycle.h"
#include "rules/types.h"
#include "openings_fixture.h"

namespace {
using seat::North;
using seat::South;

// Each text constant here is a fragment that the tables join with +. The spacing is part of the
// expected reasons, so a trailing blank dropped from one of them breaks each row built on it.
const std::string kAgain = "We have bid at least once. ";
// Added after the reasons already gathered, as the pass overrides an earlier choice without
// erasing its text. The hands that meet it have fewer than 11 points, for example K32 Q32 K432 J32
// with 3+2+3+1 = 9.
const std::string kFreePass = "We are a free bidder and have less than 11 points. Time to pass. ";
const std::string kTwoClubs =
    "The opening bid was 2 Clubs. He has got a great hand but don`t trust those Clubs. ";
const std::string kWeak =
    "We are not a free bidder. We should not go to game. Let`s be safe, not sorry. ";
// Ends without a blank, so the expected text runs straight on into "We think we can take". Down 3
// means five tricks from partner's weak two (8 - 3) and six from a three-level preempt (9 - 3).
const std::string kDown3 = "We must assume that our partner is down 3 tricks at this point.";
}  // namespace

// In these tables the seat is the dealer, while the hand belongs to the responder, who is South in
// each row: after North's 1C, East's pass and South's 1N, the sixth call brings the turn back to
// South.
TEST(Responses, TheRepeatTurn) {
  // Shared by the first two rows because the game decision is reached in both: the hand has 9 high
  // card points, more than the 7 asked for. East's 3C then makes South a free bidder, and the pass
  // takes the place of 3N while this text stays in front.
  const std::string liked =
      kAgain +
      "Our partner liked our no trump bid. Since we have more than 7 high card points let`s go to "
      "game.";
  // The last row expects the word rebids instead of a call: the frame only says that we have bid
  // before and leaves the choice to other rules. Reasons::StartWith therefore checks the opening
  // words and not what follows them.
  ExpectResponderCalls({
      {"partner raised our no trump",
       {North, "1C P 1N P 2N P", "S:K32 H:Q32 D:K432 C:J32"},
       "3N",
       liked},
      {"the free bidder's pass replaces it",
       {North, "1C P 1N P 2N 3C", "S:K32 H:Q32 D:K432 C:J32"},
       "P",
       liked + kFreePass},
      {"otherwise the rebids decide",
       {North, "1H P 1S P 2H P", "S:K432 H:Q2 D:K432 C:J32"},
       "rebids",
       kAgain,
       Reasons::StartWith},
  });
}

// The suit rules run in order: a five-card suit first, the higher of two, then the lowest
// four-card suit above the opener's, and last the general rules. So KJ32 of spades with Q432 of
// diamonds answers 1D, not 1S.
TEST(Responses, FiveCardMajorsOverAMinorOpening) {
  const bool five = true;
  // The expected values none and P are distinct, and the 5-point hand expects none. In the last
  // row clubs rank below partner's diamonds, so showing them would take 2C; with fewer than 10
  // points the hand bids 1N instead.
  ExpectResponderCalls({
      {"a five-card suit and 5 points",
       {North, "1C P", "S:432 H:QJ432 D:432 C:32", five},
       "none",
       "We only have one suit five cards or longer. Let`s bid it. We have less than 6 points. We "
       "need to pass. We have no trump support. We don`t have a square hand. We have 5 points. "
       "This is less than 6, so pass. "},
      {"two five-card suits, the higher",
       {North, "1C P", "S:KJ432 H:QJ432 D:2 C:32", five},
       "1S",
       "We have two suits five cards or longer. Let`s bid the high one first. "},
      {"four spades and four diamonds, the lowest above clubs",
       {North, "1C P", "S:KJ32 H:32 D:Q432 C:J32", five},
       "1D",
       "Bid your lowest suit over the opener`s suit that has at least 4 cards. "},
      {"four clubs only: the general rules decide",
       {North, "1C P", "S:K32 H:Q32 D:J32 C:K432", five},
       "1N",
       "Bid the lowest suit over the opener`s suit that has at least 4 cards. We have no trump "
       "support and a square hand and 9 points, with no biddable suit. This is less than 10, but "
       "more than 6. Bid No Trump only at the 1 level. "},
      {"five clubs below partner's diamonds: one no trump",
       {North, "1D P", "S:432 H:Q32 D:32 C:KJ432", five},
       "1N",
       "We only have one suit five cards or longer. Let`s bid it. We have less than 10 points. We "
       "can not bid our suit at the 1 level, but we can bid No Trump at the one level. "},
  });
}

// Two diamonds is kept for the weak hand, here 3+2 = 5 high card points. A real diamond suit with
// 10 points must therefore go to 3D, or partner would read it as the waiting bid.
TEST(Responses, TheAnswersToTwoClubs) {
  // The same 5-point hand appears first and last with different calls: after a pass it has to keep
  // the bidding open, while East's 2S lets it pass. That last row carries both the two-club text
  // and the free bidder's pass.
  ExpectResponderCalls({
      {"the waiting two diamonds",
       {North, "2C P", "S:K432 H:Q32 D:432 C:432"},
       "2D",
       kTwoClubs +
           "We have less than 8 high card points and less than 2 quick tricks. We are not a free "
           "bidder. Make a minimum bid to keep bidding open. "},
      {"a major at the lowest level",
       {North, "2C P", "S:432 H:KQ32 D:K32 C:J32"},
       "2H",
       kTwoClubs + "Bid a major suit at the lowest possible level. "},
      {"diamonds at the three level",
       {North, "2C P", "S:432 H:Q32 D:KQ32 C:K32"},
       "3D",
       kTwoClubs +
           "In Diamonds we need to bid to the 3 level so our partner knows we have more than 7 "
           "highcard points or 1 1/2 or more quick tricks. "},
      {"no suit: no trump",
       {North, "2C P", "S:K32 H:Q32 D:J32 C:K432"},
       "2N",
       kTwoClubs +
           "We like Clubs or have no biddable suits. Keep bidding open with a no trump bid. "},
      {"over an overcall, a weak hand passes",
       {North, "2C 2S", "S:K432 H:Q32 D:432 C:432"},
       "P",
       kTwoClubs +
           "We have less than 8 high card points and less than 2 quick tricks. We are a free "
           "bidder. Whew! " +
           kFreePass},
  });
}

// Our tricks are added to those partner is trusted for. Opposite 2H that is 5+4 = 9, one short of
// game, and 5+5 = 10, enough for 4H; opposite 3C it is 6+5 = 11, just enough for 5C.
TEST(Responses, TheAnswersToWeakTwosAndPreempts) {
  // High counts may include tricks that partner was already credited with. Seven opposite 2S would
  // make 5+7 = 12, yet the expected call is only 4S, while nine make 5+9 = 14 and still give 7S.
  // In the last row East's 3S leaves 4H as the lowest heart bid.
  ExpectResponderCalls({
      {"four tricks opposite a weak two: no game",
       {North, "2H P", "S:A32 H:Q32 D:AK32 C:J32"},
       "P",
       "The opening bid was  2 Hearts. " + kDown3 +
           "We think we can take 4 tricks with Hearts as trump. " + kWeak},
      {"five tricks: game",
       {North, "2H P", "S:AK2 H:Q32 D:AK32 C:J32"},
       "4H",
       "The opening bid was  2 Hearts. " + kDown3 +
           "We think we can take 5 tricks with Hearts as trump. We are not a free bidder. Go to "
           "game. "},
      {"nine tricks: the grand slam",
       {North, "2S P", "S:432 H:AKQ D:AKQ2 C:AKQ"},
       "7S",
       "The opening bid was  2 Spades. " + kDown3 +
           "We think we can take 9 tricks with Spades as trump. Counting more than 7 of them leads "
           "to problems. We must assume we are starting to count more than one of our partner`s "
           "tricks. We are not a free bidder. I think we can slam them! "},
      {"seven tricks come down to game",
       {North, "2S P", "S:A32 H:AK2 D:AK32 C:AK2"},
       "4S",
       "The opening bid was  2 Spades. " + kDown3 +
           "We think we can take 7 tricks with Spades as trump. Counting more than 5 of them leads "
           "to problems. We must assume we are starting to count our partner`s tricks. We are not "
           "a free bidder. Go to game. "},
      {"a minor preempt to five",
       {North, "3C P", "S:AK2 H:Q32 D:AK32 C:J32"},
       "5C",
       "The opening bid was  3 Clubs. " + kDown3 +
           "We think we can take 5 tricks with Clubs as trump. We are not a free bidder. Go to "
           "game. "},
      {"a free bidder competes at the lowest level",
       {North, "3H 3S", "S:AK2 H:Q32 D:AK32 C:J32"},
       "4H",
       "The opening bid was  3 Hearts. " + kDown3 +
           "We think we can take 5 tricks with Hearts as trump. We are a free bidder. Just rebid "
           "our partner`s suit at the lowest level. "},
  });
}

// A double of no trump needs more than 8 points for its reason and a double of a suit more than
// 12. The 9-point hand meets the first limit but is still under 11, so the free bidder's pass
// wins; 13 points redouble in both cases.
TEST(Responses, TheRedoubleThePassedSquareHandAndTheFreeBiddersPass) {
  const std::string doubled = "The player to our right doubled. ";
  // In the passed-hand row South deals and passes first, so North's 1H comes in third seat and
  // South is still the responder. Its hand counts 5+2+3+2 = 12.
  ExpectResponderCalls({
      {"one no trump doubled, 9 points",
       {North, "1N X", "S:K32 H:Q32 D:K432 C:J32"},
       "P",
       doubled + "Our partner`s bid was no trump and we have more than 8 points. " + kFreePass},
      {"one no trump doubled, 13 points",
       {North, "1N X", "S:K32 H:Q32 D:K432 C:AJ2"},
       "XX",
       doubled + "Our partner`s bid was no trump and we have more than 8 points. "},
      {"a suit doubled, 13 points",
       {North, "1H X", "S:K32 H:Q32 D:K432 C:AJ2"},
       "XX",
       doubled + "Our partner`s bid was not no trump and we have more than 12 points. "},
      {"a passed square 12",
       {South, "P P 1H P", "S:KQ3 H:Q32 D:K432 C:Q32"},
       "2N",
       "We have a square hand and passed the first time around. We have 12 points. 2 No Trump "
       "describes us perfectly. "},
      {"a weak take-out after an overcall",
       {North, "1N 2D", "S:J98765 H:32 D:432 C:32"},
       "P",
       kFreePass},
  });
}

// The entry takes the responder's role and chooses; the auction loop's
// call of the seat to act commits what it chose, with its reasons.
TEST(Responses, TheResponderTakesItsRoleAndTheLoopCommitsItsCall) {
  const Position raise{North, "1H P", "S:K32 H:Q432 D:K32 C:432"};
  TestGame chosen;
  SetUpPosition(chosen, raise);
  // Choosing must leave the auction as it was: the decision holds the seat, round, call and
  // reasons, and the only change to the auction checked below is that the responder's role is
  // taken.
  const CallDecision d = ResponderBid(chosen.g);
  EXPECT_EQ(d.seat, seat::South);
  EXPECT_EQ(d.round, 1);
  EXPECT_EQ(d.code, CaseCall("2H"));
  EXPECT_FALSE(d.reasons.empty());
  EXPECT_EQ(chosen.g.Auction.Responder, seat::South);
  EXPECT_EQ(chosen.g.Auction.Contract, CaseCall("1H")) << "nothing committed";
  EXPECT_EQ(chosen.g.Table.SeatToAct, seat::South);

  // A second game is needed because the first already has its responder set; only a fresh one
  // shows that the loop's call takes the role by itself.
  TestGame t;
  SetUpPosition(t, raise);
  CallOfSeatToAct(t.g);
  EXPECT_EQ(t.g.Auction.Responder, seat::South);
  // Calls is indexed by round and then by seat, so this is South's call in the first round.
  // Committing it also raises the contract and passes the turn to West.
  EXPECT_EQ(t.g.Auction.Calls[1][seat::South], CaseCall("2H"));
  EXPECT_EQ(t.g.Auction.Contract, CaseCall("2H"));
  EXPECT_EQ(t.g.Table.SeatToAct, seat::West);
  // The committed reasons must equal those of the separate choice, so both ways of reaching the
  // responder's rules have to give the same text for the same position.
  EXPECT_EQ(t.g.ReasonsText, d.reasons);
}
