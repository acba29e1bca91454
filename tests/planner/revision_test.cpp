// The revision of the beliefs after each card: the card trades and every
// rule that moves cards between the two hands a viewer cannot see.
#include "inference_deals.h"
#include "inference_fixture.h"

using namespace inference;

namespace {
constexpr int S = seat::South, W = seat::West, N = seat::North, E = seat::East;

// A table whose three views believe the true hands after the opening lead.
struct TrueBeliefs : Table {
  TrueBeliefs(const std::array<std::string, 4>& deal, int trump, const char* lead)
      : Table(deal, trump, seat::South) {
    LeadWithoutBuild(lead);
    BelieveTrueHands();
  }
};
}  // namespace

TEST(TradeCards, ExchangesTwoCardsAndSaysWhatEachWasTradedFor) {
  TrueBeliefs t(kShowOutDeal, 3, "AC");
  Game& g = t.g;
  // Two low spades of one suit: the first takes the second's reason, which
  // keeps its own.
  t.Swap(S, "5S", "KD");
  g.ThinkReason[Card("5S")][S] = "Needed length.";
  g.ThinkReason[Card("4S")][S] = "Filling out.";
  TradeCards(g, S, W, E, Card("5S"), Card("4S"));
  EXPECT_EQ(Thinks(g, S, "5S"), E);
  EXPECT_EQ(Thinks(g, S, "4S"), W);
  EXPECT_EQ(Reason(g, S, "5S"), "Filling out.");
  EXPECT_EQ(Reason(g, S, "4S"), "Filling out.");
  // For a nine or higher the reason names it; for another low card its suit.
  TradeCards(g, S, W, E, Card("4S"), Card("9S"));
  EXPECT_EQ(Reason(g, S, "4S"), "Traded for  9S.");
  EXPECT_EQ(Reason(g, S, "9S"), "Traded for xS.");
  TradeCards(g, E, W, S, Card("TD"), Card("AS"));
  EXPECT_EQ(Reason(g, E, "TD"), "Traded for  AS.");
  EXPECT_EQ(Reason(g, E, "AS"), "Traded for  TD.");
  t.Swap(E, "2C", "JD");
  TradeCards(g, E, W, S, Card("2C"), Card("3D"));
  EXPECT_EQ(Reason(g, E, "2C"), "Traded for xD.");
  EXPECT_FALSE(g.HandAborted);
}

TEST(TradeCards, ACardNotWhereTheCallerSaysEndsTheHandAndMovesNothing) {
  TrueBeliefs t(kShowOutDeal, 3, "AC");
  Game& g = t.g;
  const CardViewTable<int> before = g.Thinks;
  TradeCards(g, S, W, E, 17, 30);  // the five of diamonds is dummy's
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "Trade failed\r\n 1  2  4  17  30");
  EXPECT_TRUE(g.Thinks == before);
}

TEST(TradeLowFromHand, TheGiversLowestCardButNeverTheCardJustPlayed) {
  TrueBeliefs t(kShowOutDeal, 3, "AC");
  Game& g = t.g;
  t.Swap(S, "6H", "4S");  // East's only heart in the view
  g.Table.SeatToAct = E;
  g.Play.CurrentTrick[E] = Card("6H");
  EXPECT_FALSE(TradeLowFromHand(g, S, E, W, 3, Card("KD")));
  EXPECT_EQ(Thinks(g, S, "6H"), E);
  EXPECT_TRUE(TradeLowFromHand(g, S, E, W, 4, Card("KD")));
  EXPECT_EQ(Thinks(g, S, "5S"), W);
  EXPECT_EQ(Thinks(g, S, "KD"), E);
  EXPECT_EQ(Reason(g, S, "5S"), "Traded for  KD.");
}

