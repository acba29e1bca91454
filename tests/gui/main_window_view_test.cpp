#include "gui/main_window_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <deque>
#include <fstream>
#include <sstream>

#include "core/game.h"
#include "core/wait.h"
#include "gui/application.h"
#include "gui/card_painter.h"
#include "gui/qt_platform.h"
#include "gui/table_window_view.h"
#include "gui_fixture.h"
#include "support/support.h"

namespace {

// The Qt platform with the message boxes answered from a script and the
// application folder in a temporary folder.
class ScriptedQtPlatform : public QtPlatform {
 public:
  ScriptedQtPlatform(CardPainter& painter, std::string folder)
      : QtPlatform(painter), folder_(std::move(folder)) {}
  std::deque<MsgAnswer> answers;
  std::vector<std::string> asked;
  MsgAnswer MessageBox(const std::string& text, MsgButtons, MsgIcon, const std::string&,
                       int) override {
    asked.push_back(text);
    MsgAnswer a = answers.empty() ? MsgAnswer::No : answers.front();
    if (!answers.empty()) answers.pop_front();
    return a;
  }
  std::string AppFolder() override { return folder_; }

 private:
  std::string folder_;
};

// A settings file that starts the program without any question.
const char* const kQuietSettings =
    "\"\",\"\",\"\",#FALSE#\r\n0,0,0,0,\"\"\r\n2159,#TRUE#,#TRUE#,#TRUE#,#TRUE#\r\n"
    "25,0,25,50,16711680\r\n#TRUE#,#FALSE#,#FALSE#,#FALSE#\r\n#FALSE#,#FALSE#\r\n2,2,2,2\r\n"
    "#TRUE#,#TRUE#\r\n#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n0,#FALSE#,#FALSE#\r\n"
    "#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n0,1,#FALSE#\r\n#FALSE#,#FALSE#,7\r\n57,0,0,2\r\n"
    "0,2340,5850\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#\r\n"
    "#TRUE#,#FALSE#\r\n-20,1,1\r\n-20,2,2\r\n-20,3,3\r\n-20,0,0\r\n-20,0,0\r\n";

struct Program : ::testing::Test {
  Program() {
    painter.Load();
    std::ofstream(folder.path() / "draq.ini", std::ios::binary) << kQuietSettings;
  }
  struct AppFirst {
    AppFirst() { App(); }
  } appFirst;
  TempFolder folder;
  CardPainter painter;
  ScriptedQtPlatform platform{painter, folder.str()};
  Game g{platform};
  MainWindowView window{g, platform, painter};
};

// Every named menu item with its action, depth first.
void Walk(MainWindowView& w, MenuItem& item, std::vector<std::pair<MenuItem*, QAction*>>& out) {
  out.emplace_back(&item, w.ActionOf(item));
  for (MenuItem* child : item.Items) Walk(w, *child, out);
}

}  // namespace

TEST_F(Program, TheMenuBarMirrorsTheMenuModel) {
  g.MDIDRAQ.Load(g);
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

TEST_F(Program, AMenuClickGoesToTheModelsHandlerAndTheMarkFollowsTheModel) {
  g.MDIDRAQ.Load(g);
  platform.SyncViews();
  QAction* faces = window.ActionOf(g.MDIDRAQ.MenuFaces);
  faces->trigger();
  EXPECT_TRUE(g.Options.Faces);
  platform.SyncViews();
  EXPECT_TRUE(faces->isChecked());

  // An item whose handler is not there yet keeps its mark as the model says.
  QAction* points = window.ActionOf(g.MDIDRAQ.MenuShowPoints);
  points->trigger();
  platform.SyncViews();
  EXPECT_FALSE(points->isChecked());

  g.MDIDRAQ.MenuHandNumber.Caption = "Hand # 1234";
  g.MDIDRAQ.MenuDeal.Enabled = false;
  platform.SyncViews();
  EXPECT_EQ(window.ActionOf(g.MDIDRAQ.MenuHandNumber)->text(), "Hand # 1234");
  EXPECT_FALSE(window.ActionOf(g.MDIDRAQ.MenuDeal)->isEnabled());
}

TEST_F(Program, TheTableShowsTheDeckAndItsPassiveControlsRouteTheFocus) {
  g.MDIDRAQ.Load(g);
  platform.SyncViews();
  EXPECT_TRUE(window.isVisible());
  // The table and the score pad, which stays hidden until a hand is scored.
  EXPECT_EQ(window.clientArea()->subWindowList().size(), 2);
  EXPECT_TRUE(window.clientArea()->subWindowList()[0]->isVisible());
  EXPECT_FALSE(window.clientArea()->subWindowList()[1]->isVisible());
  const QList<ClickableLabel*> images = window.tableView()->findChildren<ClickableLabel*>();
  ASSERT_FALSE(images.isEmpty());
  ClickableLabel* deck = images[0];  // the first image made is cards(0)
  EXPECT_TRUE(deck->isVisible());
  EXPECT_EQ(deck->size(), QSize(71, 96));
  EXPECT_FALSE(deck->pixmap().isNull());

  g.ContinueWindowLoaded = true;
  g.FormContinue.Visible = true;
  emit images[57]->clicked();  // a won-trick pile
  EXPECT_TRUE(g.FormContinue.HasFocus);
}

TEST_F(Program, ClosingFromInsideAWaitAsksOnceUnwindsAndClosesTheWindow) {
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

TEST_F(Program, ARefusedCloseKeepsTheProgramRunning) {
  g.MDIDRAQ.Load(g);
  platform.SyncViews();
  platform.answers = {MsgAnswer::No};
  window.close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(g.Quitting);
  EXPECT_FALSE(g.ExitingProgram);
  EXPECT_EQ(platform.asked, std::vector<std::string>{"You do want to quit, don't you?"});
}
