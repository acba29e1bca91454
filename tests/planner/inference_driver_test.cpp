// The inference driver over whole hands: when it builds, what it keeps per
// hand, the take-back of a card, and the beliefs a real auction gives.
#include "../../tools/autoplay/autoplay_driver.h"
#include "inference_deals.h"
#include "inference_fixture.h"
#include "support/auction_fixture.h"
#include "support/support.h"

using namespace inference;

namespace {
constexpr int S = seat::South, W = seat::West, E = seat::East;

// Everything the inference keeps about a hand.
struct Beliefs {
  CardViewTable<int> thinks, known;
  CardViewTable<bool> fixed;
  Arr2<std::string, 1, 52, 1, 4> reasons;
  ThinkTallies tallies;
  bool handPlaced;
  explicit Beliefs(const Game& g)
      : thinks(g.Thinks), known(g.KnownHolder), fixed(g.ThinkFixed), reasons(g.ThinkReason),
        tallies(static_cast<const ThinkTallies&>(g)), handPlaced(g.PlayPlan.DefenderHandPlaced) {}
  bool operator==(const Beliefs&) const = default;
};
}  // namespace

TEST(UpdateThinks, TheOpeningLeadItselfBuildsNothingDummysExposureBuildsEveryView) {
  // South's trump honours are announced when dummy goes down, a wait that
  // dispatches events; none is dispatched once the build has begun.
  Table t(kPreemptDeal, 4, S);
  Program& g = t.g;
  fixture::Play(g, "QC");
  EXPECT_FALSE(g.ThinksStarted);
  EXPECT_EQ(Thinks(g, S, "QC"), 0);
  long dispatches = 0;
  bool halfBuiltSeen = false;
  const auto pressContinue = t.t.platform.onDispatch;
  t.t.platform.onDispatch = [&](Game&) {
    Program& game = t.t.g;
    ++dispatches;
    halfBuiltSeen |= game.DeclarerLeft != 0 && !game.ThinksStarted;
    pressContinue(game);
  };
  ExposeDummy(g);
  EXPECT_GT(dispatches, 0);
  EXPECT_FALSE(halfBuiltSeen);
  EXPECT_TRUE(g.ThinksStarted);
  EXPECT_EQ(g.LeftPointsShown + g.RightPointsShown, 0);
  // Only the first build's own snapshot, for a take-back of the lead.
  EXPECT_EQ(g.SnapshotsTaken, 1);
  // The reasons window's placement text, composed inside the build.
  EXPECT_FALSE(g.PlacementText.empty());
  EXPECT_EQ(g.PlacementText.substr(g.PlacementText.size() - g.CardPlacementText.size()),
            g.CardPlacementText);
}

TEST(UpdateThinks, AViewThatIsNotWholeDoesNotStopTheInference) {
  // The declarer's view loses dummy's five of diamonds; the consistency
  // hook tests nothing, so the revisions go on card after card.
  Table t(kFinesseDeal, 5, S);
  Game& g = t.g;
  t.Lead("KC");
  ThinksOf(g, S, Card("5D")) = 0;
  EXPECT_TRUE(CheckThinks(g, S));
  t.Play({"4C", "7C", "AC"});
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(Thinks(g, W, "AC"), -S) << "the declarer's card, marked played";
  EXPECT_EQ(WholeViewFault(g, S), "unplaced  5D");
}

TEST(UpdateThinks, NewOffenseSwitchedOnInMidHandStartsNothingHalfWay) {
  Table t(kFinesseDeal, 5, S);
  Game& g = t.g;
  g.Options.NewOffense = false;
  ResetInference(g);  // the deal read the option off
  t.Lead("KC");
  EXPECT_FALSE(g.ThinksStarted);
  g.Options.NewOffense = true;
  t.Play({"4C", "7C", "AC"});
  EXPECT_FALSE(g.ThinksStarted) << "no late first build with cards already played";
  for (int card = 1; card <= 52; ++card) EXPECT_EQ(ThinksOf(g, S, card), 0);
  EXPECT_FALSE(g.HandAborted);
  // Switched off in mid-hand, the beliefs go on to the end of the hand.
  Table u(kFinesseDeal, 5, S);
  u.Lead("KC");
  u.g.Options.NewOffense = false;
  u.Play({"4C", "7C"});
  EXPECT_EQ(Thinks(u.g, S, "7C"), -E);
}

