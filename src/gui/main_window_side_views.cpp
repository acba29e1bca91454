// The main window's side windows: the bidding box, the two records, the
// continue window and the reasons window, each a child window of the client
// area.
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/errors.h"
#include "app/program.h"
#include "gui/main_window_view.h"
#include "gui/side_window_views.h"
#include "gui/why_window_view.h"

std::vector<ModelView*> SideViewList(const TableSideViews& views) {
  return {views.bidTable, views.allBids, views.cardsPlayed, views.continueWindow, views.why};
}

QMdiSubWindow* MainWindowView::AddChildWindow(QWidget* view, WindowFrame& model,
                                              const bool& loaded, Qt::WindowFlags flags,
                                              Sizing sizing, std::vector<const Control*> parts) {
  QMdiSubWindow* frame = mdi_->addSubWindow(view, flags);
  frame->hide();
  frame->installEventFilter(this);
  frames_.push_back({frame, &model, &loaded, {}, sizing, std::move(parts)});
  return frame;
}

void MainWindowView::AddSideWindows(Program& g, CardPainter& painter) {
  side_ = std::make_unique<TableSideViews>();
  // A caption and no buttons: the windows close only through the menu.
  const Qt::WindowFlags titled = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  // The two records: their frames have the models' sizes, caption and
  // borders included, so that the cards played start below the auction
  // record, whatever the height of the caption; the grids are drawn smaller
  // where the frames leave them less room than they were drawn for.
  side_->allBids = new AllBidsView(g, painter);
  AddChildWindow(side_->allBids, g.FormAllBidsTable, g.AllBidsWindowLoaded, titled, Sizing::Frame)
      ->installEventFilter(side_->allBids);
  side_->allBids->ShrinkToFrame();
  side_->cardsPlayed = new CardsPlayedView(g, painter);
  AddChildWindow(side_->cardsPlayed, g.FormCardsPlayed, g.CardsPlayedWindowLoaded, titled,
                 Sizing::Frame);
  side_->cardsPlayed->ShrinkToFrame();
  // The continue window's modes size it as a whole, title bar included, and
  // leave the buttons it does not need below its lower edge; the ones it
  // shows are shown whole, however tall the title bar.
  side_->continueWindow = new ContinueView(g, painter);
  const FormContinueModel& w = g.FormContinue;
  AddChildWindow(side_->continueWindow, g.FormContinue, g.ContinueWindowLoaded, titled,
                 Sizing::Fitted,
                 {&w.ComWaitForYou, &w.CommandReview, &w.CommandStop, &w.LabelBid, &w.LabelMaking,
                  &w.LabelScoreBid, &w.LabelScoreMade, &w.TextSubject, &w.TextMessage});
  // The reasons window: a caption and no buttons, sized as a whole.
  side_->why = new WhyWindowView(g);
  QMdiSubWindow* why =
      AddChildWindow(side_->why, g.FormWhy, g.WhyWindowLoaded, titled, Sizing::Outer);
  why->installEventFilter(side_->why);
  // The window gets the focus when the user presses it and it becomes the
  // client area's active window: not each time the main window comes back
  // from a box, nor when the client area activates it in place of a window
  // that was hidden (the bidding box at the end of the auction).
  connect(why, &QMdiSubWindow::windowStateChanged, side_->why,
          [&g](Qt::WindowStates old, Qt::WindowStates now) {
            if ((now & Qt::WindowActive) && !(old & Qt::WindowActive) &&
                QGuiApplication::mouseButtons() != Qt::NoButton)
              RunHandler(g, "FormWhy Form_GotFocus", [&] { g.FormWhy.Form_GotFocus(g); });
          });
  side_->bidTable = new BidTableView(g, painter);
  AddChildWindow(side_->bidTable, g.FormBidTable, g.BidTableLoaded,
                 Qt::SubWindow | Qt::FramelessWindowHint, Sizing::Outer);
}
