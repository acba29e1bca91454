// The port to the outside world: everything the game asks of the windowing
// toolkit, the desktop shell and the clock. QtPlatform (src/gui) is the real
// program; ScriptedPlatform (here) stands in for tests and the autoplay tool.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

struct Game;

// What the platform needs of a modal dialog (the dialog models of the main
// window implement it): its title, whether it is still open, and the
// window's events the platform raises.
class ModalDialog {
 public:
  virtual ~ModalDialog() = default;
  virtual const std::string& Title() const = 0;
  virtual bool IsOpen() const = 0;
  virtual bool HasCloseBox() const { return true; }
  // The dialog became the active window.
  virtual void Activate(Game& g) = 0;
  // The window's close box: closes a dialog that has one.
  virtual void CloseBox(Game& g) = 0;
};

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { OK, Cancel, Yes, No };

// The application title that a message box without a title of its own shows.
inline constexpr const char* kAppTitle = "DRAQ";

class Platform {
 public:
  virtual ~Platform() = default;

  // The body of every wait: bring the views in line with the window models,
  // then run the event handlers that are due, once. Inside a wait it blocks
  // until an event arrives or the wake time of the innermost wait comes, so
  // a waiting program uses no CPU and does not wake while nothing happens;
  // outside any wait it returns once what was due has run.
  virtual void DispatchEvents(Game& g) = 0;

  // A wait loop begins or ends (nested waits stack). The scripted platform
  // uses the name to report a wait its script never ends.
  virtual void BeginWait(const char* name) {}
  virtual void EndWait() {}
  // The innermost wait ends by itself at this time on the monotonic clock
  // (a timed pause): its dispatches return by then even when no event comes.
  virtual void WakeAt(double seconds) {}

  // A modal message box. defaultButton is 1-based among the box's buttons.
  virtual MsgAnswer MessageBox(const std::string& text, MsgButtons buttons,
                               MsgIcon icon = MsgIcon::None, const std::string& title = kAppTitle,
                               int defaultButton = 1) = 0;
  // A modal input box; the empty text when the user cancels.
  virtual std::string InputBox(const std::string& prompt, const std::string& title = kAppTitle,
                               const std::string& defaultText = "") = 0;
  // The colour chooser, opened on the colour in rgb: true and the chosen RGB
  // number (red in the low byte) in rgb when the user picks one.
  virtual bool ChooseColor(long& rgb) = 0;
  // Shows a dialog modally: returns once the dialog has closed. The
  // dialog's Load has run; the platform raises its Activate and, for the
  // close box, its CloseBox.
  virtual void RunModal(Game& g, ModalDialog& dialog) = 0;
  // The size of the screen in twips.
  virtual int ScreenWidth() { return 1280 * 15; }
  virtual int ScreenHeight() { return 1024 * 15; }
  // Opens a local page with the desktop shell's default action.
  virtual bool OpenDocument(const std::string& path) = 0;

  // Seconds on a monotonic clock, for timed pauses.
  virtual double MonotonicSeconds() = 0;
  // The time of day in seconds since midnight, with fractions.
  virtual double SecondsSinceMidnight() = 0;
  // The local date and time in the general form "3/14/2024 10:05:33 PM".
  virtual std::string GeneralDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", t.tm_mon + 1, t.tm_mday,
                  t.tm_year + 1900, (t.tm_hour + 11) % 12 + 1, t.tm_min, t.tm_sec,
                  t.tm_hour < 12 ? "AM" : "PM");
    return text;
  }
  // The application folder: where the settings file, deal files and help
  // pages live. Without a trailing separator.
  virtual std::string AppFolder() = 0;
  // False when no card pictures can be drawn.
  virtual bool CardPicturesAvailable() = 0;
};
