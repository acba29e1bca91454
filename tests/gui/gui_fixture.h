// Qt tests run offscreen (QT_QPA_PLATFORM=offscreen) in one application.
#pragma once

#include <QApplication>

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "test_gui";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the test library's pointing device outlives it
  // otherwise and is torn down twice at exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
