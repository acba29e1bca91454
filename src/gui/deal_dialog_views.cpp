// The views of the dialogs that make or find a deal: Hand Arrangement,
// Select File, Which hand ? and PickCards.
#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/arrange_hands_dialog.h"
#include "app/file_dialogs.h"
#include "app/pick_cards_dialog.h"
#include "app/program.h"
#include "gui/card_painter.h"
#include "gui/dialog_view_makers.h"
#include "rules/types.h"

namespace {

// ---- Hand Arrangement

class ArrangeHandsView : public DialogView {
 public:
  // The boxes and buttons are made without text; the Sync at the end gives them caption and state.
  // The view keeps a reference to the model, not a copy, so the model has to outlive it.
  ArrangeHandsView(Program& g, FormArrangeHandsModel& m, QWidget* parent)
      : DialogView(g, m, parent), m_(m) {
    auto* layout = new QVBoxLayout(this);
    // The order of the boxes from top to bottom, as indexes into Checksuit; a 0 stands for a gap.
    // Index 10 is not listed, so boxes_[10] stays null.
    const int order[] = {1, 2, 3, 4, 0, 5, 6, 7, 0, 8, 9, 0, 11, 12};
    for (int i : order) {
      if (i == 0) {
        layout->addSpacing(8);
        continue;
      }
      auto* box = new QCheckBox(this);
      boxes_[i] = box;
      layout->addWidget(box);
      // Qt raises clicked for the user's clicks but not for setChecked, so the Sync that follows a
      // handler does not set it off again.
      connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
        Forward([this, i, checked] {
          // The new state goes into the model first: Forward ends with a Sync that copies Value
          // back to the box, so whatever the handler leaves in Value is what shows.
          m_.Checksuit[i].Value = checked ? 1 : 0;
          m_.Checksuit_Click(g_, i);
        });
      });
    }
    layout->addSpacing(8);
    layout->addWidget(LabelOf(m.LabelPips1, this));
    layout->addWidget(LabelOf(m.LabelPips2, this));
    auto* grid = new QGridLayout;
    // South and East above West and North.
    const int seats[] = {seat::South, seat::East, seat::West, seat::North};
    // k / 2 is the row and k % 2 the column: West, at k = 2, comes to row 1, column 0, below
    // South.
    for (int k = 0; k < 4; ++k) {
      const int s = seats[k];
      // Option buttons exclude each other among the children of one parent. A frame for each seat
      // keeps its two buttons a group of their own; with one common parent, a choice for South
      // would clear the one for East.
      auto* frame = new QFrame(this);
      frame->setFrameShape(QFrame::StyledPanel);
      auto* row = new QHBoxLayout(frame);
      row->setContentsMargins(4, 2, 4, 2);
      for (int index : {1, 0}) {
        auto* button = new QRadioButton(frame);
        pips_[s][index] = button;
        row->addWidget(button);
        connect(button, &QRadioButton::clicked, this,
                [this, s, index] { Forward([this, s, index] { m_.Pip_Click(g_, s, index); }); });
      }
      grid->addWidget(frame, k / 2, k % 2);
    }
    layout->addLayout(grid);
    Sync();
  }
  // Copies the model to the widgets, once from the constructor and again after each forwarded
  // event. The null test passes over the index that has no box.
  void Sync() override {
    for (int i = 1; i <= 12; ++i)
      if (boxes_[i]) Mirror(boxes_[i], m_.Checksuit[i]);
    // Qt does not let setChecked(false) clear the checked button of an exclusive group; it is
    // cleared when its partner is checked. So the two may be mirrored in either order as long as
    // the model has one of them on.
    for (int s = 1; s <= 4; ++s)
      for (int index : {0, 1}) Mirror(pips_[s][index], m_.Pips(s)[index]);
  }

 private:
  FormArrangeHandsModel& m_;
  // Indexed as Checksuit is, from 1; the places without a box are null.
  QCheckBox* boxes_[13] = {};
  // By seat, 1 to 4, then by option, 0 or 1. Row 0 is not used, and Sync relies on the other four
  // rows being filled.
  QRadioButton* pips_[5][2] = {};
};

// ---- Select File and Which hand ?

// A list that tells of the moves of its selection by the keys (the arrows,
// Home, End, the page keys), as a click on a line would.
class ChooserList : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // Called with the new row after a key has moved the selection; it may be left empty.
  std::function<void(int)> moved;

 protected:
  // The base class handles the key first, and the rows before and after are compared. A key that
  // moves nothing, such as the up arrow on the first line, is not reported, nor is a list left
  // without a current row (-1). Rows set by FillList do not pass through here.
  void keyPressEvent(QKeyEvent* event) override {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0 && moved) moved(currentRow());
  }
};

