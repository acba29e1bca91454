#include "gui/qt_platform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QTime>
#include <QUrl>
#include <algorithm>

#include "app/dialog.h"
#include "gui/dialog_views.h"
#include "core/game.h"
#include "gui/card_painter.h"
#include "gui/model_view.h"

namespace {

// Message texts join their lines with CR LF; Qt shows a line feed alone.
QString Shown(const std::string& text) {
  return QString::fromStdString(text).replace("\r\n", "\n");
}

}  // namespace

QtPlatform::QtPlatform(CardPainter& painter) : painter_(painter) {
  tick_.setInterval(kTickMilliseconds);
  tick_.setTimerType(Qt::CoarseTimer);
  tick_.start();
}

void QtPlatform::AddView(ModelView* view) { views_.push_back(view); }

void QtPlatform::RemoveView(ModelView* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void QtPlatform::SyncViews() {
  for (ModelView* view : views_) view->Sync();
}

void QtPlatform::DispatchEvents(Game& g) {
  SyncViews();
  // While the program unwinds after a close, nothing is waited for.
  const auto flags = g.Quitting ? QEventLoop::AllEvents
                                : QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents;
  QCoreApplication::processEvents(flags);
}

QWidget* QtPlatform::parentWidget() const {
  return mainWindow_ && mainWindow_->isVisible() ? mainWindow_ : nullptr;
}

MsgAnswer QtPlatform::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                 const std::string& title, int defaultButton) {
  SyncViews();
  QMessageBox box(parentWidget());
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(Shown(text));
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
  bool ok = false;
  const QString text =
      QInputDialog::getText(parentWidget(), QString::fromStdString(title), Shown(prompt),
                            QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
  return ok ? text.toStdString() : "";
}

bool QtPlatform::ChooseColor(long& rgb) {
  SyncViews();
  const QColor chosen = QColorDialog::getColor(ColorOf(rgb), parentWidget());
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
  std::unique_ptr<DialogView> view = MakeDialogView(g, dialog, painter_, parentWidget());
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
