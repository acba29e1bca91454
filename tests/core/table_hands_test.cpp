/*
 * Tests how the four hands are laid out in slots, how a played card leaves them, and what the card
 * queries read back. A typical test deals, sets an arrangement code and a trump, and lets
 * ArrangeHands fill Table.HandSlots[slot][seat], where 0 is an empty slot. Seats run 1 to 4 as
 * South, West, North, East, and suits 1 to 4 as clubs, diamonds, hearts, spades. Ranks run from 1
 * for a two to 13 for an ace. Queries on behalf of the seat to act need Table.SeatToAct set first.
 */
#include "core/table_hands.h"
#include "tablewin/table_windows.h"

#include <gtest/gtest.h>

#include "hand_fixture.h"
#include "support/support.h"

using fixture::Card;

namespace {
// South: two clubs, three diamonds, four hearts, four spades.
const std::array<std::string, 4> kDeal = {
    "S:AJ53 H:KT64 D:Q72 C:98",
    "S:KQ2 H:AQJ D:AKJ3 C:T76",
    "S:T9876 H:9872 D:T C:AKQ",
    "S:4 H:53 D:98654 C:J5432",
};

// Spells the seat's suit order as letters. An entry of 0 stands for no suit and is skipped, so a
// hand with a void gives three letters.
std::string SuitsOf(const Game& g, int seat) {
  int order[4];
  SuitOrder(g, seat, order);
  std::string text;
  for (int s : order)
    if (s != 0) text += "CDHS"[s - 1];
  return text;
}

// ArrangeHands takes the code and the trump from the program's state, so both are stored before
// the call.
void Arrange(Program& g, int code, int trump) {
  g.HandArrangement = code;
  g.Play.Trump = trump;
  ArrangeHands(g);
}
}  // namespace

TEST(ArrangeHands, SuitsFollowTheArrangementCodeAndTheTrumpSuit) {
  struct Case {
    int code, trump;
    const char* south;  // from South's left to his right
  };
  // The same code can give different orders: 2159 puts spades at the right end with trump 4, but
  // hearts there with trump 3.
  const Case cases[] = {
      {2159, 4, "HCDS"}, {2159, 3, "SDCH"}, {1159, 2, "DSHC"}, {2159, 0, "HSDC"},
      {2169, 1, "DSHC"}, {2179, 0, "HSDC"}, {2259, 0, "CDSH"}, {2369, 0, "CHSD"},
      {2359, 0, "CHDS"}, {1169, 4, "SHCD"},
  };
  for (const Case& c : cases) {
    TestGame t;
    fixture::SetDeal(t.g, seat::South, kDeal);
    Arrange(t.g, c.code, c.trump);
    EXPECT_EQ(SuitsOf(t.g, seat::South), c.south) << c.code << " trump " << c.trump;
  }
  // A void drops its suit and keeps the alternating rule under any code.
  TestGame t;
  // South has no diamonds, so hearts are his one red suit and must stand between the two black
  // ones.
  fixture::SetDeal(t.g, seat::South,
                   {"S:AKQJ H:AKQJT D:- C:5432", "S:5432 H:98765 D:AK C:AK",
                    "S:T98 H:- D:QJT98 C:QJT98", "S:76 H:432 D:765432 C:76"});
  Arrange(t.g, 2159, 5);
  EXPECT_EQ(SuitsOf(t.g, seat::South), "SHC") << "the void is the short red suit";
  Arrange(t.g, 2169, 5);
  EXPECT_EQ(SuitsOf(t.g, seat::South), "SHC");
}

