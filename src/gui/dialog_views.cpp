// The dialogs' caption bar, the base of their views, and the factory that
// opens the view of a dialog through the maker of its kind.
#include "gui/dialog_views.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include "app/dialog.h"
#include "app/program.h"
#include "gui/dialog_view_makers.h"

// ---- The base

namespace {
// The dialog's own border, pixels.
constexpr int kBorder = 2;
// The room a caption needs in its place beyond its text, pixels.
constexpr int kCaptionMargin = 16;
}  // namespace

DialogTitleBar::DialogTitleBar(QWidget* dialog, bool closeBox)
    : QWidget(dialog), closeBox_(closeBox) {
  setAttribute(Qt::WA_Hover);
}

void DialogTitleBar::InitOption(QStyleOptionTitleBar& option, QSize size) const {
  option.initFrom(this);
  option.rect = QRect(QPoint(0, 0), size);
  option.text = window()->windowTitle();
  // Drawn active while the dialog is the active window, as the client
  // area's windows are.
  if (window()->isActiveWindow()) {
    option.titleBarState = Qt::WindowActive | QStyle::State_Active;
    option.state |= QStyle::State_Active;
  } else {
    option.titleBarState = Qt::WindowNoState;
    option.state &= ~QStyle::State_Active;
  }
  option.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
  option.subControls = QStyle::SC_TitleBarLabel;
  if (closeBox_) {
    option.titleBarFlags |= Qt::WindowSystemMenuHint;
    option.subControls |= QStyle::SC_TitleBarCloseButton;
  }
  option.activeSubControls = closePressed_ ? QStyle::SC_TitleBarCloseButton : QStyle::SC_None;
  if (closePressed_) option.state |= QStyle::State_Sunken;
}

QSize DialogTitleBar::sizeHint() const { return minimumSizeHint(); }

QSize DialogTitleBar::minimumSizeHint() const {
  const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  // As wide as the whole caption needs beside the close box.
  const int text = fontMetrics().horizontalAdvance(window()->windowTitle());
  QStyleOptionTitleBar option;
  int width = text + 2 * height;
  // The styles keep a margin inside the label's place and elide what does
  // not fit in the rest; the bar widens until the caption fits there.
  for (const int most = text + 8 * height + 200; width < most; width += 4) {
    InitOption(option, QSize(width, height));
    const QRect label =
        style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, this);
    if (label.width() >= text + kCaptionMargin) break;
  }
  return {width, height};
}

QRect DialogTitleBar::LabelRect() const {
  QStyleOptionTitleBar option;
  InitOption(option, size());
  return style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, this);
}

QRect DialogTitleBar::CloseBoxRect() const {
  if (!closeBox_) return {};
  QStyleOptionTitleBar option;
  InitOption(option, size());
  return style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton,
                                 this);
}

void DialogTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTitleBar option;
  InitOption(option, size());
  style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, this);
}

void DialogTitleBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (CloseBoxRect().contains(event->position().toPoint())) {
    closePressed_ = true;
    update();
    return;
  }
  // The window system moves the dialog where it can; else the bar does.
  QWindow* handle = window()->windowHandle();
  if (handle && handle->startSystemMove()) return;
  dragFrom_ = event->globalPosition().toPoint() - window()->pos();
}

void DialogTitleBar::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_) window()->move(event->globalPosition().toPoint() - *dragFrom_);
}

void DialogTitleBar::mouseReleaseEvent(QMouseEvent* event) {
  dragFrom_.reset();
  if (!closePressed_) return;
  closePressed_ = false;
  update();
  if (CloseBoxRect().contains(event->position().toPoint())) window()->close();
}

DialogFrame::DialogFrame(QDialog* dialog, bool closeBox)
    : QObject(dialog), dialog_(dialog), title_(new DialogTitleBar(dialog, closeBox)) {
  // A fixed border without minimise and maximise buttons, drawn by the
  // dialog itself.
  dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  dialog->setWindowModality(Qt::ApplicationModal);
  // The dialog's controls lie below the bar, inside the border.
  dialog->setContentsMargins(kBorder, kBorder + title_->sizeHint().height(), kBorder, kBorder);
  dialog->installEventFilter(this);
}

int DialogFrame::CaptionWidth() const { return title_->minimumSizeHint().width() + 2 * kBorder; }

bool DialogFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched != dialog_) return false;
  switch (event->type()) {
    case QEvent::Resize:
      title_->setGeometry(kBorder, kBorder, dialog_->width() - 2 * kBorder,
                          title_->sizeHint().height());
      title_->raise();
      break;
    case QEvent::Paint: {
      // Over the background, beneath the controls.
      QPainter painter(dialog_);
      QStyleOptionFrame frame;
      frame.initFrom(dialog_);
      frame.rect = dialog_->rect();
      frame.lineWidth = kBorder;
      frame.midLineWidth = 0;
      frame.state |= QStyle::State_Raised;
      dialog_->style()->drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter, dialog_);
      break;
    }
    case QEvent::ActivationChange: title_->update(); break;
    default: break;
  }
  return false;
}

DialogView::DialogView(Program& g, DialogModel& model, QWidget* parent)
    : QDialog(parent), ModelView(g), model_(model) {
  setWindowTitle(QString::fromStdString(model.Caption));
  if (model.BackColor >= 0) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorOf(model.BackColor));
    setPalette(p);
    setAutoFillBackground(true);
  }
  frame_ = new DialogFrame(this, model.HasCloseBox());
}

void DialogView::Place() {
  adjustSize();
  // The whole caption shows in the bar.
  const int titleWidth = frame_->CaptionWidth();
  if (width() < titleWidth) resize(titleWidth, height());
  setFixedSize(size());
  QWidget* main = parentWidget();
  if (main) {
    move(main->geometry().center() - QPoint(width() / 2, height() / 2));
  } else if (QScreen* s = screen()) {
    move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

void DialogView::closeEvent(QCloseEvent* event) {
  // The model closes itself; the platform hides the view once it has.
  event->ignore();
  Forward([this] { model_.CloseBox(g_); });
}

void DialogView::reject() {
  Forward([this] { model_.CloseBox(g_); });
}

void DialogView::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    Forward([this] { model_.Activate(g_); });
}

std::unique_ptr<DialogView> MakeDialogView(ModalDialog& dialog, CardPainter& painter,
                                           QWidget* parent) {
  auto* model = dynamic_cast<DialogModel*>(&dialog);
  if (!model || !model->Owner()) return nullptr;
  Program& g = *model->Owner();
  if (auto view = MakeOptionDialogView(g, dialog, parent)) return view;
  return MakeDealDialogView(g, dialog, painter, parent);
}
