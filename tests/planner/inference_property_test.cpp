// Thousands of seeded deals with every seat by the computer: after every
// card each maintained view holds every unseen card exactly once, each hand
// as many cards as it has left, and agrees with every card its seat has
// seen.
#include <gtest/gtest.h>

#include "../../tools/autoplay/autoplay_driver.h"
#include "inference_fixture.h"
#include "support/support.h"

namespace {
struct Watch {
  long checks = 0;
  int failures = 0;
  long lastCards = -1;
  int lastHand = -1;
};

void CheckViews(const Game& g, Watch& w) {
  if (!g.ThinksStarted || g.HandAborted) return;
  if (g.CardsRecorded == w.lastCards && g.Table.HandNumber == w.lastHand) return;
  w.lastCards = g.CardsRecorded;
  w.lastHand = g.Table.HandNumber;
  ++w.checks;
  for (int viewer : {g.Play.Declarer, g.DeclarerLeft, g.DeclarerRight}) {
    const std::string fault = inference::ViewFault(g, viewer);
    if (fault.empty() || w.failures >= 10) continue;
    ++w.failures;
    ADD_FAILURE() << "hand " << g.Table.HandNumber << " after " << g.Play.TricksPlayed
                  << " tricks, view of " << SeatName(viewer) << ": " << fault;
  }
}

TEST(InferenceProperty, EveryViewStaysWholeAndTrueToWhatItSawAfterEveryCard) {
  TempFolder folder;
  autoplay::Driver driver(folder.str(), true);
  Game& g = driver.game();
  // A pause after every card hands the platform a dispatch, where the views
  // are checked; the scripted clock lets it pass at once.
  g.PauseAfterCard = 2 * 10;
  g.PauseAfterTrick = 0;
  auto& platform = dynamic_cast<ScriptedPlatform&>(g.platform());
  Watch watch;
  const auto pressContinue = platform.onDispatch;
  platform.onDispatch = [&](Game& game) {
    CheckViews(game, watch);
    pressContinue(game);
  };
  long builds = 0;
  driver.onDeal = [&](const Game& game) {
    if (game.ThinksStarted) ++builds;
    CheckViews(game, watch);
  };
  const autoplay::Result result = driver.Run(3000, 1, nullptr);
  EXPECT_EQ(result.aborted, 0);
  for (const std::string& e : result.errors) ADD_FAILURE() << e;
  EXPECT_GT(builds, 2000);
  EXPECT_GT(watch.checks, 100000);
}
}  // namespace
