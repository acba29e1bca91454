#include "gui/main_window_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>

#include "core/errors.h"
#include "app/main_window.h"
#include "app/program.h"
#include "gui/qt_platform.h"
#include "gui/side_window_views.h"
#include "gui/score_pad_view.h"
#include "gui/table_window_view.h"
#include "gui/walk_through_view.h"

MainWindowView::MainWindowView(Program& g, QtPlatform& platform, CardPainter& painter)
    : ModelView(g), platform_(platform), mdi_(new QMdiArea(this)) {
  setCentralWidget(mdi_);
  mdi_->viewport()->installEventFilter(this);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindowView::SubWindowActivated);

  for (MenuItem* top : g.MDIDRAQ.MenuBar) {
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(top->Caption));
    menus_.push_back({top, menu->menuAction(), {}});
    BuildMenu(menu, *top);
  }

  table_ = new TableWindowView(g, painter);
  AddChildWindow(table_, g.FormTheHands, g.TableWindowLoaded, Qt::FramelessWindowHint,
                 Sizing::Outer);
  AddSideWindows(g, painter);

  // The score pad: a fixed frame with its caption and no buttons, tall
  // enough for its last rows, the end of the rubber and the totals.
  scorePad_ = new ScorePadView(g, painter);
  const FormScoreModel& pad = g.FormScore;
  std::vector<const Control*> padParts = {&pad.LineHeavy[0], &pad.LineHeavy[1]};
  for (const Control& c : pad.LabelAbovetheLine) padParts.push_back(&c);
  for (const Control& c : pad.LabelGame) padParts.push_back(&c);
  for (const Control& c : pad.LabelRubberScore) padParts.push_back(&c);
  AddChildWindow(scorePad_, g.FormScore, g.ScorePadLoaded,
                 Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint, Sizing::Whole,
                 std::move(padParts));

  // The walk-through's navigation window: a fixed frame with its caption
  // and no buttons, sized as a whole, its three buttons shown whole however
  // tall the title bar.
  showOff_ = new ShowOffView(g, painter);
  const FormShowOffModel& nav = g.FormShowOff;
  AddChildWindow(showOff_, g.FormShowOff, g.WalkThroughWindowLoaded,
                 Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint, Sizing::Fitted,
                 {&nav.CommandFwd, &nav.ComStop, &nav.CommandBack});

  // Until the window is first shown, the layout works from the screen's size.
  MDIDRAQModel& m = g.MDIDRAQ;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  m.Width = Twips(screen.width());
  m.Height = Twips(screen.height());
  m.ScaleWidth = m.Width;
  m.ScaleHeight = Twips(screen.height() - menuBar()->sizeHint().height());
  shownWidth_ = m.Width;
  shownHeight_ = m.Height;

  platform_.SetMainWindow(this);
  platform_.AddView(this);
  platform_.AddView(table_);
  platform_.AddView(scorePad_);
  platform_.AddView(showOff_);
  for (ModelView* view : SideViewList(*side_)) platform_.AddView(view);
}

MainWindowView::~MainWindowView() {
  // The client area activates its windows while they are torn down.
  disconnect(mdi_, nullptr, this, nullptr);
  for (ModelView* view : SideViewList(*side_)) platform_.RemoveView(view);
  platform_.RemoveView(showOff_);
  platform_.RemoveView(scorePad_);
  platform_.RemoveView(table_);
  platform_.RemoveView(this);
  platform_.SetMainWindow(nullptr);
}

void MainWindowView::BuildMenu(QMenu* menu, MenuItem& item) {
  for (MenuItem* child : item.Items) {
    const QString caption = QString::fromStdString(child->Caption);
    QAction* action;
    if (child->Separator) {
      action = menu->addSeparator();
    } else if (!child->Items.empty()) {
      QMenu* submenu = menu->addMenu(caption);
      action = submenu->menuAction();
      BuildMenu(submenu, *child);
    } else {
      action = menu->addAction(caption);
      connect(action, &QAction::triggered, this, [this, child, action] {
        RunHandler(g_, "ClickMenu", [&] { g_.MDIDRAQ.ClickMenu(*child); });
        // Qt checks or unchecks a checkable item by itself; the model decides.
        action->setCheckable(child->Checked);
        action->setChecked(child->Checked);
      });
    }
    menus_.push_back({child, action, {}});
  }
}

