#include "app/main_window.h"
#include "gui/main_window_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <deque>
#include <fstream>
#include <sstream>

#include "core/game.h"
#include "core/wait.h"
#include "gui/application.h"
#include "gui/card_painter.h"
#include "gui/qt_platform.h"
#include "gui/score_pad_view.h"
#include "gui/table_window_view.h"
#include "program_fixture.h"
#include "support/support.h"

namespace {

// Every named menu item with its action, depth first.
void Walk(MainWindowView& w, MenuItem& item, std::vector<std::pair<MenuItem*, QAction*>>& out) {
  out.emplace_back(&item, w.ActionOf(item));
  for (MenuItem* child : item.Items) Walk(w, *child, out);
}

}  // namespace

TEST_F(WholeProgram, TheMenuBarMirrorsTheMenuModel) {
  MainWindowLoad(g);
  platform.SyncViews();
  const QList<QAction*> bar = window.menuBar()->actions();
  ASSERT_EQ(bar.size(), 7);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(bar[i]->text().toStdString(), g.MDIDRAQ.MenuBar[i]->Caption);

  std::vector<std::pair<MenuItem*, QAction*>> items;
  for (MenuItem* top : g.MDIDRAQ.MenuBar) Walk(window, *top, items);
  for (const auto& [item, action] : items) {
    ASSERT_NE(action, nullptr) << item->Name;
    EXPECT_EQ(action->isSeparator(), item->Separator) << item->Name;
    if (item->Separator) continue;
    EXPECT_EQ(action->text().toStdString(), item->Caption) << item->Name;
    EXPECT_EQ(action->isChecked(), item->Checked) << item->Name;
    EXPECT_EQ(action->menu() != nullptr, !item->Items.empty()) << item->Name;
  }
  // The submenu keeps its items in the model's order.
  const QList<QAction*> oneLevel = window.ActionOf(g.MDIDRAQ.Menu1LevelBids)->menu()->actions();
  ASSERT_EQ(oneLevel.size(), 4);
  EXPECT_EQ(oneLevel[0]->text(), "Decide at Time");
  EXPECT_TRUE(oneLevel[0]->isChecked());
  EXPECT_EQ(oneLevel[3]->text(), "Throw Them Out");
}

TEST_F(WholeProgram, AMenuClickGoesToTheModelsHandlerAndTheMarkFollowsTheModel) {
  MainWindowLoad(g);
  platform.SyncViews();
  QAction* faces = window.ActionOf(g.MDIDRAQ.MenuFaces);
  faces->trigger();
  EXPECT_TRUE(g.Options.Faces);
  platform.SyncViews();
  EXPECT_TRUE(faces->isChecked());

  // The mark is the model's: a click on a checked item of a group of
  // choices leaves it checked.
  QAction* decide = window.ActionOf(g.MDIDRAQ.MenuDecideatTime);
  decide->trigger();
  platform.SyncViews();
  EXPECT_TRUE(decide->isChecked());

  g.MDIDRAQ.MenuHandNumber.Caption = "Hand # 1234";
  g.MDIDRAQ.MenuDeal.Enabled = false;
  platform.SyncViews();
  EXPECT_EQ(window.ActionOf(g.MDIDRAQ.MenuHandNumber)->text(), "Hand # 1234");
  EXPECT_FALSE(window.ActionOf(g.MDIDRAQ.MenuDeal)->isEnabled());
}

