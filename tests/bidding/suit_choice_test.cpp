#include "bidding/suit_choice.h"

#include <gtest/gtest.h>

#include "bidding/partnership.h"
#include "core/partnership_reading.h"
#include "rules/types.h"
#include "support/auction_fixture.h"
#include "support/bridge_text.h"
#include "support/support.h"

namespace {
using seat::North;
using seat::South;

// North holds `hand`; South deals; the auction so far is `calls`; North is
// to act when the calls leave it so.
struct ChoiceGame : TestGame {
  ChoiceGame(const std::string& hand, const std::string& calls, bool fiveCardMajors = false) {
    DealAndValue(g, North, hand);
    StartAuction(g, South);
    if (fiveCardMajors) g.FourCardMajors[1] = false;
    RecordCalls(g, calls);
  }
  int Points(int strain) {
    ReadPartnershipSuits(g, North, North);
    return PointsForStrain(g, North, strain);
  }
  const std::string& TrumpLines() const { return g.HandValueTexts[North].TrumpSupportLines; }
};
}  // namespace

TEST(PointsForStrain, AsDummyInPartnersSuit) {
  // Partner opened 1H (four-card majors: four shown). Four small hearts: 8
  // combined earn nothing, and the suit has no shortness.
  ChoiceGame small("S:AK2 H:5432 D:K32 C:432", "1H P");
  const int dummy = small.g.SeatProfiles[North].DummyPoints;
  EXPECT_EQ(small.Points(suit::Hearts), dummy);
  EXPECT_EQ(small.TrumpLines(), " 0 for 4 in trump\r\n");
  // A singleton king: its shortness does not count in the trump suit, the
  // honour does.
  ChoiceGame king("S:AK32 H:K D:5432 C:5432", "1H P");
  EXPECT_EQ(king.Points(suit::Hearts), king.g.SeatProfiles[North].DummyPoints - 3 + 1);
  EXPECT_EQ(king.TrumpLines(), " 1 for honor\r\n-3 for 1 in trump\r\n");
  // No trump counts high cards only; an unbid suit counts as declarer.
  EXPECT_EQ(king.Points(suit::NoTrump), king.g.SeatProfiles[North].HighCardPoints);
  EXPECT_EQ(king.Points(suit::Spades), king.g.SeatProfiles[North].TotalPoints);
}

TEST(PointsForStrain, AsDeclarerInOurOwnSuit) {
  // North opened 1H and South raised: North would be declarer.
  ChoiceGame t("S:AK2 H:K5432 D:K32 C:32", "");
  StartAuction(t.g, North);
  RecordCalls(t.g, "1H P 2H P");
  EXPECT_EQ(t.Points(suit::Hearts), t.g.SeatProfiles[North].TotalPoints);
  // An artificial bid by partner does not make its suit partner's.
  ChoiceGame stayman("S:AK2 H:K5432 D:K32 C:32", "");
  StartAuction(stayman.g, North);
  RecordCalls(stayman.g, "1N P 2C P");
  EXPECT_EQ(stayman.Points(suit::Clubs), stayman.g.SeatProfiles[North].TotalPoints);
}

TEST(DummyTrumpAdjustment, LengthHonoursAndShortness) {
  // Four small trumps opposite a five-card major opening: 1 for the ninth.
  ChoiceGame nine("S:5432 H:AK2 D:K32 C:432", "1S P", true);
  ReadPartnershipSuits(nine.g, North, North);
  EXPECT_EQ(DummyTrumpAdjustment(nine.g, North, suit::Spades), 1);
  EXPECT_EQ(nine.TrumpLines(), " 1 +1 1st, +2 rest\r\n 0 for 4 in trump\r\n");
  // Two small opposite a preempt (seven shown): no length bonus with fewer
  // than three trumps, and the doubleton point goes.
  ChoiceGame two("S:32 H:AK32 D:K432 C:432", "3S P");
  ReadPartnershipSuits(two.g, North, North);
  EXPECT_EQ(DummyTrumpAdjustment(two.g, North, suit::Spades), -1);
  EXPECT_EQ(two.TrumpLines(), "-1 for 2 in trump\r\n");
  // Five trumps opposite seven: 12 combined, 7 for length.
  ChoiceGame twelve("S:Q5432 H:AK2 D:K32 C:32", "3S P");
  ReadPartnershipSuits(twelve.g, North, North);
  EXPECT_EQ(DummyTrumpAdjustment(twelve.g, North, suit::Spades), 7 + 1 + 0);
  EXPECT_EQ(twelve.TrumpLines(), " 7 +1 1st, +2 rest\r\n 1 for honor\r\n 0 for 5 in trump\r\n");
  // No trump: nothing, and the lines stay.
  EXPECT_EQ(DummyTrumpAdjustment(twelve.g, North, suit::NoTrump), 0);
  EXPECT_EQ(DummyTrumpAdjustment(twelve.g, North, 0), 0);
  EXPECT_EQ(twelve.TrumpLines(), " 7 +1 1st, +2 rest\r\n 1 for honor\r\n 0 for 5 in trump\r\n");
}