QAction* MainWindowView::ActionOf(const MenuItem& item) const {
  for (const MenuMirror& m : menus_)
    if (m.item == &item) return m.action;
  return nullptr;
}

void MainWindowView::Sync() {
  SyncFrame();
  SyncMenus();
  for (FrameMirror& frame : frames_) SyncChildFrame(frame);
  KeepStacking();
  shownClientArea_ = mdi_->viewport()->size();
}

void MainWindowView::SyncMenus() {
  for (MenuMirror& m : menus_) {
    const MenuItem& item = *m.item;
    if (m.first || item.Caption != m.shown.Caption)
      m.action->setText(QString::fromStdString(item.Caption));
    if (m.first || item.Checked != m.shown.Checked) {
      m.action->setCheckable(item.Checked);
      m.action->setChecked(item.Checked);
    }
    if (m.first || item.Enabled != m.shown.Enabled) m.action->setEnabled(item.Enabled);
    if (m.first || item.Visible != m.shown.Visible) m.action->setVisible(item.Visible);
    m.shown.Caption = item.Caption;
    m.shown.Checked = item.Checked;
    m.shown.Enabled = item.Enabled;
    m.shown.Visible = item.Visible;
    m.first = false;
  }
}

void MainWindowView::SyncFrame() {
  const MDIDRAQModel& m = g_.MDIDRAQ;
  if (m.Caption != shownCaption_) setWindowTitle(QString::fromStdString(shownCaption_ = m.Caption));
  if (m.BackColor != shownBackColor_) {
    shownBackColor_ = m.BackColor;
    if (m.BackColor >= 0) mdi_->setBackground(ColorOf(m.BackColor));
    mdi_->viewport()->setCursor(m.MousePointer == Pointer::NoDrop ? Qt::ForbiddenCursor
                                                                  : Qt::ArrowCursor);
  }
  if (!m.Visible) {
    if (shownVisible_) hide();
    shownVisible_ = false;
    return;
  }
  if (!shownVisible_ || m.WindowState != shownState_) {
    const bool wasMaximised = shownVisible_ && shownState_ == 2;
    shownVisible_ = true;
    shownState_ = m.WindowState;
    switch (m.WindowState) {
      case 1: showMinimized(); break;
      case 2:
        NoteNormalGeometry();
        // Where no window manager maximises the window, it fills the screen.
        setGeometry(screen()->availableGeometry());
        showMaximized();
        break;
      default: {
        // A size the model asks for wins; else a window leaving the
        // maximised state goes back to its normal place.
        const bool sizeAsked = m.Width != shownWidth_ || m.Height != shownHeight_;
        const QSize asked(Px(m.Width), Px(m.Height));
        showNormal();
        if (sizeAsked)
          resize(asked);
        else if (wasMaximised)
          RestoreNormalGeometry();
        break;
      }
    }
  }
  if (m.WindowState == 0 && (m.Width != shownWidth_ || m.Height != shownHeight_)) {
    shownWidth_ = m.Width;
    shownHeight_ = m.Height;
    resize(Px(m.Width), Px(m.Height));
  }
}

QSize MainWindowView::FittedContent(const FrameMirror& mirror) {
  constexpr int kMarginTwips = 4 * kTwipsPerPixel;
  const WindowFrame& f = *mirror.model;
  // What the frame keeps of the window's size for its caption and borders.
  const QMargins frame = mirror.frame->contentsMargins();
  const int inside = f.Width - Twips(frame.left() + frame.right());
  const int insideHeight = f.Height - Twips(frame.top() + frame.bottom());
  int width = mirror.sizing == Sizing::Whole ? 0 : inside;
  int height = mirror.sizing == Sizing::Whole ? 0 : insideHeight;
  for (const Control* part : mirror.parts) {
    if (!part->Visible) continue;
    if (mirror.sizing == Sizing::Fitted && (part->Left >= inside || part->Top >= insideHeight))
      continue;  // left below the window's edge on purpose
    // A part that reaches past the room keeps a margin from the edge.
    const int right = part->Left + part->Width, bottom = part->Top + part->Height;
    if (right > width) width = right + kMarginTwips;
    if (bottom > height) height = bottom + kMarginTwips;
  }
  if (mirror.sizing == Sizing::Whole) {
    width = std::max(width, inside);
    height = std::max(height, insideHeight);
  }
  return {Px(std::max(width, 0)), Px(std::max(height, 0))};
}

