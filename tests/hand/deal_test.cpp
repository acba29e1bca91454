/*
 * Pins how a hand number becomes a deal: the same number gives the same cards, slot by slot, and
 * the options of the next deal decide who deals and whether cards are drawn, kept, passed on or
 * turned. Two helpers drive the tests. One seeds the deal generator and shuffles directly; the
 * other goes through NewDeal, with the number supplied by a hook. State carries over within a
 * TestGame, since the dealer, the owner table and the repeat flags of one deal steer the next, so
 * independent cases build a fresh game.
 */
#include "hand/deal.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "core/hand_fixture.h"

namespace {
using Slots = std::array<std::array<int, 13>, 4>;  // South, West, North, East; slot order

// Each hand in the order its cards were received, South dealing.
const Slots kHand1 = {{{3, 34, 29, 17, 1, 39, 19, 43, 25, 52, 50, 7, 22},
                       {21, 11, 45, 47, 13, 20, 10, 42, 15, 23, 41, 51, 46},
                       {6, 27, 49, 14, 40, 4, 5, 28, 44, 35, 38, 32, 37},
                       {2, 26, 18, 48, 33, 31, 16, 24, 12, 9, 36, 8, 30}}};
const Slots kHand2 = {{{6, 20, 22, 10, 11, 18, 5, 37, 1, 36, 31, 21, 24},
                       {32, 3, 39, 7, 35, 52, 43, 42, 15, 13, 50, 41, 26},
                       {34, 25, 4, 40, 48, 27, 17, 33, 38, 19, 2, 44, 49},
                       {29, 51, 12, 45, 28, 14, 47, 46, 9, 16, 23, 8, 30}}};
// 32767 is the highest number the PickHandNumber test accepts, so this table pins the top end of
// the range.
const Slots kHand32767 = {{{43, 20, 27, 35, 7, 4, 38, 2, 41, 46, 1, 28, 40},
                           {18, 5, 6, 24, 15, 14, 42, 33, 48, 19, 13, 37, 51},
                           {34, 25, 23, 44, 30, 11, 12, 9, 16, 21, 49, 45, 52},
                           {31, 26, 29, 22, 10, 3, 8, 50, 36, 39, 32, 47, 17}}};

// Skips NewDeal, so no repeat option, filter or menu caption plays a part. Seeding just before the
// shuffle makes the cards depend on n alone, not on earlier draws.
void ShuffleNumber(Program& g, int n) {
  g.DealRandom.ResetAndSeed(static_cast<std::uint32_t>(n));
  ShuffleAndDeal(g);
}

// The deal of the next Deal click, with the hand number given.
void DealNumber(Program& g, int n) {
  // Captures n by value because the hook stays in the game after this function returns.
  g.NextHandNumber = [n](Game&) { return n; };
  g.Auction.AuctionRunning = true;
  NewDeal(g);
}

// Returns a copy, so a layout taken before a deal can be compared with the table after it. Cards
// run from 1 to 52; index 0 is unused and stays 0, which keeps whole arrays comparable.
std::array<int, 53> Owners(const Program& g) {
  std::array<int, 53> owners{};
  for (int c = 1; c <= 52; ++c) owners[c] = g.Table.CardOwner[c];
  return owners;
}

int Total(const Program& g, int a, int b) {
  return g.SeatProfiles[a].TotalPoints + g.SeatProfiles[b].TotalPoints;
}
}  // namespace

TEST(DealGenerator, IsTheStandardMersenneTwisterScaledTo32Bits) {
  DealGenerator gen;
  gen.ResetAndSeed(1);
  EXPECT_EQ(gen.engine(), 1791095845u);  // the first output for seed 1, fixed by the standard
  // Calling the engine used up the first output, so the generator is seeded again to make Draw
  // scale that same output, here to about 0.417.
  gen.ResetAndSeed(1);
  EXPECT_DOUBLE_EQ(gen.Draw(), 1791095845.0 / 4294967296.0);
}

