// The position builder of the tests: what it sets up, and what it refuses.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;

// One full deal, thirteen cards to a seat, in the order South, West, North, East. Changing a card
// here also means changing the reduced hands and the counts in the tests below.
const std::array<std::string, 4> kDeal = {"S:AKQJT H:AK2 D:A2 C:432", "S:65 H:QJT9 D:T987 C:JT9",
                                          "S:987 H:543 D:KQJ3 C:AKQ", "S:432 H:876 D:654 C:8765"};

// In both forms West's queen of hearts loses to South's ace, South's ace of spades wins the second
// trick, and his king is led to the third.
TEST(PositionBuilder, HandsAsDealtOrAsTheCardsLeftGiveOnePosition) {
  TestGame dealt, left;
  BuildPosition(dealt.g, {.hands = kDeal, .contract = "4S", .declarer = South,
                          .tricks = {"QH 3H 6H AH", "AS 5S 7S 2S", "KS"}});
  // The same deal without the nine cards in the tricks. South has ten cards and the others eleven,
  // because the king of spades has already left his hand.
  BuildPosition(left.g, {.hands = {"S:QJT H:K2 D:A2 C:432", "S:6 H:JT9 D:T987 C:JT9",
                                   "S:98 H:54 D:KQJ3 C:AKQ", "S:43 H:87 D:654 C:8765"},
                         .contract = "4S", .declarer = South,
                         .tricks = {"QH 3H 6H AH", "AS 5S 7S 2S", "KS"}});
  // The dealt game is compared with itself too, which is trivial; the owner and known-card checks
  // tell something for the second game.
  for (const Game* g : {&dealt.g, &left.g}) {
    EXPECT_EQ(g->Table.CardOwner, dealt.g.Table.CardOwner);
    EXPECT_EQ(g->Play.TricksPlayed, 2);
    EXPECT_EQ(g->TricksWon[1], 2);
    EXPECT_EQ(g->Table.SeatToAct, West);
    EXPECT_EQ(g->TrickLeader, South);
    EXPECT_EQ(g->Play.WinningCard, ParseCard("KS"));
    EXPECT_TRUE(g->Play.DummyExposed);
    // Five dealt, less the ace and king played. The profile's Length has to agree with a count of
    // the cards.
    EXPECT_EQ(CountSuit(*g, South, suit::Spades), 3);
    EXPECT_EQ(g->SuitProfiles[suit::Spades][South].Length, 3);
    EXPECT_EQ(g->KnownCards, dealt.g.KnownCards);
  }
}

TEST(PositionBuilder, CardsNoOneHoldsWerePlayedInEarlierTricks) {
  TestGame t;
  // Two cards each left; eleven tricks were played before.
  BuildPosition(t.g, {.hands = {"S:A H:2", "S:K H:3", "S:Q H:4", "S:J H:5"}, .contract = "3N",
                      .declarer = South});
  const Game& g = t.g;
  EXPECT_EQ(g.Play.TricksPlayed, 11);
  // The position doesn't say who won the earlier tricks, so only the sum over both sides is
  // checked.
  EXPECT_EQ(g.TricksWon[1] + g.TricksWon[2], 11);
  EXPECT_EQ(g.Table.SeatToAct, g.TrickLeader);
  int played = 0;
  for (int card = 1; card <= 52; ++card) played += g.CardPlayed[card] ? 1 : 0;
  // Eight cards are held, two by each seat, so 52 - 8 = 44 are marked played, which is eleven
  // tricks of four.
  EXPECT_EQ(played, 44);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(CountSuit(g, seat, suit::Spades), 1);
  EXPECT_TRUE(g.Play.DummyExposed);
}

TEST(PositionBuilder, TheAuctionGivesContractDeclarerAndWhatWasBid) {
  TestGame t;
  BuildPosition(t.g, {.hands = kDeal, .dealer = South, .auction = "2C P 2D P 2S P 4S P P P"});
  const Game& g = t.g;
  EXPECT_EQ(g.Auction.Contract, BidCode(4, suit::Spades));
  // North makes the final 4S bid, but South named spades first with 2S, so South declares and West
  // leads.
  EXPECT_EQ(g.Play.Declarer, South);
  EXPECT_EQ(g.Play.Dummy, North);
  EXPECT_EQ(g.Play.Trump, suit::Spades);
  EXPECT_EQ(g.TrickLeader, West);
  EXPECT_EQ(g.Table.SeatToAct, West);
  // Only South's own 2S counts here; the raise to 4S is North's.
  EXPECT_EQ(g.SuitProfiles[suit::Spades][South].TimesBid, 1);
  // Rounds count from one: South's 2C is in round 1 and his 2S in round 2.
  EXPECT_EQ(g.Auction.Calls[2][South], BidCode(2, suit::Spades));
  EXPECT_TRUE(g.SeatProfiles[North].DeclaringSide);
  EXPECT_FALSE(g.SeatProfiles[West].DeclaringSide);
}

// Besides the rows with their own notes, the table holds a twelve-card hand, the ace of spades
// held twice, a contract that disagrees with its auction, an unfinished trick followed by another,
// and a card played twice.
TEST(PositionBuilder, RefusesWhatIsNotOneDeal) {
  const std::vector<Position> bad = {
      {.hands = kDeal, .contract = "4S"},                       // no declarer
      {.hands = kDeal, .contract = "4Q", .declarer = South},    // no such contract
      {.hands = {"S:AKQJT H:AK2 D:A2 C:43", "", "", ""}, .contract = "4S", .declarer = South},
      {.hands = {"S:AKQJT H:AK2 D:A2 C:432", "S:A", "", ""}, .contract = "4S", .declarer = South},
      {.hands = kDeal, .contract = "4H", .dealer = South, .auction = "1S P 4S P P P"},
      {.hands = kDeal, .contract = "4S", .declarer = South, .tricks = {"QH 3H", "AS"}},
      {.hands = kDeal, .contract = "4S", .declarer = South, .tricks = {"QH 3H 6H AH", "QH"}},
      // North follows with a spade while holding hearts: the recorder refuses it.
      {.hands = kDeal, .contract = "4S", .declarer = South, .tricks = {"QH 9S"}},
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    TestGame t;
    // Only invalid_argument passes; another exception type, or none, fails the row under its
    // zero-based index.
    EXPECT_THROW(BuildPosition(t.g, bad[i]), std::invalid_argument) << "case " << i;
  }
}
}  // namespace
