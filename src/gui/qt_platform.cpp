#include "gui/qt_platform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QTime>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "app/dialog.h"
#include "gui/dialog_views.h"
#include "app/program.h"
#include "gui/card_painter.h"
#include "gui/model_view.h"

QtPlatform::QtPlatform(CardPainter& painter) : painter_(painter) {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
}

void QtPlatform::AddView(ModelView* view) { views_.push_back(view); }

void QtPlatform::RemoveView(ModelView* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void QtPlatform::SyncViews() {
  for (ModelView* view : views_) view->Sync();
}

void QtPlatform::BeginWait(const char*) { wakeTimes_.push_back(-1); }

void QtPlatform::EndWait() {
  if (!wakeTimes_.empty()) wakeTimes_.pop_back();
  // The timer belonged to the wait that ended; an outer wait arms its own
  // at its next dispatch.
  wake_.stop();
}

void QtPlatform::WakeAt(double seconds) {
  if (!wakeTimes_.empty()) wakeTimes_.back() = seconds;
}

void QtPlatform::DispatchEvents(Game& g) {
  SyncViews();
  // Only a timed pause wakes without an event, once, at its end. A wait
  // for the user sleeps until the user does something.
  if (!wakeTimes_.empty() && wakeTimes_.back() >= 0) {
    const double left = wakeTimes_.back() - MonotonicSeconds();
    if (left > 0) {
      if (!wake_.isActive()) wake_.start(static_cast<int>(std::ceil(left * 1000)));
    } else {
      wakeTimes_.back() = -1;
      wake_.stop();
    }
  }
  // Only the loop of a wait sleeps for the next event: the loop of a wait
  // begun since the dispatch that runs the current event handler. A single
  // pass of the window arrangement between two steps of a hand runs what is
  // due and returns; while the program unwinds after a close nothing is
  // waited for.
  const bool sleep = wakeTimes_.size() > waitsOfEnclosingDispatch_ && !g.Quitting;
  const std::size_t enclosing = waitsOfEnclosingDispatch_;
  waitsOfEnclosingDispatch_ = wakeTimes_.size();
  QCoreApplication::processEvents(sleep ? QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents
                                        : QEventLoop::AllEvents);
  waitsOfEnclosingDispatch_ = enclosing;
}

QWidget* QtPlatform::parentWidget() const {
  return mainWindow_ && mainWindow_->isVisible() ? mainWindow_ : nullptr;
}

namespace {
// A message box in the frame of the program's dialogs. It sizes itself to
// its text each time it is shown or laid out, and then widens where its
// caption needs more room beside the close box.
class FramedMessageBox : public QMessageBox {
 public:
  explicit FramedMessageBox(QWidget* parent)
      : QMessageBox(parent), frame_(new DialogFrame(this, true)) {}

 protected:
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) {
      const int wanted = frame_->CaptionWidth();
      if (width() < wanted)
        setFixedSize(wanted, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(wanted)
                                                           : height());
    }
    return handled;
  }

 private:
  DialogFrame* frame_;
};
}  // namespace

MsgAnswer QtPlatform::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                 const std::string& title, int defaultButton) {
  SyncViews();
  FramedMessageBox box(parentWidget());
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(ShownText(text));
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
  }
  std::vector<std::pair<QMessageBox::StandardButton, MsgAnswer>> choices;
  switch (buttons) {
    case MsgButtons::OK: choices = {{QMessageBox::Ok, MsgAnswer::OK}}; break;
    case MsgButtons::OKCancel:
      choices = {{QMessageBox::Ok, MsgAnswer::OK}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
      break;
    case MsgButtons::YesNo:
      choices = {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
      break;
    case MsgButtons::YesNoCancel:
      choices = {{QMessageBox::Yes, MsgAnswer::Yes},
                 {QMessageBox::No, MsgAnswer::No},
                 {QMessageBox::Cancel, MsgAnswer::Cancel}};
      break;
  }
  QMessageBox::StandardButtons standard;
  for (const auto& [button, answer] : choices) standard |= button;
  box.setStandardButtons(standard);
  const int chosenDefault = std::clamp(defaultButton, 1, static_cast<int>(choices.size()));
  box.setDefaultButton(choices[chosenDefault - 1].first);
  // The close box answers Cancel where there is one, else the last button.
  box.setEscapeButton(choices.back().first);
  const int result = box.exec();
  for (const auto& [button, answer] : choices)
    if (result == button) return answer;
  return choices.back().second;
}

std::string QtPlatform::InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
  SyncViews();
  QInputDialog box(parentWidget());
  const DialogFrame* frame = new DialogFrame(&box, true);
  box.setWindowTitle(QString::fromStdString(title));
  box.setInputMode(QInputDialog::TextInput);
  box.setLabelText(ShownText(prompt));
  box.setTextValue(QString::fromStdString(defaultText));
  box.setMinimumWidth(frame->CaptionWidth());
  // The close box cancels, as Cancel does.
  return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : "";
}

bool QtPlatform::ChooseColor(long& rgb) {
  SyncViews();
  // The toolkit's own chooser, which takes the program's frame.
  QColorDialog box(ColorOf(rgb), parentWidget());
  box.setOption(QColorDialog::DontUseNativeDialog);
  const DialogFrame* frame = new DialogFrame(&box, true);
  box.setMinimumWidth(frame->CaptionWidth());
  if (box.exec() != QDialog::Accepted) return false;
  const QColor chosen = box.selectedColor();
  if (!chosen.isValid()) return false;
  rgb = chosen.red() | (chosen.green() << 8) | (static_cast<long>(chosen.blue()) << 16);
  return true;
}

bool QtPlatform::OpenDocument(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

double QtPlatform::MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double QtPlatform::SecondsSinceMidnight() {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::string QtPlatform::AppFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

bool QtPlatform::CardPicturesAvailable() { return painter_.Loaded(); }

void QtPlatform::RunModal(Game& g, ModalDialog& dialog) {
  std::unique_ptr<DialogView> view =
      MakeDialogView(dialog, painter_, parentWidget());
  if (!view) {
    dialog.Activate(g);
    dialog.CloseBox(g);
    return;
  }
  AddView(view.get());
  // Shown, the dialog is the active window, whenever the window system
  // tells of it.
  dialog.Activate(g);
  SyncViews();
  view->show();
  view->raise();
  view->activateWindow();
  // The same event pump as every other wait, until the model has closed.
  BeginWait("a modal dialog");
  while (dialog.IsOpen() && !g.Quitting) DispatchEvents(g);
  EndWait();
  RemoveView(view.get());
  view->hide();
}

int QtPlatform::ScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? Twips(screen->availableGeometry().width()) : Platform::ScreenWidth();
}

int QtPlatform::ScreenHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? Twips(screen->availableGeometry().height()) : Platform::ScreenHeight();
}