TEST(UpdateThinks, EveryFigureOfTheInferenceStartsAfreshWithEachDeal) {
  // A first hand leaves its counters, slots, expectations and notes behind.
  Table t(kNotrumpOpenerDeal, 5, S);
  Game& g = t.g;
  g.Auction.Opener = E;
  g.Auction.Calls[1][E] = fixture::Code("1N");
  g.SeatProfiles[E].ShownMinPoints = 15;
  g.SeatProfiles[E].ShownMaxPoints = 17;
  t.Lead("TC");
  t.Play({"4C", "KC", "2C"});
  ASSERT_NE(g.ExpectedPoints[E][S], 0);
  // The next deal: the reset at the deal clears all of it, so the beliefs of
  // the second hand are those a fresh game builds with the same draws.
  t.Deal(kFinesseDeal);
  EXPECT_TRUE(static_cast<const ThinkTallies&>(g) == ThinkTallies{});
  EXPECT_EQ(g.SnapshotsTaken, 0);
  EXPECT_FALSE(g.ThinksStarted);
  t.Contract(5, S);
  Table fresh(kFinesseDeal, 5, S);
  fresh.g.Random = g.Random;
  t.Lead("KC");
  fresh.Lead("KC");
  EXPECT_TRUE(Beliefs(g) == Beliefs(fresh.g));
}

TEST(TakeBackThinks, WholeHandsTakenBackCardByCardComeBackToEveryBeliefAndReasonOfBefore) {
  // Real hands with every seat by the computer. Before each card the
  // inference revises, everything a take-back restores is kept; at the end
  // of the hand the cards are taken back from the last to the opening lead.
  // After each whole trick the table marks its cards unplayed, as OOPS
  // does, so the take-backs further back undo reasons written after a
  // take-back too.
  struct Kept {
    int seat, card;
    Beliefs beliefs;
    std::mt19937 random;
  };
  TempFolder folder;
  autoplay::Driver driver(folder.str(), true);
  Game& game = driver.game();
  std::vector<Kept> kept;
  game.CardCommitted = [&kept](Game& g, int seat, int card) {
    if (g.Play.TricksPlayed == 0 && g.Play.CurrentTrick[seat] == card && g.TrickLeader == seat)
      kept.clear();
    kept.push_back({seat, card, Beliefs(g), g.Random});
  };
  int hands = 0, undone = 0;
  driver.onDeal = [&](const Game& played) {
    Game& g = const_cast<Game&>(played);
    if (!g.ThinksStarted || g.HandAborted) return;
    ++hands;
    for (int i = static_cast<int>(kept.size()) - 1; i >= 0; --i) {
      const Kept& k = kept[static_cast<std::size_t>(i)];
      SCOPED_TRACE(::testing::Message() << "hand " << g.Table.HandNumber << " card " << i + 1);
      ASSERT_TRUE(TakeBackThinks(g, k.seat, k.card));
      ++undone;
      const Beliefs now(g);
      if (i == 0) {
        // Dummy's exposure, between the lead and the build, makes its cards
        // known: every other belief is as it stood at the lead.
        EXPECT_FALSE(g.ThinksStarted);
        EXPECT_TRUE(now.thinks == k.beliefs.thinks && now.fixed == k.beliefs.fixed);
      } else {
        EXPECT_TRUE(now == k.beliefs);
      }
      EXPECT_TRUE(now.reasons == k.beliefs.reasons);
      EXPECT_TRUE(now.tallies == k.beliefs.tallies);
      EXPECT_TRUE(g.Random == k.random);
      if (i % 4 == 0)
        for (int j = i; j < i + 4 && j < static_cast<int>(kept.size()); ++j)
          for (int v = 1; v <= 4; ++v)
            SetThinkReason(g, kept[static_cast<std::size_t>(j)].card, v, "It's been unplayed.");
    }
    EXPECT_FALSE(TakeBackThinks(g, kept[0].seat, kept[0].card)) << "nothing left to take back";
  };
  const autoplay::Result result = driver.Run(12, 1, nullptr);
  EXPECT_EQ(result.aborted, 0);
  EXPECT_GE(hands, 8);
  EXPECT_GE(undone, 8 * 52);
}

