// The views of the table's side windows: the bidding box FormBidTable, the
// auction record FormAllBidsTable, the cards-played record FormCardsPlayed and
// the continue window FormContinue. Each mirrors its model's controls and
// forwards the user's presses, clicks and focus changes to the model.
#pragma once

#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "gui/model_view.h"

struct WindowFrame;
class QPushButton;

// What every side window's view shares: the mirrors of its controls, its
// background colour, and a focus request on the window served once.
class ChildWindowView : public QWidget, public ModelView {
  Q_OBJECT
 public:
  // The window's frame has the model's size, caption and borders included:
  // its controls are drawn smaller where they need more room than the frame
  // leaves inside.
  void ShrinkToFrame() { shrinkToFrame_ = true; }

 protected:
  ChildWindowView(Program& g, CardPainter& painter, WindowFrame& model);
  ControlMirror& Mirror(QWidget* widget, const Control& control, ControlMirror::Kind kind,
                        Qt::Alignment alignment = Qt::AlignCenter);
  // Mirrors every control; when the window is asked for the focus, gives it
  // to `target` (or the first control that can take it).
  void SyncWindow(QWidget* target);

  CardPainter& painter_;
  WindowFrame& model_;
  std::vector<ControlMirror> mirrors_;

 private:
  long shownBackColor_ = -2;
  bool shrinkToFrame_ = false;
};

class BidTableView : public ChildWindowView {
  Q_OBJECT
 public:
  BidTableView(Program& g, CardPainter& painter);
  void Sync() override;
  // The button of call code `code` (nullptr where no call has one).
  QPushButton* button(int code) const { return buttons_.at(code); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QPushButton*, 58> buttons_{};
  std::map<QObject*, int> codes_;
  std::vector<int> shownOrder_;
};

class AllBidsView : public ChildWindowView {
  Q_OBJECT
 public:
  AllBidsView(Program& g, CardPainter& painter);
  void Sync() override;
  // The text shown in cell `index` (1..32).
  QString cellText(int index) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // The window's frame activated: the record is written again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A click anywhere on the record, through the handlers' guard.
  void ClickAllBids();
  std::vector<ClickableLabel*> cells_;
};

class CardsPlayedView : public ChildWindowView {
  Q_OBJECT
 public:
  CardsPlayedView(Program& g, CardPainter& painter);
  void Sync() override;
  // The label of trick `trick` (0..12) and seat.
  ClickableLabel* cell(int trick, int seat) const { return cells_.at(4 * trick + seat - 1); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // A press anywhere on the record, through the handlers' guard.
  void PressCardsPlayed();
  std::vector<ClickableLabel*> cells_;
};

class ContinueView : public ChildWindowView {
  Q_OBJECT
 public:
  ContinueView(Program& g, CardPainter& painter);
  void Sync() override;
  QPushButton* continueButton() const { return continue_; }
  QPushButton* reviewButton() const { return review_; }
  QPushButton* stopButton() const { return stop_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* continue_;
  QPushButton* review_;
  QPushButton* stop_;
};

// The views of the four side windows and of the reasons window, made by the
// main window's view.
class WhyWindowView;

struct TableSideViews {
  BidTableView* bidTable = nullptr;
  AllBidsView* allBids = nullptr;
  CardsPlayedView* cardsPlayed = nullptr;
  ContinueView* continueWindow = nullptr;
  WhyWindowView* why = nullptr;
};

std::vector<ModelView*> SideViewList(const TableSideViews& views);
