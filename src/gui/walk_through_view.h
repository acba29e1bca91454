// The view of the walk-through's navigation window FormShowOff: a child
// window of the client area with the step's title as its caption, the
// step's text and the buttons Forward, Cancel and Back. It mirrors the model
// and forwards the clicks and the loss of the focus to its handlers.
#pragma once

#include "gui/side_window_views.h"

class QLabel;
class QPushButton;
class QScrollArea;

class ShowOffView : public ChildWindowView {
  Q_OBJECT
 public:
  ShowOffView(Program& g, CardPainter& painter);
  ~ShowOffView() override;
  void Sync() override;

  QLabel* textLabel() const { return text_; }
  // The room of the text: above the buttons, with a scroll bar where the
  // text is longer than the room.
  QScrollArea* textArea() const { return textArea_; }
  QPushButton* forwardButton() const { return forward_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* backButton() const { return back_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The focus went from this window to another window of the program.
  void FocusChanged(QWidget* old, QWidget* now);

  QScrollArea* textArea_;
  QLabel* text_;
  QPushButton* forward_;
  QPushButton* cancel_;
  QPushButton* back_;
  std::optional<Control> shownText_;
  QRect shownTextRoom_;
};