TEST(ArrangeHands, FillsSlotOneFromTheRightWithAcesWhereTheUnitsDigitSays) {
  TestGame t;
  fixture::SetDeal(t.g, seat::South, kDeal);
  t.g.Auction.AuctionRunning = true;
  Arrange(t.g, 2159, 4);  // hearts, clubs, diamonds, spades; aces on the right
  const std::vector<const char*> expected = {"AS", "JS", "5S", "3S", "QD", "7D", "2D",
                                             "9C", "8C", "KH", "TH", "6H", "4H"};
  // Slot 1 is at the right end, so the expected cards run against the suit string: HCDS fills the
  // slots with spades, diamonds, clubs, then hearts.
  for (int slot = 1; slot <= 13; ++slot)
    EXPECT_EQ(t.g.Table.HandSlots[slot][1], Card(expected[slot - 1])) << slot;
  // The picture of a slot is cards[13 * (seat - 1) + slot]: 1 is South's slot 1 and 14 is West's.
  // Picture 0 shows a card back, which makes it the yardstick for a face-down hand.
  EXPECT_EQ(t.g.FormTheHands.cards[1].Pic, (Picture{Picture::Kind::Face, FaceIndexOf(Card("AS"))}));
  EXPECT_EQ(t.g.FormTheHands.cards[14].Pic.kind, t.g.FormTheHands.cards[0].Pic.kind)
      << "West's hand is face down";
  // The last digit turns from 9 to 8, which reverses the ranks within a suit: slot 1 is still a
  // spade, but the three instead of the ace.
  Arrange(t.g, 2158, 4);
  EXPECT_EQ(t.g.Table.HandSlots[1][1], Card("3S"));
  // Codes the dialog can leave without a group still show every card.
  for (const int code : {2009, 9, 2189}) {
    Arrange(t.g, code, 0);
    // Slots fill from 1 upward, so a card in slot 13 means that the whole hand was placed.
    for (int seat = 1; seat <= 4; ++seat) EXPECT_NE(t.g.Table.HandSlots[13][seat], 0) << code;
  }
}

TEST(ArrangeHands, CardsPlayedStayOutOfTheHandsWhenRearrangedDuringThePlay) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = 0;
  fixture::SetDeal(g, seat::South, kDeal);
  g.Play.Declarer = seat::South;
  g.Play.Dummy = seat::North;
  g.Play.Trump = 5;
  g.Play.PlayRunning = true;
  g.TrickLeader = seat::West;
  g.Table.SeatToAct = seat::West;
  ArrangeHands(g);
  fixture::Play(g, "AD");
  // A different code forces a new layout after the lead. West's twelve remaining cards must fill
  // slots 1 to 12, with the ace of diamonds not dealt back in.
  Arrange(g, 1259, 5);
  EXPECT_FALSE(SeatHoldsCard(g, seat::West, Card("AD")));
  EXPECT_EQ(g.Table.HandSlots[13][seat::West], 0);
  EXPECT_NE(g.Table.HandSlots[12][seat::West], 0);
}

namespace {
// A card played as the commit shows and records it: on the table, then out
// of the hand table.
void MoveCardToTable(Program& g, int seat, int card) {
  ShowCardPlayed(g, seat, card);
  TakeCardFromHand(g, seat, card);
}
}  // namespace

