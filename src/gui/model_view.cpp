/*
 * Carries the state of model controls over to Qt widgets and offers the colour, cursor and
 * text-fitting helpers that this needs. ControlMirror::Sync compares a control with the copy it
 * applied last and touches just the widget properties that differ, so it can be called after any
 * model change. Geometry comes first, then the font, which is fitted to the space the geometry
 * leaves, then the caption, which is wrapped with the metrics of that font. A new scale drops the
 * remembered copy, and the next Sync applies everything again. Restack does the same kind of
 * comparison for the stacking order of a group of mirrors.
 */
#include "gui/model_view.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "gui/card_painter.h"

// Red sits in the lowest byte: 0x0000FF gives pure red and 0xFF0000 pure blue. A negative value
// means no colour of its own, so callers test for that before they convert.
QColor ColorOf(long rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

QString ShownText(const std::string& text) {
  return QString::fromStdString(text).replace("\r\n", "\n");
}

// Accepting the press keeps it from travelling on to the parent widget, which would otherwise see
// the same press as its own.
void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit pressed(event->button());
}

// A click counts on release, with the left button and the pointer still over the label, so
// dragging off before letting go cancels it.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

// Fills each line with as many words as fit in width pixels. A single word wider than that is not
// broken but gets a line to itself, so the result can still be too wide. Runs of spaces collapse
// only when the text has to be wrapped.
QString WrappedCaption(const QFontMetrics& metrics, const QString& text, int width) {
  const int room = width;
  if (metrics.horizontalAdvance(text) <= room) return text;
  QStringList lines;
  QString line;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join('\n');
}

bool CaptionFits(const QFont& font, const QString& text, QSize room, bool inkOnly, int wrapWidth) {
  const QFontMetrics metrics(font);
  const QString shown = wrapWidth > 0 ? WrappedCaption(metrics, text, wrapWidth) : text;
  // As Qt lays the lines out, centred in the room.
  const QRect area(QPoint(0, 0), room);
  if (!inkOnly || shown.contains('\n'))
    return area.contains(metrics.boundingRect(area, Qt::AlignCenter, shown));
  // The ink test below looks at the height alone, so the width is settled here.
  if (metrics.horizontalAdvance(shown) > room.width()) return false;
  // One line centred on the height: the ink of its letters inside.
  const QRect ink = metrics.tightBoundingRect(shown);
  // Example: a room 16 high and a font of height 20 with ascent 15 put the baseline at -2 + 15 =
  // 13. Ink from -11 to 2 around it covers rows 2 to 15 and fits, although the full line height
  // would not.
  const int baseline = (room.height() - metrics.height()) / 2 + metrics.ascent();
  return baseline + ink.top() >= 0 && baseline + ink.bottom() < room.height();
}

// The font is taken by value, so trying out sizes leaves the caller's font alone.
double FittedPointSize(QFont font, double wanted, const QString& text, QSize room, bool inkOnly,
                       int wrapWidth) {
  if (text.trimmed().isEmpty() || room.isEmpty()) return wanted;
  const auto fits = [&](double points) {
    font.setPointSizeF(points);
    return CaptionFits(font, text, room, inkOnly, wrapWidth);
  };
  const double most = std::max(wanted, kReadablePointSize);
  if (fits(most)) return most;
  // The largest half point below that fits; one point when none does.
  int lo = 2, hi = static_cast<int>(most * 2);
  // The search counts in half points and needs a lower bound that fits, so one point is tried
  // first.
  if (!fits(lo / 2.0)) return lo / 2.0;
  // lo always fits. From 9 points, with 6 the largest that fits, lo and hi go 2/18, 10/18, 10/14,
  // 12/14, 12/13, and 12 halves give 6 points.
  while (lo + 1 < hi) {
    const int mid = (lo + hi) / 2;
    (fits(mid / 2.0) ? lo : hi) = mid;
  }
  return lo / 2.0;
}

