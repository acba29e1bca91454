// The views of the main window's modal dialogs: each mirrors its dialog
// model with Qt's standard widgets and forwards the user's clicks to the
// model's handlers; the model decides everything. QtPlatform::RunModal opens
// the view that fits the dialog it is given.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "app/dialog.h"
#include "core/errors.h"
#include "gui/model_view.h"

class CardPainter;
class ModalDialog;

class DialogView : public QDialog, public ModelView {
  Q_OBJECT
 public:
  DialogView(Game& g, DialogModel& model, QWidget* parent);
  // Places the dialog where its model says, or in the middle of the parent
  // when the model is centred on the main window.
  void Place();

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
};

// The view of a dialog model, or nullptr for a dialog without a view.
std::unique_ptr<DialogView> MakeDialogView(Game& g, ModalDialog& dialog, CardPainter& painter,
                                           QWidget* parent);
