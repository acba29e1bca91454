#include "gui/why_window_view.h"

#include <cmath>

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "core/errors.h"
#include "app/program.h"

namespace {
// True when every printable character of the texts advances the same width
// in the font: only then do the tables of the texts line up in columns. A
// font can be monospaced without saying so, and say so without being it, so
// the widths are measured rather than the font's own claim believed.
bool ColumnsLineUp(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal width = metrics.horizontalAdvance(QLatin1Char('M'));
  if (width <= 0) return false;
  for (char c = ' '; c <= '~'; ++c)
    if (std::abs(metrics.horizontalAdvance(QLatin1Char(c)) - width) > 0.01) return false;
  return true;
}

// At the pane's size, and without kerning, which could move a letter off
// its column.
QFont PaneSized(QFont font, double points) {
  font.setPointSizeF(points);
  font.setKerning(false);
  return font;
}

QFont FamilyFont(const QString& family, double points) {
  QFont font(family);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return PaneSized(font, points);
}

// "Courier New" (or what the system puts in its place) when its columns line
// up, else the system's fixed-pitch font, else DejaVu Sans Mono, which ./run
// installs, else any family present whose columns line up.
QFont PaneFont(double points) {
  const QFont font = FamilyFont(QStringLiteral("Courier New"), points);
  if (ColumnsLineUp(font)) return font;
  const QFont system = PaneSized(QFontDatabase::systemFont(QFontDatabase::FixedFont), points);
  if (ColumnsLineUp(system)) return system;
  const QFont known = FamilyFont(QStringLiteral("DejaVu Sans Mono"), points);
  if (ColumnsLineUp(known)) return known;
  for (const QString& family : QFontDatabase::families()) {
    const QFont other = FamilyFont(family, points);
    if (ColumnsLineUp(other)) return other;
  }
  return font;
}
}  // namespace

WhyWindowView::WhyWindowView(Program& g) : ModelView(g) {
  // The gaps between the panes are where their borders are dragged.
  setCursor(Qt::SizeVerCursor);
  for (int i = 1; i <= 5; ++i) {
    auto* pane = new QPlainTextEdit(this);
    pane->setReadOnly(true);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setFont(PaneFont(g.FormWhy.TextWhyWouldIDoThat[i].FontSize));
    pane->setFocusPolicy(Qt::NoFocus);
    pane->viewport()->setCursor(Qt::ArrowCursor);
    pane->viewport()->installEventFilter(this);
    pane->hide();
    panes_[static_cast<std::size_t>(i - 1)] = pane;
  }
}

void WhyWindowView::Sync() {
  FormWhyModel& w = g_.FormWhy;
  const bool copyable = g_.ProblemReportMode;
  for (int i = 1; i <= 5; ++i) {
    Control& c = w.TextWhyWouldIDoThat[i];
    QPlainTextEdit* pane = panes_[static_cast<std::size_t>(i - 1)];
    Shown& shown = shown_[static_cast<std::size_t>(i - 1)];
    const QRect geometry(Px(c.Left), Px(c.Top), std::max(Px(c.Width), 0), std::max(Px(c.Height), 0));
    if (first_ || geometry != shown.geometry) pane->setGeometry(shown.geometry = geometry);
    if (first_ || c.Caption != shown.text) pane->setPlainText(ShownText(shown.text = c.Caption));
    if (first_ || c.Visible != shown.visible) pane->setVisible(shown.visible = c.Visible);
    // Only once the problem report has started do the panes take the focus,
    // so that their texts can be selected and copied.
    if (first_ || copyable != shown.takesFocus)
      pane->setFocusPolicy((shown.takesFocus = copyable) ? Qt::ClickFocus : Qt::NoFocus);
    if (c.HasFocus) {
      c.HasFocus = false;
      pane->setFocus();
    }
  }
  first_ = false;
}

void WhyWindowView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const int y = Twips(static_cast<int>(event->position().y()));
  RunHandler(g_, "FormWhy Form_MouseDown", [&] { g_.FormWhy.Form_MouseDown(g_, y); });
}

void WhyWindowView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const int y = Twips(static_cast<int>(event->position().y()));
  RunHandler(g_, "FormWhy Form_MouseMove", [&] { g_.FormWhy.Form_MouseMove(g_, y); });
}

void WhyWindowView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  RunHandler(g_, "FormWhy Form_MouseUp", [&] { g_.FormWhy.Form_MouseUp(g_); });
}

bool WhyWindowView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    if (event->type() == QEvent::WindowDeactivate)
      RunHandler(g_, "FormWhy Form_LostFocus", [&] { g_.FormWhy.Form_LostFocus(g_); });
    if (event->type() == QEvent::Close) {
      bool cancel = false;
      RunHandler(g_, "FormWhy QueryUnload", [&] { g_.FormWhy.QueryUnload(g_, cancel); });
      if (cancel) {
        event->ignore();
        return true;
      }
      RunHandler(g_, "FormWhy Form_Unload", [&] { g_.FormWhy.Form_Unload(g_); });
    }
    return false;
  }
  for (int i = 1; i <= 5; ++i) {
    QPlainTextEdit* pane = panes_[static_cast<std::size_t>(i - 1)];
    if (watched != pane->viewport()) continue;
    if (event->type() == QEvent::MouseButtonPress) {
      RunHandler(g_, "FormWhy Pane_MouseDown", [&] { g_.FormWhy.Pane_MouseDown(g_, i); });
    } else if (event->type() == QEvent::MouseButtonRelease) {
      // Measured from the pane's top, as the model places the panes.
      const auto* release = static_cast<QMouseEvent*>(event);
      const int y = Twips(pane->viewport()->mapTo(pane, release->position().toPoint()).y());
      RunHandler(g_, "FormWhy Pane_MouseUp", [&] { g_.FormWhy.Pane_MouseUp(g_, i, y); });
    }
    break;
  }
  return false;
}
