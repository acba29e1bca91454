// The views of the option dialogs: Who Should be Seen, Majors, SetSpeed and
// Player Bidding Aggressiveness.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/option_dialogs.h"
#include "app/program.h"
#include "gui/dialog_view_makers.h"

namespace {

// ---- Who Should be Seen

class WhosVisibleView : public DialogView {
 public:
  // Radio buttons go by Button_Click and come back by Sync: a click runs the model's handler
  // through Forward, and the dot shown afterwards is whatever the model then holds. The view keeps
  // a reference to the model, so the dialog has to outlive it.
  WhosVisibleView(Program& g, FormWhosVisibleModel& m, QWidget* parent)
      : DialogView(g, m, parent), m_(m) {
    auto* layout = new QHBoxLayout(this);
    for (int c = 1; c <= 5; ++c) {
      // Each column gets a frame of its own because Qt makes radio buttons with the same parent
      // exclude one another. With the dialog as their parent, a choice in column 2 would clear the
      // one in column 1.
      auto* frame = new QFrame(this);
      auto* column = new QVBoxLayout(frame);
      column->setContentsMargins(6, 2, 6, 2);
      auto* head = LabelOf(m.labelWhosVisible[c], frame);
      head->setAlignment(Qt::AlignHCenter);
      column->addWidget(head);
      // Index 1 is added first and so stands in the upper row, beside the first word of the row
      // caption.
      for (int index : {1, 0}) {
        auto* button = new QRadioButton(frame);
        buttons_[c][index] = button;
        column->addWidget(button);
        // The signal is clicked, not toggled: Qt sends it for a user's click but not when code
        // sets the check mark, so Sync cannot call the handler again.
        connect(button, &QRadioButton::clicked, this, [this, c, index] {
          Forward([this, c, index] { m_.Button_Click(g_, c, index); });
        });
      }
      layout->addWidget(frame);
    }
    // "Visible   Invisible" names the two rows at the right.
    auto* rows = new QVBoxLayout;
    // The stretch takes the spare height above the words and pushes them down, level with the
    // buttons instead of the heading.
    rows->addStretch();
    const QString text = QString::fromStdString(m.LabelRows.Caption);
    // Empty parts are skipped because several blanks separate the words; kept, each extra blank
    // would add an empty label and shift the second word off its row.
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    for (const QString& word : words) rows->addWidget(new QLabel(word, this));
    layout->addLayout(rows);
    Sync();
  }
  void Sync() override {
    for (int c = 1; c <= 5; ++c) {
      for (int index : {0, 1}) Mirror(buttons_[c][index], m_.Buttons(c)[index]);
      // A hidden button keeps its room, so the columns stay in line.
      QSizePolicy keep = buttons_[c][0]->sizePolicy();
      // sizePolicy() returns a copy, so the change takes effect only when the policy is set on the
      // button again.
      keep.setRetainSizeWhenHidden(true);
      buttons_[c][0]->setSizePolicy(keep);
    }
  }

 private:
  FormWhosVisibleModel& m_;
  // The first index runs from 1 to 5 like the model's columns; row 0 stays null and is not used.
  QRadioButton* buttons_[6][2] = {};
};

// ---- Majors

class MajorsView : public DialogView {
 public:
  MajorsView(Program& g, FormMajorsModel& m, QWidget* parent) : DialogView(g, m, parent), m_(m) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(LabelOf(m.LabelNS, this), 0, 0);
    layout->addWidget(LabelOf(m.LabelEW, this), 0, 1);
    for (int column : {0, 1})
      for (int index : {0, 1}) {
        // Check boxes do not exclude one another, so all four can share the dialog as parent
        // without frames.
        auto* box = new QCheckBox(this);
        boxes_[column][index] = box;
        // Grid row 0 holds the headings, so index 0 goes to row 1 and index 1 to row 2.
        layout->addWidget(box, index + 1, column);
        connect(box, &QCheckBox::clicked, this, [this, column, index](bool checked) {
          Forward([this, column, index, checked] {
            (column == 0 ? m_.CheckNS : m_.CheckEW)[index].Value = checked ? 1 : 0;
            // Qt has already flipped the box when clicked arrives. The new state is stored in
            // Value first, so that Check_Click finds the model as the user sees the box.
            m_.Check_Click(g_, column, index);
          });
        });
      }
    Sync();
  }
  void Sync() override {
    for (int index : {0, 1}) {
      Mirror(boxes_[0][index], m_.CheckNS[index]);
      Mirror(boxes_[1][index], m_.CheckEW[index]);
    }
  }

 private:
  FormMajorsModel& m_;
  QCheckBox* boxes_[2][2] = {};
};

// ---- SetSpeed

