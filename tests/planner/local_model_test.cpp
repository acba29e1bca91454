// The declarer engine's model of the hands: its build and size check, the
// simulated play with its exchanges, and the questions asked of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "hand/hand_resets.h"
#include "declarer_fixture.h"
#include "planner/local_model.h"

namespace {
using namespace seat;

// Four spades by South; West leads. Spades AKQ2 / J43 opposite T9876 and 5.
const std::array<std::string, 4> kHands = {
    "S:AKQ2 H:AK3 D:432 C:432",      // South, declarer
    "S:T9876 H:JT98 D:JT C:AK",      // West
    "S:J43 H:Q42 D:AKQ5 C:765",      // North, dummy
    "S:5 H:765 D:9876 C:QJT98",      // East
};

struct LocalModel : DeclarerPosition {
  LocalModel() : DeclarerPosition(kHands, "4S", South) {
    ResetLocalModel(g);
    CreateLocalThinks(g);
  }
  void Rebuild() {
    ResetLocalModel(g);
    CreateLocalThinks(g);
  }
};

TEST(LocalModelBuild, EveryCardInItsHolderListAscendingWithTheCountsOfTheBeliefs) {
  LocalModel t;
  Game& g = t.g;
  EXPECT_EQ(g.OurHand, South);
  EXPECT_EQ(g.OurLeft, West);
  EXPECT_EQ(g.OurRight, East);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(g.LocalCardCount[seat], 13);
    for (int slot = 2; slot <= 13; ++slot)
      EXPECT_LT(g.HandList[slot - 1][seat], g.HandList[slot][seat]);
  }
  EXPECT_EQ(LocalModelFault(g), "");
  // Declarer's ace of spades, card 52, fills his thirteenth slot and counts.
  EXPECT_EQ(g.HandList[13][South], 52);
  EXPECT_EQ(CountSuitInHandList(g, South, suit::Spades), 4);
}

TEST(LocalModelBuild, TheOpeningLeadCountsAsPlayedOnceItReadsMinusTheLeader) {
  LocalModel t;
  Game& g = t.g;
  t.Play(West, DeclarerPosition::Card("HJ"));
  t.Rebuild();
  EXPECT_EQ(g.LocalCardCount[West], 12);
  EXPECT_EQ(g.LocalCardCount[North], 13);
  EXPECT_FALSE(g.CardLive[DeclarerPosition::Card("HJ")]);
  EXPECT_EQ(g.SuitCardsGone[suit::Hearts], 1);
  EXPECT_FALSE(g.HandAborted);  // no size check in the first tricks
}

TEST(LocalModelBuild, FromTheThirdTrickOnEveryHandMustHoldItsSize) {
  LocalModel t;
  Game& g = t.g;
  t.Trick(West, "CA C5 C8 C2");
  t.Trick(West, "CK C6 C9 C3");
  t.Rebuild();
  EXPECT_FALSE(g.HandAborted);
  // West leads to the third trick: he must hold ten cards, the others eleven.
  t.Play(West, DeclarerPosition::Card("HJ"));
  t.Rebuild();
  EXPECT_FALSE(g.HandAborted);
  t.Believe("H7", West);  // East's seven of hearts thought to be West's
  t.Rebuild();
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "createlocalthinks  11 10");
}

TEST(SimulatedPlay, ACardTheModelGaveTheOtherDefenderIsExchangedForTheLowestOfItsSuit) {
  LocalModel t;
  Game& g = t.g;
  t.Believe("C9", West);  // East's nine of clubs thought to be West's
  t.Believe("CA", East);  // and West's ace thought to be East's
  t.Rebuild();
  g.SuitLed = suit::Clubs;
  PlayThisCard(g, East, DeclarerPosition::Card("C9"));
  EXPECT_EQ(LocalModelFault(g), "");
  EXPECT_EQ(g.LocalHolder[8][suit::Clubs], -East);  // the nine: played by East
  // East gave West his lowest club, the eight; West keeps two clubs.
  EXPECT_EQ(g.LocalHolder[7][suit::Clubs], West);
  EXPECT_EQ(SuitLength(g, West, suit::Clubs), 2);
  EXPECT_EQ(SuitLength(g, East, suit::Clubs), 4);
  EXPECT_EQ(g.SuitCardsGone[suit::Clubs], 1);
}

