// The view of the main window MDIDRAQ: the frame, its menu bar mirroring the
// menu model, and the client area (a QMdiArea) that holds the child windows.
#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "app/menu.h"
#include "gui/model_view.h"

class CardPainter;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QtPlatform;
class ScorePadView;
class TableWindowView;
struct TableSideViews;

class MainWindowView : public QMainWindow, public ModelView {
  Q_OBJECT
 public:
  MainWindowView(Game& g, QtPlatform& platform, CardPainter& painter);
  ~MainWindowView() override;
  void Sync() override;

  // The menu action that mirrors a menu item (for tests and screenshots).
  QAction* ActionOf(const MenuItem& item) const;
  QMdiArea* clientArea() const { return mdi_; }
  TableWindowView* tableView() const { return table_; }
  const TableSideViews& sideViews() const { return *side_; }
  ScorePadView* scorePadView() const { return scorePad_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct MenuMirror {
    MenuItem* item;
    QAction* action;
    MenuItem shown;
    bool first = true;
  };
  struct FrameMirror {
    QMdiSubWindow* frame;
    WindowFrame* model;
    const bool* loaded;  // the game's loaded flag of the window
    std::optional<WindowFrame> shown;
    // The model's size is its content's; the frame's title bar and borders
    // come on top of it.
    bool contentSized = false;
    bool shownLoaded = false;
  };
  // A child window of the client area that mirrors `model`.
  QMdiSubWindow* AddChildWindow(QWidget* view, WindowFrame& model, const bool& loaded,
                                Qt::WindowFlags flags, bool contentSized);
  // The bidding box, the records and the continue window (side_window_views.cpp).
  void AddSideWindows(Game& g, CardPainter& painter);
  void BuildMenu(QMenu* menu, MenuItem& item);
  void SyncMenus();
  void SyncFrame();
  void SyncChildFrame(FrameMirror& mirror);
  // Writes what the user did to the window into the model, then calls the
  // model's Resize handler.
  void ReportResize();

  QtPlatform& platform_;
  QMdiArea* mdi_;
  TableWindowView* table_;
  std::unique_ptr<TableSideViews> side_;
  ScorePadView* scorePad_;
  std::vector<MenuMirror> menus_;
  std::vector<FrameMirror> frames_;
  // The frame's properties as last applied or reported.
  int shownState_ = -1;
  int shownWidth_ = 0, shownHeight_ = 0;
  long shownBackColor_ = -2;
  bool shownVisible_ = false;
  std::string shownCaption_;
};