TEST(CardPlayed, ClosesTheGapAndEmptiesTheLastSlotOnTheTableAndInTheHandTable) {
  TestGame t;
  Program& g = t.g;
  fixture::SetDeal(g, seat::South, kDeal);
  g.Auction.AuctionRunning = true;
  Arrange(g, 2159, 0);
  // Both cards and the picture are read before the move, because closing the gap overwrites slot
  // 3. With the order HSDC, slots 1 to 4 hold 9C, 8C, QD, 7D, so playing the queen brings the
  // seven down to slot 3.
  const int third = g.Table.HandSlots[3][1];
  const int fourth = g.Table.HandSlots[4][1];
  const Picture fourthPicture = g.FormTheHands.cards[4].Pic;
  g.Table.SeatToAct = seat::South;
  MoveCardToTable(g, seat::South, third);
  EXPECT_EQ(g.Table.HandSlots[3][1], fourth);
  EXPECT_EQ(g.FormTheHands.cards[3].Pic, fourthPicture);
  // The cards on the table use the pictures after the 52 hand slots, at 52 + seat: 53 for South
  // and 54 for West.
  EXPECT_EQ(g.FormTheHands.cards[53].Pic, (Picture{Picture::Kind::Face, FaceIndexOf(third)}));
  EXPECT_EQ(g.Table.HandSlots[13][1], 0);
  EXPECT_FALSE(g.FormTheHands.cards[13].Enabled);
  // A face-down hand shows the card's face on the table; its backs stay.
  g.Table.SeatToAct = seat::West;
  const int west = g.Table.HandSlots[1][2];
  const Picture back = g.FormTheHands.cards[14].Pic;
  MoveCardToTable(g, seat::West, west);
  EXPECT_EQ(g.FormTheHands.cards[54].Pic, (Picture{Picture::Kind::Face, FaceIndexOf(west)}));
  EXPECT_EQ(g.FormTheHands.cards[14].Pic, back);
  // A card the hand does not hold changes nothing.
  const auto slots = g.Table.HandSlots;
  // West's card left the hand in the first move, so this second one finds no slot to close.
  MoveCardToTable(g, seat::West, west);
  EXPECT_TRUE(g.Table.HandSlots == slots);
  // The last card of a hand empties slot 1.
  g.Play.TricksPlayed = 12;
  // North's other slots still hold the deal, so it is the trick count that makes slot 1 the last
  // one: 13 - 12 = 1. Otherwise slot 2 would move down into it.
  g.Table.HandSlots[1][3] = Card("AC");
  g.Table.SeatToAct = seat::North;
  MoveCardToTable(g, seat::North, Card("AC"));
  EXPECT_EQ(g.Table.HandSlots[1][3], 0);
  EXPECT_FALSE(g.FormTheHands.cards[27].Enabled);
}

TEST(HandTable, EachSeatsSuitSetsFollowEveryWriteOfItsSlots) {
  TestGame t;
  Program& g = t.g;
  HandTable& hands = g.Table.HandSlots;
  // What the queries read from the sets, against the slots read one by one.
  const auto scanCount = [&](int seat, int suit) {
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot)
      n += hands[slot][seat] != 0 && SuitOf(hands[slot][seat]) == suit;
    return n;
  };
  // The n-th card of the suit met from slot 1 (the aces on the right) or
  // from slot 13, the last met when fewer.
  const auto scanNth = [&](int seat, int suit, int n) {
    // When n is never reached, the last card met is returned. That covers n = 0 as well as an n
    // above the suit's length, and a void gives 0.
    int found = 0, last = 0;
    for (int i = 1; i <= 13; ++i) {
      const int card = hands[AcesOnTheRight(g) ? i : 14 - i][seat];
      if (card == 0 || SuitOf(card) != suit) continue;
      last = card;
      if (++found == n) break;
    }
    return last;
  };
  const auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(HandSetsFault(hands), "");
    for (int seat = 1; seat <= 4; ++seat)
      for (int suit = 0; suit <= 5; ++suit) {
        EXPECT_EQ(CountSuit(g, seat, suit), scanCount(seat, suit));
        // The n tried here stays below 12 and 13, which NthCardInSuit treats as positions counted
        // from the bottom.
        for (int n = 0; n <= 7; ++n) EXPECT_EQ(NthCardInSuit(g, seat, suit, n), scanNth(seat, suit, n));
      }
  };
  fixture::SetDeal(g, seat::South, kDeal);
  check("dealt");
  Arrange(g, 2159, 4);
  check("arranged");
  g.Table.SeatToAct = seat::South;
  for (const char* card : {"QD", "AS", "9C"}) MoveCardToTable(g, seat::South, Card(card));
  check("three cards to the table, their gaps closed");
  EXPECT_FALSE(SeatHoldsCard(g, seat::South, Card("AS")));
  EXPECT_TRUE(SeatHoldsCard(g, seat::South, Card("8C")));
  const int twice = hands[3][seat::West];
  hands[2][seat::West] = twice;
  check("one card in two slots, as while a gap closes");
  // Slot 2 still holds this card, so emptying slot 3 must not drop it from West's set. Clearing a
  // card whenever one of its slots is emptied would lose it here.
  hands[3][seat::West] = 0;
  check("one of the two emptied");
  EXPECT_TRUE(SeatHoldsCard(g, seat::West, twice));
  hands[5][seat::North] = 53;
  hands[6][seat::North] = -7;
  check("values that are no card");
  EXPECT_EQ(CountSuit(g, seat::North, 5), 1) << "53 reads as a fifth suit, slot by slot";
  hands[5][seat::North] = 0;
  // North was not dealt the king of diamonds, so the later check that he holds it rests on this
  // write alone.
  hands[6][seat::North] = Card("KD");
  check("the values overwritten");
  // Only the code changes and the cards stay where they are. The count now starts from slot 13, so
  // it meets the low cards of a suit first, and NthCardInSuit must follow.
  g.HandArrangement = 2158;
  check("the aces on the left");
  HandTable copy = hands;
  copy[6][seat::North] = 0;
  EXPECT_EQ(HandSetsFault(copy), "");
  EXPECT_TRUE(SeatHoldsCard(g, seat::North, Card("KD"))) << "a copy's writes stay in the copy";
  EXPECT_FALSE(copy == hands);
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 13; ++slot) hands[slot][seat] = 0;
  check("emptied");
  for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(HandRanks(g, seat::East, suit), 0u);
}