TEST(Deal, HandNumbersAreDealtTheSameCardByCardForever) {
  for (const auto& [number, expected] :
       {std::pair{1, kHand1}, std::pair{2, kHand2}, std::pair{32767, kHand32767}}) {
    TestGame t;
    ShuffleNumber(t.g, number);
    EXPECT_EQ(t.g.Table.Dealer, seat::South) << number;
    for (int seat = 1; seat <= 4; ++seat)
      for (int slot = 1; slot <= 13; ++slot) {
        // The tables count from 0, the game from 1, and the game's index is slot first, then seat.
        // For hand 1, expected[0][0] is 3, so HandSlots[1][South] must hold card 3.
        const int card = expected[seat - 1][slot - 1];
        EXPECT_EQ(t.g.Table.HandSlots[slot][seat], card) << number << " seat " << seat;
        EXPECT_EQ(t.g.Table.CardOwner[card], seat) << number << " card " << card;
      }
  }
}

TEST(Deal, TheDealersLeftGetsTheFirstCardAndEverySeatThirteen) {
  TestGame t;
  t.g.Table.Dealer = seat::North;  // the next fresh deal passes to East
  ShuffleNumber(t.g, 1234);
  EXPECT_EQ(t.g.Table.Dealer, seat::East);
  // ShuffleAndDeal alone leaves the turn with the seat after the dealer, East's being South. After
  // NewDeal the turn is the dealer's, as the rotation test below checks.
  EXPECT_EQ(t.g.Table.SeatToAct, seat::South);
  EXPECT_TRUE(IsCompleteLayout(t.g));
  for (int seat = 1; seat <= 4; ++seat) EXPECT_NE(t.g.Table.HandSlots[13][seat], 0);
  // The same number from the same dealer deals the same cards, slots included.
  TestGame u;
  u.g.Table.Dealer = seat::North;
  ShuffleNumber(u.g, 1234);
  EXPECT_EQ(t.g.Table.HandSlots, u.g.Table.HandSlots);
  // The deal does not depend on the dealer's seat, only the seats receiving it.
  TestGame v;
  // From West the deal passes to North, one seat before East in the game above, so every hand
  // lands one seat earlier: East's cards go to North, and South's wrap round to East.
  v.g.Table.Dealer = seat::West;
  ShuffleNumber(v.g, 1234);
  for (int card = 1; card <= 52; ++card)
    EXPECT_EQ(v.g.Table.CardOwner[card], SeatFrom(t.g.Table.CardOwner[card], -1));
}

TEST(Deal, TheDealerRotatesFromSouthAndTheMenuShowsTheNumber) {
  TestGame t;
  DealNumber(t.g, 1234);
  EXPECT_EQ(t.g.Table.Dealer, seat::South);
  EXPECT_EQ(t.g.Table.HandNumber, 1234);
  EXPECT_EQ(t.g.Table.SeatToAct, seat::South);
  EXPECT_EQ(t.g.MDIDRAQ.MenuHandNumber.Caption, "Hand #  1234");
  EXPECT_EQ(t.g.FormTheHands.TxtGameNumber.Caption, "1234");
  DealNumber(t.g, 5);
  EXPECT_EQ(t.g.Table.Dealer, seat::West);
  t.g.SameDealerActive = true;
  DealNumber(t.g, 6);
  EXPECT_EQ(t.g.Table.Dealer, seat::West);
}

TEST(Deal, ChooseDealerAsksAndAnOddAnswerOnTheFirstDealGivesSouth) {
  TestGame t;
  t.g.Options.ChooseDealer = true;
  // The answer is accepted in lower case.
  t.platform.inputs = {"east"};
  DealNumber(t.g, 9);
  EXPECT_EQ(t.g.Table.Dealer, seat::East);
  EXPECT_EQ(t.platform.shown.back().text, "What direction should deal?");
  TestGame u;
  u.g.Options.ChooseDealer = true;
  u.platform.inputs = {"x"};
  DealNumber(u.g, 9);
  EXPECT_EQ(u.g.Table.Dealer, seat::South);
}