TEST(GetFromWhoSuitToGetRidOf, TheLongestSideSuitWithTheLowerTopThenAnySuitHeHolds) {
  TrueBeliefs t(kShowOutDeal, 3, "AC");
  Game& g = t.g;
  // East believed to hold K 9 8 7 of diamonds and T 9 8 7 of clubs: equal
  // lengths, and the suit with the lower top goes.
  g.SuitLed = 0;
  t.Believe(S, W, "S:987654 C:J");
  t.Believe(S, E, "D:K987 C:T987");
  EXPECT_EQ(GetFromWhoSuitToGetRidOf(g, S, E), 1);
  // Nothing but trumps: the trumps.
  t.Believe(S, W, "D:K987 C:T987");
  t.Believe(S, E, "H:T98");
  EXPECT_EQ(GetFromWhoSuitToGetRidOf(g, S, E), 3);
  g.SuitProfiles[3][W].KnownVoid = true;
  EXPECT_EQ(GetFromWhoSuitToGetRidOf(g, S, E), 3);
  EXPECT_FALSE(g.HandAborted);
  // Nothing at all: an internal error.
  t.Believe(S, W, "H:T98");
  EXPECT_EQ(GetFromWhoSuitToGetRidOf(g, S, E), 0);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "getfromwhosuittogetridof longestsuit");
}

TEST(RethinkPlayedCard, ACardTheViewPutWithTheOtherHandComesToItsPlayer) {
  // West leads the king of clubs; the declarer's view had East's seven with
  // West and the queen with East.
  TrueBeliefs t(kFinesseDeal, 5, "KC");
  Game& g = t.g;
  t.Swap(S, "7C", "QC");
  t.Play({"4C", "7C"});
  EXPECT_EQ(HeldText(g, S, E), "S:98 H:T987 D:987 C:QT9");
  EXPECT_EQ(HeldText(g, S, W), "S:K765 H:AQ6 D:QJT C:J8") << "East's lowest club went back";
  EXPECT_EQ(Thinks(g, S, "7C"), -E);
  EXPECT_EQ(g.KnownHolder[6][1][S], 0) << "cleared by the recorder after the inference";
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "");
}

TEST(RethinkPlayedCard, WithNoCardOfTheSuitBelievedThePlayerGivesBackFromHisSpareSuit) {
  TrueBeliefs t(kFinesseDeal, 5, "KC");
  Game& g = t.g;
  // The declarer's view gives East no club at all: his four are with West,
  // four of West's diamonds and spades with East.
  t.Swap(S, "TC", "QD");
  t.Swap(S, "9C", "JD");
  t.Swap(S, "8C", "TD");
  t.Swap(S, "7C", "7S");
  t.Play({"4C", "7C"});
  // East's longest suit other than clubs in the view: diamonds, six.
  EXPECT_EQ(HeldText(g, S, E), "S:987 H:T987 D:QJT98 C:-");
  EXPECT_EQ(Thinks(g, S, "7D"), W);
  EXPECT_EQ(Reason(g, S, "7D"), "Traded for xC.");
}

TEST(NoLowerCard, AnHonourPlayedUnderAWinnerSendsTheLowerCardsToTheOtherHand) {
  // West leads the king of clubs and South wins with the ace; South leads
  // the ace of diamonds and West plays the queen under it.
  TrueBeliefs t(kFinesseDeal, 5, "KC");
  Game& g = t.g;
  t.Swap(S, "JD", "9D");  // declarer's view: West Q T 9, East J 8 7
  t.Swap(S, "TD", "8S");  // and West's ten with East for a spade
  t.Play({"4C", "7C", "AC"});
  ASSERT_EQ(g.TrickLeader, S);
  t.Play({"AD", "QD"});
  // West's nine goes to East for the seven; the scan meets the seven and
  // trades it for East's lowest, the eight.
  EXPECT_EQ(HeldText(g, S, W).substr(0, 15), "S:K8765 H:AQ6 D");
  EXPECT_EQ(ThoughtSuitLength(g, S, W, 2), 1);
  EXPECT_EQ(Thinks(g, S, "8D"), W);
  EXPECT_NE(HeldText(g, S, E).find("D:JT97 "), std::string::npos);
  // East's view trades West's lower diamonds with the declarer's lowest, in
  // turn, down to the deuce.
  EXPECT_EQ(ThoughtSuitLength(g, E, W, 2), 2);
  EXPECT_EQ(ThoughtSuitLength(g, E, S, 2), 3);
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "");
}

