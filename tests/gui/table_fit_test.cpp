// The table as the views draw it, from the smallest main window to a large
// screen, with the fans and with Faces: the user's call, the bidding box,
// the seat labels and the vulnerability line never lie over one another or
// under a hand, every window stays inside the main window, and no caption
// is cut.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/main_window.h"
#include "core/hand_fixture.h"
#include "gui/score_pad_view.h"
#include "gui/side_window_views.h"
#include "gui/table_window_view.h"
#include "program_fixture.h"
#include "tablewin/table_windows.h"

namespace {

// The quiet settings with the auction record, the cards played and the
// score pad kept up beside the table.
std::string RecordsUpSettings() {
  return SettingsWith({{"0,#FALSE#,#FALSE#\r\n#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n",
                        "0,#FALSE#,#TRUE#\r\n#TRUE#,#TRUE#,#FALSE#,#FALSE#\r\n"}});
}

// Whether a widget's caption shows whole inside it, as Qt draws it.
bool ShowsWhole(QWidget* w) {
  const QFontMetrics metrics = w->fontMetrics();
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    if (button->text().isEmpty()) return true;
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return contents.contains(metrics.boundingRect(contents, Qt::AlignCenter, button->text()));
  }
  auto* label = qobject_cast<QLabel*>(w);
  if (!label || label->text().trimmed().isEmpty()) return true;
  const QString text = label->text();
  if (text.contains('\n'))
    return label->rect().contains(metrics.boundingRect(label->rect(), label->alignment(), text));
  // One line: its width, and the ink of its letters centred on the height.
  if (metrics.horizontalAdvance(text) > label->width()) return false;
  const QRect ink = metrics.tightBoundingRect(text);
  const int baseline = (label->height() - metrics.height()) / 2 + metrics.ascent();
  return baseline + ink.top() >= 0 && baseline + ink.bottom() < label->height();
}

struct Fit : WholeProgram {
  Fit() : WholeProgram(RecordsUpSettings()) {}

  QWidget* Client() const { return window.clientArea()->viewport(); }
  // A widget's place in the main window's client area.
  QRect InClient(const QWidget* w) const {
    return QRect(w->mapTo(Client(), QPoint(0, 0)), w->size());
  }
  QRect TableControl(const Control& c) const { return InClient(window.tableView()->widgetOf(c)); }
  // The seven places of a seat's call display.
  QRect CallDisplay(int seat) const {
    QRect r;
    for (int place = 1; place <= 7; ++place)
      r |= TableControl(g.FormTheHands.PictureofBid[7 * (seat - 1) + place]);
    return r;
  }

  // A main window of w x h pixels in its normal state during the user's
  // call, the calls of the four seats showing, the longest vulnerability.
  void LayOut(int w, int h, bool faces) {
    if (g.Options.Faces != faces) g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuFaces);
    g.MDIDRAQ.WindowState = 0;
    g.MDIDRAQ.Width = Twips(w);
    g.MDIDRAQ.Height = Twips(h);
    platform.SyncViews();
    QCoreApplication::processEvents();
    g.FormTheHands.ReSize(g);
    g.FormTheHands.deal(g);
    g.FormTheHands.ReSize(g);
    FormTheHandsModel& t = g.FormTheHands;
    t.MakeBidVisible(g, seat::South, 0, 2);  // "Redbl", the longest call in letters
    t.MakeBidVisible(g, seat::West, 1, 7);
    t.MakeBidVisible(g, seat::North, 4, 7);
    t.MakeBidVisible(g, seat::East, 5, 7);
    t.LabelVulnerable.Caption = "They're Vul.";
    if (!g.BidTableLoaded) g.FormBidTable.Form_Load(g);
    g.FormBidTable.Visible = true;
    g.FormBidTable.ReSize(g);
    ArrangeWindows(g);
    platform.SyncViews();
    QCoreApplication::processEvents();
  }

  // Every shown frame inside the client area; every shown caption of the
  // window whole, and every shown control of it inside it.
  void ExpectInside(QWidget* view, const char* name) {
    QWidget* frame = view->parentWidget();
    if (!frame->isVisible()) return;
    EXPECT_TRUE(Client()->rect().contains(frame->geometry()))
        << name << " at " << frame->geometry().x() << "," << frame->geometry().y() << " "
        << frame->width() << "x" << frame->height() << " in " << Client()->width() << "x"
        << Client()->height();
    for (QWidget* child : view->findChildren<QWidget*>()) {
      if (!child->isVisible()) continue;
      const QRect r = child->geometry();
      // A control left below or right of the window's edge on purpose
      // (the continue window's buttons that a mode does not use) is not shown.
      if (r.top() >= view->height() || r.left() >= view->width()) continue;
      if (qobject_cast<QPushButton*>(child) || qobject_cast<QLabel*>(child)) {
        const auto* label = qobject_cast<QLabel*>(child);
        const bool image = label && !label->pixmap().isNull();
        if (!image) {
          EXPECT_TRUE(view->rect().contains(r))
              << name << ": a control runs over the window's edge";
          EXPECT_TRUE(ShowsWhole(child))
              << name << ": \""
              << (label ? label->text() : qobject_cast<QPushButton*>(child)->text()).toStdString()
              << "\" is cut";
        }
      }
    }
  }
};

}  // namespace