TEST(Deal, SameHandPassesTheCardsOnAndFourTurnsBringThemBack) {
  TestGame t;
  DealNumber(t.g, 77);
  const auto start = Owners(t.g);
  t.g.SameHandActive = true;
  // Dealer and cards move on together, so the dealer holds the same hand at every turn. The owners
  // are read anew each time because a turn is measured from the one before it.
  for (int turn = 1; turn <= 4; ++turn) {
    const auto before = Owners(t.g);
    const int dealer = t.g.Table.Dealer;
    DealNumber(t.g, 999);  // no number is drawn for a repeated hand
    EXPECT_EQ(t.g.Table.Dealer, NextSeat(dealer));
    for (int card = 1; card <= 52; ++card) EXPECT_EQ(t.g.Table.CardOwner[card], NextSeat(before[card]));
    EXPECT_EQ(t.g.MDIDRAQ.MenuHandNumber.Caption, "Hand #  0");
  }
  EXPECT_EQ(Owners(t.g), start);
}

TEST(Deal, SameHandWithSameDealerRepeatsANumberedDealOnce) {
  TestGame t;
  DealNumber(t.g, 77);
  const auto start = Owners(t.g);
  t.g.SameHandActive = true;
  t.g.SameDealerActive = true;
  DealNumber(t.g, 999);
  EXPECT_EQ(Owners(t.g), start);
  EXPECT_EQ(t.g.Table.Dealer, seat::South);
  // The repeat uses up the flag, which is why the next deal takes number 999 instead of ignoring
  // it.
  EXPECT_FALSE(t.g.SameHandActive);
  DealNumber(t.g, 999);
  EXPECT_EQ(t.g.Table.HandNumber, 999);
}

TEST(Deal, RestartHandDealsTheSameCardsAgain) {
  TestGame t;
  DealNumber(t.g, 41);
  const auto start = Owners(t.g);
  t.g.RestartHandRequested = true;
  DealNumber(t.g, 42);
  EXPECT_EQ(Owners(t.g), start);
  EXPECT_FALSE(t.g.RestartHandRequested);
}

TEST(Deal, APartlyFilledOwnerTableIsDealtAfreshNotLoopedOn) {
  TestGame t;
  // Same Hand keeps the owner table, but this one is no whole deal.
  t.g.SameHandActive = true;
  // Twenty cards, five to each seat, leave 32 without an owner, so the layout is incomplete and a
  // fresh deal replaces it.
  for (int card = 1; card <= 20; ++card) t.g.Table.CardOwner[card] = 1 + card % 4;
  DealNumber(t.g, 3);
  EXPECT_TRUE(IsCompleteLayout(t.g));
  EXPECT_EQ(t.g.Table.HandNumber, 3);
  // A repeat of such a table has nothing to repeat: the hand ends.
  TestGame u;
  // The error text is recorded even with this item checked.
  u.g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  u.g.RestartHandRequested = true;
  u.g.Table.CardOwner[5] = 2;
  DealNumber(u.g, 3);
  EXPECT_TRUE(u.g.HandAborted);
  EXPECT_EQ(u.g.LastErrorText, "NewDeal no whole deal to repeat");
}

TEST(Deal, ADealFilterEndsTheHandBeforeAnyCardIsDealt) {
  TestGame t;
  t.g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  t.g.DealFilterString = "S:AKQ";
  DealNumber(t.g, 3);
  EXPECT_TRUE(t.g.HandAborted);
  EXPECT_EQ(t.g.LastErrorText, "DealFilterString ");
  // Owner 0 means the card has not been dealt.
  EXPECT_EQ(t.g.Table.CardOwner[1], 0);
  EXPECT_EQ(t.platform.messages().back(), "Hand will now terminate");
}

