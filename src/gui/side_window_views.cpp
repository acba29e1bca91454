/*
 * Shows four child windows: the bidding box, the auction record, the cards played and the continue
 * window. Each constructor pairs widgets with model controls through Mirror, and each Sync ends up
 * in the shared SyncWindow, which colours, scales and updates them and then carries out a pending
 * focus request. Input takes the other way: signals, mouse presses and event filters call the
 * model's handlers inside RunHandler. Focus changes made by SyncWindow can therefore run handlers
 * before it returns, so its order of steps matters.
 */
#include "gui/side_window_views.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "core/errors.h"
#include "app/program.h"

using Kind = ControlMirror::Kind;

namespace {
// A focus that leaves for a menu or another program comes back by itself;
// only a focus taken inside the program counts as lost.
bool FocusReallyLost(QEvent* event) {
  // The cast holds only for focus events; callers test for FocusIn or FocusOut before they ask.
  const auto reason = static_cast<QFocusEvent*>(event)->reason();
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}
}  // namespace

ChildWindowView::ChildWindowView(Program& g, CardPainter& painter, WindowFrame& model)
    : ModelView(g), painter_(painter), model_(model) {
  setAutoFillBackground(true);
}

ControlMirror& ChildWindowView::Mirror(QWidget* widget, const Control& control, Kind kind,
                                       Qt::Alignment alignment) {
  return mirrors_.emplace_back(widget, control, kind, alignment);
}

void ChildWindowView::SyncWindow(QWidget* target) {
  ApplyBackColor(this, model_.BackColor, shownBackColor_);
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (shrinkToFrame_ && frame) {
    // The room inside the frame, whatever the height of its caption.
    const QSize room = frame->size().shrunkBy(frame->contentsMargins());
    // Finds how far the controls reach, in twips, from the model's unscaled places. A rightmost
    // edge at 4500 twips needs 300 pixels. Measuring the model and not the drawn widgets keeps
    // repeated Syncs from shrinking them further each time.
    int right = 0, bottom = 0;
    for (const ControlMirror& mirror : mirrors_) {
      right = std::max(right, mirror.control().Left + mirror.control().Width);
      bottom = std::max(bottom, mirror.control().Top + mirror.control().Height);
    }
    const QSizeF scale = ShrinkToFit(room, QSize(Px(right), Px(bottom)));
    // The scale has to be set before the mirrors sync below, since they draw the controls with it.
    for (ControlMirror& mirror : mirrors_) mirror.SetScale(scale);
  }
  for (ControlMirror& mirror : mirrors_) mirror.Sync(painter_);
  if (!model_.HasFocus) return;
  // A request for the focus waits until the window shows: a hidden window
  // cannot take it, and the client area, when it activates the window on
  // showing it, gives the focus back to the control that had it last.
  if (!frame || !frame->isVisible()) return;
  // The request is cleared before the focus moves, for two reasons: it is to be carried out once,
  // and the bidding box's event filter ignores FocusIn while it is still set, so bidtable_GotFocus
  // would not run for the requested button.
  model_.HasFocus = false;
  if (frame->mdiArea() && frame->mdiArea()->activeSubWindow() != frame)
    frame->mdiArea()->setActiveSubWindow(frame);
  // The record windows pass no target: they are activated without choosing a widget for the focus.
  if (target) target->setFocus(Qt::OtherFocusReason);
}

// ---- The bidding box.

BidTableView::BidTableView(Program& g, CardPainter& painter)
    : ChildWindowView(g, painter, g.FormBidTable) {
  FormBidTableModel& box = g.FormBidTable;
  // The focus is the box's pointer at the suggested call: it must show.
  setStyleSheet("QPushButton:focus { border: 2px solid #1060d0; border-radius: 3px; "
                "background: #dce8ff; }");
  for (int code = 0; code <= 57; ++code) {
    // Codes above Rebid get a button only if they are visible now; the others leave a null in
    // buttons_, which later code tests for. Codes up to Rebid get one even while hidden.
    if (!box.bidtable[code].Visible && code > bidbutton::Rebid) continue;
    auto* b = new QPushButton(this);
    b->setFocusPolicy(Qt::StrongFocus);
    b->installEventFilter(this);
    buttons_[code] = b;
    codes_[b] = code;
    Mirror(b, box.bidtable[code], Kind::Button);
    connect(b, &QPushButton::clicked, this, [this, code] {
      RunHandler(g_, "bidtable_Click", [&] { g_.FormBidTable.bidtable_Click(g_, code); });
    });
  }
}

