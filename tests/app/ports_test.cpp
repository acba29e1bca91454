// The port each owner of the game puts in place: what one of its waits does,
// and whether the walk-through can go on from a wait of the hand.
#include <gtest/gtest.h>

#include <utility>

#include "app/program.h"
#include "core/wait.h"
#include "rules/types.h"
#include "support/support.h"

namespace {

template <typename Owner>
void ExpectPort(const char* owner, bool arranges, bool walks) {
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
}

}  // namespace

TEST(Ports, EachOwnerWaitsThroughAPortOfItsOwn) {
  // A bare game only lets the events run; the table keeps its windows in
  // place; the program also goes on with the walk-through.
  ExpectPort<Game>("Game", false, false);
  ExpectPort<TableGame>("TableGame", true, false);
  ExpectPort<Program>("Program", true, true);
}
