// The waits of the real program sleep in Qt's event loop: a wait for the user
// wakes only for an event, a timed pause once more at its end.
#include <gtest/gtest.h>

#include <QTimer>

#include "app/program.h"
#include "core/wait.h"
#include "gui/card_painter.h"
#include "gui/qt_platform.h"
#include "gui_fixture.h"
#include "tablewin/table_windows.h"

namespace {

// The Qt platform, counting its dispatches.
class CountingPlatform : public QtPlatform {
 public:
  using QtPlatform::QtPlatform;
  void DispatchEvents(Game& g) override {
    ++dispatches;
    QtPlatform::DispatchEvents(g);
  }
  int dispatches = 0;
};

struct Waits : ::testing::Test {
  struct AppFirst {
    AppFirst() { App(); }
  } appFirst;
  CardPainter painter;
  CountingPlatform platform{painter};
  Program g{platform};
};

}  // namespace

TEST_F(Waits, AWaitForTheUserWakesOnlyWhenSomethingHappens) {
  g.Table.HumanSeat = 1;
  // The user answers after a while; nothing else happens meanwhile.
  QTimer::singleShot(200, [this] { g.Table.WaitingForUser = false; });
  const double start = platform.MonotonicSeconds();
  WaitForUser(g, "the user");
  EXPECT_GE(platform.MonotonicSeconds() - start, 0.19);
  EXPECT_LE(platform.dispatches, 2) << "the wait woke without an event";
}

TEST_F(Waits, ATimedPauseSleepsToItsEndAndWakesThere) {
  g.Table.HumanSeat = 1;
  const double start = platform.MonotonicSeconds();
  WaitHundredths(g, 30);
  EXPECT_GE(platform.MonotonicSeconds() - start, 0.3);
  EXPECT_LE(platform.dispatches, 3);
  // Once the pause is over, nothing is left to wake the next wait.
  platform.dispatches = 0;
  QTimer::singleShot(100, [this] { g.Table.WaitingForUser = false; });
  WaitForUser(g, "the user");
  EXPECT_LE(platform.dispatches, 2);
}

TEST_F(Waits, ASinglePassOfTheArrangementOutsideAWaitLoopDoesNotSleep) {
  // The auction arranges the windows once between calls: with nothing to
  // do, that pass returns at once rather than waiting for an event, at the
  // top and inside an event handler of a wait (the deck's click, inside the
  // wait for the next command, runs the whole hand).
  QTimer::singleShot(2000, [] {});
  double start = platform.MonotonicSeconds();
  ArrangeWindows(g);
  EXPECT_LT(platform.MonotonicSeconds() - start, 1.0);

  double inHandler = -1;
  QTimer::singleShot(10, [&] {
    start = platform.MonotonicSeconds();
    ArrangeWindows(g);
    inHandler = platform.MonotonicSeconds() - start;
  });
  QTimer::singleShot(2000, [] {});
  platform.BeginWait("the next command");
  while (inHandler < 0) platform.DispatchEvents(g);
  platform.EndWait();
  EXPECT_LT(inHandler, 1.0);
}