TEST_F(WholeProgram, TheTableShowsTheDeckAndItsPassiveControlsRouteTheFocus) {
  MainWindowLoad(g);
  platform.SyncViews();
  EXPECT_TRUE(window.isVisible());
  // The table is shown; its side windows wait hidden until a hand needs them.
  EXPECT_TRUE(window.tableView()->parentWidget()->isVisible());
  EXPECT_FALSE(window.scorePadView()->parentWidget()->isVisible()) << "the score pad";
  QWidget* deck = window.tableView()->cardImage(0);
  EXPECT_TRUE(deck->isVisible());
  EXPECT_EQ(deck->size(), QSize(71, 96));
  EXPECT_FALSE(static_cast<QLabel*>(deck)->pixmap().isNull());
  // Nothing of a hidden control is drawn: no empty box for the hand number.
  EXPECT_FALSE(window.tableView()->widgetOf(g.FormTheHands.TxtGameNumber)->isVisible());

  g.ContinueWindowLoaded = true;
  g.FormContinue.Visible = true;
  auto* pile = static_cast<ClickableLabel*>(window.tableView()->widgetOf(g.FormTheHands.PicTricksTaken[1]));
  emit pile->clicked();  // a won-trick pile
  EXPECT_TRUE(g.FormContinue.HasFocus);
}

TEST_F(WholeProgram, ClosingFromInsideAWaitAsksOnceUnwindsAndClosesTheWindow) {
  bool waitEnded = false;
  platform.answers = {MsgAnswer::Yes};  // save the hand in progress
  // A command that waits for the user's card; the close box is pressed
  // while it waits.
  QTimer::singleShot(0, [&] {
    g.Play.PlayRunning = true;
    QTimer::singleShot(20, [&] { window.close(); });
    WaitForUser(g, "the user's card");
    waitEnded = true;
  });

  EXPECT_EQ(RunGame(g, platform, window), 0);

  EXPECT_TRUE(waitEnded);
  EXPECT_TRUE(g.Quitting);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(g.ProgramEnded);  // the window's unload ran
  EXPECT_EQ(platform.asked,
            std::vector<std::string>{"Would you like to save the hand in progress?"});
  std::ifstream in(folder.path() / "draq.ini", std::ios::binary);
  std::string line1, line2;
  std::getline(in, line1);
  std::getline(in, line2);
  EXPECT_EQ(line2, "0,0,0,0,\"RestartFromCBF\"\r");
}

TEST_F(WholeProgram, ARefusedCloseKeepsTheProgramRunning) {
  MainWindowLoad(g);
  platform.SyncViews();
  platform.answers = {MsgAnswer::No};
  window.close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(g.Quitting);
  EXPECT_FALSE(g.ExitingProgram);
  EXPECT_EQ(platform.asked, std::vector<std::string>{"You do want to quit, don't you?"});
}

TEST_F(WholeProgram, RestoringFromMaximisedReturnsToTheNormalPlaceOnTheScreen) {
  MainWindowLoad(g);
  platform.SyncViews();
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.isMaximized()) << "the window starts maximised";
  const QRect screenArea = window.screen()->availableGeometry();
  const auto onScreenAndSmaller = [&] {
    EXPECT_TRUE(screenArea.contains(window.frameGeometry()))
        << "the title bar and all on the screen";
    EXPECT_LT(window.width(), screenArea.width());
    EXPECT_LT(window.height(), screenArea.height());
  };

  // Restored by the window manager before it ever had a normal place.
  window.setWindowState(Qt::WindowNoState);
  QCoreApplication::processEvents();
  EXPECT_EQ(g.MDIDRAQ.WindowState, 0);
  onScreenAndSmaller();

  // A normal place the user chose is kept across maximising, whether the
  // window manager or the program restores the window.
  window.move(40, 30);
  window.resize(500, 400);
  QCoreApplication::processEvents();
  for (const bool byTheProgram : {false, true}) {
    g.MDIDRAQ.WindowState = 2;
    platform.SyncViews();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.isMaximized());
    if (byTheProgram) {
      g.MDIDRAQ.WindowState = 0;
      platform.SyncViews();
    } else {
      window.setWindowState(Qt::WindowNoState);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.pos(), QPoint(40, 30)) << byTheProgram;
    EXPECT_EQ(window.size(), QSize(500, 400)) << byTheProgram;
    EXPECT_EQ(g.MDIDRAQ.Width, Twips(500));
  }
}
