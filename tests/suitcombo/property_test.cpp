// The driver over thousands of dealt positions, with some cards already
// played: every plan is one the lead choice can read.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/game.h"
#include "hand/deal.h"
#include "planner/local_model.h"
#include "platform/scripted_platform.h"
#include "rules/types.h"
#include "suitcombo/suitcombo.h"

namespace {

// The dealt cards depend only on n, but declarer, trump, SpareTricks and the played cards come
// from one generator seeded with 7 that runs on through all 3000 deals. A failure therefore
// repeats on every run, while starting the loop at a later n would give that hand other values.
// Each deal gets a fresh Game, so no plan carries over, and the first failed ASSERT ends the whole
// test.
TEST(EveryPlan, IsWellFormedOnDealtPositions) {
  std::mt19937 random(7);
  ScriptedPlatform platform;
  for (int n = 1; n <= 3000; ++n) {
    Game g(platform);
    g.Table.Dealer = seat::West;
    g.DealRandom.ResetAndSeed(static_cast<unsigned>(n));
    ShuffleAndDeal(g);
    RebuildHandsFromOwners(g);
    const int declarer = 1 + static_cast<int>(random() % 4);
    g.Play.Declarer = declarer;
    g.Play.Dummy = PartnerOf(declarer);
    g.Play.Trump = 1 + static_cast<int>(random() % 4);
    g.SpareTricks = static_cast<int>(random() % 4);
    for (int seat = 1; seat <= 4; ++seat)
      g.SeatProfiles[seat].DeclaringSide = seat == declarer || seat == PartnerOf(declarer);
    // Up to six rounds of cards gone, each seat losing as many.
    const int gone = static_cast<int>(random() % 7);
    // One pass in card order for each seat: a card it owns is taken with a chance of one in three,
    // until `gone` is reached or the cards run out.
    for (int seat = 1; seat <= 4; ++seat) {
      int played = 0;
      for (int card = 1; card <= 52 && played < gone; ++card)
        if (g.Table.CardOwner[card] == seat && random() % 3 == 0) {
          g.CardPlayed[card] = true;
          ++played;
        }
    }
    // The declarer is told where all 52 cards lie: the owner's seat for a card still held, the
    // negated seat for one already played. A card played by seat 3 is entered as -3.
    for (int card = 1; card <= 52; ++card) {
      const int owner = g.Table.CardOwner[card];
      g.Thinks[RankOf(card)][SuitOf(card)][declarer] = g.CardPlayed[card] ? -owner : owner;
    }
    ResetLocalModel(g);
    CreateLocalThinks(g);
    // Seats run from 1 to 4, so the 0 lets a field that names no seat pass the same membership
    // tests.
    const std::set<int> ours{0, declarer, PartnerOf(declarer)};
    for (int suit = 1; suit <= 4; ++suit) {
      const std::string where = "hand " + std::to_string(n) + " suit " + std::to_string(suit);
      // No game plan is chosen here: the driver plans every suit itself.
      ASSERT_EQ(BeginSuitPlan(g, suit), SuitPlanStart::Planned) << where;
      FinishSuitPlan(g, suit);
      const std::string& reason = g.SuitReasons[suit];
      // A reason opens with a line break. Size 2 means that nothing follows it; otherwise the text
      // must end in a blank.
      ASSERT_EQ(reason.substr(0, 2), "\r\n") << where;
      ASSERT_TRUE(reason.size() == 2 || reason.back() == ' ') << where << reason;
      ASSERT_EQ(g.SuitReason, "") << where;
      const int lead = g.CommittedWhoShouldLead[1][suit];
      ASSERT_TRUE(ours.count(lead) || lead == 5 || lead == 6) << where;
      const int notLead = g.CommittedWhoShouldNotLead[1][suit];
      ASSERT_TRUE(ours.count(notLead) || notLead == 6) << where;
      const int card = g.CommittedCardToLead[1][suit];
      ASSERT_TRUE(card == 0 || card == 1 || card == 10) << where;
      ASSERT_TRUE(ours.count(g.CommittedWhoShouldTake[1][suit])) << where;
      ASSERT_TRUE(ours.count(g.CommittedWhoLetsItRide[1][suit])) << where;
      ASSERT_EQ(g.CommittedWhoShouldLead[1][suit], g.WhoShouldLead[1][suit]) << where;
      ASSERT_EQ(g.CommittedWhoShouldTake[1][suit], g.WhoShouldTake[1][suit]) << where;
      // Leads of 0, 5 and 6 name no single seat and are passed over. Only the trump suit is tested
      // for a holder, and played cards do not count.
      if (suit == g.Play.Trump && lead >= 1 && lead <= 4) {
        int trumps = 0;
        for (int rank = 1; rank <= 13; ++rank)
          trumps += g.Table.CardOwner[CardOf(suit, rank)] == lead &&
                    !g.CardPlayed[CardOf(suit, rank)];
        ASSERT_GT(trumps, 0) << where << ": the hand named to lead trumps holds none";
      }
    }
  }
}

}  // namespace