// Brings a list into line with its model. The lines are built anew only when their number differs,
// so a mere move of the selection keeps the items; the current row is set each time.
void FillList(QListWidget* list, const ListBox& box) {
  // Keeps the list from signalling changes that come from the model and not from the user.
  const QSignalBlocker block(list);
  if (list->count() != static_cast<int>(box.List.size())) {
    list->clear();
    for (const std::string& line : box.List) list->addItem(QString::fromStdString(line));
  }
  // A ListIndex of -1 fits no line and leaves the list without a current row.
  list->setCurrentRow(box.ListIndex);
}

class SelectFileView : public DialogView {
 public:
  SelectFileView(Program& g, FormSelectFileModel& m, QWidget* parent)
      : DialogView(g, m, parent), m_(m) {
    auto* layout = new QVBoxLayout(this);
    folder_ = new QLabel(this);
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list_ = new ChooserList(this);
    list_->setMinimumSize(300, 200);
    layout->addWidget(folder_);
    layout->addWidget(list_);
    // A click on a file chooses it, as do a double click and Enter; the
    // arrow keys move the selection.
    const auto choose = [this](QListWidgetItem* item) {
      // The row is read before Forward, because the Sync at its end may clear the list and delete
      // the item.
      const int row = list_->row(item);
      Forward([this, row] { m_.File1_Choose(g_, row); });
    };
    connect(list_, &QListWidget::itemClicked, this, choose);
    connect(list_, &QListWidget::itemActivated, this, choose);
    list_->moved = [this](int row) { Forward([this, row] { m_.File1_Select(g_, row); }); };
    Sync();
    list_->setFocus();
  }
  void Sync() override {
    folder_->setText(QString::fromStdString(m_.Dir1.Caption));
    FillList(list_, m_.File1);
  }

 private:
  FormSelectFileModel& m_;
  QLabel* folder_;
  ChooserList* list_;
};

class ChooseHandView : public DialogView {
 public:
  ChooseHandView(Program& g, FormChooseHandModel& m, QWidget* parent)
      : DialogView(g, m, parent), m_(m) {
    auto* layout = new QVBoxLayout(this);
    list_ = new ChooserList(this);
    list_->setMinimumSize(260, 180);
    QFont fixed("Monospace");
    // Where the named family is not installed, the hint leads Qt to another font of fixed width,
    // so the characters of the lines still stand in columns.
    fixed.setStyleHint(QFont::TypeWriter);
    list_->setFont(fixed);
    layout->addWidget(list_);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      const int row = list_->row(item);
      Forward([this, row] { m_.List1_Click(g_, row); });
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      const int row = list_->row(item);
      Forward([this, row] { m_.List1_DblClick(g_, row); });
    });
    // The arrow keys select as a click does; Enter closes as a double click.
    list_->moved = [this](int row) { Forward([this, row] { m_.List1_Click(g_, row); }); };
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
      const int row = list_->row(item);
      // Qt can raise itemActivated for a double click too, right after itemDoubleClicked. If that
      // handler has already unloaded the dialog, Loaded is false and List1_DblClick does not run a
      // second time; for Enter, Loaded is still true.
      if (m_.Loaded) Forward([this, row] { m_.List1_DblClick(g_, row); });
    });
    Sync();
    list_->setFocus();
  }
  void Sync() override { FillList(list_, m_.List1); }

 private:
  FormChooseHandModel& m_;
  ChooserList* list_;
};

// ---- PickCards

constexpr const char* kCardMime = "application/x-pontivar-card";

// A card image: a press and release without a move is a click; a move
// beyond the drag distance starts a drag of a card that can be dragged.
class PickCardLabel : public QLabel {
 public:
  // Both callbacks get the card's number. Whether the card can be dragged is asked during the
  // move, not stored here, so the answer follows the model's present state.
  PickCardLabel(int card, QWidget* parent, std::function<void(int)> click,
                std::function<bool(int)> draggable)
      : QLabel(parent), card_(card), click_(std::move(click)), draggable_(std::move(draggable)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) {
      start_ = e->pos();
      pressed_ = true;
    }
  }
  // The distance is the sum of the horizontal and vertical moves: with a drag distance of 10, a
  // move of 6 and 3 is still part of a click, one of 6 and 4 starts the drag. A card that cannot
  // be dragged stays pressed, so its release still counts as a click.
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!pressed_ || !draggable_(card_) ||
        (e->pos() - start_).manhattanLength() < QApplication::startDragDistance())
      return;
    // Cleared before exec, which returns only when the drag is over, so that no release after it
    // is taken for a click.
    pressed_ = false;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    // The number travels as decimal text, "37" for card 37; HandFrame::dropEvent reads it back
    // with toInt. The drag owns the data, and Qt deletes the drag when it is done.
    data->setData(kCardMime, QByteArray::number(card_));
    drag->setMimeData(data);
    if (!pixmap().isNull()) drag->setPixmap(pixmap());
    drag->exec(Qt::MoveAction);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // A release outside the card calls the click off.
    if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->pos())) click_(card_);
    pressed_ = false;
  }

 private:
  int card_;
  std::function<void(int)> click_;
  std::function<bool(int)> draggable_;
  QPoint start_;
  bool pressed_ = false;
};