TEST(TakeBackThinks, RestoresEverythingTheCardTaughtSoThatItCountsOnceWhenPlayedAgain) {
  Table t(kShowOutDeal, 3, S);
  Program& g = t.g;
  t.LeadWithoutBuild("AC");
  t.BelieveTrueHands();
  g.ExpectedPoints[W][S] = 7;
  t.Swap(S, "9S", "QD");
  t.Play({"5C", "8C", "2C", "AD", "4D", "7D", "2D"});
  const Beliefs before(g);
  fixture::Play(g, "KD");  // West shows his points: his honours move
  const Beliefs after(g);
  ASSERT_FALSE(before == after);
  ASSERT_EQ(g.LeftPointsShown, 7);
  // Only the latest card can be taken back.
  EXPECT_FALSE(TakeBackThinks(g, W, Card("AD")));
  EXPECT_TRUE(TakeBackThinks(g, W, Card("KD")));
  // The table's own take-back of the card, as the OOPS command does it.
  g.Play.CurrentTrick[W] = 0;
  g.CardPlayed[Card("KD")] = false;
  g.Play.PlayedCards[3][W] = 0;
  g.Table.HandSlots[11][W] = Card("KD");
  ++g.SuitProfiles[2][W].Length;
  g.Table.SeatToAct = W;
  g.SuitLed = 0;
  EXPECT_TRUE(Beliefs(g) == before);
  EXPECT_EQ(g.LeftPointsShown, 4);
  fixture::Play(g, "KD");
  EXPECT_TRUE(Beliefs(g) == after) << "played again, the card teaches the same once";
  EXPECT_EQ(g.LeftPointsShown, 7);
}

TEST(UpdateThinks, ARealAuctionGivesTheBeliefsItsLengthsAndPoints) {
  // East opens one notrump and South, with eighteen points, ends in 3NT.
  Table t(kNotrumpOpenerDeal, 5, S);
  Program& g = t.g;
  StartAuction(g, E);
  RecordCalls(g, "1N X P 3N P P P");
  ASSERT_GE(g.SeatProfiles[E].ShownMinPoints, 15);
  t.Contract(5, S);
  t.Lead("TC");
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "") << SeatName(v);
  // Two of every suit for the notrump opener in the declarer's view, and
  // the points he showed.
  for (int suit = 1; suit <= 4; ++suit) EXPECT_GE(ThoughtSuitLength(g, S, E, suit), 2) << suit;
  TallyThinks(g, S);
  EXPECT_GE(g.RightThoughtPoints, g.SeatProfiles[E].ShownMinPoints);
  EXPECT_EQ(g.ExpectedPoints[E][S] + g.ExpectedPoints[W][S], 22) << "the unseen points";
}

TEST(UpdateThinks, ExpectedPointsFollowTheFormulaEvenBelowWhatACallShowed) {
  // East opened one notrump (15-17), West showed 6; the declarer's maximum
  // is 25. Nobody's expectation is raised to what his calls showed.
  Table t(kNotrumpOpenerDeal, 5, S);
  Game& g = t.g;
  g.Auction.Opener = E;
  g.SeatProfiles[E].ShownMinPoints = 15;
  g.SeatProfiles[E].ShownMaxPoints = 17;
  g.SeatProfiles[W].ShownMinPoints = 6;
  g.SeatProfiles[W].ShownMaxPoints = 9;
  g.SeatProfiles[S].ShownMaxPoints = 25;
  t.Lead("TC");
  // The declarer's view: 22 unseen points, less both minimums, leave 1, and
  // East's range is only 2: West is expected to hold that less one.
  EXPECT_EQ(g.ExpectedPoints[W][S], 0);
  // A defender's view: the 40 points less the declarer's maximum, dummy's
  // none and his own (West 5, East 17).
  EXPECT_EQ(g.ExpectedPoints[E][W], 10);
  EXPECT_EQ(g.ExpectedPoints[W][E], -2);
  EXPECT_EQ(g.ExpectedPoints[S][W], 25);
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "") << SeatName(v);
}