class SpeedView : public DialogView {
 public:
  SpeedView(Program& g, FormSetSpeedModel& m, QWidget* parent) : DialogView(g, m, parent), m_(m) {
    auto* layout = new QGridLayout(this);
    for (int row = 1; row <= 4; ++row) {
      const ScrollBar& model = m.Scroll[row];
      auto* text = new QLineEdit(this);
      text->setReadOnly(true);
      // The line edit cuts longer text even when it is set by code: of a six-character text the
      // first five would show.
      text->setMaxLength(5);
      text->setFixedWidth(text->fontMetrics().horizontalAdvance(" 99999") + 12);
      auto* bar = new QScrollBar(Qt::Horizontal, this);
      // The range is set before the signal is connected. Setting it can move the bar's value into
      // the range, and that must not reach Scroll_Change as if the user had done it.
      bar->setRange(model.Min, model.Max);
      bar->setSingleStep(model.SmallChange);
      bar->setPageStep(model.LargeChange);
      bar->setMinimumWidth(220);
      texts_[row] = text;
      bars_[row] = bar;
      // Each model row takes two grid rows, the label above and the text with its bar below: row 3
      // uses grid rows 4 and 5.
      layout->addWidget(LabelOf(m.Label[row], this), 2 * row - 2, 0, 1, 2);
      layout->addWidget(text, 2 * row - 1, 0);
      layout->addWidget(bar, 2 * row - 1, 1);
      // Every move of the bar, a drag of its thumb included.
      connect(bar, &QScrollBar::valueChanged, this, [this, row](int value) {
        Forward([this, row, value] {
          m_.Scroll[row].Value = value;
          m_.Scroll_Change(g_, row);
        });
      });
    }
    Sync();
  }
  void Sync() override {
    for (int row = 1; row <= 4; ++row) {
      // Unlike clicked, valueChanged is also sent when code sets the value. Without the blocker
      // each Sync that moves a bar would run Scroll_Change; it lasts for one pass of the loop.
      const QSignalBlocker block(bars_[row]);
      bars_[row]->setValue(m_.Scroll[row].Value);
      texts_[row]->setText(QString::fromStdString(m_.Text[row].Caption));
    }
  }

 private:
  FormSetSpeedModel& m_;
  QLineEdit* texts_[5] = {};
  QScrollBar* bars_[5] = {};
};

// ---- Player Bidding Aggressiveness

class AggressivenessView : public DialogView {
 public:
  AggressivenessView(Program& g, FormPlayerAggressivenessModel& m, QWidget* parent)
      : DialogView(g, m, parent), m_(m) {
    auto* layout = new QHBoxLayout(this);
    for (int s = 1; s <= 4; ++s) {
      // As radio buttons exclude their siblings, one frame per seat gives each seat its own choice
      // among the five levels.
      auto* frame = new QFrame(this);
      auto* column = new QVBoxLayout(frame);
      column->setContentsMargins(6, 2, 6, 2);
      auto* head = LabelOf(m.LabelSeat[s], frame);
      head->setAlignment(Qt::AlignHCenter);
      column->addWidget(head);
      for (int i = 0; i <= 4; ++i) {
        auto* button = new QRadioButton(frame);
        buttons_[s][i] = button;
        column->addWidget(button, 0, Qt::AlignHCenter);
        connect(button, &QRadioButton::clicked, this,
                [this, s, i] { Forward([this, s, i] { m_.Aggress_Click(g_, s, i); }); });
      }
      layout->addWidget(frame);
    }
    auto* names = new QVBoxLayout;
    // The blank label stands in for the seat heading, so that level name i lies about level with
    // button i.
    names->addWidget(new QLabel(" ", this));
    for (int i = 0; i <= 4; ++i) names->addWidget(LabelOf(m.LabelLevel[i], this));
    layout->addLayout(names);
    Sync();
  }
  void Sync() override {
    for (int s = 1; s <= 4; ++s)
      for (int i = 0; i <= 4; ++i) Mirror(buttons_[s][i], m_.Buttons(s)[i]);
  }

 private:
  FormPlayerAggressivenessModel& m_;
  QRadioButton* buttons_[5][5] = {};
};

}  // namespace

// Picks the view by the dialog's actual type and returns null when it is none of the four, which
// leaves the caller to try something else. The caller owns the view.
std::unique_ptr<DialogView> MakeOptionDialogView(Program& g, ModalDialog& dialog,
                                                 QWidget* parent) {
  std::unique_ptr<DialogView> view;
  if (auto* d = dynamic_cast<FormWhosVisibleModel*>(&dialog))
    view = std::make_unique<WhosVisibleView>(g, *d, parent);
  else if (auto* d = dynamic_cast<FormMajorsModel*>(&dialog))
    view = std::make_unique<MajorsView>(g, *d, parent);
  else if (auto* d = dynamic_cast<FormSetSpeedModel*>(&dialog))
    view = std::make_unique<SpeedView>(g, *d, parent);
  else if (auto* d = dynamic_cast<FormPlayerAggressivenessModel*>(&dialog))
    view = std::make_unique<AggressivenessView>(g, *d, parent);
  // Place runs once the constructor has made every widget and synced it, so it works on a filled
  // dialog.
  if (view) view->Place();
  return view;
}