QSize ButtonTextRoom(QWidget* button, QSize size) {
  QStyleOptionButton option;
  option.initFrom(button);
  // The size asked about replaces the button's current one, which may not have been updated yet.
  option.rect = QRect(QPoint(0, 0), size);
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
}

MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
  }
}

void ApplyBackColor(QWidget* widget, long rgb, long& shown) {
  if (rgb == shown) return;
  shown = rgb;
  QPalette p = widget->palette();
  if (rgb >= 0) p.setColor(QPalette::Window, ColorOf(rgb));
  widget->setPalette(p);
}

void ApplyPointer(QWidget* widget, Pointer pointer) {
  switch (pointer) {
    // Without a cursor of its own the widget shows its parent's.
    case Pointer::Default: widget->unsetCursor(); break;
    case Pointer::Arrow: widget->setCursor(Qt::ArrowCursor); break;
    case Pointer::NoDrop: widget->setCursor(Qt::ForbiddenCursor); break;
  }
}

// Keeps pointers to both widget and control, so they must outlive the mirror. The widget's font
// size is noted before any Sync changes it, and serves controls whose FontSize is not positive.
ControlMirror::ControlMirror(QWidget* widget, const Control& control, Kind kind,
                             Qt::Alignment alignment)
    : widget_(widget),
      control_(&control),
      kind_(kind),
      defaultPointSize_(widget->font().pointSizeF()) {
  wrap_ = kind == Kind::Button;
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setAlignment(alignment);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setAlignment(alignment);
}

// The two directions shrink independently and never grow: a need of 400 by 100 in a room of 300 by
// 200 gives 0.75 and 1.0.
QSizeF ShrinkToFit(QSize room, QSize needed) {
  const auto factor = [](int has, int wants) {
    return wants > has && wants > 0 ? std::max(has, 0) / static_cast<double>(wants) : 1.0;
  };
  return {factor(room.width(), needed.width()), factor(room.height(), needed.height())};
}

void ControlMirror::SetScale(QSizeF scale) {
  if (scale == scale_) return;
  scale_ = scale;
  shown_.reset();  // everything is drawn again at the new size
}

QRect ControlMirror::Place() const {
  const Control& c = *control_;
  if (scale_ == QSizeF(1, 1)) return QRect(Px(c.Left), Px(c.Top), Px(c.Width), Px(c.Height));
  // Both edges scaled, so that neighbouring controls stay edge to edge.
  const auto x = [&](int twips) { return Px(static_cast<int>(std::lround(twips * scale_.width()))); };
  const auto y = [&](int twips) {
    return Px(static_cast<int>(std::lround(twips * scale_.height())));
  };
  // At scale 0.5 a control at 101 twips, 101 wide, runs from 51 to 101, where its neighbour at 202
  // starts. Scaling the width by itself would give 51 and an end at 102, overlapping it.
  const int left = x(c.Left), top = y(c.Top);
  return QRect(left, top, x(c.Left + c.Width) - left, y(c.Top + c.Height) - top);
}

// Measured from the model's place; for a button, the style's frame is taken off.
QSize ControlMirror::TextRoom() const {
  const QSize size = Place().size();
  return kind_ == Kind::Button ? ButtonTextRoom(widget_, size) : size;
}