TEST(PickBiddableSuit, Modes) {
  ChoiceGame t("S:AK5432 H:2 D:- C:AK5432", "");
  EXPECT_EQ(PickBiddableSuit(t.g, North, pick::Longest, North), suit::Spades);
  EXPECT_EQ(PickBiddableSuit(t.g, North, pick::Highest, North), suit::Spades);
  EXPECT_EQ(PickBiddableSuit(t.g, North, pick::Lowest, North), suit::Clubs);
  // A suit bid as often as it is biddable is shown.
  t.g.SuitProfiles[suit::Spades][North].TimesBid = 2;
  EXPECT_EQ(PickBiddableSuit(t.g, North, pick::Longest, North), suit::Clubs);
  t.g.SuitProfiles[suit::Clubs][North].TimesBid = 2;
  EXPECT_EQ(PickBiddableSuit(t.g, North, pick::Longest, North), 0);
}

TEST(PickBiddableSuit, SevenCardsInASuitTheOpponentsBidOnce) {
  const std::string hand = "S:2 H:AKJ5432 D:32 C:432";
  ChoiceGame once(hand, "1C 1H");
  EXPECT_EQ(PickBiddableSuit(once.g, North, pick::Longest, North), suit::Hearts);
  EXPECT_EQ(PickBiddableSuit(once.g, North, pick::Highest, North), 0);
  ChoiceGame twice(hand, "1C 1H P P 2C 2H");
  EXPECT_EQ(PickBiddableSuit(twice.g, North, pick::Longest, North), 0);
}

TEST(SuitNextToShortest, DownwardsAndUpwards) {
  // Shortest clubs; spades and diamonds biddable, hearts not.
  ChoiceGame t("S:AKJ4 H:5432 D:AQ32 C:2", "");
  EXPECT_EQ(SuitNextToShortest(t.g, North, 1, North), suit::Spades);
  EXPECT_EQ(SuitNextToShortest(t.g, North, 2, North), suit::Diamonds);
  // Shortest hearts: downwards hearts, diamonds; upwards hearts, spades.
  ChoiceGame hearts("S:AKJ4 H:2 D:AQ32 C:5432", "");
  EXPECT_EQ(SuitNextToShortest(hearts.g, North, 1, North), suit::Diamonds);
  EXPECT_EQ(SuitNextToShortest(hearts.g, North, 0, North), suit::Spades);
  // Round the ranks when nothing lies that way.
  ChoiceGame around("S:5432 H:2 D:5432 C:AQ32", "");
  EXPECT_EQ(SuitNextToShortest(around.g, North, 0, North), suit::Clubs);
  EXPECT_EQ(SuitNextToShortest(around.g, North, 1, North), suit::Clubs);
}

TEST(FindDesperationSuit, AWeakSuitWithTheTenOrQueenJackNine) {
  ChoiceGame ten("S:KT32 H:5432 D:Q32 C:32", "1D P");
  EXPECT_EQ(FindDesperationSuit(ten.g, North, North), suit::Spades);
  EXPECT_EQ(ten.g.DecisionReasons.Text(),
            "We have more than 3 Spades and 3 or more points. We have the ten. We are desperate "
            "to find any suit that we can possibly bid to keep the bidding open for our partner! ");
  ChoiceGame qj9("S:5432 H:QJ92 D:Q32 C:32", "1D P");
  EXPECT_EQ(FindDesperationSuit(qj9.g, North, North), suit::Hearts);
  EXPECT_EQ(qj9.g.DecisionReasons.Text(),
            "We have more than 3 Hearts and 3 or more points. We have the Queen, Jack, and Nine. "
            "We are desperate to find any suit that we can possibly bid to keep the bidding open "
            "for our partner! ");
  // Partner's suit does not count, nor a suit without the ten.
  ChoiceGame none("S:K932 H:5432 D:QT32 C:2", "1D P");
  EXPECT_EQ(FindDesperationSuit(none.g, North, North), 0);
  EXPECT_EQ(none.g.DecisionReasons.Text(), "");
}

TEST(SeatToAct, ShortFormsThinkForTheSeatToAct) {
  ChoiceGame t("S:KT32 H:5432 D:Q32 C:32", "1D P");
  ASSERT_EQ(t.g.Table.SeatToAct, North);
  EXPECT_EQ(FindDesperationSuit(t.g, North), suit::Spades);
  EXPECT_EQ(PickBiddableSuit(t.g, North, pick::Longest),
            PickBiddableSuit(t.g, North, pick::Longest, North));
  FindFit(t.g, North);
  const int fit = t.g.SeatProfiles[North].FitSuit;
  FindFit(t.g, North, North);
  EXPECT_EQ(t.g.SeatProfiles[North].FitSuit, fit);
}
