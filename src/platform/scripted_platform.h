// A platform for tests and the autoplay tool: answers message and input boxes
// from a script, records every text it was shown, and acts as the user at
// each dispatch through a function the test gives it. Its clock is virtual
// and moves on by one tick at each dispatch, so timed pauses end at once in
// real time and the same way every run.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

// A wait that the script does not end. Not an impossible state of the game:
// it escapes the hand and fails the test with the name of the wait.
struct ScriptError : std::logic_error {
  using std::logic_error::logic_error;
};

class ScriptedPlatform : public Platform {
 public:
  struct Shown {
    std::string kind;  // "message" or "input"
    std::string text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    std::string title;
  };

  explicit ScriptedPlatform(std::string appFolder = ".");

  // Acts as the user once per dispatch.
  std::function<void(Game&)> onDispatch;
  // Answers to the next message boxes, in order; when none is queued,
  // `answerFor` answers when it is set, else the box's default button.
  std::deque<MsgAnswer> answers;
  std::function<MsgAnswer(const std::string& text, MsgButtons)> answerFor;
  // Answers to the next input boxes; when none is queued the box is cancelled.
  std::deque<std::string> inputs;
  std::vector<Shown> shown;
  // Acts as the user in each modal dialog, once it is open and active; a
  // dialog still open afterwards is closed with its close box. The captions
  // of the dialogs opened, in order.
  std::function<void(Game&, ModalDialog&)> onModal;
  std::vector<std::string> dialogs;
  std::vector<std::string> opened;  // pages opened with OpenDocument
  bool cardPictures = true;
  long colourToChoose = -1;         // -1: the colour chooser is cancelled
  long colourOffered = -1;          // the colour the chooser last opened on
  // Dispatches a single wait may take before it fails.
  long maxDispatchesPerWait = 200000;
  double tickSeconds = 0.01;

  long dispatches() const { return dispatches_; }
  // The texts of every message box shown, in order.
  std::vector<std::string> messages() const;

  void DispatchEvents(Game& g) override;
  void BeginWait(const char* name) override;
  void EndWait() override;
  MsgAnswer MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                       const std::string& title, int defaultButton) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  bool ChooseColor(long& rgb) override;
  void RunModal(Game& g, ModalDialog& dialog) override;
  bool OpenDocument(const std::string& path) override;
  double MonotonicSeconds() override { return clock_; }
  double SecondsSinceMidnight() override { return clock_; }
  std::string AppFolder() override { return appFolder_; }
  bool CardPicturesAvailable() override { return cardPictures; }

 private:
  struct Wait {
    std::string name;
    long dispatches = 0;
  };
  std::string appFolder_;
  std::vector<Wait> waits_;
  long dispatches_ = 0;
  double clock_ = 0.0;
};
