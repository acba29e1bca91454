// The view of the score pad FormScore: the two columns of labels and the
// lines of the pad, mirroring the model.
#pragma once

#include <QWidget>
#include <vector>

#include "gui/model_view.h"

class CardPainter;

class ScorePadView : public QWidget, public ModelView {
  Q_OBJECT
 public:
  ScorePadView(Program& g, CardPainter& painter, QWidget* parent = nullptr);
  void Sync() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  CardPainter& painter_;
  std::vector<ControlMirror> mirrors_;
};
