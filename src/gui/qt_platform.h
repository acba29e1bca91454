// The platform of the real program: Qt's event loop, message and input
// boxes, the colour chooser, the desktop shell, the clock and the card
// pictures.
#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <vector>

#include "platform/platform.h"

class CardPainter;
class ModelView;

class QtPlatform : public Platform {
 public:
  explicit QtPlatform(CardPainter& painter);

  // The views that DispatchEvents brings in line with their models, in order.
  void AddView(ModelView* view);
  void RemoveView(ModelView* view);
  void SyncViews();
  // The parent of the message boxes.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }

  // Syncs the views, then runs the Qt events that are due. Inside a wait it
  // blocks until one arrives or the innermost wait's wake time comes: a
  // waiting program sleeps, and wakes for nothing else. A single pass
  // outside any wait returns once what was due has run.
  void DispatchEvents(Game& g) override;
  void BeginWait(const char* name) override;
  void EndWait() override;
  void WakeAt(double seconds) override;
  MsgAnswer MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                       const std::string& title, int defaultButton) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  bool ChooseColor(long& rgb) override;
  void RunModal(Game& g, ModalDialog& dialog) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  bool OpenDocument(const std::string& path) override;
  double MonotonicSeconds() override;
  double SecondsSinceMidnight() override;
  std::string AppFolder() override;
  bool CardPicturesAvailable() override;

 private:
  QWidget* parentWidget() const;

  CardPainter& painter_;
  std::vector<ModelView*> views_;
  QWidget* mainWindow_ = nullptr;
  // The wake time of each wait in progress, innermost last (-1: none), and
  // the one-shot timer that ends the innermost one's sleep at its time.
  std::vector<double> wakeTimes_;
  QTimer wake_;
  // The number of waits in progress when the dispatch running the current
  // event handler began.
  std::size_t waitsOfEnclosingDispatch_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
