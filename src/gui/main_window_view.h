// The view of the main window MDIDRAQ: the frame, its menu bar mirroring the
// menu model, and the client area (a QMdiArea) that holds the child windows.
#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "tablewin/menu.h"
#include "gui/model_view.h"

class CardPainter;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QtPlatform;
class ScorePadView;
class ShowOffView;
class TableWindowView;
struct TableSideViews;

class MainWindowView : public QMainWindow, public ModelView {
  Q_OBJECT
 public:
  MainWindowView(Program& g, QtPlatform& platform, CardPainter& painter);
  ~MainWindowView() override;
  void Sync() override;

  // The menu action that mirrors a menu item (for tests and screenshots).
  QAction* ActionOf(const MenuItem& item) const;
  QMdiArea* clientArea() const { return mdi_; }
  TableWindowView* tableView() const { return table_; }
  const TableSideViews& sideViews() const { return *side_; }
  ScorePadView* scorePadView() const { return scorePad_; }
  ShowOffView* showOffView() const { return showOff_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct MenuMirror {
    MenuItem* item;
    QAction* action;
    MenuItem shown;
    bool first = true;
  };
  // How the size of a child window's model becomes the frame's.
  enum class Sizing {
    Outer,    // the model's size is the frame's (windows without a frame)
    // The model's size is a fixed frame's, title bar and borders included,
    // whatever their size; the content is what they leave inside.
    Frame,
    // The model's size is a whole window's, title bar included, as the modes
    // of the continue window shape it: the content is what the title bar
    // and the borders leave inside, enlarged so that each of `parts` that
    // starts there shows whole.
    Fitted,
    Whole,    // the content is as large as every one of `parts` needs
  };
  struct FrameMirror {
    QMdiSubWindow* frame;
    WindowFrame* model;
    const bool* loaded;  // the game's loaded flag of the window
    std::optional<WindowFrame> shown;
    Sizing sizing = Sizing::Outer;
    std::vector<const Control*> parts;
    bool shownLoaded = false;
  };
  // A child window of the client area that mirrors `model`.
  QMdiSubWindow* AddChildWindow(QWidget* view, WindowFrame& model, const bool& loaded,
                                Qt::WindowFlags flags, Sizing sizing,
                                std::vector<const Control*> parts = {});
  // The size of the frame's content, in pixels, for the fitted sizings.
  static QSize FittedContent(const FrameMirror& mirror);
  // The bidding box, the records, the continue window and the reasons window
  // (main_window_side_views.cpp).
  void AddSideWindows(Program& g, CardPainter& painter);
  void BuildMenu(QMenu* menu, MenuItem& item);
  void SyncMenus();
  void SyncFrame();
  void SyncChildFrame(FrameMirror& mirror);
  // Stacks the child windows in their models' order (ZOrder), the last
  // brought to the front on top, where Qt's order differs from it.
  void KeepStacking();
  void SubWindowActivated(QMdiSubWindow* frame);
  // Writes what the user did to the window into the model, then calls the
  // model's Resize handler.
  void ReportResize();
  // Keeps the place and size of the window in its normal state, and puts
  // the window back there, on the screen, when it leaves the maximised state.
  void NoteNormalGeometry();
  void RestoreNormalGeometry();

  QtPlatform& platform_;
  QMdiArea* mdi_;
  TableWindowView* table_;
  std::unique_ptr<TableSideViews> side_;
  ScorePadView* scorePad_;
  ShowOffView* showOff_;
  std::vector<MenuMirror> menus_;
  std::vector<FrameMirror> frames_;
  // The client area's size when the child windows were last kept inside it.
  QSize shownClientArea_;
  // Set while the view itself places the child windows.
  bool placingFrames_ = false;
  // The frame's properties as last applied or reported.
  int shownState_ = -1;
  int shownWidth_ = 0, shownHeight_ = 0;
  long shownBackColor_ = -2;
  bool shownVisible_ = false;
  std::string shownCaption_;
  // The window's frame position and size in its normal state; empty until
  // the window has been shown in it (it starts maximised).
  QRect normalGeometry_;
};
