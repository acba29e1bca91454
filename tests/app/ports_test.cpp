// The port each owner of the game puts in place: what one of its waits does,
// whether the walk-through can go on from a wait of the hand, and what an
// internal error at the user's table offers.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "app/program.h"
#include "core/errors.h"
#include "core/wait.h"
#include "rules/types.h"
#include "support/support.h"

namespace {

// The windows an owner has: a bare game has none, the table game the
// table's, the program also the walk-through's.
template <typename Owner>
constexpr bool kHasTable = std::is_base_of_v<TableGame, Owner>;
template <typename Owner>
constexpr bool kHasWalkThrough = std::is_base_of_v<Program, Owner>;

template <typename Owner>
void ExpectPort(const char* owner) {
  SCOPED_TRACE(owner);
  TempFolder folder;
  ScriptedPlatform platform(folder.str());
  Owner g(platform);
  if constexpr (kHasTable<Owner>) g.FormTheHands.Form_Load(g);
  // A user at the table, and the bidding box off the middle of the table.
  g.Table.HumanSeat = seat::South;
  if constexpr (kHasTable<Owner>) {
    g.FormTheHands.Top = 0;
    g.FormTheHands.Height = 7000;
    g.BidTableLoaded = true;
    g.FormBidTable.Height = 1000;
    g.FormBidTable.Top = 0;
  }
  // A bare game has no window to keep in place: its wait only lets its own
  // events run.
  int dispatches = 0;
  const Game* dispatched = nullptr;
  platform.onDispatch = [&dispatches, &dispatched](Game& d) {
    ++dispatches;
    dispatched = &d;
  };
  bool first = true;
  WaitWhile(g, "a wait of one dispatch", [&first] { return std::exchange(first, false); });
  EXPECT_EQ(dispatches, 1);
  EXPECT_EQ(dispatched, static_cast<const Game*>(&g));
  if constexpr (kHasTable<Owner>) {
    EXPECT_EQ(g.FormBidTable.Top, 3000);
  }

  // The walk-through's first step shows its window; Cancel ends it there.
  // Without the walk-through's window the port does not wait at all.
  bool shown = false;
  dispatches = 0;
  platform.onDispatch = [&](Game&) {
    ++dispatches;
    if constexpr (kHasWalkThrough<Owner>) {
      if (!g.WalkThroughWindowLoaded || !g.FormShowOff.Visible) return;
      shown = true;
      g.FormShowOff.ComStop_Click(g);
    }
  };
  g.port().RunWalkThrough();
  if constexpr (kHasWalkThrough<Owner>) {
    EXPECT_TRUE(shown);
  } else {
    EXPECT_EQ(dispatches, 0);
  }
  EXPECT_FALSE(g.WalkThroughRunning);

  // Yes to the question: with the table windows the report follows (no
  // browser, its two waits for Continue answered); a bare game has no window
  // to show it in, nor any wait.
  platform.shown.clear();
  platform.answers = {MsgAnswer::Yes, MsgAnswer::No};
  int reportWaits = 0;
  if constexpr (kHasTable<Owner>) {
    platform.onDispatch = [&reportWaits, &g](Game&) {
      if (!g.FormContinue.Visible) return;
      ++reportWaits;
      g.FormContinue.ComWaitForYou_Click(g);
    };
  } else {
    platform.onDispatch = [&reportWaits](Game&) { ++reportWaits; };
  }
  ReportError(g, "Test error");
  ASSERT_FALSE(platform.messages().empty());
  EXPECT_EQ(platform.messages()[0].rfind("An error has occured.", 0), 0u);
  EXPECT_EQ(platform.messages().size(), kHasTable<Owner> ? 5u : 1u);
  EXPECT_EQ(reportWaits, kHasTable<Owner> ? 2 : 0);
  if constexpr (kHasTable<Owner>) {
    EXPECT_TRUE(g.ProblemReportMode);
  }
  EXPECT_EQ(g.LastErrorText, "Test error");
}

}  // namespace

TEST(Ports, EachOwnerWaitsThroughAPortOfItsOwn) {
  // A bare game only lets the events run and asks an internal error's
  // question; the table keeps its windows in place and offers the whole
  // problem report; the program also goes on with the walk-through.
  ExpectPort<Game>("Game");
  ExpectPort<TableGame>("TableGame");
  ExpectPort<Program>("Program");
}