// A hand's frame takes dropped cards.
class HandFrame : public QGroupBox {
 public:
  HandFrame(QWidget* parent, std::function<void(int)> drop)
      : QGroupBox(parent), drop_(std::move(drop)) {
    setAcceptDrops(true);
  }

 protected:
  // Only a drag that carries the card format is accepted; others get no drop here.
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (e->mimeData()->hasFormat(kCardMime)) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    const int card = e->mimeData()->data(kCardMime).toInt();
    e->acceptProposedAction();
    drop_(card);
  }

 private:
  std::function<void(int)> drop_;
};

// No layout is used here: the widgets are children of body_, and Sync sets their places from the
// model after each event, so a card moves on the screen once a handler has changed its control.
class PickCardsView : public DialogView {
 public:
  PickCardsView(Program& g, FormPickCardsModel& m, CardPainter& painter, QWidget* parent)
      : DialogView(g, m, parent), m_(m), painter_(painter) {
    // The dialog's controls stand where the model places them, below the
    // caption bar.
    body_ = new QWidget(this);
    for (int s = 1; s <= 4; ++s) {
      hands_[s] = new HandFrame(body_, [this, s](int card) {
        Forward([this, s, card] { m_.FrameHand_DragDrop(g_, s, card); });
      });
      suits_[s] = new QGroupBox(body_);
      deal_[s] = new QCheckBox(body_);
      here_[s] = new QCheckBox(body_);
      connect(deal_[s], &QCheckBox::clicked, this, [this, s](bool checked) {
        Forward([this, s, checked] {
          m_.CheckDeal[s].Value = checked;
          m_.CheckDeal_Click(g_, s);
        });
      });
      connect(here_[s], &QCheckBox::clicked, this, [this, s](bool checked) {
        Forward([this, s, checked] {
          m_.CheckHere[s].Value = checked;
          m_.CheckHere_Click(g_, s);
        });
      });
    }
    for (int c = 1; c <= 52; ++c)
      cards_[c] = new PickCardLabel(
          c, body_, [this](int card) { Forward([this, card] { m_.ImageCard_Click(g_, card); }); },
          [this](int card) { return m_.ImageCard[card].DragMode; });
    // Makes a push button that runs the given member function of the model through Forward.
    // Caption, place and enabled state come from Sync.
    auto button = [this](void (FormPickCardsModel::*handler)(Program&)) {
      auto* b = new QPushButton(body_);
      connect(b, &QPushButton::clicked, this,
              [this, handler] { Forward([this, handler] { (m_.*handler)(g_); }); });
      return b;
    };
    play_ = button(&FormPickCardsModel::CommandPlay_Click);
    fillout_ = button(&FormPickCardsModel::CommandFillout_Click);
    reset_ = button(&FormPickCardsModel::CommandReset_Click);
    faces_ = button(&FormPickCardsModel::CommandFaces_Click);
    cancel_ = button(&FormPickCardsModel::CommandCancel_Click);
    Sync();
  }

  void Sync() override {
    for (int s = 1; s <= 4; ++s) {
      Frame(hands_[s], m_.FrameHand[s]);
      Frame(suits_[s], m_.FrameSuit[s]);
      Mirror(deal_[s], m_.CheckDeal[s]);
      Mirror(here_[s], m_.CheckHere[s]);
      Place(deal_[s], m_.CheckDeal[s]);
      Place(here_[s], m_.CheckHere[s]);
    }
    std::vector<int> byZ;
    for (int c = 1; c <= 52; ++c) {
      const auto& image = m_.ImageCard[c];
      Place(cards_[c], image);
      const QSize size(Px(image.Width), Px(image.Height));
      // Names all that the picture depends on: picture 7, not stretched, at 71 x 20 gives
      // "7/0/71x20". The card is drawn again only when this changes; shown_ starts empty, so the
      // first Sync draws every card.
      const QString key = QString("%1/%2/%3x%4")
                              .arg(image.Pic.index)
                              .arg(image.Stretch)
                              .arg(size.width())
                              .arg(size.height());
      if (shown_[c] != key) {
        shown_[c] = key;
        cards_[c]->setPixmap(Picture(image, size));
      }
      if (z_[c] != image.ZOrder) {
        z_[c] = image.ZOrder;
        byZ.push_back(c);
      }
    }
    // One changed order is enough to stack all 52 again: raise puts a card above all its siblings,
    // so raising just the changed one would also cover cards of a higher order.
    if (!byZ.empty()) {
      std::vector<int> all;
      for (int c = 1; c <= 52; ++c) all.push_back(c);
      // Lowest first, so the card raised last lies on top: orders 3, 1, 2 for cards 1, 2, 3 raise
      // 2, then 3, then 1. Cards of equal order keep the order of their numbers.
      std::stable_sort(all.begin(), all.end(), [this](int a, int b) {
        return m_.ImageCard[a].ZOrder < m_.ImageCard[b].ZOrder;
      });
      for (int c : all) cards_[c]->raise();
    }
    for (auto [b, c] : {std::pair{play_, &m_.CommandPlay}, {fillout_, &m_.CommandFillout},
                        {reset_, &m_.CommandReset}, {faces_, &m_.CommandFaces},
                        {cancel_, &m_.CommandCancel}}) {
      b->setText(QString::fromStdString(c->Caption));
      b->setEnabled(c->Enabled);
      Place(b, *c);
    }
  }

