#include "gui/application.h"

#include <QApplication>
#include <QMainWindow>

int RunPontivar(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Pontivar");
  window.show();
  return app.exec();
}
