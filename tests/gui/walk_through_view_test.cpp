// The walk-through's navigation window on the offscreen platform: the view
// mirrors its model, and a whole walk-through runs through the Qt views,
// the deck dealt with a click on its image.
#include "app/main_window.h"
#include "app/walk_through.h"
#include "gui/walk_through_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "gui/side_window_views.h"
#include "gui/table_window_view.h"
#include "gui/why_window_view.h"
#include "program_fixture.h"
#include "support/support.h"

namespace {

struct NavigationWindow : WholeProgram {
  ShowOffView* view() const { return window.showOffView(); }
  QMdiSubWindow* frame() const { return qobject_cast<QMdiSubWindow*>(view()->parentWidget()); }
};

}  // namespace

TEST_F(NavigationWindow, MirrorsItsStepAndForwardsItsButtons) {
  MainWindowLoad(g);
  FormShowOffModel& w = g.FormShowOff;
  w.Form_Load(g);
  platform.SyncViews();
  EXPECT_FALSE(frame()->isVisible()) << "hidden when loaded";

  w.Caption = "Right Mouse Click on Bid Table";
  w.LabelShowOff[1].Caption = "what that bid would mean to your partner.\r\nAgain you will";
  w.CommandBack.Enabled = false;
  w.LayOutControls();
  w.Visible = true;
  platform.SyncViews();
  ASSERT_TRUE(frame()->isVisible());
  EXPECT_EQ(frame()->windowTitle(), "Right Mouse Click on Bid Table");
  EXPECT_FALSE(frame()->windowFlags() & Qt::WindowCloseButtonHint) << "no control box";
  // 300 x 250 pixels as a whole, taller only where the title bar would hide
  // part of the buttons.
  EXPECT_EQ(frame()->width(), 300);
  EXPECT_GE(frame()->height(), 250);
  for (QPushButton* b : {view()->forwardButton(), view()->cancelButton(), view()->backButton()})
    EXPECT_TRUE(view()->rect().contains(b->geometry())) << "shown whole";
  EXPECT_EQ(view()->textLabel()->text(), "what that bid would mean to your partner.\nAgain you will");
  EXPECT_EQ(view()->forwardButton()->text(), "Forward");
  EXPECT_EQ(view()->cancelButton()->text(), "Cancel");
  EXPECT_FALSE(view()->backButton()->isEnabled());
  // The buttons lie above the text, which lets clicks through to them.
  for (QPushButton* b : {view()->forwardButton(), view()->cancelButton(), view()->backButton()}) {
    EXPECT_EQ(b->width(), 300 / 4);
    EXPECT_EQ(view()->childAt(b->geometry().center()), b);
  }

  g.Table.WaitingForUser = true;
  view()->forwardButton()->click();
  EXPECT_FALSE(g.Table.WaitingForUser);
  // Enter presses the button that has the focus, as Space does.
  g.Table.WaitingForUser = true;
  QTest::keyClick(view()->forwardButton(), Qt::Key_Return);
  EXPECT_FALSE(g.Table.WaitingForUser);
}

TEST_F(NavigationWindow, AWholeWalkThroughRunsThroughTheViews) {
  MainWindowLoad(g);
  NoPauses(g);
  g.NextHandNumber = [](Game&) { return 1; };
  QStringList titles;
  bool acting = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (acting || !g.WalkThroughRunning || !frame()->isVisible() || !g.Table.WaitingForUser)
      return;
    acting = true;
    titles << frame()->windowTitle();
    if (view()->forwardButton()->isEnabled()) {
      view()->forwardButton()->click();
    } else {
      // Step 2: only the deal moves on.
      QWidget* deck = window.tableView()->widgetOf(g.FormTheHands.cards[0]);
      QTest::mouseClick(deck, Qt::LeftButton);
    }
    acting = false;
  });
  user.start(2);
  window.ActionOf(g.MDIDRAQ.MenuTutor)->trigger();
  user.stop();

  EXPECT_EQ(titles,
            (QStringList{"Let's begin", "Customize the Display", "Changing the Deck of cards",
                         "Turning the Hands up", "Setting up Your Hand",
                         "Turning the Hands Back Down", "Majors", "'Bids Made' Pad",
                         "Show Points", "Show Computer Bid",
                         "Right Mouse Click to Show Computer Bid",
                         "Right Mouse Click on Bid Table", "Setting the Speed",
                         "Showing the 'Cards Played' Pad", "Showing What the Computer Would Play",
                         "Right Mouse Click to Show Computer Play", "Changing to Faces",
                         "Showing the Score Pad", "Dealing Options", "Designing a Hand",
                         "Don't Score Hands", "Help", "HTML Help", "Menu Item: 'Why'",
                         "The End"}));
  EXPECT_EQ(g.Play.TricksPlayed, 13);
  EXPECT_FALSE(g.WalkThroughRunning);
  platform.SyncViews();
  EXPECT_FALSE(frame()->isVisible());
  EXPECT_TRUE(window.ActionOf(g.MDIDRAQ.MenuDeal)->isEnabled());
}