  // Used in place of DialogView::Place, since this model gives its own position and size, border
  // and caption bar included. The margins are those set by DialogFrame: with 2 at the sides and
  // bottom and 26 at the top, a 600 x 400 window leaves body_ 596 x 372.
  void PlaceWindow() {
    const QMargins frame = contentsMargins();
    body_->setGeometry(frame.left(), frame.top(), Px(m_.Width) - frame.left() - frame.right(),
                       Px(m_.Height) - frame.top() - frame.bottom());
    setFixedSize(Px(m_.Width), Px(m_.Height));
    move(Px(m_.Left), Px(m_.Top));
  }

 private:
  // Coordinates count from the corner of body_, not of the window. Inside this class the name
  // hides the base's Place().
  void Place(QWidget* w, const Control& c) { w->setGeometry(Px(c.Left), Px(c.Top), Px(c.Width), Px(c.Height)); }
  void Frame(QGroupBox* box, const Control& c) {
    box->setTitle(QString::fromStdString(c.Caption));
    Place(box, c);
    // Puts the box beneath its siblings, so that it does not cover the cards and check boxes,
    // which are children of body_ and not of the box.
    box->lower();
  }
  QPixmap Picture(const FormPickCardsModel::CardImage& image, QSize size) {
    if (image.Stretch) return QPixmap::fromImage(painter_.Face(image.Pic.index, size));
    // The top-left part of the card at its natural size.
    const QImage face = painter_.Face(image.Pic.index);
    return QPixmap::fromImage(face.copy(QRect(QPoint(0, 0), size)));
  }

  FormPickCardsModel& m_;
  CardPainter& painter_;
  QWidget* body_;
  HandFrame* hands_[5] = {};
  QGroupBox* suits_[5] = {};
  QCheckBox* deal_[5] = {};
  QCheckBox* here_[5] = {};
  PickCardLabel* cards_[53] = {};
  // The key of the picture each card shows and, below, the order it was last stacked by; Sync
  // compares both with the model.
  QString shown_[53];
  int z_[53] = {};
  QPushButton *play_, *fillout_, *reset_, *faces_, *cancel_;
};

}  // namespace

// Tries the dialog's type against each model in turn. Two kinds set their own position and return
// early; the others are centred by the Place at the end, and an unknown kind gives nullptr.
std::unique_ptr<DialogView> MakeDealDialogView(Program& g, ModalDialog& dialog,
                                               CardPainter& painter, QWidget* parent) {
  std::unique_ptr<DialogView> view;
  if (auto* d = dynamic_cast<FormArrangeHandsModel*>(&dialog))
    view = std::make_unique<ArrangeHandsView>(g, *d, parent);
  else if (auto* d = dynamic_cast<FormSelectFileModel*>(&dialog))
    view = std::make_unique<SelectFileView>(g, *d, parent);
  else if (auto* d = dynamic_cast<FormChooseHandModel*>(&dialog)) {
    // The deal chooser stands at its own place in the main window.
    view = std::make_unique<ChooseHandView>(g, *d, parent);
    // Place comes first, as it fixes the size and also centres the view; the move then overrides
    // the centring. With the parent at (100, 50) and an offset of (40, 30) the view stands at
    // (140, 80). Without a parent it stays centred on the screen.
    view->Place();
    if (parent) view->move(parent->geometry().topLeft() + QPoint(Px(d->Left), Px(d->Top)));
    return view;
  }
  else if (auto* d = dynamic_cast<FormPickCardsModel*>(&dialog)) {
    // Held by its own type because PlaceWindow is not a member of DialogView.
    auto pick = std::make_unique<PickCardsView>(g, *d, painter, parent);
    pick->PlaceWindow();
    return pick;
  }
  if (view) view->Place();
  return view;
}
