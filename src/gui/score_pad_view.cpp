/*
 * Draws the score pad in two ways: the scores are labels that Sync updates through their mirrors,
 * while the rules of the pad are painted straight from the model in paintEvent. A press anywhere
 * on the pad goes to the model's Form_MouseDown.
 */
#include "gui/score_pad_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/errors.h"
#include "app/program.h"

using Kind = ControlMirror::Kind;

ScorePadView::ScorePadView(Program& g, CardPainter& painter, QWidget* parent)
    : QWidget(parent), ModelView(g), painter_(painter) {
  FormScoreModel& pad = g.FormScore;
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, ColorOf(pad.BackColor));
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  // The mirrors keep these pointers, so the model's controls must stay where they are in memory
  // while the view lives.
  std::vector<const Control*> labels;
  for (const Control& c : pad.LabelAbovetheLine) labels.push_back(&c);
  for (const Control& c : pad.LabelGame) labels.push_back(&c);
  for (const Control& c : pad.LabelRubberScore) labels.push_back(&c);
  for (const Control* c : labels) {
    auto* label = new QLabel(this);
    // Labels let the mouse through, so a press on a score reaches the pad's own mousePressEvent.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    mirrors_.emplace_back(label, *c, Kind::Label, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void ScorePadView::Sync() {
  for (ControlMirror& mirror : mirrors_) mirror.Sync(painter_);
}

void ScorePadView::paintEvent(QPaintEvent*) {
  const FormScoreModel& pad = g_.FormScore;
  QPainter painter(this);
  painter.setPen(Qt::black);
  // A heavy bar is at least 2 pixels high: 15 twips would give 1 and look like a thin line.
  for (const Control& bar : pad.LineHeavy)
    painter.fillRect(Px(bar.Left), Px(bar.Top), Px(bar.Width), std::max(2, Px(bar.Height)),
                     Qt::black);
  for (const Control& line : pad.Line2)
    painter.drawLine(Px(line.Left), Px(line.Top), Px(line.Left + line.Width), Px(line.Top));
  painter.drawLine(Px(pad.Line1.Left), Px(pad.Line1.Top), Px(pad.Line1.Left),
                   Px(pad.Line1.Top + pad.Line1.Height));
}

void ScorePadView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  RunHandler(g_, "FormScore Form_MouseDown", [&] { g_.FormScore.Form_MouseDown(g_); });
}