TEST(SimulatedPlay, WithoutACardOfTheSuitThePlayerGivesOneOfTheSuitItChooses) {
  LocalModel t;
  Game& g = t.g;
  t.Believe("S5", West);  // East's only spade thought to be West's
  t.Believe("HJ", East);  // and West's jack of hearts East's
  t.Rebuild();
  ASSERT_EQ(SuitLength(g, East, suit::Spades), 0);
  g.SuitLed = suit::Spades;
  PlayThisCard(g, East, DeclarerPosition::Card("S5"));
  EXPECT_EQ(LocalModelFault(g), "");
  EXPECT_EQ(SuitLength(g, West, suit::Spades), 5);
  // East's longest suit other than trumps and the suit led is clubs: its
  // eight goes to West.
  EXPECT_EQ(g.LocalHolder[7][suit::Clubs], West);
  EXPECT_EQ(SuitLength(g, East, suit::Clubs), 4);
  EXPECT_EQ(SuitLength(g, West, suit::Clubs), 3);
}

TEST(SimulatedPlay, ACardNoLongerLiveOrCardZeroLeavesTheModelAlone) {
  for (const int card : {0, 52}) {
    LocalModel t;
    Game& g = t.g;
    if (card != 0) PlayThisCard(g, South, card);
    ASSERT_FALSE(g.HandAborted);
    PlayThisCard(g, South, card);
    EXPECT_TRUE(g.HandAborted);
    EXPECT_EQ(g.LastErrorText, card == 0 ? "playthiscard card = 0" : "playthiscard card played");
    EXPECT_EQ(LocalModelFault(g), "");
  }
}

TEST(SimulatedPlay, AnEmptiedSlotInTheMiddleLeavesTheOtherCardsFound) {
  LocalModel t;
  Game& g = t.g;
  PlayThisCard(g, North, DeclarerPosition::Card("DK"));
  EXPECT_EQ(WhoHoldsCard(g, DeclarerPosition::Card("DA")), North);
  EXPECT_EQ(WhoHoldsCard(g, DeclarerPosition::Card("D5")), North);
  EXPECT_EQ(WhoHoldsCard(g, DeclarerPosition::Card("DK")), 0);
  EXPECT_EQ(SuitLength(g, North, suit::Diamonds), 3);
}

// East's candidate suits for an exchange, clubs led and spades trumps.
struct SwapCase {
  const char* east;
  const char* west;
  int suit;
};

TEST(ChooseSwapSuit, TheLongestSideSuitThenTheLowerTopsThenPartnersLowerTop) {
  const SwapCase cases[] = {
      // Longer diamonds beat hearts.
      {"S:5 H:Q76 D:K9876 C:JT98", "", suit::Diamonds},
      // Equal lengths, king against queen: the queen's suit goes.
      {"S:5 H:K76 D:Q98 C:JT9876", "", suit::Diamonds},
      {"S:5 H:Q76 D:K98 C:JT9876", "", suit::Hearts},
      // Equal tops: the suit in which partner's top card is lower goes.
      {"S:5 H:Q76 D:Q98 C:JT9876", "S:JT9876 H:J8 D:AK7 C:AK", suit::Hearts},
      {"S:5 H:Q76 D:Q98 C:JT9876", "S:JT9876 H:JT D:7 C:AKQ5", suit::Diamonds},
  };
  for (const SwapCase& c : cases) {
    DeclarerPosition t({"S:AKQ2 H:A32 D:432 C:432", c.west, "", c.east}, "4S", South);
    Game& g = t.g;
    ResetLocalModel(g);
    CreateLocalThinks(g);
    g.SuitLed = suit::Clubs;
    EXPECT_EQ(ChooseSwapSuit(g, East), c.suit) << c.east << " / " << c.west;
  }
}

