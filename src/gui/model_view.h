// Every window of the program is a model and a thin Qt view.
//
// The model is a plain struct of the engine (FormTheHandsModel, MDIDRAQModel,
// ...): it holds everything a person can see of the window -- each control's
// caption, place and size in twips, visibility, colours, picture, check mark
// -- and the window's event handlers. Engine code reads and writes the model
// as it would the toolkit's controls, so a whole hand runs without a display.
//
// The view (a ModelView) owns the Qt widgets and does two things only:
//
//   Sync()   makes the widgets show what the model holds. QtPlatform calls it
//            for every view before it lets Qt dispatch events (the body of
//            every wait) and before a message box opens, so the screen
//            follows the model.
//   forward  connects each widget's events to the model's handler with the
//            game: a click on card image 7 calls FormTheHands.Cards_Click(g, 7).
//            The handler changes the model; the next Sync shows the change.
//
// A view decides nothing and keeps no game state. Where the user changes
// something that Qt owns (a window resized or moved), the view writes the
// new value into the model and then calls the model's handler.
#pragma once

#include <QLabel>
#include <QWidget>
#include <optional>

#include "core/controls.h"

struct Program;
class CardPainter;

class ModelView {
 public:
  explicit ModelView(Program& g) : g_(g) {}
  virtual ~ModelView() = default;
  virtual void Sync() = 0;

 protected:
  Program& g_;
};

// Twips and pixels (the usual display has 15 twips to the pixel).
inline int Px(int twips) { return twips / kTwipsPerPixel; }
inline int Twips(int pixels) { return pixels * kTwipsPerPixel; }
// An RGB number of the models (red in the low byte) as a Qt colour.
QColor ColorOf(long rgb);
// A text of the models as Qt shows it: the texts join their lines with
// CR LF, and Qt breaks a line at a line feed alone.
QString ShownText(const std::string& text);

// An image or label that reports a press (with its button) and a click
// (press and release of the left button).
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void pressed(Qt::MouseButton button);
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// One widget that mirrors one control of a model: each Sync applies what
// changed in the control since the last one.
//
// A caption is never cut: its font is the control's own size, raised to a
// readable size where the control has room for it and lowered until the
// text fits where it has not. Buttons (and labels made to wrap) break their
// caption into lines at its blanks where it is wider than the control.
class ControlMirror {
 public:
  enum class Kind { Label, Button, Image, TextBox };
  ControlMirror(QWidget* widget, const Control& control, Kind kind,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

  void Sync(CardPainter& painter);
  QWidget* widget() const { return widget_; }
  const Control& control() const { return *control_; }
  // A label whose caption may take more than one line.
  void WrapCaption() { wrap_ = true; }
  // A card image of an East or West fan: its face shows its index across.
  void IndexAcross() { indexAcross_ = true; }
  // Draws the control smaller, its place and size multiplied by the factors
  // (1 and 1 draw it as the model has it).
  void SetScale(QSizeF scale);
  // Where the control is drawn, in pixels of its window.
  QRect Place() const;

 private:
  // The room the control's caption has, in pixels.
  QSize TextRoom() const;

  QWidget* widget_;
  const Control* control_;
  Kind kind_;
  bool wrap_ = false;
  bool indexAcross_ = false;
  double defaultPointSize_ = 0;
  QSizeF scale_{1, 1};
  std::optional<Control> shown_;
};

// The factors by which controls that need `needed` pixels are drawn
// smaller to fit in `room`, across and down (1 where they fit).
QSizeF ShrinkToFit(QSize room, QSize needed);

// The point size that smaller captions are raised to where there is room.
inline constexpr double kReadablePointSize = 8;

// A caption broken into lines at its blanks where it is wider than `width`
// pixels, as the controls the windows were drawn for do.
QString WrappedCaption(const QFontMetrics& metrics, const QString& text, int width);
// Whether `text` (broken into lines at `wrapWidth` pixels when that is
// above 0) shows whole in `room` pixels drawn in `font`: the lines' boxes
// inside it, or for a single line with `inkOnly`, the ink of its letters (a
// letter of a call display is nearly as tall as its place).
bool CaptionFits(const QFont& font, const QString& text, QSize room, bool inkOnly, int wrapWidth);
// The font size for a caption: `wanted` points, raised towards the readable
// size and lowered in half points until the caption fits.
double FittedPointSize(QFont font, double wanted, const QString& text, QSize room, bool inkOnly,
                       int wrapWidth);
// The room a button leaves for its caption inside its frame and margins.
QSize ButtonTextRoom(QWidget* button, QSize size);

// The mouse button of a press, as the models name it.
MouseButton ButtonOf(Qt::MouseButton button);

// Shows the mouse pointer a model asks for over the widget.
void ApplyPointer(QWidget* widget, Pointer pointer);
// Paints a window's background in the model's colour (-1 the toolkit's
// default) when it differs from the colour `shown` last.
void ApplyBackColor(QWidget* widget, long rgb, long& shown);
// Restacks sibling widgets by the ZOrder of their controls (equal values keep
// the order of the list), when any of them changed.
void Restack(const std::vector<ControlMirror>& siblings, std::vector<int>& shownOrder);