TEST_F(NavigationWindow, StaysAboveTheTableWhateverTheClientAreaActivates) {
  // The client area raises the window it activates: the table when it takes
  // the focus or when the main window comes back from a dialog, a side
  // window the user presses. The step's window lies above them all again.
  MainWindowLoad(g);
  QMdiArea* area = window.clientArea();
  auto* table = qobject_cast<QMdiSubWindow*>(window.tableView()->parentWidget());
  QStringList topmost;
  int checks = 0;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!g.WalkThroughRunning || !frame()->isVisible() || !g.Table.WaitingForUser) return;
    if (checks < 3) {
      area->setActiveSubWindow(checks == 1 ? frame() : table);
      platform.SyncViews();
      topmost << area->subWindowList(QMdiArea::StackingOrder).last()->windowTitle();
      ++checks;
      return;
    }
    view()->cancelButton()->click();
  });
  user.start(2);
  window.ActionOf(g.MDIDRAQ.MenuTutor)->trigger();
  user.stop();
  EXPECT_EQ(topmost, (QStringList{"Let's begin", "Let's begin", "Let's begin"}));
  EXPECT_LT(area->subWindowList(QMdiArea::StackingOrder).indexOf(table),
            area->subWindowList(QMdiArea::StackingOrder).indexOf(frame()));
}

TEST_F(NavigationWindow, TheMainWindowComingBackLeavesTheFocusWhereItWas) {
  // The main window comes back from a box (the walk-through's offer, a
  // dialog): the reasons window has not got the focus by that, and does
  // not hand it to the table; pressed by the user, it does.
  MainWindowLoad(g);
  if (!g.MDIDRAQ.MenuWhy.Checked) g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuWhy);
  platform.SyncViews();
  ASSERT_TRUE(g.WhyWindowLoaded);
  auto* why = qobject_cast<QMdiSubWindow*>(window.sideViews().why->parentWidget());
  ASSERT_NE(why, nullptr);
  bool tableAskedOnReturn = true, tableAskedOnActivation = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!g.WalkThroughRunning || !frame()->isVisible() || !g.Table.WaitingForUser) return;
    user.stop();
    // Another window of the program, then the main window again.
    QWidget other;
    other.show();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    g.FormTheHands.HasFocus = false;
    other.hide();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    tableAskedOnReturn = g.FormTheHands.HasFocus;
    // The user presses one of its panes.
    auto* pane = window.sideViews().why->findChild<QPlainTextEdit*>();
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    tableAskedOnActivation = g.FormTheHands.HasFocus;
    view()->cancelButton()->click();
  });
  user.start(2);
  window.ActionOf(g.MDIDRAQ.MenuTutor)->trigger();
  user.stop();
  EXPECT_FALSE(tableAskedOnReturn);
  EXPECT_TRUE(tableAskedOnActivation);
}