TEST_F(Fit, AtEverySizeNothingIsCutOffOrHidden) {
  MainWindowLoad(g);
  ASSERT_FALSE(g.ProgramEnded);
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.Table.HumanSeat = seat::South;
  g.Auction.AuctionRunning = true;
  // The pad's widest numbers.
  FormScoreModel& pad = g.FormScore;
  pad.Show(g);
  for (Control* label : {&pad.LabelAbovetheLine[1], &pad.LabelAbovetheLine[2], &pad.LabelGame[5],
                         &pad.LabelRubberScore[1], &pad.LabelRubberScore[2]})
    label->Caption = " 2370";
  const TableSideViews& side = window.sideViews();

  struct Size {
    int w, h;
  };
  // The smallest normal window (5500 x 4850 twips), a small screen, and two usual ones.
  for (const Size size : {Size{367, 324}, Size{640, 500}, Size{1024, 768}, Size{1920, 1080}})
    for (const bool faces : {false, true}) {
      SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << (faces ? " faces" : " fans"));
      LayOut(size.w, size.h, faces);
      ASSERT_EQ(window.size(), QSize(size.w, size.h));
      const FormTheHandsModel& t = g.FormTheHands;
      const QRect box = InClient(side.bidTable);
      const QRect vulnerable = TableControl(t.LabelVulnerable);
      const QRect table = InClient(window.tableView());

      // The user's call, and every other seat's, beside the box, not under it.
      for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_FALSE(CallDisplay(seat).intersects(box)) << "seat " << seat << "'s call";
        EXPECT_TRUE(table.contains(CallDisplay(seat))) << "seat " << seat << "'s call";
      }
      // North's calls clear of North's cards, as South's are of South's.
      for (int slot = 1; slot <= 13; ++slot) {
        EXPECT_FALSE(CallDisplay(seat::North)
                         .adjusted(0, -1, 0, 0)
                         .intersects(TableControl(t.cards[26 + slot])));
        EXPECT_FALSE(
            CallDisplay(seat::South).adjusted(0, 0, 0, 1).intersects(TableControl(t.cards[slot])));
      }
      // The vulnerability line: on the table, under no card, call, box or seat label.
      EXPECT_TRUE(window.tableView()->widgetOf(t.LabelVulnerable)->isVisible());
      EXPECT_TRUE(table.contains(vulnerable));
      EXPECT_FALSE(vulnerable.intersects(box));
      for (int i = 1; i <= 52; ++i)
        EXPECT_FALSE(vulnerable.intersects(TableControl(t.cards[i]))) << "card " << i;
      for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(vulnerable.intersects(CallDisplay(seat)));
      // The seat labels: on the table, clear of the box, the calls and the line.
      for (int i = 1; i <= 12; ++i) {
        QWidget* label = window.tableView()->widgetOf(t.LabelDirection[i]);
        if (!label->isVisible()) continue;
        const QRect r = InClient(label);
        EXPECT_TRUE(table.contains(r)) << "seat label " << i;
        EXPECT_FALSE(r.intersects(box)) << "seat label " << i;
        EXPECT_FALSE(r.intersects(vulnerable)) << "seat label " << i;
        for (int seat = 1; seat <= 4; ++seat)
          EXPECT_FALSE(r.intersects(CallDisplay(seat))) << "seat label " << i;
      }
      EXPECT_EQ(!faces, window.tableView()->widgetOf(t.LabelDirection[11])->isVisible());

      // Every window inside the main window, every caption whole: the
      // table, the box, the records, the score pad, and the continue window
      // in each of its layouts.
      ExpectInside(window.tableView(), "the table");
      ExpectInside(side.bidTable, "the bidding box");
      ExpectInside(side.allBids, "the auction record");
      ExpectInside(side.cardsPlayed, "the cards played");
      ExpectInside(window.scorePadView(), "the score pad");
      // The pad's last rows show: the end of the rubber and the totals.
      QLabel* total = nullptr;
      for (QLabel* label : window.scorePadView()->findChildren<QLabel*>())
        if (label->geometry().top() == Px(pad.LabelRubberScore[1].Top)) total = label;
      ASSERT_NE(total, nullptr);
      EXPECT_LE(total->geometry().bottom(), window.scorePadView()->height());
      EXPECT_GT(window.scorePadView()->height(),
                Px(pad.LineHeavy[1].Top + pad.LineHeavy[1].Height));
      using Layout = ContinueLayout;
      for (const Layout layout :
           {Layout::Waiting, Layout::RubbersWon, Layout::ReplayBar, Layout::HandResult}) {
        SCOPED_TRACE(testing::Message() << "continue window layout " << static_cast<int>(layout));
        SetContinueMode(g, layout);
        SetContinueMode(g, Layout::Show);
        platform.SyncViews();
        QCoreApplication::processEvents();
        ExpectInside(side.continueWindow, "the continue window");
        // The buttons the layout uses show whole.
        const auto shown = [&](QPushButton* b) {
          return b->isVisible() && b->geometry().top() < side.continueWindow->height() &&
                 side.continueWindow->rect().contains(b->geometry());
        };
        EXPECT_TRUE(shown(side.continueWindow->continueButton()));
        if (layout == Layout::ReplayBar || layout == Layout::HandResult) {
          EXPECT_TRUE(shown(side.continueWindow->reviewButton()));
        }
        if (layout == Layout::ReplayBar) {
          EXPECT_TRUE(shown(side.continueWindow->stopButton()));
        }
        SetContinueMode(g, Layout::Hide);
      }
    }
}