TEST(Deal, BestAndWorstHandsTurnTheDealOnlyWhenTheTotalsAskForIt) {
  for (const bool best : {true, false}) {
    int turned = 0, kept = 0;
    for (int n = 1; n <= 12; ++n) {
      TestGame plain;
      DealNumber(plain.g, n);
      const int ns = Total(plain.g, 1, 3), ew = Total(plain.g, 2, 4);
      TestGame t;
      (best ? t.g.MDIDRAQ.MenuBestHands : t.g.MDIDRAQ.MenuWorstHands).Checked = true;
      DealNumber(t.g, n);
      // A tie keeps the deal under either option. With North-South on 18 and East-West on 22, best
      // hands turns the cards one seat, giving North-South the 22, while worst hands leaves them.
      // The dealer stays put in both cases.
      const bool shouldTurn = best ? ns < ew : ew < ns;
      for (int card = 1; card <= 52; ++card)
        EXPECT_EQ(t.g.Table.CardOwner[card],
                  shouldTurn ? NextSeat(plain.g.Table.CardOwner[card]) : plain.g.Table.CardOwner[card]);
      EXPECT_EQ(t.g.Table.Dealer, plain.g.Table.Dealer);
      if (shouldTurn) {
        ++turned;
        // Re-valued after the turn: North-South now hold what East-West held.
        EXPECT_EQ(Total(t.g, 1, 3), ew);
      } else {
        ++kept;
      }
    }
    // Both outcomes must occur among the twelve numbers, or one branch above would pass untested.
    EXPECT_GT(turned, 0);
    EXPECT_GT(kept, 0);
  }
}

TEST(Deal, PickHandNumberDrawsFromTheGamesGeneratorAndKeepsIt) {
  // The numbers drawn after seeding the game's generator with a seed.
  const auto draws = [](unsigned seed) {
    TestGame t;
    t.g.Random.seed(seed);
    std::vector<int> numbers;
    // With 200 draws from 32768 numbers, fewer than one repeated pair is expected on average, so
    // the bound of more than 190 distinct values below leaves ample room.
    for (int i = 0; i < 200; ++i) {
      const int n = PickHandNumber(t.g);
      EXPECT_GE(n, 0);
      EXPECT_LE(n, 32767);
      EXPECT_EQ(t.g.Table.LastDrawnHandNumber, n);
      numbers.push_back(n);
    }
    return numbers;
  };
  const std::vector<int> first = draws(1), again = draws(1), other = draws(2);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // The draws spread over the numbers rather than repeat one.
  EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 190u);
}

TEST(Deal, ShowHandValueShowsSouthsPointsAndQuickTricks) {
  TestGame t;
  t.g.MDIDRAQ.MenuShowPoints.Checked = true;
  t.g.MDIDRAQ.MenuShowQuickTricks.Checked = true;
  t.g.SeatProfiles[1].TotalPoints = 14;
  // Quick tricks are stored in halves: 5 shows as 2.5, and 6 as 3 with no decimal part.
  t.g.SeatProfiles[1].QuickTricks = 5;
  ShowHandValue(t.g);
  EXPECT_EQ(t.g.MDIDRAQ.MenuShowPoints.Caption, "Points =  14");
  EXPECT_EQ(t.g.MDIDRAQ.MenuShowQuickTricks.Caption, "QT =  2.5");
  EXPECT_EQ(t.g.FormAllBidsTable.labelTableofBids[29].Caption, " 14");
  EXPECT_EQ(t.g.FormAllBidsTable.labelTableofBids[32].Caption, " 2.5");
  t.g.SeatProfiles[1].QuickTricks = 6;
  ShowHandValue(t.g);
  EXPECT_EQ(t.g.MDIDRAQ.MenuShowQuickTricks.Caption, "QT =  3");
}
