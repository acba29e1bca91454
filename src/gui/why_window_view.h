// The view of the reasons window FormWhy: five read-only text panes in a
// fixed-pitch font, placed as the model lays them out. A press and drag on
// the gaps between the panes drags a border; a press on a pane and its
// release over another pane moves that pane's kind of text there. The
// window never keeps the focus; a close request asks the model.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "gui/model_view.h"

class QPlainTextEdit;

class WhyWindowView : public QWidget, public ModelView {
  Q_OBJECT
 public:
  explicit WhyWindowView(Program& g);
  void Sync() override;
  // Pane 1..5 (for tests and screenshots).
  QPlainTextEdit* pane(int i) const { return panes_.at(i - 1); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The panes' presses and releases, and the window frame's activation and
  // close request.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Shown {
    bool visible = false;
    QRect geometry;
    std::string text;
    bool takesFocus = false;
  };
  std::array<QPlainTextEdit*, 5> panes_{};
  std::array<Shown, 5> shown_{};
  bool first_ = true;
};