TEST(NoLowerCard, WithoutACardOfTheSuitInTheOtherHandOnlyThePlayedCardMoves) {
  TrueBeliefs t(kFinesseDeal, 5, "KC");
  Game& g = t.g;
  // The declarer's view: East holds no diamond, West six.
  t.Swap(S, "9D", "5S");
  t.Swap(S, "8D", "6S");
  t.Swap(S, "7D", "7S");
  t.Play({"4C", "7C", "AC", "AD", "QD"});
  EXPECT_EQ(Thinks(g, S, "QD"), -W);
  EXPECT_EQ(ThoughtSuitLength(g, S, E, 2), 0);
  EXPECT_EQ(HeldText(g, S, W).find("D:JT987 "), 10u) << "J T 9 8 7 stay with West";
}

TEST(NoCardAboveWinner, FollowingBelowAWinningHonourSendsTheHigherCardsAcross) {
  // Dummy leads the jack of spades and East plays low under it. The
  // declarer's view had the king with East, after dummy's ace.
  TrueBeliefs t(kFinesseDeal, 5, "KC");
  Game& g = t.g;
  t.Swap(S, "KS", "9S");
  t.Play({"4C", "7C", "2C"});
  ASSERT_EQ(g.TrickLeader, W);
  // Dummy on lead, as after a trick it won.
  g.TrickLeader = N;
  g.Table.SeatToAct = N;
  g.SuitLed = 0;
  t.Play({"JS", "8S"});
  EXPECT_EQ(Thinks(g, S, "KS"), W) << "moved across";
  EXPECT_EQ(g.KnownHolder[12][4][S], 0) << "a card just moved is not marked known";
  // West's view: the declarer's cards above the jack become known to West.
  EXPECT_EQ(ViewFault(g, S), "");
  // Under a winning ace nothing lies above it: only the played card moves.
  t.Play({"3S", "5S"});
  EXPECT_EQ(ViewFault(g, W), "");
}

TEST(NoCardAboveWinner, AHigherCardAlreadyInTheOtherHandBecomesKnownThere) {
  TrueBeliefs t(kFinesseDeal, 5, "KC");
  Game& g = t.g;
  t.Play({"4C", "7C", "2C"});
  g.TrickLeader = N;
  g.Table.SeatToAct = N;
  g.SuitLed = 0;
  t.Play({"JS", "8S"});
  EXPECT_EQ(Thinks(g, S, "KS"), W);
  EXPECT_EQ(g.KnownHolder[12][4][S], W);
}

TEST(PointsShownOut, ADefenderWhoShowedHisPointsHasNoMoreHonours) {
  TrueBeliefs t(kShowOutDeal, 3, "AC");
  Game& g = t.g;
  // East known void in diamonds: West's diamond honours stay, his club
  // honours go to East for East's lowest spades.
  g.SuitProfiles[2][E].KnownVoid = true;
  PointsShownOut(g, S, W);
  EXPECT_EQ(HeldText(g, S, W), "S:54 H:T9876 D:AKQJT C:-");
  EXPECT_EQ(Thinks(g, S, "KC"), E);
  EXPECT_EQ(Thinks(g, S, "QC"), E);
  EXPECT_EQ(Reason(g, S, "4S"), "Traded for  QC.");
}

TEST(PointsShown, TheHonoursADefenderPlaysCountTowardHisExpectedPoints) {
  TrueBeliefs t(kShowOutDeal, 3, "AC");
  Game& g = t.g;
  g.ExpectedPoints[W][S] = 7;
  g.ExpectedPoints[W][E] = 40;
  t.Play({"5C", "8C", "2C"});  // West wins; the lead counted nothing
  EXPECT_EQ(g.LeftPointsShown, 0);
  t.Play({"AD"});
  EXPECT_EQ(g.LeftPointsShown, 4);
  EXPECT_EQ(ThoughtSuitLength(g, S, W, 2), 4) << "short of his seven points";
  t.Play({"4D", "7D", "2D", "KD"});
  EXPECT_EQ(g.LeftPointsShown, 7);
  // Shown out in the declarer's view: his king and queen of clubs and his
  // queen and jack of diamonds go to East, who gives back three spades and,
  // by then longest in clubs, a club; East's view expects more of him.
  EXPECT_EQ(HeldText(g, S, W), "S:654 H:T9876 D:T C:9");
  EXPECT_EQ(ThoughtSuitLength(g, E, W, 2), 3);
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "");
}

