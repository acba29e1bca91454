// The view of the table window FormTheHands: the card images, the won-trick
// piles, the call displays, the seat and contract labels, the hand number
// and the three buttons, each mirroring its control of the model.
#pragma once

#include <QWidget>
#include <vector>

#include "gui/model_view.h"

class CardPainter;

class TableWindowView : public QWidget, public ModelView {
  Q_OBJECT
 public:
  TableWindowView(Game& g, CardPainter& painter, QWidget* parent = nullptr);
  void Sync() override;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ControlMirror& Mirror(QWidget* widget, const Control& control, ControlMirror::Kind kind,
                        Qt::Alignment alignment = Qt::AlignCenter);
  ClickableLabel* PassiveLabel(const Control& control, ControlMirror::Kind kind,
                               Qt::Alignment alignment = Qt::AlignCenter);

  CardPainter& painter_;
  std::vector<ControlMirror> mirrors_;
  std::vector<int> shownOrder_;
  long shownBackColor_ = -2;
  Pointer shownPointer_ = Pointer::Default;
};