void BidTableView::Sync() {
  const FormBidTableModel& box = g_.FormBidTable;
  // Button 0 is the fallback. If several controls have HasFocus set, the highest code wins, as the
  // loop goes on to the end.
  QWidget* target = buttons_[0];
  for (int code = 0; code <= 57; ++code)
    if (buttons_[code] && box.bidtable[code].HasFocus) target = buttons_[code];
  SyncWindow(target);
  Restack(mirrors_, shownOrder_);
}

void BidTableView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  RunHandler(g_, "FormBidTable Form_MouseDown",
             [&] { g_.FormBidTable.Form_MouseDown(g_, ButtonOf(event->button())); });
}

// Sees a call button's events before the button does. Returning true ends the event here;
// returning false lets the button handle it as usual.
bool BidTableView::eventFilter(QObject* watched, QEvent* event) {
  const auto found = codes_.find(watched);
  if (found == codes_.end()) return ChildWindowView::eventFilter(watched, event);
  const int code = found->second;
  FormBidTableModel& box = g_.FormBidTable;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* press = static_cast<QMouseEvent*>(event);
      // The left button is left to Qt, whose clicked signal leads to bidtable_Click; other buttons
      // go to bidtable_MouseDown and stop here.
      if (press->button() == Qt::LeftButton) break;
      RunHandler(g_, "bidtable_MouseDown",
                 [&] { box.bidtable_MouseDown(g_, code, ButtonOf(press->button())); });
      return true;
    }
    case QEvent::KeyPress: {
      // Enter presses the focused call as Space does; the arrows move
      // across the grid of calls, not along the order the buttons were made.
      const auto* key = static_cast<QKeyEvent*>(event);
      int across = 0, down = 0;
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          // click() sends the same signal as the mouse, so both run one handler. On a disabled
          // button Enter does nothing, but the key is still used up.
          if (buttons_[code]->isEnabled()) buttons_[code]->click();
          return true;
        case Qt::Key_Left: across = -1; break;
        case Qt::Key_Right: across = 1; break;
        case Qt::Key_Up: down = -1; break;
        case Qt::Key_Down: down = 1; break;
        // Other keys, Space and Tab among them, keep their Qt meaning.
        default: return false;
      }
      // ButtonBeside answers the same code where there is no move. The key is used up even then,
      // so Qt's own arrow movement between buttons does not step in. A move makes the old button
      // report its loss before the new one reports its gain, as the Tab reason counts as a real
      // loss.
      const int next = box.ButtonBeside(code, across, down);
      if (next != code && buttons_[next]) buttons_[next]->setFocus(Qt::TabFocusReason);
      return true;
    }
    case QEvent::FocusIn:
      // While the box waits to show the button it was asked to focus, the
      // focus the client area gives on showing the box is not the user's.
      if (!box.HasFocus)
        RunHandler(g_, "bidtable_GotFocus", [&] { box.bidtable_GotFocus(g_, code); });
      break;
    case QEvent::FocusOut:
      if (FocusReallyLost(event))
        RunHandler(g_, "bidtable_LostFocus", [&] { box.bidtable_LostFocus(g_, code); });
      break;
    default: break;
  }
  return false;
}

// ---- The auction record.

AllBidsView::AllBidsView(Program& g, CardPainter& painter)
    : ChildWindowView(g, painter, g.FormAllBidsTable) {
  FormAllBidsTableModel& w = g.FormAllBidsTable;
  auto* header = new ClickableLabel(this);
  Mirror(header, w.LabelTopLable, Kind::Label, Qt::AlignLeft | Qt::AlignVCenter);
  // The labels cover parts of the window, so each passes its press on to the handler that the bare
  // background uses.
  connect(header, &ClickableLabel::pressed, this, [this] { ClickAllBids(); });
  for (Control& cell : w.labelTableofBids) {
    auto* label = new ClickableLabel(this);
    cells_.push_back(label);
    Mirror(label, cell, Kind::Label);
    connect(label, &ClickableLabel::pressed, this, [this] { ClickAllBids(); });
  }
}

void AllBidsView::Sync() { SyncWindow(nullptr); }

// Callers count cells from 1, while cells_ counts from 0: index 1 reads the first label made.
QString AllBidsView::cellText(int index) const { return cells_.at(index - 1)->text(); }

void AllBidsView::ClickAllBids() {
  RunHandler(g_, "FormAllBidsTable Form_Click", [&] { g_.FormAllBidsTable.Form_Click(g_); });
}

void AllBidsView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  ClickAllBids();
}

