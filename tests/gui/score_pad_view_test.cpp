/*
 * Fills a score pad in the program's model, shows it through the Qt views and reads the label
 * texts back by column.
 */
#include "gui/score_pad_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/program.h"
#include "gui/card_painter.h"
#include "gui/main_window_view.h"
#include "gui/qt_platform.h"
#include "program_fixture.h"
#include "support/support.h"

namespace {
TEST(ScorePadView, ShowsThePadsNumbersInTheirColumns) {
  App();
  TempFolder folder;
  CardPainter painter;
  painter.Load();
  FolderQtPlatform platform(painter, folder.str());
  Program g(platform);
  MainWindowView window(g, platform, painter);
  g.ScorePad.AboveLine[1] = 30;
  g.ScorePad.AboveLine[2] = 500;
  g.ScorePad.BelowLine[1][1] = 120;
  g.ScorePad.BelowLine[2][2] = 60;
  g.FormScore.Show(g);
  platform.SyncViews();

  ScorePadView* view = window.scorePadView();
  ASSERT_NE(view, nullptr);
  // isVisibleTo holds even while the main window itself is not shown.
  EXPECT_TRUE(view->parentWidget()->isVisibleTo(&window));
  QStringList left, right;
  for (QLabel* label : view->findChildren<QLabel*>()) {
    // Blank labels are skipped; x = 40 pixels divides the two columns.
    if (label->text().isEmpty()) continue;
    (label->x() < 40 ? left : right) << label->text().trimmed();
  }
  // Order follows findChildren, not height on the pad.
  EXPECT_EQ(left, (QStringList{"30", "120"}));
  EXPECT_EQ(right, (QStringList{"500", "60"}));
}
}  // namespace
