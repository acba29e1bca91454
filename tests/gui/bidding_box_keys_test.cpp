// The bidding box from the keyboard, through the real views: the suggested
// call holds the focus at every call of several hands, the first call of a
// hand included; Space and Enter make the focused call; the arrow keys move
// across the grid of calls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "core/call_recorder.h"
#include "core/hand_fixture.h"
#include "gui/side_window_views.h"
#include "gui/table_window_view.h"
#include "program_fixture.h"
#include "rules/types.h"
#include "support/support.h"

using fixture::Code;

namespace {

// The quiet settings with "Show &Computer Bid" checked.
std::string SuggestingSettings() {
  return SettingsWith({{"#TRUE#,#FALSE#,#FALSE#,#FALSE#\r\n#FALSE#,#FALSE#\r\n",
                        "#TRUE#,#FALSE#,#FALSE#,#FALSE#\r\n#TRUE#,#FALSE#\r\n"}});
}

int ButtonOfCall(int code) { return code == call::Redouble ? call::Double : code; }

struct KeyboardBidding : WholeProgram {
  KeyboardBidding() : WholeProgram(SuggestingSettings()) {}

  // One step of the user: at a call, a few ticks after the box is up (as a
  // person would take), the focus is checked and the focused call made with
  // Space or Enter; cards and Continue by the mouse.
  void Act() {
    const TableSideViews& side = window.sideViews();
    if (g.FormContinue.Visible) {
      QTest::mouseClick(side.continueWindow->continueButton(), Qt::LeftButton);
      return;
    }
    if (UsersTurnToCall(g)) {
      const long turn = g.CallsRecorded;
      if (turn != turnSeen_) {
        turnSeen_ = turn;
        ticks_ = 0;
      }
      if (++ticks_ < 3) return;
      const int round = g.Auction.Round;
      const int suggestion = g.Auction.Calls[round][g.Table.SeatToAct];
      QPushButton* expected = side.bidTable->button(ButtonOfCall(suggestion));
      QWidget* focused = QApplication::focusWidget();
      const bool first = round == 1;
      ++(first ? firstCalls : laterCalls);
      if (focused != expected) {
        const auto* button = qobject_cast<QPushButton*>(focused);
        ADD_FAILURE() << (first ? "first" : "later") << " call of hand " << hands
                      << ": the focus is on "
                      << (button ? "\"" + button->text().toStdString() + "\"" : "no call")
                      << ", not the suggestion " << suggestion;
        g.Quitting = true;
        return;
      }
      QTest::keyClick(focused, useEnter_ ? Qt::Key_Return : Qt::Key_Space);
      useEnter_ = !useEnter_;
      if (g.Table.WaitingForUser) {
        ADD_FAILURE() << "the key made no call";
        g.Quitting = true;
        return;
      }
      // The double button makes a redouble too; the recorder tells them apart.
      EXPECT_EQ(ButtonOfCall(g.Auction.Calls[round][g.Table.HumanSeat]), ButtonOfCall(suggestion));
      return;
    }
    if (UsersTurnToPlay(g)) {
      const int s = g.Table.SeatToAct;
      const int slot = PlayableSlot(g);
      ASSERT_NE(slot, 0);
      QTest::mouseClick(window.tableView()->cardImage(13 * (s - 1) + slot), Qt::LeftButton, {},
                        QPoint(3, 3));
    }
  }

  int hands = 0;
  int firstCalls = 0;
  int laterCalls = 0;

 private:
  long turnSeen_ = -1;
  int ticks_ = 0;
  bool useEnter_ = false;
};

}  // namespace

TEST_F(KeyboardBidding, TheSuggestionHasTheFocusAtEveryCallOfEveryHand) {
  MainWindowLoad(g);
  ASSERT_FALSE(g.ProgramEnded);
  ASSERT_TRUE(g.MDIDRAQ.MenuShowCompBid.Checked);
  NoPauses(g);
  platform.SyncViews();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QTimer user;
  user.setInterval(1);
  QObject::connect(&user, &QTimer::timeout, [this] { Act(); });
  user.start();
  QTimer::singleShot(120000, [this] {
    ADD_FAILURE() << "the hands did not end";
    g.Quitting = true;
  });

  // Several hands: between them the box is unloaded with the focus on the
  // button of the user's last call.
  for (hands = 1; hands <= 4 && !g.Quitting; ++hands) {
    QTest::mouseClick(window.tableView()->cardImage(0), Qt::LeftButton);
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  }
  user.stop();
  EXPECT_GE(firstCalls, 4);
  EXPECT_GE(laterCalls, 1);
}

TEST_F(KeyboardBidding, TheArrowsMoveAcrossTheGridAndEnterMakesTheFocusedCall) {
  AtSouthsFirstCall(Code("1H"));
  platform.SyncViews();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const BidTableView& box = *window.sideViews().bidTable;
  // Each key, and the call whose button then has the focus ("rebid" is 2).
  const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Left, Code("1D")}, {Qt::Key_Up, call::Pass},
                                           {Qt::Key_Right, 2},         {Qt::Key_Down, Code("1H")},
                                           {Qt::Key_Down, Code("2H")}, {Qt::Key_Right, Code("2S")},
                                           {Qt::Key_Left, Code("2H")}};
  int ticks = 0;
  QTimer user;
  user.setInterval(1);
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!g.Table.WaitingForUser || ++ticks != 3) return;
    EXPECT_EQ(QApplication::focusWidget(), box.button(Code("1H")));
    for (const auto& [key, focused] : steps) {
      QTest::keyClick(QApplication::focusWidget(), key);
      EXPECT_EQ(QApplication::focusWidget(), box.button(focused)) << QTest::toString(key);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
  });
  user.start();
  QTimer::singleShot(10000, [this] { g.Quitting = true; });
  g.FormBidTable.DoHumanBid(g);
  EXPECT_FALSE(g.Quitting) << "no call was made";
  EXPECT_EQ(g.Auction.Calls[1][seat::South], Code("2H"));
}

TEST_F(KeyboardBidding, AStrayClickOnTheTableLeavesTheFocusOnTheSuggestion) {
  AtSouthsFirstCall(Code("1H"));
  platform.SyncViews();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const BidTableView& box = *window.sideViews().bidTable;
  auto* table = qobject_cast<QMdiSubWindow*>(window.tableView()->parentWidget());
  ASSERT_NE(table, nullptr);
  int ticks = 0;
  QTimer user;
  user.setInterval(1);
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!g.Table.WaitingForUser) return;
    ++ticks;
    if (ticks == 3) {
      ASSERT_EQ(QApplication::focusWidget(), box.button(Code("1H")));
      // A press on the table between North's hand and the box makes the
      // table the active window, which takes the focus from the box.
      window.clientArea()->setActiveSubWindow(table);
      EXPECT_NE(QApplication::focusWidget(), box.button(Code("1H")));
    }
    if (ticks == 8) {
      EXPECT_EQ(QApplication::focusWidget(), box.button(Code("1H"))) << "the focus came back";
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
  });
  user.start();
  QTimer::singleShot(10000, [this] { g.Quitting = true; });
  g.FormBidTable.DoHumanBid(g);
  EXPECT_FALSE(g.Quitting) << "no call was made";
  EXPECT_EQ(g.Auction.Calls[1][seat::South], Code("1H"));
}