TEST(ShowedOut, TheDeclarersViewMovesTheSuitLedToTheOtherDefender) {
  // West wins the ace of clubs and leads a trump; East discards; South wins
  // and leads the ace of spades, on which West discards the ten of diamonds.
  TrueBeliefs t(kShowOutDeal, 3, "AC");
  Game& g = t.g;
  t.Swap(S, "9S", "QD");  // the declarer believes West holds the 9 and 4 of spades
  t.Swap(S, "4S", "JD");
  t.Swap(E, "KS", "KD");  // East believes West holds the king of spades
  t.Play({"5C", "8C", "2C", "6H", "3H", "9C", "AH", "AS", "TD"});
  // East's diamonds are the suit with most cards of unknown holder, so for
  // each spade East gives West his lowest diamond.
  EXPECT_EQ(Thinks(g, S, "9S"), E);
  EXPECT_EQ(Thinks(g, S, "4S"), E);
  EXPECT_EQ(HeldText(g, S, W), "S:- H:T987 D:AK87 C:KQ");
  EXPECT_EQ(Reason(g, S, "7D"), "Traded for xS.");
  EXPECT_EQ(Reason(g, S, "8D"), "Traded for  9S.");
  // East's view leaves West's believed spades with him and learns that the
  // declarer holds the spades it believed there.
  EXPECT_EQ(Thinks(g, E, "KS"), W);
  EXPECT_EQ(g.KnownHolder[1][4][E], S);
  EXPECT_EQ(g.KnownHolder[12][4][E], 0);
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "");
}

TEST(ShowedOut, ADiscardTheViewPutWithTheOtherDefenderComesToThePlayerFirst) {
  TrueBeliefs t(kShowOutDeal, 3, "AC");
  Game& g = t.g;
  t.Swap(S, "TD", "9D");
  t.Play({"5C", "8C", "2C", "6H", "3H", "9C", "AH", "AS", "TD"});
  EXPECT_EQ(Thinks(g, S, "TD"), -W);
  EXPECT_EQ(Thinks(g, S, "9D"), E);
  EXPECT_EQ(ViewFault(g, S), "");
}

TEST(ThisCardWasInSluffersHand, SkipsTheSuitsTheSlufferIsVoidInAndFallsBackOnTheSuitLed) {
  {
    // West shown out of diamonds before: diamonds, with the most soft cards,
    // are passed over and East gives a club.
    TrueBeliefs t(kShowOutDeal, 3, "AC");
    Game& g = t.g;
    g.SuitLed = 4;
    g.Table.SeatToAct = W;
    t.Swap(S, "9S", "QD");
    g.SuitProfiles[2][W].KnownVoid = true;
    ThisCardWasInSluffersHand(g, S, W, Card("9S"));
    EXPECT_EQ(Thinks(g, S, "9S"), E);
    EXPECT_EQ(Thinks(g, S, "8C"), W);
    EXPECT_EQ(Reason(g, S, "8C"), "Traded for  9S.");
    // A defender's view never moves the cards of the suit led.
    t.Swap(E, "2S", "KD");
    const CardViewTable<int> before = g.Thinks;
    ThisCardWasInSluffersHand(g, E, W, Card("2S"));
    EXPECT_TRUE(g.Thinks == before);
  }
  // East believed to hold only spades and diamonds, West void in both: the
  // exchange is made in the suit led.
  TrueBeliefs t(kShowOutDeal, 3, "AC");
  Game& g = t.g;
  g.SuitLed = 4;
  g.Table.SeatToAct = W;
  t.Believe(S, W, "C:JT98");
  t.Swap(S, "9S", "KD");
  g.SuitProfiles[2][W].KnownVoid = g.SuitProfiles[4][W].KnownVoid = true;
  ThisCardWasInSluffersHand(g, S, W, Card("9S"));
  EXPECT_EQ(Thinks(g, S, "9S"), E);
  EXPECT_EQ(Thinks(g, S, "4S"), W);
  EXPECT_TRUE(g.SuitProfiles[4][W].KnownVoid) << "the shown-out marks stay";
  EXPECT_FALSE(g.HandAborted);
}