namespace {
// A style whose windows have a caption of `height` pixels.
class CaptionStyle : public QProxyStyle {
 public:
  explicit CaptionStyle(int height) : QProxyStyle("fusion"), height_(height) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TitleBarHeight) return height_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  int height_;
};
}  // namespace

TEST_F(Fit, TheRecordsFramesHaveTheirWindowsSizesWhateverTheCaption) {
  // The sizes of the two records are their frames', caption and borders
  // included: at their tops the cards played start below the auction
  // record, and every call and card shows whole in what the frame leaves.
  MainWindowLoad(g);
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  FormAllBidsTableModel& bids = g.FormAllBidsTable;
  FormCardsPlayedModel& cards = g.FormCardsPlayed;
  for (Control& cell : bids.labelTableofBids) cell.Caption = "  7N";
  for (int trick = 0; trick <= 12; ++trick)
    for (int seat = 1; seat <= 4; ++seat) cards.UpdateTable(g, seat, trick, fixture::Card("TS"));
  bids.Left = cards.Left = 0;
  bids.Top = 0;
  cards.Top = 2340;
  bids.Visible = cards.Visible = true;
  const TableSideViews& side = window.sideViews();
  QWidget* bidsFrame = side.allBids->parentWidget();
  QWidget* cardsFrame = side.cardsPlayed->parentWidget();
  for (const int caption : {0, 12, 40}) {
    SCOPED_TRACE(testing::Message() << "a caption of " << caption << " pixels");
    CaptionStyle style(caption);
    if (caption > 0) {
      bidsFrame->setStyle(&style);
      cardsFrame->setStyle(&style);
    }
    platform.SyncViews();
    QCoreApplication::processEvents();
    for (const auto& [view, model] :
         {std::pair<QWidget*, const WindowFrame*>{side.allBids, &bids}, {side.cardsPlayed, &cards}}) {
      EXPECT_EQ(view->parentWidget()->geometry(),
                QRect(Px(model->Left), Px(model->Top), Px(model->Width), Px(model->Height)));
      ExpectInside(view, model->Caption.c_str());
    }
    EXPECT_EQ(bidsFrame->pos(), QPoint(0, 0));
    EXPECT_EQ(cardsFrame->pos(), QPoint(0, Px(2340)));
    EXPECT_LT(bidsFrame->geometry().bottom(), cardsFrame->geometry().top());
    // The last row of each grid shows.
    EXPECT_TRUE(side.allBids->rect().contains(
        side.allBids->findChildren<QLabel*>().back()->geometry()));
    EXPECT_TRUE(side.cardsPlayed->rect().contains(side.cardsPlayed->cell(12, 4)->geometry()));
    bidsFrame->setStyle(nullptr);
    cardsFrame->setStyle(nullptr);
  }
}

TEST_F(Fit, TheRecordsUpAtStartAreShownAtTheirPlaces) {
  // Kept up by the settings, the records show at the left edge at their
  // tops, where the client area would otherwise place them by itself.
  MainWindowLoad(g);
  window.show();
  platform.SyncViews();
  QCoreApplication::processEvents();
  platform.SyncViews();
  const TableSideViews& side = window.sideViews();
  for (const auto& [view, model, top] :
       {std::tuple<QWidget*, const WindowFrame*, int>{side.allBids, &g.FormAllBidsTable, 0},
        {side.cardsPlayed, &g.FormCardsPlayed, 2340}}) {
    SCOPED_TRACE(model->Caption);
    EXPECT_TRUE(view->parentWidget()->isVisible());
    EXPECT_EQ(QPoint(model->Left, model->Top), QPoint(0, top));
    EXPECT_EQ(view->parentWidget()->pos(), QPoint(0, Px(top)));
  }
}
