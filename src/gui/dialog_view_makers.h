// What the files of the dialogs' views share: a control shown on a button
// or a label, and the maker of each file, which builds the view of its own
// dialogs and places it.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>
#include <memory>

#include "gui/dialog_views.h"

class CardPainter;
class ModalDialog;
struct Program;

// Shows a control's caption, state and visibility on a check box or an
// option button, without raising its click.
inline void Mirror(QAbstractButton* button, const Control& c) {
  const QSignalBlocker block(button);
  button->setText(QString::fromStdString(c.Caption));
  button->setChecked(c.Value != 0);
  button->setEnabled(c.Enabled);
  button->setVisible(c.Visible);
}

inline QLabel* LabelOf(const Control& c, QWidget* parent = nullptr) {
  return new QLabel(QString::fromStdString(c.Caption), parent);
}

// The view of an option dialog (Who Should be Seen, Majors, SetSpeed, Player
// Bidding Aggressiveness), placed in the middle of the parent; nullptr for
// any other dialog.
std::unique_ptr<DialogView> MakeOptionDialogView(Program& g, ModalDialog& dialog,
                                                 QWidget* parent);

// The view of a dialog that makes or finds a deal (Hand Arrangement, Select
// File, Which hand ?, PickCards), placed where it stands; nullptr for any
// other dialog.
std::unique_ptr<DialogView> MakeDealDialogView(Program& g, ModalDialog& dialog,
                                               CardPainter& painter, QWidget* parent);