bool AllBidsView::eventFilter(QObject* watched, QEvent* event) {
  // The activation is looked for on the frame around this view, not on the view itself. The event
  // is only observed and still goes on to the frame.
  if (watched == parentWidget() && event->type() == QEvent::WindowActivate)
    RunHandler(g_, "FormAllBidsTable Form_Activate", [&] { g_.FormAllBidsTable.Form_Activate(g_); });
  return ChildWindowView::eventFilter(watched, event);
}

// ---- The cards-played record.

CardsPlayedView::CardsPlayedView(Program& g, CardPainter& painter)
    : ChildWindowView(g, painter, g.FormCardsPlayed) {
  FormCardsPlayedModel& w = g.FormCardsPlayed;
  // Cells are stored trick by trick, four seats each: trick 2, seat 3 is at position 2 * 4 + 2 =
  // 10 of cells_.
  for (int trick = 0; trick <= 12; ++trick)
    for (int seat = 1; seat <= 4; ++seat) {
      auto* label = new ClickableLabel(this);
      cells_.push_back(label);
      Mirror(label, w.Cells[trick][seat], Kind::Label);
      connect(label, &ClickableLabel::pressed, this,
              [this] { PressCardsPlayed(); });
    }
}

void CardsPlayedView::Sync() { SyncWindow(nullptr); }

void CardsPlayedView::PressCardsPlayed() {
  RunHandler(g_, "FormCardsPlayed Form_MouseDown", [&] { g_.FormCardsPlayed.Form_MouseDown(g_); });
}

void CardsPlayedView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  PressCardsPlayed();
}

// ---- The continue window.

ContinueView::ContinueView(Program& g, CardPainter& painter)
    : ChildWindowView(g, painter, g.FormContinue) {
  FormContinueModel& w = g.FormContinue;
  // The order of this table fixes which button becomes continue_, review_ and stop_ below; change
  // both together.
  const std::pair<const Control*, void (FormContinueModel::*)(TableGame&)> buttons[] = {
      {&w.ComWaitForYou, &FormContinueModel::ComWaitForYou_Click},
      {&w.CommandReview, &FormContinueModel::CommandReview_Click},
      {&w.CommandStop, &FormContinueModel::CommandStop_Click}};
  QPushButton* made[3];
  int i = 0;
  for (const auto& [control, handler] : buttons) {
    auto* b = new QPushButton(this);
    b->installEventFilter(this);
    Mirror(b, *control, Kind::Button);
    // The handler is copied into the lambda, because the table is local and gone when a button is
    // clicked.
    connect(b, &QPushButton::clicked, this, [this, handler = handler] {
      RunHandler(g_, "FormContinue button", [&] { (g_.FormContinue.*handler)(g_); });
    });
    made[i++] = b;
  }
  continue_ = made[0];
  review_ = made[1];
  stop_ = made[2];
  for (const Control* label : {&w.LabelBid, &w.LabelMaking, &w.LabelScoreBid, &w.LabelScoreMade})
    Mirror(new QLabel(this), *label, Kind::Label, Qt::AlignLeft | Qt::AlignVCenter);
  for (const Control* text : {&w.TextSubject, &w.TextMessage}) {
    auto* box = new QLineEdit(this);
    box->setReadOnly(true);
    Mirror(box, *text, Kind::TextBox);
  }
  // The window filters itself too, so that its own focus events pass through eventFilter beside
  // those of its buttons.
  installEventFilter(this);
}

void ContinueView::Sync() {
  // The focus goes to the first button that is visible, enabled and wholly inside the window, else
  // to continue_. bottom() is the last pixel row: a button at 100 with height 20 ends at 119 and
  // fits a height of 120.
  QWidget* target = continue_;
  for (QPushButton* b : {continue_, review_, stop_})
    if (b->isVisible() && b->isEnabled() && b->geometry().bottom() < height()) {
      target = b;
      break;
    }
  SyncWindow(target);
}

bool ContinueView::eventFilter(QObject* watched, QEvent* event) {
  FormContinueModel& w = g_.FormContinue;
  // A gain counts for the window and for each of its three buttons, as all of them carry this
  // filter; the text boxes do not.
  if (event->type() == QEvent::FocusIn)
    RunHandler(g_, "FormContinue Form_GotFocus", [&] { w.Form_GotFocus(g_); });
  // Only the window itself losing the focus counts, not a button of it.
  if (event->type() == QEvent::FocusOut && watched == this && FocusReallyLost(event))
    RunHandler(g_, "FormContinue Form_LostFocus", [&] { w.Form_LostFocus(g_); });
  return ChildWindowView::eventFilter(watched, event);
}
