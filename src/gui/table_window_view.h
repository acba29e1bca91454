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
  TableWindowView(Program& g, CardPainter& painter, QWidget* parent = nullptr);
  void Sync() override;

  // The widget of card image `index` (0 the deck, 1..52 the hands, 53..56
  // the trick), for tests and tools.
  QWidget* cardImage(int index) const { return cardImages_.at(index); }
  // The widget that mirrors a control of the table window.
  QWidget* widgetOf(const Control& control) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Key preview: the window sees every key before its controls do.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ControlMirror& Mirror(QWidget* widget, const Control& control, ControlMirror::Kind kind,
                        Qt::Alignment alignment = Qt::AlignCenter);
  ClickableLabel* PassiveLabel(const Control& control, ControlMirror::Kind kind,
                               Qt::Alignment alignment = Qt::AlignCenter);
  void KeyPressed(QKeyEvent* event);
  // A click on the window or a passive control, through the handlers' guard.
  void ClickTable();

  CardPainter& painter_;
  std::vector<ControlMirror> mirrors_;
  std::vector<QWidget*> cardImages_;
  std::vector<int> shownOrder_;
  long shownBackColor_ = -2;
  Pointer shownPointer_ = Pointer::Default;
};