TEST(ModelQueries, CountsAndTopCardsOfTheDefenceAndOfOurSide) {
  LocalModel t;
  Game& g = t.g;
  const int spades = suit::Spades;
  EXPECT_EQ(SuitLength(g, West, spades), 5);
  EXPECT_EQ(HighestHeld(g, South, spades), 13);
  EXPECT_EQ(LowestHeld(g, South, spades), 1);
  EXPECT_EQ(NthHighestHeld(g, South, spades, 2), 11);
  EXPECT_EQ(NextHigherHeld(g, North, spades, 2), 3);
  EXPECT_EQ(HighOut(g, spades), DeclarerPosition::Card("ST"));
  EXPECT_EQ(NthHighOut(g, spades, -1), DeclarerPosition::Card("ST"));
  EXPECT_EQ(NthHighOut(g, spades, 1), DeclarerPosition::Card("S9"));
  EXPECT_EQ(HighestUnplayed(g, spades), DeclarerPosition::Card("SA"));
  EXPECT_EQ(DefenceLength(g, spades), 6);
  EXPECT_EQ(DefenderLength(g, spades, -1), 5);
  EXPECT_EQ(DefenderLength(g, spades, 0), 1);
  EXPECT_EQ(OffenseCardsAbove(g, spades, 9), 4);
  EXPECT_EQ(DefenceCardsBetween(g, spades, 13, 1), 6);
  EXPECT_EQ(DefenceCardsBetween(g, spades, 10, 12), 0);
  EXPECT_EQ(NthHighestOurs(g, spades, 3), 10);  // A K Q, then dummy's jack
  EXPECT_EQ(NthHighestOurs(g, spades, 4), 3);
  EXPECT_EQ(NthHighestOurs(g, spades, 7), 0);   // seven cards between the hands
  EXPECT_EQ(LowestHeldOrHighOut(g, East, suit::Hearts), 4);
  EXPECT_EQ(LowestHeldOrHighOut(g, East, spades), 4);  // his five itself
  EXPECT_EQ(NthHighestThought(g, West, suit::Hearts, 1), 9);
  EXPECT_EQ(NthHighestPlacedOut(g, suit::Clubs, 0), DeclarerPosition::Card("CA"));
  EXPECT_EQ(CountPlacedWith(g, North, suit::Diamonds), 4);
  EXPECT_EQ(CountPlacedWith(g, West, suit::Diamonds), 0);  // not known, only believed
  // No trump is strain 5: the queries that take a suit give 0.
  EXPECT_EQ(SuitLength(g, South, 5), 0);
  EXPECT_EQ(HighOut(g, 5), 0);
  EXPECT_EQ(DefenceLength(g, 5), 0);
}

