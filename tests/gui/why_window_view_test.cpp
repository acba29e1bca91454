// The reasons window's view: it shows the model's panes and forwards the
// drags of a border and of a pane's text; it refuses to close while
// "Show &Reasons" is checked.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "app/main_window.h"
#include "gui/side_window_views.h"
#include "gui/why_window_view.h"
#include "program_fixture.h"

namespace {
// The quiet settings with the reasons shown.
std::string ReasonsSettings() {
  std::string s = kQuietSettings;
  const std::string from = "#FALSE#,#FALSE#,7\r\n";
  s.replace(s.find(from), from.size(), "#TRUE#,#FALSE#,7\r\n");
  return s;
}

struct ReasonsShown : WholeProgram {
  ReasonsShown() : WholeProgram(ReasonsSettings()) {}
};
}  // namespace

TEST_F(ReasonsShown, ThePanesShowTheModelAndTheMouseDragsGoToIt) {
  MainWindowLoad(g);
  platform.SyncViews();
  ASSERT_TRUE(g.WhyWindowLoaded && g.FormWhy.Visible);
  WhyWindowView& view = *window.sideViews().why;
  ASSERT_TRUE(view.parentWidget()->isVisible());
  EXPECT_EQ(view.parentWidget()->windowTitle(), "Why Would I do that");

  // The tables of the texts line up: a column starts at the same place on
  // every line, whatever the letters before it, in whichever font the
  // machine offers.
  FormWhyModel& w = g.FormWhy;
  w.TextWhyWouldIDoThat[1].Caption = "iiiiiiii|\r\nMMMMMMMM|\r\n l.W, m:|\r\n";
  platform.SyncViews();
  QPlainTextEdit* first = view.pane(1);
  const auto columnAt = [first](int line, int column) {
    QTextCursor cursor(first->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
    return first->cursorRect(cursor).left();
  };
  EXPECT_GT(columnAt(0, 8), columnAt(0, 0));
  for (int line = 1; line <= 2; ++line)
    for (int column : {1, 4, 8}) EXPECT_EQ(columnAt(line, column), columnAt(0, column)) << line;

  w.TextWhyWouldIDoThat[1].Caption = "  Lead   Sluffed\r\nC Not.   Not.  \r\n";
  platform.SyncViews();
  EXPECT_EQ(view.pane(1)->toPlainText(), "  Lead   Sluffed\nC Not.   Not.  \n");
  for (int i = 1; i <= 5; ++i) {
    const Control& c = w.TextWhyWouldIDoThat[i];
    EXPECT_EQ(view.pane(i)->isVisible(), i <= 3) << i;
    if (i <= 3) {
      EXPECT_EQ(view.pane(i)->geometry(), QRect(Px(c.Left), Px(c.Top), Px(c.Width), Px(c.Height)));
    }
  }

  // The gap between panes 1 and 2, dragged 40 pixels down.
  const int gap = view.pane(1)->geometry().bottom() + 1;
  const int before = g.Options.WhyPanes[1].PaneHeight;
  QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, gap));
  QMouseEvent move(QEvent::MouseMove, QPointF(50, gap + 40), QPointF(50, gap + 40), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &move);
  QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, gap + 40));
  EXPECT_EQ(g.Options.WhyPanes[1].PaneHeight, before + Twips(40));
  EXPECT_FALSE(w.PaneDragActive);

  // Pane 3's text pressed and released over pane 2: their kinds swap.
  QWidget* third = view.pane(3)->viewport();
  const int above = -view.pane(2)->height() / 2;
  QTest::mousePress(third, Qt::LeftButton, {}, QPoint(20, 5));
  QTest::mouseRelease(third, Qt::LeftButton, {}, QPoint(20, above));
  EXPECT_EQ(g.Options.WhyPanes[2].PlayContent, 3);
  EXPECT_EQ(g.Options.WhyPanes[3].PlayContent, 2);

  // A close request is refused while the menu item is checked.
  EXPECT_FALSE(view.parentWidget()->close());
  EXPECT_TRUE(g.WhyWindowLoaded);
}
