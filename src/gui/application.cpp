#include "gui/application.h"

#include <cstdint>
#include <random>

#include <QApplication>

#include "app/main_window.h"
#include "app/program.h"
#include "core/errors.h"
#include "gui/card_painter.h"
#include "gui/main_window_view.h"
#include "gui/qt_platform.h"

int RunGame(Program& g, QtPlatform& platform, MainWindowView& window) {
  RunHandler(g, "MDIDRAQ Load", [&] { MainWindowLoad(g); });
  if (g.ProgramEnded) return platform.CardPicturesAvailable() ? 0 : 1;
  // Between hands the program waits for the user's next command through the
  // same dispatch as every other wait, until a close goes ahead.
  platform.BeginWait("the user's next command");
  while (!g.Quitting) platform.DispatchEvents(g);
  platform.EndWait();
  window.close();
  QCoreApplication::processEvents();
  return 0;
}

int RunPontivar(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Pontivar");
  app.setQuitOnLastWindowClosed(false);
  CardPainter painter;
  painter.Load();
  QtPlatform platform(painter);
  Program g(platform);
  // The hand numbers drawn at random, and every other chance outside the
  // deal itself, differ from one run of the program to the next.
  g.Random.seed(static_cast<std::uint32_t>(std::random_device{}() ^
                                           static_cast<std::uint32_t>(platform.MonotonicSeconds() * 1000)));
  MainWindowView window(g, platform, painter);
  return RunGame(g, platform, window);
}