TEST(ModelQueries, ACountedArgumentIsAValueAndTooFewCardsGiveNone) {
  LocalModel t;
  Game& g = t.g;
  for (int rank = 1; rank <= 12; ++rank) g.CardLive[CardOf(suit::Hearts, rank)] = false;
  int n = 2;
  EXPECT_EQ(NthHighestUnplayed(g, suit::Hearts, n), 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(NthHighestUnplayed(g, suit::Hearts, 0), DeclarerPosition::Card("HA"));
}

TEST(ModelQueries, TheShorterDefenderWithNoneAndNoShowOutCountsAsHalfTheirCards) {
  LocalModel t;
  Game& g = t.g;
  t.Believe("S5", West);
  t.Believe("HJ", East);
  t.Rebuild();
  EXPECT_EQ(DefenderLength(g, suit::Spades, 0), 3);  // six and none, not shown out
  g.SuitProfiles[suit::Spades][East].KnownVoid = true;
  EXPECT_EQ(DefenderLength(g, suit::Spades, 0), 0);
  EXPECT_EQ(DefenderLength(g, suit::Spades, -1), 6);
}

TEST(ModelQueries, LongestSideSuitTakesTheLowestOnTiesAndTrumpsWhenNothingElse) {
  LocalModel t;
  EXPECT_EQ(LongestSideSuit(t.g, South), suit::Clubs);
  EXPECT_EQ(LongestSideSuit(t.g, North), suit::Diamonds);
  DeclarerPosition only({"S:AKQJT98765432", "", "", ""}, "7S", South);
  ResetLocalModel(only.g);
  CreateLocalThinks(only.g);
  EXPECT_EQ(LongestSideSuit(only.g, South), suit::Spades);
}

TEST(ModelQueries, NextPossibleHeldAndTheDefendersPossibleCards) {
  LocalModel t;
  Game& g = t.g;
  // The declarer knows none of the defenders' cards: every live card above
  // the rank may be either defender's.
  EXPECT_EQ(NextPossibleHeld(g, West, suit::Spades, 4), 5);  // the six
  g.KnownHolder[5][suit::Spades][South] = East;             // the six is East's
  EXPECT_EQ(NextPossibleHeld(g, West, suit::Spades, 4), 6);
  EXPECT_EQ(NthHighestOfDefender(g, West, suit::Spades, 0), 9);  // the ten
  EXPECT_EQ(NthHighestOfDefender(g, West, suit::Spades, 4), 4);  // the five
  // Too few matches: the lowest match.
  EXPECT_EQ(NthHighestOfDefender(g, West, suit::Spades, 9), 4);
}

// North void in diamonds, where the defenders hold every card above
// South's deuce; every other suit runs from the top.
const std::array<std::string, 4> kRunning = {
    "S:AKQJT H:AKQJT D:2 C:AK", "", "S:432 H:98765 D:- C:QJT98", ""};

TEST(ModelQueries, HandIsGoodTestsTrumpsAndTheSuitsPartnerHolds) {
  DeclarerPosition t(kRunning, "4H", South);
  Game& g = t.g;
  ResetLocalModel(g);
  CreateLocalThinks(g);
  EXPECT_TRUE(HandIsGood(g, South));   // diamonds untested: partner holds none
  EXPECT_FALSE(HandIsGood(g, North));  // South's diamond deuce loses
  g.TrumpGone = false;
  EXPECT_FALSE(HandIsGoodFor(g, North));  // void in diamonds, their trumps still out
  g.TrumpGone = true;
  EXPECT_TRUE(HandIsGoodFor(g, North));
}

TEST(ModelQueries, HandIsGoodForInNoTrumpSkipsTheSuitsTheSeatDoesNotHold) {
  DeclarerPosition t(kRunning, "3N", South);
  Game& g = t.g;
  ResetLocalModel(g);
  CreateLocalThinks(g);
  g.TrumpGone = true;
  EXPECT_TRUE(HandIsGood(g, North));  // no trump: always
  EXPECT_TRUE(HandIsGoodFor(g, North));
  EXPECT_FALSE(HandIsGoodFor(g, South));  // his diamond deuce under twelve cards out
}

TEST(ModelQueries, OurTopCardStandsUpUnlessADefenderAboveIsAsLong) {
  LocalModel t;
  Game& g = t.g;
  g.Table.SeatToAct = South;
  EXPECT_TRUE(ThinksNthHighCardsGood(g, suit::Spades));  // his own ace on top
  // West's ace and king of clubs stand above declarer's three small, but
  // West is placed with two clubs to declarer's three.
  EXPECT_TRUE(ThinksNthHighCardsGood(g, suit::Clubs));
  t.Believe("C9", West);
  t.Believe("C8", West);
  t.Believe("HJ", East);
  t.Believe("HT", East);
  t.Rebuild();
  EXPECT_FALSE(ThinksNthHighCardsGood(g, suit::Clubs));  // now four to three
  EXPECT_FALSE(g.HandAborted);
  g.Table.SeatToAct = West;
  EXPECT_TRUE(ThinksNthHighCardsGood(g, suit::Clubs));
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "thinksnthighcardsgood defense");
}