void ControlMirror::Sync(CardPainter& painter) {
  const Control& c = *control_;
  if (shown_ && *shown_ == c) return;
  const bool first = !shown_;
  const Control old = first ? Control{} : *shown_;
  const bool resized = first || c.Width != old.Width || c.Height != old.Height;

  if (first || c.Left != old.Left || c.Top != old.Top || resized) {
    const QRect wanted = Place();
    if (widget_->geometry() != wanted) widget_->setGeometry(wanted);
  }
  if (first || c.Enabled != old.Enabled) {
    // A disabled picture looks as it did and lets presses through to its
    // window; Qt would draw it greyed.
    if (kind_ == Kind::Image)
      widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !c.Enabled);
    else
      widget_->setEnabled(c.Enabled);
  }
  if (first || c.MousePointer != old.MousePointer) ApplyPointer(widget_, c.MousePointer);

  if (first || c.BackColor != old.BackColor || c.ForeColor != old.ForeColor) {
    QPalette palette = widget_->palette();
    if (c.BackColor >= 0) {
      palette.setColor(QPalette::Window, ColorOf(c.BackColor));
      palette.setColor(QPalette::Base, ColorOf(c.BackColor));
      palette.setColor(QPalette::Button, ColorOf(c.BackColor));
    }
    if (c.ForeColor >= 0) {
      palette.setColor(QPalette::WindowText, ColorOf(c.ForeColor));
      palette.setColor(QPalette::Text, ColorOf(c.ForeColor));
      palette.setColor(QPalette::ButtonText, ColorOf(c.ForeColor));
    }
    widget_->setPalette(palette);
    // Labels without a colour of their own are transparent.
    if (kind_ == Kind::Label) widget_->setAutoFillBackground(c.BackColor >= 0);
  }

  const bool fontChanged = first || c.FontSize != old.FontSize || c.FontBold != old.FontBold;
  const bool captionChanged = first || c.Caption != old.Caption;
  const bool fitted = kind_ == Kind::Label || kind_ == Kind::Button;
  const QString text = QString::fromStdString(c.Caption);
  // Fitted text depends on the caption and the room as well, so a change in either calls for a new
  // size.
  if (fontChanged || (fitted && (captionChanged || resized))) {
    QFont font = widget_->font();
    font.setBold(c.FontBold);
    const double wanted = c.FontSize > 0 ? c.FontSize : defaultPointSize_;
    const QSize room = TextRoom();
    font.setPointSizeF(fitted ? FittedPointSize(font, wanted, text, room, kind_ == Kind::Label,
                                                wrap_ ? room.width() : 0)
                              : wanted);
    if (font != widget_->font()) widget_->setFont(font);
  }

  // Line breaks depend on width and font, so an unchanged caption may still need wrapping again.
  if (captionChanged || (wrap_ && (resized || fontChanged))) {
    const QString shown =
        wrap_ ? WrappedCaption(widget_->fontMetrics(), text, TextRoom().width()) : text;
    // Pictures are labels too, and setting text on one would discard its pixmap.
    if (auto* label = qobject_cast<QLabel*>(widget_); label && kind_ == Kind::Label)
      label->setText(shown);
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) button->setText(shown);
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) edit->setText(text);
  }

  if (kind_ == Kind::Image && (first || c.Pic != old.Pic || c.Stretch != old.Stretch || resized)) {
    auto* label = static_cast<QLabel*>(widget_);
    const QSize size = c.Stretch ? Place().size() : CardPainter::kNaturalSize;
    label->setPixmap(painter.Draw(c.Pic, size, indexAcross_));
  }

  if (first || c.Visible != old.Visible) widget_->setVisible(c.Visible);
  // A control of a hidden window does not take the focus from the one shown:
  // the window's own request gives it when the window shows.
  if (c.HasFocus && (first || !old.HasFocus) && widget_->isVisible()) widget_->setFocus();
  shown_ = c;
}

// Raises the widgets from the lowest ZOrder to the highest, so the last one raised ends on top:
// orders 3, 1, 2 raise the second, the third, then the first. Equal orders keep their sequence in
// the vector. The caller keeps shownOrder between calls, which spares the raising when nothing
// moved.
void Restack(const std::vector<ControlMirror>& siblings, std::vector<int>& shownOrder) {
  std::vector<int> order(siblings.size());
  for (std::size_t i = 0; i < siblings.size(); ++i) order[i] = siblings[i].control().ZOrder;
  if (order == shownOrder) return;
  shownOrder = order;
  std::vector<std::size_t> byZ(siblings.size());
  std::iota(byZ.begin(), byZ.end(), 0);
  std::stable_sort(byZ.begin(), byZ.end(),
                   [&](std::size_t a, std::size_t b) { return order[a] < order[b]; });
  for (std::size_t i : byZ) siblings[i].widget()->raise();
}