TEST(NextCardBack, CyclesThroughTheThirteenDesigns) {
  TestGame t;
  // The designs run from 53 to 65, so the step after 65 wraps round to 53.
  t.g.CardBackDesign = 65;
  t.g.FormTheHands.NextBackRequested = true;
  NextCardBack(t.g);
  EXPECT_EQ(t.g.CardBackDesign, 53);
  EXPECT_EQ(t.g.FormTheHands.cards[0].Pic, (Picture{Picture::Kind::Back, 53}));
  EXPECT_FALSE(t.g.FormTheHands.NextBackRequested);
  // The request flag is already down, yet the design still advances: the call itself makes the
  // step.
  NextCardBack(t.g);
  EXPECT_EQ(t.g.CardBackDesign, 54);
}

TEST(Queries, NthCardInSuitCountsFromTheTopOrFromTheBottom) {
  for (const int code : {2158, 2159}) {
    TestGame t;
    Program& g = t.g;
    fixture::SetDeal(g, seat::South, kDeal);
    Arrange(g, code, 0);
    // 13 asks for the lowest card and 12 for the one above it. The argument is replaced by the
    // position from the top, so it has to be a variable here: with two clubs, 12 becomes 2 - 1 =
    // 1, the nine.
    int n = 13;
    EXPECT_EQ(NthCardInSuit(g, seat::South, 1, n), Card("8C"));  // doubleton 98
    n = 12;
    EXPECT_EQ(NthCardInSuit(g, seat::South, 1, n), Card("9C"));
    EXPECT_EQ(n, 1) << "the caller's n is rewritten";
    // One card makes the position 1 - 1 = 0, which still yields the singleton.
    n = 12;
    EXPECT_EQ(NthCardInSuit(g, seat::North, 2, n), Card("TD")) << "singleton";
    EXPECT_EQ(n, 0);
    EXPECT_EQ(NthCardInSuit(g, seat::South, 2, 5), Card("2D")) << "fewer than n: the lowest";
    EXPECT_EQ(NthCardInSuit(g, seat::South, 4, 2), Card("JS"));
    EXPECT_EQ(NthCardInSuit(g, seat::East, 4, 1), Card("4S"));
    EXPECT_EQ(NthCardInSuit(g, seat::North, 1, 1), Card("AC"));
    // South's hearts are K, T, 6 and 4, so the ranks are 12 for the king and 3 for the four.
    EXPECT_EQ(HighestRankHeld(g, seat::South, 3), 12);
    EXPECT_EQ(LowestRankHeld(g, seat::South, 3), 3);
    EXPECT_EQ(HighestRankHeld(g, seat::West, 5), 0);
  }
}

