/*
 * Plays the user's part from queued answers and callbacks, and records what the game showed. Boxes
 * and dialogs are logged before they are answered, so the record stays complete even when a
 * callback throws. Time moves only in the dispatch step, which also charges the innermost open
 * wait.
 */
#include "platform/scripted_platform.h"

ScriptedPlatform::ScriptedPlatform(std::string appFolder) : appFolder_(std::move(appFolder)) {}

std::vector<std::string> ScriptedPlatform::messages() const {
  std::vector<std::string> texts;
  for (const auto& s : shown)
    if (s.kind == "message") texts.push_back(s.text);
  return texts;
}

void ScriptedPlatform::DispatchEvents(Game& g) {
  ++dispatches_;
  clock_ += tickSeconds;
  // Only the innermost wait is charged; an outer one's count stands still meanwhile. With a limit
  // of 200000, dispatch 200001 throws, before the callback runs.
  if (!waits_.empty() && ++waits_.back().dispatches > maxDispatchesPerWait)
    throw ScriptError("the script did not end the wait '" + waits_.back().name + "' within " +
                      std::to_string(maxDispatchesPerWait) + " dispatches");
  if (onDispatch) onDispatch(g);
}

void ScriptedPlatform::BeginWait(const char* name) { waits_.push_back({name, 0}); }

void ScriptedPlatform::EndWait() {
  if (!waits_.empty()) waits_.pop_back();
}

MsgAnswer ScriptedPlatform::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                       const std::string& title, int defaultButton) {
  shown.push_back({"message", text, buttons, icon, title});
  // A queued answer is returned as it stands, without a check that the box has such a button.
  if (!answers.empty()) {
    MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  if (answerFor) return answerFor(text, buttons);
  switch (buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    // Buttons count from 1; a number that fits no later button gives the first one.
    case MsgButtons::OKCancel: return defaultButton == 2 ? MsgAnswer::Cancel : MsgAnswer::OK;
    case MsgButtons::YesNo: return defaultButton == 2 ? MsgAnswer::No : MsgAnswer::Yes;
    case MsgButtons::YesNoCancel:
      return defaultButton == 3 ? MsgAnswer::Cancel
                                : (defaultButton == 2 ? MsgAnswer::No : MsgAnswer::Yes);
  }
  return MsgAnswer::OK;
}

std::string ScriptedPlatform::InputBox(const std::string& prompt, const std::string&,
                                       const std::string&) {
  shown.push_back({"input", prompt, MsgButtons::OKCancel, MsgIcon::None, ""});
  if (inputs.empty()) return "";
  std::string answer = inputs.front();
  inputs.pop_front();
  return answer;
}

bool ScriptedPlatform::ChooseColor(long& rgb) {
  colourOffered = rgb;
  // On cancel the caller's colour stays unchanged.
  if (colourToChoose < 0) return false;
  rgb = colourToChoose;
  return true;
}

bool ScriptedPlatform::OpenDocument(const std::string& path) {
  opened.push_back(path);
  return true;
}

void ScriptedPlatform::RunModal(Game& g, ModalDialog& dialog) {
  dialogs.push_back(dialog.Title());
  dialog.Activate(g);
  if (onModal) onModal(g, dialog);
  if (dialog.IsOpen() && !dialog.HasCloseBox())
    throw ScriptError("the script left the dialog '" + dialog.Title() + "' open");
  // Also reached when the callback has already closed the dialog.
  dialog.CloseBox(g);
}
