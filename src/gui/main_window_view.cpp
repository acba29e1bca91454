#include "gui/main_window_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

#include "core/errors.h"
#include "core/game.h"
#include "gui/qt_platform.h"
#include "gui/side_window_views.h"
#include "gui/score_pad_view.h"
#include "gui/table_window_view.h"

MainWindowView::MainWindowView(Game& g, QtPlatform& platform, CardPainter& painter)
    : ModelView(g), platform_(platform), mdi_(new QMdiArea(this)) {
  setCentralWidget(mdi_);
  mdi_->viewport()->installEventFilter(this);

  for (MenuItem* top : g.MDIDRAQ.MenuBar) {
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(top->Caption));
    menus_.push_back({top, menu->menuAction(), {}});
    BuildMenu(menu, *top);
  }

  table_ = new TableWindowView(g, painter);
  QMdiSubWindow* tableFrame = mdi_->addSubWindow(table_, Qt::FramelessWindowHint);
  tableFrame->hide();
  tableFrame->installEventFilter(this);
  frames_.push_back({tableFrame, &g.FormTheHands, &g.TableWindowLoaded, {}});
  AddSideWindows(g, painter);

  // The score pad: a fixed frame with its caption and no buttons.
  scorePad_ = new ScorePadView(g, painter);
  QMdiSubWindow* padFrame = mdi_->addSubWindow(
      scorePad_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  padFrame->hide();
  padFrame->installEventFilter(this);
  frames_.push_back({padFrame, &g.FormScore, &g.ScorePadLoaded, {}});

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
  for (ModelView* view : SideViewList(*side_)) platform_.AddView(view);
}

MainWindowView::~MainWindowView() {
  for (ModelView* view : SideViewList(*side_)) platform_.RemoveView(view);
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
        RunHandler(g_, "ClickMenu", [&] { g_.MDIDRAQ.ClickMenu(g_, *child); });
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
    shownVisible_ = true;
    shownState_ = m.WindowState;
    switch (m.WindowState) {
      case 1: showMinimized(); break;
      case 2:
        // Where no window manager maximises the window, it fills the screen.
        setGeometry(screen()->availableGeometry());
        showMaximized();
        break;
      default: showNormal(); break;
    }
  }
  if (m.WindowState == 0 && (m.Width != shownWidth_ || m.Height != shownHeight_)) {
    shownWidth_ = m.Width;
    shownHeight_ = m.Height;
    resize(Px(m.Width), Px(m.Height));
  }
}

void MainWindowView::SyncChildFrame(FrameMirror& mirror) {
  const WindowFrame& f = *mirror.model;
  const bool first = !mirror.shown;
  const WindowFrame old = first ? WindowFrame{} : *mirror.shown;
  QMdiSubWindow* frame = mirror.frame;
  if (first || f.Caption != old.Caption) frame->setWindowTitle(QString::fromStdString(f.Caption));
  if (first || f.Left != old.Left || f.Top != old.Top || f.Width != old.Width ||
      f.Height != old.Height) {
    if (mirror.contentSized) {
      frame->widget()->setFixedSize(Px(f.Width), Px(f.Height));
      frame->adjustSize();
      frame->move(Px(f.Left), Px(f.Top));
    } else {
      ApplyGeometry(frame, f);
    }
  }
  const bool visible = *mirror.loaded && f.Visible;
  if (first || visible != (mirror.shownLoaded && old.Visible)) frame->setVisible(visible);
  mirror.shownLoaded = *mirror.loaded;
  if (first || f.ZOrder != old.ZOrder) {
    std::vector<FrameMirror*> byZ;
    for (FrameMirror& m : frames_) byZ.push_back(&m);
    std::stable_sort(byZ.begin(), byZ.end(), [](FrameMirror* a, FrameMirror* b) {
      return a->model->ZOrder < b->model->ZOrder;
    });
    for (FrameMirror* m : byZ) m->frame->raise();
  }
  mirror.shown = f;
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
  RunHandler(g_, "MDIDRAQ Resize", [&] { m.Resize(g_); });
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  if (g_.MDIDRAQ.CloseApproved) {
    RunHandler(g_, "MDIDRAQ Unload", [&] { g_.MDIDRAQ.Unload(g_); });
    event->accept();
    return;
  }
  // The program closes once every wait has unwound (Game::Quitting).
  event->ignore();
  RunHandler(g_, "MDIDRAQ RequestClose", [&] { g_.MDIDRAQ.RequestClose(g_); });
}

void MainWindowView::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isVisible()) ReportResize();
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    RunHandler(g_, "MDIDRAQ Activate", [&] { g_.MDIDRAQ.Activate(g_); });
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mdi_->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        RunHandler(g_, "MDIDRAQ MouseDown", [&] { g_.MDIDRAQ.MouseDown(g_); });
        break;
      case QEvent::MouseButtonRelease:
        RunHandler(g_, "MDIDRAQ Click", [&] { g_.MDIDRAQ.Click(g_); });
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
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    for (FrameMirror& m : frames_) {
      if (m.frame != watched || !m.shown) continue;
      WindowFrame& model = *m.model;
      QRect r = m.frame->geometry();
      if (m.contentSized) r.setSize(m.frame->widget()->size());
      if (r == QRect(Px(model.Left), Px(model.Top), Px(model.Width), Px(model.Height))) break;
      model.Left = Twips(r.x());
      model.Top = Twips(r.y());
      model.Width = Twips(r.width());
      model.Height = Twips(r.height());
      m.shown = model;
    }
  }
  return false;
}