// Thousands of seeded deals: a model built from beliefs that scatter the
// defenders' cards between them at random, played out with legal cards of the
// true hands, keeps 52 distinct cards and thirteen a hand less those played
// after every simulated card.
TEST(LocalModelProperty, EverySimulatedCardKeepsTheModelWhole) {
  TestGame t;
  Program& g = t.g;
  std::mt19937 rng(20);
  for (int deal = 0; deal < 3000; ++deal) {
    ResetForNewHand(g);
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), rng);
    for (int i = 0; i < 52; ++i) g.Table.CardOwner[deck[i]] = i / 13 + 1;
    const int declarer = static_cast<int>(rng() % 4) + 1, dummy = PartnerOf(declarer);
    g.Play.Declarer = declarer;
    g.Play.Dummy = dummy;
    g.Play.Trump = static_cast<int>(rng() % 5) + 1;
    g.SeatProfiles[declarer].DeclaringSide = g.SeatProfiles[dummy].DeclaringSide = true;
    std::array<std::vector<int>, 5> hand;
    for (int card = 1; card <= 52; ++card) hand[g.Table.CardOwner[card]].push_back(card);
    Arr<int, 1, 4> played{};
    int leader = SeatFrom(declarer, +1);
    for (int trick = 0; trick < 13; ++trick) {
      // The declarer's beliefs: the true hands of his side, the defenders'
      // unplayed cards scattered at random in their right numbers.
      std::vector<int> defence;
      for (int seat : {SeatFrom(declarer, 1), SeatFrom(declarer, -1)})
        defence.insert(defence.end(), hand[seat].begin(), hand[seat].end());
      std::shuffle(defence.begin(), defence.end(), rng);
      for (int card = 1; card <= 52; ++card) {
        const int owner = g.Table.CardOwner[card];
        const bool gone =
            std::find(hand[owner].begin(), hand[owner].end(), card) == hand[owner].end();
        g.Thinks[RankOf(card)][SuitOf(card)][declarer] = gone ? -owner : owner;
      }
      const int first = static_cast<int>(hand[SeatFrom(declarer, 1)].size());
      for (std::size_t i = 0; i < defence.size(); ++i) {
        const int card = defence[i];
        g.Thinks[RankOf(card)][SuitOf(card)][declarer] =
            static_cast<int>(i) < first ? SeatFrom(declarer, 1) : SeatFrom(declarer, -1);
      }
      g.Play.TricksPlayed = trick;
      g.Play.CurrentTrick.fill(0);
      ResetLocalModel(g);
      CreateLocalThinks(g);
      ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
      g.SuitLed = 0;
      int seat = leader;
      for (int k = 0; k < 4; ++k, seat = NextSeat(seat)) {
        std::vector<int> legal;
        for (int card : hand[seat])
          if (g.SuitLed == 0 || SuitOf(card) == g.SuitLed) legal.push_back(card);
        if (legal.empty()) legal = hand[seat];
        const int card = legal[rng() % legal.size()];
        if (k == 0) g.SuitLed = SuitOf(card);
        PlayThisCard(g, seat, card);
        ASSERT_FALSE(g.HandAborted) << "deal " << deal << ": " << g.LastErrorText;
        hand[seat].erase(std::find(hand[seat].begin(), hand[seat].end(), card));
        ++played[seat];
        ASSERT_EQ(LocalModelFault(g), "") << "deal " << deal << " trick " << trick;
        for (int s = 1; s <= 4; ++s) {
          int held = 0;
          for (int c = 1; c <= 52; ++c)
            if (g.CardLive[c] && g.LocalHolder[RankOf(c)][SuitOf(c)] == s) ++held;
          ASSERT_EQ(held, 13 - played[s]) << "deal " << deal << " seat " << s;
        }
      }
      leader = NextSeat(leader);
    }
  }
}
}  // namespace