void MainWindowView::SyncChildFrame(FrameMirror& mirror) {
  const WindowFrame& f = *mirror.model;
  const bool first = !mirror.shown;
  const WindowFrame old = first ? WindowFrame{} : *mirror.shown;
  QMdiSubWindow* frame = mirror.frame;
  if (first || f.Caption != old.Caption) frame->setWindowTitle(QString::fromStdString(f.Caption));
  const bool visible = *mirror.loaded && f.Visible;
  const QSize clientArea = mdi_->viewport()->size();
  if (first || f.Left != old.Left || f.Top != old.Top || f.Width != old.Width ||
      f.Height != old.Height || visible != (mirror.shownLoaded && old.Visible) ||
      clientArea != shownClientArea_) {
    // The view's own moves are not the user's: the model keeps its place.
    const QScopedValueRollback<bool> placing(placingFrames_, true);
    QRect place;
    if (mirror.sizing == Sizing::Outer) {
      place = QRect(Px(f.Left), Px(f.Top), Px(f.Width), Px(f.Height));
    } else if (mirror.sizing == Sizing::Frame) {
      // The content takes what the caption and the borders leave.
      const QSize outer(Px(f.Width), Px(f.Height));
      frame->widget()->setFixedSize(outer.shrunkBy(frame->contentsMargins()));
      frame->setFixedSize(outer);
      place = QRect(QPoint(Px(f.Left), Px(f.Top)), outer);
    } else {
      frame->widget()->setFixedSize(FittedContent(mirror));
      frame->adjustSize();
      place = QRect(QPoint(Px(f.Left), Px(f.Top)), frame->size());
    }
    // A window that is shown stays inside the client area where it fits
    // there: none runs off the bottom or the right of a small main window.
    if (visible && mirror.sizing != Sizing::Outer && isVisible()) {
      place.moveLeft(std::max(0, std::min(place.left(), clientArea.width() - place.width())));
      place.moveTop(std::max(0, std::min(place.top(), clientArea.height() - place.height())));
    }
    // Placed once at least, even where it already stands, a window is
    // never placed by the client area of its own accord when it first shows.
    if (mirror.sizing == Sizing::Outer) {
      if (frame->geometry() != place || !frame->testAttribute(Qt::WA_Moved))
        frame->setGeometry(place);
    } else if (frame->pos() != place.topLeft() || !frame->testAttribute(Qt::WA_Moved)) {
      frame->move(place.topLeft());
    }
  }
  if (first || visible != (mirror.shownLoaded && old.Visible)) frame->setVisible(visible);
  mirror.shownLoaded = *mirror.loaded;
  mirror.shown = f;
}

void MainWindowView::KeepStacking() {
  std::vector<FrameMirror*> byZ;
  for (FrameMirror& m : frames_) byZ.push_back(&m);
  std::stable_sort(byZ.begin(), byZ.end(), [](FrameMirror* a, FrameMirror* b) {
    return a->model->ZOrder < b->model->ZOrder;
  });
  std::vector<QMdiSubWindow*> wanted;
  for (FrameMirror* m : byZ) wanted.push_back(m->frame);
  const QList<QMdiSubWindow*> stacked = mdi_->subWindowList(QMdiArea::StackingOrder);
  if (std::equal(wanted.begin(), wanted.end(), stacked.begin(), stacked.end())) return;
  for (QMdiSubWindow* frame : wanted) frame->raise();
}

void MainWindowView::SubWindowActivated(QMdiSubWindow* frame) {
  // The client area raises the window it activates: the focus given to a
  // control, the main window coming back from a dialog or another program.
  // Only the user's press brings a window forward; the table stays the
  // background of the others.
  if (frame && QGuiApplication::mouseButtons() != Qt::NoButton)
    for (FrameMirror& m : frames_)
      if (m.frame == frame && m.model != &g_.FormTheHands) BringToFront(g_.MDIDRAQ, *m.model);
  KeepStacking();
}