TEST(FourthHand, ADefenderWhoCouldHaveWonTheTrickHoldsNoHigherCard) {
  // South wins the first heart and leads a spade; dummy's eight wins and
  // East, fourth, plays the four.
  TrueBeliefs t(kFourthHandDeal, 5, "3H");
  Game& g = t.g;
  t.Play({"TH", "6H", "AH", "2S", "5S", "8S", "4S"});
  EXPECT_EQ(g.TrickLeader, N);
  // The declarer's view moves East's spades above the eight to West, and
  // West's view moves them to the declarer.
  EXPECT_EQ(ThoughtSuitLength(g, S, E, 4), 0);
  EXPECT_EQ(HeldText(g, S, W).substr(0, 7), "S:KQJT9");
  EXPECT_EQ(HeldText(g, W, S).substr(0, 8), "S:AJT93 ");
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "");
}

TEST(DummysCard, MustLieWithDummyInEveryView) {
  TrueBeliefs t(kFinesseDeal, 5, "KC");
  Program& g = t.g;
  t.Swap(E, "4C", "TC");
  fixture::Play(g, "4C");
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "UpdateThinks dummy card  4C not with dummy");
}

TEST(SuitRunsForUs, TheDeclaringSideCountsOnItsTopCardUnlessADefenderHoldsAHigherOne) {
  TrueBeliefs t(kFinesseDeal, 5, "KC");
  Game& g = t.g;
  g.Table.SeatToAct = W;
  for (int suit = 1; suit <= 4; ++suit) EXPECT_TRUE(SuitRunsForUs(g, suit)) << "a defender";
  g.Table.SeatToAct = S;
  EXPECT_FALSE(SuitRunsForUs(g, 3)) << "West's ace of hearts above our king";
  EXPECT_TRUE(SuitRunsForUs(g, 2)) << "our ace and king of diamonds";
  // Spades: the king with West, who is believed to hold four; South three.
  EXPECT_FALSE(SuitRunsForUs(g, 4));
  t.Believe(S, E, "S:765");
  t.Believe(S, W, "H:T98");
  EXPECT_TRUE(SuitRunsForUs(g, 4)) << "West believed shorter than South";
  // Dummy's view holds what dummy saw: no defender card above.
  g.Table.SeatToAct = N;
  EXPECT_TRUE(SuitRunsForUs(g, 3));
}

TEST(BeliefQueries, ReadTheViewGivenOrTheDeclarersForDummy) {
  TrueBeliefs t(kFinesseDeal, 5, "KC");
  const Game& g = t.g;
  EXPECT_EQ(ThoughtSuitLength(g, S, W, 1), 2) << "the king played does not count";
  EXPECT_EQ(ThoughtSuitLength(g, S, W, 5), 0);
  EXPECT_EQ(HighestThoughtOf(g, S, W, 5), 0);
  EXPECT_EQ(LongDefenderLength(g, 5), 0);
  EXPECT_EQ(HighestThoughtOf(g, N, W, 4), 12) << "dummy reads the declarer's view";
  EXPECT_EQ(ThoughtSuitLength(g, N, W, 4), 0) << "but not for lengths";
  EXPECT_EQ(ThoughtHolder(g, N, Card("AH")), W);
  EXPECT_EQ(NthHighestThoughtOf(g, S, W, 4, 0), HighestThoughtOf(g, S, W, 4));
  EXPECT_EQ(NthHighestThoughtOf(g, S, W, 4, 3), 4);
  EXPECT_EQ(NthHighestThoughtOf(g, S, W, 4, 4), 0);
  EXPECT_EQ(LowestThought(g, S, E, 3), 6);
  EXPECT_EQ(ShortDefenderLength(g, 4), 2);
  EXPECT_EQ(LongDefenderLength(g, 4), 4);
  EXPECT_EQ(KnownHolderOf(g, S, Card("AS")), N);
}

TEST(GiveBackCard, ACardTheViewWasShownNeverGoesToTheOtherHand) {
  // South showed the ace, king, queen and jack of trumps for the honours
  // bonus. West's view has South's deuce with East: when South plays it, the
  // card South gives East back is not one of the honours West saw.
  TrueBeliefs t(kPreemptDeal, 4, "QC");
  Game& g = t.g;
  ASSERT_EQ(g.KnownHolder[10][4][W], S);
  t.Swap(W, "2S", "TD");
  t.Play({"AC", "8C", "2C", "TS", "4S", "2S"});
  for (const char* card : {"AS", "KS", "QS", "JS"}) EXPECT_EQ(Thinks(g, W, card), S) << card;
  EXPECT_EQ(Thinks(g, W, "2D"), E) << "his lowest card of his longest side suit";
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "");
}
