#include "gui/walk_through_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "core/errors.h"
#include "app/program.h"

using Kind = ControlMirror::Kind;

namespace {
// The space between the step's text and the buttons below it, pixels.
constexpr int kTextGap = 4;
}  // namespace

ShowOffView::ShowOffView(Program& g, CardPainter& painter)
    : ChildWindowView(g, painter, g.FormShowOff) {
  FormShowOffModel& w = g.FormShowOff;
  // The text, wrapped at its blanks, fills the room the label has above
  // the buttons; a text longer than that room scrolls.
  textArea_ = new QScrollArea(this);
  textArea_->setFrameShape(QFrame::NoFrame);
  textArea_->setWidgetResizable(true);
  textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Forward keeps the focus while the text is scrolled.
  textArea_->setFocusPolicy(Qt::NoFocus);
  textArea_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  textArea_->viewport()->setAutoFillBackground(false);
  text_ = new QLabel;
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  text_->setAutoFillBackground(false);
  textArea_->setWidget(text_);
  const std::pair<const Control*, void (FormShowOffModel::*)(Program&)> buttons[] = {
      {&w.CommandFwd, &FormShowOffModel::CommandFwd_Click},
      {&w.ComStop, &FormShowOffModel::ComStop_Click},
      {&w.CommandBack, &FormShowOffModel::CommandBack_Click}};
  QPushButton* made[3];
  int i = 0;
  for (const auto& [control, handler] : buttons) {
    auto* b = new QPushButton(this);
    b->setFocusPolicy(Qt::StrongFocus);
    b->installEventFilter(this);
    Mirror(b, *control, Kind::Button);
    connect(b, &QPushButton::clicked, this, [this, handler = handler] {
      RunHandler(g_, "FormShowOff button", [&] { (g_.FormShowOff.*handler)(g_); });
    });
    made[i++] = b;
  }
  forward_ = made[0];
  cancel_ = made[1];
  back_ = made[2];
  setCursor(Qt::ArrowCursor);
  connect(qApp, &QApplication::focusChanged, this, &ShowOffView::FocusChanged);
}

ShowOffView::~ShowOffView() { disconnect(qApp, nullptr, this, nullptr); }

bool ShowOffView::eventFilter(QObject* watched, QEvent* event) {
  // Enter presses the button that has the focus, as Space does: Forward
  // has it at every step.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      if (button->isEnabled()) button->click();
      return true;
    }
  }
  return ChildWindowView::eventFilter(watched, event);
}

void ShowOffView::FocusChanged(QWidget* old, QWidget* now) {
  if (!old || !now || !isAncestorOf(old) || isAncestorOf(now) || now == this) return;
  RunHandler(g_, "FormShowOff Form_LostFocus", [&] { g_.FormShowOff.Form_LostFocus(g_); });
}

void ShowOffView::Sync() {
  const FormShowOffModel& w = g_.FormShowOff;
  const Control& c = w.LabelShowOff[1];
  // The label reaches down beneath the buttons; its text ends above them.
  int bottom = Px(c.Top + c.Height);
  for (const Control* b : {&w.CommandFwd, &w.ComStop, &w.CommandBack})
    if (b->Visible) bottom = std::min(bottom, Px(b->Top) - kTextGap);
  const QRect room(Px(c.Left), Px(c.Top), Px(c.Width), std::max(0, bottom - Px(c.Top)));
  if (room != shownTextRoom_) {
    textArea_->setGeometry(room);
    shownTextRoom_ = room;
  }
  if (!shownText_ || !(*shownText_ == c)) {
    QFont font = text_->font();
    if (c.FontSize > 0) font.setPointSizeF(c.FontSize);
    text_->setFont(font);
    if (!shownText_ || shownText_->Caption != c.Caption) {
      text_->setText(ShownText(c.Caption));
      textArea_->verticalScrollBar()->setValue(0);  // a new step's text from its start
    }
    textArea_->setVisible(c.Visible);
    shownText_ = c;
  }
  // A request for the focus, of the window or of Forward, served once the
  // window shows: Forward's focus makes the window the active one, so that
  // the main window coming back from a box gives the focus back to it.
  if (w.CommandFwd.HasFocus) {
    g_.FormShowOff.CommandFwd.HasFocus = false;
    if (w.CommandFwd.Enabled) g_.FormShowOff.HasFocus = true;
  }
  QWidget* target = w.CommandFwd.Enabled ? forward_ : w.ComStop.Enabled ? cancel_ : back_;
  SyncWindow(target);
}