void MainWindowView::ReportResize() {
  MDIDRAQModel& m = g_.MDIDRAQ;
  m.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
  m.Width = Twips(width());
  m.Height = Twips(height());
  if (m.WindowState != 1) {
    m.ScaleWidth = Twips(mdi_->viewport()->width());
    m.ScaleHeight = Twips(mdi_->viewport()->height());
  }
  shownState_ = m.WindowState;
  shownWidth_ = m.Width;
  shownHeight_ = m.Height;
  RunHandler(g_, "MDIDRAQ Resize", [&] { MainWindowResize(g_); });
}

void MainWindowView::NoteNormalGeometry() {
  if (!isVisible() || windowState() != Qt::WindowNoState) return;
  // A size that fills the screen is a maximised window whose state has not
  // come through yet, not a normal place.
  const QSize screenSize = screen()->availableGeometry().size();
  if (size().width() >= screenSize.width() && size().height() >= screenSize.height()) return;
  normalGeometry_ = QRect(pos(), size());
}

void MainWindowView::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  NoteNormalGeometry();
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  NoteNormalGeometry();
}

void MainWindowView::RestoreNormalGeometry() {
  const QRect screenArea = screen()->availableGeometry();
  // A window that started maximised has no normal place yet: three
  // quarters of the screen, in its middle.
  QRect normal = normalGeometry_;
  if (normal.isEmpty()) {
    normal.setSize(screenArea.size() * 3 / 4);
    normal.moveCenter(screenArea.center());
  }
  // On the screen, title bar and all: the frame's top left corner inside
  // the screen's free area, and no larger than it.
  const QSize frame = frameGeometry().size() - geometry().size();
  normal.setSize(normal.size().boundedTo(screenArea.size() - frame));
  const int lastLeft = screenArea.right() + 1 - normal.width() - frame.width();
  const int lastTop = screenArea.bottom() + 1 - normal.height() - frame.height();
  normal.moveLeft(
      std::clamp(normal.left(), screenArea.left(), std::max(screenArea.left(), lastLeft)));
  normal.moveTop(std::clamp(normal.top(), screenArea.top(), std::max(screenArea.top(), lastTop)));
  resize(normal.size());
  move(normal.topLeft());
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  if (g_.MDIDRAQ.CloseApproved) {
    RunHandler(g_, "MDIDRAQ Unload", [&] { MainWindowUnload(g_); });
    event->accept();
    return;
  }
  // The program closes once every wait has unwound (Game::Quitting).
  event->ignore();
  RunHandler(g_, "MDIDRAQ RequestClose", [&] { RequestClose(g_); });
}

void MainWindowView::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isVisible()) {
    // The window manager restores a maximised window to the place it had
    // when it was maximised, which was the whole screen: it goes back to
    // its own normal place instead.
    const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if ((old & Qt::WindowMaximized) && windowState() == Qt::WindowNoState) RestoreNormalGeometry();
    ReportResize();
  }
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    RunHandler(g_, "MDIDRAQ Activate", [&] { MainWindowActivate(g_); });
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mdi_->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        RunHandler(g_, "MDIDRAQ MouseDown", [&] { MainWindowMouseDown(g_); });
        break;
      case QEvent::MouseButtonRelease:
        RunHandler(g_, "MDIDRAQ Click", [&] { MainWindowClick(g_); });
        break;
      case QEvent::Resize:
        if (isVisible()) ReportResize();
        break;
      default: break;
    }
    return false;
  }
  if (event->type() == QEvent::WindowActivate && watched == scorePad_->parentWidget())
    RunHandler(g_, "FormScore Form_Activate", [&] { g_.FormScore.Form_Activate(g_); });
  // A child window the user moved or resized: the model learns where it is.
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !placingFrames_) {
    for (FrameMirror& m : frames_) {
      if (m.frame != watched || !m.shown) continue;
      WindowFrame& model = *m.model;
      const QRect r = m.frame->geometry();
      // Only a frame the user can resize tells the model a size; the fixed
      // frames keep the model's.
      const bool sized = m.sizing == Sizing::Outer;
      const QSize size = r.size();
      if (r.topLeft() == QPoint(Px(model.Left), Px(model.Top)) &&
          (!sized || size == QSize(Px(model.Width), Px(model.Height))))
        break;
      model.Left = Twips(r.x());
      model.Top = Twips(r.y());
      if (sized) {
        model.Width = Twips(size.width());
        model.Height = Twips(size.height());
      }
      m.shown = model;
    }
  }
  return false;
}
