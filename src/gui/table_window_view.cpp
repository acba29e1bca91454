/*
 * Puts the table model on screen as Qt widgets and turns mouse and key input into calls of the
 * model's handlers. The constructor pairs each widget with its control through Mirror, and the
 * pairs kept in mirrors_ serve both Sync, which carries the model's state to the widgets, and
 * widgetOf. Input runs the other way: signals and event overrides call the handlers inside
 * RunHandler and leave the widgets alone, so what a handler changes in the model reaches them
 * through Sync. Labels and pictures without a handler of their own pass presses and clicks on as
 * the window's.
 */
#include "gui/table_window_view.h"

#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "core/errors.h"
#include "app/program.h"

using Kind = ControlMirror::Kind;

TableWindowView::TableWindowView(Program& g, CardPainter& painter, QWidget* parent)
    : QWidget(parent), ModelView(g), painter_(painter) {
  FormTheHandsModel& t = g.FormTheHands;
  setAutoFillBackground(true);

  for (int i = t.cards.lo; i <= t.cards.hi; ++i) {
    auto* image = new ClickableLabel(this);
    ControlMirror& mirror = Mirror(image, t.cards[i], Kind::Image);
    // West's and East's fans show a strip of each card's top.
    if ((i >= 14 && i <= 26) || (i >= 40 && i <= 52)) mirror.IndexAcross();
    // Kept in the order of the loop, because cardImage looks a card up by its position here.
    cardImages_.push_back(image);
    // The index is captured by copy: the signal fires long after the loop variable is gone.
    connect(image, &ClickableLabel::clicked, this, [this, i] {
      RunHandler(g_, "Cards_Click", [&] { g_.FormTheHands.Cards_Click(g_, i); });
    });
    connect(image, &ClickableLabel::pressed, this, [this, i](Qt::MouseButton button) {
      RunHandler(g_, "cards_MouseDown",
                 [&] { g_.FormTheHands.cards_MouseDown(g_, i, ButtonOf(button)); });
    });
  }
  for (const Control& pile : t.PicTricksTaken) PassiveLabel(pile, Kind::Image);
  for (const Control& symbol : t.PictureofBid) PassiveLabel(symbol, Kind::Image);
  for (const Control& letters : t.LabelTextofBid) PassiveLabel(letters, Kind::Label);
  for (const Control& direction : t.LabelDirection) PassiveLabel(direction, Kind::Label);
  PassiveLabel(t.LabelLevel, Kind::Label, Qt::AlignRight | Qt::AlignVCenter);
  PassiveLabel(t.LabelSuit, Kind::Label);
  PassiveLabel(t.LabelDoubled, Kind::Label, Qt::AlignRight | Qt::AlignVCenter);
  // This must stay directly before the wrapping call, which reaches the label's mirror as the last
  // one added.
  PassiveLabel(t.LabelVulnerable, Kind::Label);
  // Where the table is small the vulnerability takes two lines.
  mirrors_.back().WrapCaption();

  auto* number = new QLineEdit(this);
  number->setReadOnly(true);
  number->installEventFilter(this);
  Mirror(number, t.TxtGameNumber, Kind::TextBox);
  // The box's change event is the model's own (FormTheHandsModel::SetGameNumber).

  const std::pair<const Control*, void (FormTheHandsModel::*)(TableGame&)> buttons[] = {
      {&t.ComRewind, &FormTheHandsModel::ComRewind_Click},
      {&t.CommandProblem, &FormTheHandsModel::CommandProblem_Click},
      {&t.ComReviewLastTrick, &FormTheHandsModel::ComReviewLastTrick_Click}};
  for (const auto& [control, handler] : buttons) {
    auto* button = new QPushButton(this);
    button->installEventFilter(this);
    Mirror(button, *control, Kind::Button);
    // The member pointer is copied into the lambda, since the array of buttons ends with the
    // constructor.
    connect(button, &QPushButton::clicked, this,
            [this, handler = handler] {
              RunHandler(g_, "FormTheHands button", [&] { (g_.FormTheHands.*handler)(g_); });
            });
  }
}

void TableWindowView::ClickTable() {
  RunHandler(g_, "FormTheHands Form_Click", [&] { g_.FormTheHands.Form_Click(g_); });
}

// The returned reference points into a vector, so it holds only until the next control is added;
// use it at once, as the card loop does.
ControlMirror& TableWindowView::Mirror(QWidget* widget, const Control& control, Kind kind,
                                       Qt::Alignment alignment) {
  return mirrors_.emplace_back(widget, control, kind, alignment);
}

// Compares addresses, not contents: pass the model's own control, as a copy finds nothing and
// gives nullptr.
QWidget* TableWindowView::widgetOf(const Control& control) const {
  for (const ControlMirror& mirror : mirrors_)
    if (&mirror.control() == &control) return mirror.widget();
  return nullptr;
}

ClickableLabel* TableWindowView::PassiveLabel(const Control& control, Kind kind,
                                              Qt::Alignment alignment) {
  auto* label = new ClickableLabel(this);
  Mirror(label, control, kind, alignment);
  connect(label, &ClickableLabel::clicked, this, [this] { ClickTable(); });
  connect(label, &ClickableLabel::pressed, this, [this](Qt::MouseButton button) {
    RunHandler(g_, "FormTheHands Form_MouseDown",
               [&] { g_.FormTheHands.Form_MouseDown(g_, ButtonOf(button)); });
  });
  return label;
}

void TableWindowView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  RunHandler(g_, "FormTheHands Form_MouseDown",
             [&] { g_.FormTheHands.Form_MouseDown(g_, ButtonOf(event->button())); });
}

// Only the left button makes a click, while a press reports whichever button went down: a right
// click gives Form_MouseDown alone.
void TableWindowView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) ClickTable();
}

// The handler gets a character code: "a" arrives as 97, both Enter keys as 13. A key without text,
// such as an arrow, leaves 0 and runs nothing.
void TableWindowView::KeyPressed(QKeyEvent* event) {
  int key = 0;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    key = 13;
  else if (!event->text().isEmpty())
    key = event->text().at(0).unicode();
  if (key != 0) RunHandler(g_, "Form_KeyPress", [&] { g_.FormTheHands.Form_KeyPress(g_, key); });
}

void TableWindowView::keyPressEvent(QKeyEvent* event) {
  KeyPressed(event);
  event->accept();
}

// The key is passed on after the handler has run, so Space on a button gives the handler 32 and
// still works the button.
bool TableWindowView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) KeyPressed(static_cast<QKeyEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

void TableWindowView::Sync() {
  FormTheHandsModel& t = g_.FormTheHands;
  if (t.HasFocus) {
    // A request for the focus, served once.
    t.HasFocus = false;
    setFocus();
  }
  ApplyBackColor(this, t.BackColor, shownBackColor_);
  // The new pointer is stored in the same step, so the next Sync skips it unless the model changes
  // it again.
  if (t.MousePointer != shownPointer_) ApplyPointer(this, shownPointer_ = t.MousePointer);
  for (ControlMirror& mirror : mirrors_) mirror.Sync(painter_);
  Restack(mirrors_, shownOrder_);
}