TEST(Queries, TheSeatToActsCardsAboveAndBelowARank) {
  TestGame t;
  Program& g = t.g;
  fixture::SetDeal(g, seat::South,
                   {"S:KT4 H:AKQJ D:AKQ C:AKQ", "S:AQJ H:T98 D:JT9 C:JT98", "S:98765 H:765 D:876 C:72",
                    "S:32 H:432 D:5432 C:6543"});
  Arrange(g, 2159, 0);
  g.Table.SeatToAct = seat::South;
  // South's spades K, T and 4 have ranks 12, 9 and 3. Below 11 comes the ten and above 5 the ten
  // again. With nothing below 1 or above 13, both queries fall back to the lowest spade.
  EXPECT_EQ(NextLowerCardInSuit(g, 4, 11), Card("TS"));
  EXPECT_EQ(NextLowerCardInSuit(g, 4, 1), Card("4S"));
  EXPECT_EQ(NextHigherCardInSuit(g, 4, 13), Card("4S"));
  EXPECT_EQ(NextHigherCardInSuit(g, 4, 5), Card("TS"));
  EXPECT_TRUE(HoldsCard(g, 4, 12));
  EXPECT_FALSE(HoldsCard(g, 4, 13));
  EXPECT_EQ(CountSuit(g, seat::South, 4), 3);
  // The ten of diamonds is winning; the lowest heart from the ten up.
  g.Play.WinningCard = Card("TD");
  g.SuitLed = 2;
  EXPECT_EQ(CheapestWinner(g, 3), Card("JH"));
  // A trump is winning a diamond trick: cover with the highest of the suit.
  g.Play.WinningCard = Card("2S");
  EXPECT_EQ(CoverOrDuck(g, 2), Card("AD"));
  g.Play.WinningCard = Card("AD");
  // West's jack, ten and nine of diamonds cannot beat the ace, so the lowest of them is given up.
  g.Table.SeatToAct = seat::West;
  EXPECT_EQ(CoverOrDuck(g, 2), Card("9D"));
  EXPECT_EQ(TricksLeft(g), 13);
  g.Play.TricksPlayed = 13;
  EXPECT_EQ(TricksLeft(g), 0);
}

TEST(Queries, GapBelowTopCardLooksForACardOutBetweenTheTopTwo) {
  TestGame t;
  Program& g = t.g;
  fixture::SetDeal(g, seat::South,
                   {"S:AQ2 H:AK2 D:AKQ2 C:K32", "S:KJT H:QJT D:JT9 C:QJT9", "S:98765 H:9876 D:876 C:A",
                    "S:43 H:543 D:543 C:87654"});
  Arrange(g, 2159, 0);
  g.Table.SeatToAct = seat::South;
  // Marks South's own cards as known and leaves the king of spades unmarked. That makes rank 12
  // the gap between ace 13 and queen 11, while ace and king of hearts leave no rank between them.
  for (int i = 1; i <= 13; ++i)
    if (const int c = g.Table.HandSlots[i][1]; c != 0) g.KnownCards[RankOf(c)][SuitOf(c)][1] = 1;
  EXPECT_TRUE(GapBelowTopCard(g, 4)) << "ace-queen with the king out";
  EXPECT_FALSE(GapBelowTopCard(g, 3)) << "ace-king";
  EXPECT_FALSE(GapBelowTopCard(g, 5)) << "no such suit";
}

TEST(Queries, TricksTakenByCountsForTheSeatToActsSide) {
  TestGame t;
  Program& g = t.g;
  g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  // The first count belongs to South and North, the second to East and West. Which one is ours
  // depends on the seat to act, so East reads 3 and North reads 5.
  g.TricksWon = {{{5, 3}}};
  g.Table.SeatToAct = seat::East;
  EXPECT_EQ(TricksTakenBy(g, g.OurSide), 3);
  EXPECT_EQ(TricksTakenBy(g, g.TheirSide), 5);
  g.Table.SeatToAct = seat::North;
  EXPECT_EQ(TricksTakenBy(g, g.OurSide), 5);
  // A side that is neither ours nor theirs gives 0 tricks, aborts the hand and leaves an error
  // text.
  EXPECT_EQ(TricksTakenBy(g, 0), 0);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "trickstakenby no who");
}