TEST_F(NavigationWindow, AControlOfAHiddenWindowLeavesTheFocusOnForward) {
  // The bidding box of the walk-through's auction is hidden at its end with
  // the focus on one of its buttons; the step that follows keeps Forward's.
  MainWindowLoad(g);
  platform.SyncViews();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QWidget* focusAfter = nullptr;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!g.WalkThroughRunning || !frame()->isVisible() || !g.Table.WaitingForUser) return;
    if (QApplication::focusWidget() != view()->forwardButton()) return;  // not yet given
    user.stop();
    g.FormBidTable.Form_Load(g);
    g.FormBidTable.Visible = false;
    g.FormBidTable.bidtable[1].HasFocus = true;
    platform.SyncViews();
    focusAfter = QApplication::focusWidget();
    view()->cancelButton()->click();
  });
  user.start(2);
  window.ActionOf(g.MDIDRAQ.MenuTutor)->trigger();
  EXPECT_EQ(focusAfter, view()->forwardButton());
}


TEST_F(NavigationWindow, AtTheDealItTakesTheFocusBackFromTheDeck) {
  // At the deal: a right-click on the deck and a left-click (the next back shows)
  // give the table the focus; the window takes it back each time, and the
  // third click deals.
  MainWindowLoad(g);
  NoPauses(g);
  g.NextHandNumber = [](Game&) { return 1; };
  platform.SyncViews();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QWidget* deck = window.tableView()->widgetOf(g.FormTheHands.cards[0]);
  std::vector<bool> tableTookIt, keptAfter;
  QStringList titles;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!g.WalkThroughRunning || !frame()->isVisible() || !g.Table.WaitingForUser) return;
    // Each step's focus is given before the user acts on it.
    if (keptAfter.empty() && !view()->isAncestorOf(QApplication::focusWidget())) return;
    if (g.WalkThroughStep < 2) {
      view()->forwardButton()->click();
      return;
    }
    if (g.WalkThroughStep > 2) {
      titles << frame()->windowTitle();
      view()->cancelButton()->click();
      return;
    }
    const int presses = static_cast<int>(keptAfter.size());
    QTest::mouseClick(deck, presses == 0 ? Qt::RightButton : Qt::LeftButton);
    if (presses == 2) return;  // the deal
    tableTookIt.push_back(!view()->isAncestorOf(QApplication::focusWidget()));
    platform.SyncViews();
    keptAfter.push_back(view()->isAncestorOf(QApplication::focusWidget()) &&
                        window.clientArea()->activeSubWindow() == frame());
  });
  user.start(2);
  window.ActionOf(g.MDIDRAQ.MenuTutor)->trigger();
  user.stop();
  EXPECT_EQ(tableTookIt, (std::vector<bool>{true, true}));
  EXPECT_EQ(keptAfter, (std::vector<bool>{true, true}));
  EXPECT_EQ(titles, QStringList{"Turning the Hands up"});
}

TEST_F(NavigationWindow, EveryStepsTextCanBeReadWholeAboveTheButtons) {
  // The window keeps its size and its 12-point text: a text longer than
  // the room above the buttons scrolls, down to its last line.
  MainWindowLoad(g);
  FormShowOffModel& w = g.FormShowOff;
  w.Form_Load(g);
  QScrollArea* area = view()->textArea();
  QLabel* text = view()->textLabel();
  for (const bool beside : {false, true})
    for (int step = 0; step <= 28; ++step) {
      const std::string caption = WalkThroughText(g, step);
      if (caption.empty()) continue;
      SCOPED_TRACE((beside ? "beside the table, step " : "over the table, step ") +
                   std::to_string(step));
      if (beside)
        w.PlaceBesideTable(g);
      else
        w.PlaceOverTable(g);
      w.LayOutControls();
      w.LabelShowOff[1].Caption = caption;
      w.Visible = true;
      platform.SyncViews();
      QApplication::processEvents();  // the scroll area lays its text out
      EXPECT_EQ(text->font().pointSizeF(), 12);
      for (QPushButton* b : {view()->forwardButton(), view()->cancelButton(), view()->backButton()})
        EXPECT_LT(area->geometry().bottom(), b->geometry().top()) << "the text ends above them";
      const int room = area->viewport()->height();
      const int needed = text->heightForWidth(area->viewport()->width());
      QScrollBar* bar = area->verticalScrollBar();
      if (needed > room) {
        EXPECT_TRUE(bar->isVisible());
        EXPECT_GE(bar->maximum() + room, needed) << "its last line can be scrolled to";
      } else {
        EXPECT_FALSE(bar->isVisible());
      }
    }
}
