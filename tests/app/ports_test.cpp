// The port each owner of the game puts in place: what one of its waits does,
// whether the walk-through can go on from a wait of the hand, and what an
// internal error at the user's table offers.
#include <gtest/gtest.h>

#include <utility>

#include "app/program.h"
#include "core/errors.h"
#include "core/wait.h"
#include "rules/types.h"
#include "support/support.h"

namespace {

template <typename Owner>
void ExpectPort(const char* owner, bool arranges, bool walks, bool reports) {
  SCOPED_TRACE(owner);
  TempFolder folder;
  ScriptedPlatform platform(folder.str());
  Owner g(platform);
  g.FormTheHands.Form_Load(g);
  // A user at the table, and the bidding box off the middle of the table.
  g.Table.HumanSeat = seat::South;
  g.FormTheHands.Top = 0;
  g.FormTheHands.Height = 7000;
  g.BidTableLoaded = true;
  g.FormBidTable.Height = 1000;
  g.FormBidTable.Top = 0;
  int dispatches = 0;
  platform.onDispatch = [&dispatches](Game&) { ++dispatches; };
  bool first = true;
  WaitWhile(g, "a wait of one dispatch", [&first] { return std::exchange(first, false); });
  EXPECT_EQ(dispatches, 1);
  EXPECT_EQ(g.FormBidTable.Top, arranges ? 3000 : 0);

  // The walk-through's first step shows its window; Cancel ends it there.
  bool shown = false;
  platform.onDispatch = [&shown](Game& game) {
    if (!game.WalkThroughWindowLoaded || !game.FormShowOff.Visible) return;
    shown = true;
    game.FormShowOff.ComStop_Click(game);
  };
  g.port().RunWalkThrough();
  EXPECT_EQ(shown, walks);
  EXPECT_FALSE(g.WalkThroughRunning);

  // Yes to the question: with the table windows the report follows (no
  // browser, its two waits for Continue answered); a bare game has no window
  // to show it in.
  platform.shown.clear();
  platform.answers = {MsgAnswer::Yes, MsgAnswer::No};
  int reportWaits = 0;
  platform.onDispatch = [&reportWaits](Game& game) {
    if (!game.FormContinue.Visible) return;
    ++reportWaits;
    game.FormContinue.ComWaitForYou_Click(game);
  };
  ReportError(g, "Test error");
  ASSERT_FALSE(platform.messages().empty());
  EXPECT_EQ(platform.messages()[0].rfind("An error has occured.", 0), 0u);
  EXPECT_EQ(platform.messages().size(), reports ? 5u : 1u);
  EXPECT_EQ(reportWaits, reports ? 2 : 0);
  EXPECT_EQ(g.ProblemReportMode, reports);
  EXPECT_EQ(g.LastErrorText, "Test error");
}

}  // namespace

TEST(Ports, EachOwnerWaitsThroughAPortOfItsOwn) {
  // A bare game only lets the events run and asks an internal error's
  // question; the table keeps its windows in place and offers the whole
  // problem report; the program also goes on with the walk-through.
  ExpectPort<Game>("Game", false, false, false);
  ExpectPort<TableGame>("TableGame", true, false, true);
  ExpectPort<Program>("Program", true, true, true);
}
