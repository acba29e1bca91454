// The views of the main window's modal dialogs: each mirrors its dialog
// model with Qt's standard widgets and forwards the user's clicks to the
// model's handlers; the model decides everything. QtPlatform::RunModal opens
// the view that fits the dialog it is given.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "app/dialog.h"
#include "core/errors.h"
#include "gui/model_view.h"

class CardPainter;
class ModalDialog;

// The caption bar the dialogs draw themselves, as the client area's windows
// have it: the caption and, where the dialog has one, the close box. A
// window manager puts minimise and maximise buttons on every window it
// frames, whatever the window asks for; the dialogs have a fixed border
// without them, so they are not framed by it.
class DialogTitleBar : public QWidget {
  Q_OBJECT
 public:
  DialogTitleBar(QWidget* dialog, bool closeBox);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Where the caption is drawn in the bar's present size.
  QRect LabelRect() const;
  QRect CloseBoxRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void InitOption(class QStyleOptionTitleBar& option, QSize size) const;

  bool closeBox_;
  bool closePressed_ = false;
  // A drag of the dialog by its bar where the window system cannot move it.
  std::optional<QPoint> dragFrom_;
};

// The frame of every modal box of the program: its own dialogs, the message
// and input boxes and the colour chooser. The box is not framed by the
// window manager; it gets the caption bar above, with the close box where
// the box has one, and a fixed border around its controls.
class DialogFrame : public QObject {
  Q_OBJECT
 public:
  DialogFrame(QDialog* dialog, bool closeBox);
  DialogTitleBar* titleBar() const { return title_; }
  // The width the dialog needs for its whole caption, border included.
  int CaptionWidth() const;

 protected:
  // Keeps the bar across the top and draws the border.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QDialog* dialog_;
  DialogTitleBar* title_;
};

class DialogView : public QDialog, public ModelView {
  Q_OBJECT
 public:
  DialogView(Program& g, DialogModel& model, QWidget* parent);
  // Places the dialog where its model says, or in the middle of the parent
  // when the model is centred on the main window.
  void Place();
  DialogTitleBar* titleBar() const { return frame_->titleBar(); }

 protected:
  // A user's event for the model: runs the handler through the handlers'
  // guard, then shows its effect.
  template <typename F>
  void Forward(F handler) {
    const std::string name = "dialog " + model_.Caption;
    RunHandler(g_, name.c_str(), handler);
    Sync();
  }
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void changeEvent(QEvent* event) override;

  DialogModel& model_;

 private:
  DialogFrame* frame_;
};

// The view of a dialog model, over the program that opened it, or nullptr
// for a dialog without a view.
std::unique_ptr<DialogView> MakeDialogView(ModalDialog& dialog, CardPainter& painter,
                                           QWidget* parent);
