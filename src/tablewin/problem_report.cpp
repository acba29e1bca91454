#include "tablewin/problem_report.h"

#include <sstream>

#include "core/cbf.h"
#include "core/errors.h"
#include "tablewin/table_game.h"
#include "core/saved_hand.h"
#include "core/wait.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"

namespace {
// A step of the problem report that fails is skipped and the report goes on.
template <typename F>
void Step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

// The report's wait for Continue. It interrupts whatever wait was running
// (the user's call, a pause, the result of a hand, a step of the
// walk-through): that wait's flag comes back as it was, and the caller puts
// its window back at the end.
void WaitForContinue(TableGame& g) {
  KeepWaitingFlag keep(g);
  g.Table.WaitingForUser = true;
  SetContinueMode(g, ContinueLayout::Show);
  WaitWhile(g, "the problem report", [&g] { return g.Table.WaitingForUser; });
}
}  // namespace

void ReportProblem(TableGame& g, const std::string& text) {
  // What the report interrupts, put back at its end.
  KeepWaitingFlag interruptedWait(g);
  const FormContinueModel interruptedContinue = g.FormContinue;
  const ContinueLayout interruptedMode = g.ContinueMode;

  g.ProblemReportMode = true;
  auto& panes = g.FormWhy.TextWhyWouldIDoThat;
  const std::string pane1 = panes[1].Caption;
  const std::string pane2 = panes[2].Caption;
  // The hand on the table is saved for the report; whether a file of it
  // exists now says whether there is one to send.
  const std::string markerBefore = g.SavedHandMarker;
  g.SavedHandMarker.clear();
  Step([&] { SaveLastHand(g); });
  const bool handSaved = !g.SavedHandMarker.empty();
  if (!handSaved) g.SavedHandMarker = markerBefore;
  Step([&] {
    if (g.platform().MessageBox(
            "May I launch your browser with a page of email addresses for you to chose from",
            MsgButtons::YesNo) == MsgAnswer::Yes)
      OpenDocument(g, "\\reporterror.htm");
  });
  std::string settings;
  Step([&] {
    // Read as a plain file of a sensible size: a pipe in its place is not
    // waited on.
    std::string whole;
    ReadPlainFile(AppFilePath(g, "draq.ini"), 1u << 20, whole);
    std::istringstream in(whole);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      settings += line + kCrLf;
    }
  });
  panes[1].Caption = "Subject " + g.ProgramFileDate + " " + text;
  panes[2].Caption = g.ProgramFileDate + " " + g.SavedHandMarker + kCrLf + kCrLf + settings;
  g.platform().MessageBox(
      std::string("The information box will now contain error information") + kCrLf +
          "Please cut and paste these into an email" + kCrLf +
          "If you click on Test\\report error you will find " + kCrLf +
          "a number of different catagories of error Please " + kCrLf +
          "chose which ever one seems the most appropriate.",
      MsgButtons::OK);
  SetContinueMode(g, ContinueLayout::CentreOverTable);
  SetContinueMode(g, ContinueLayout::Waiting);
  WaitForContinue(g);
  panes[1].Caption = pane1;
  panes[2].Caption = pane2;
  g.platform().MessageBox(
      std::string("Now the information box will contain the information you started with.") +
          kCrLf + "It is available for cutting and pasting only until you press continue.",
      MsgButtons::OK);
  WaitForContinue(g);
  std::string last = std::string("There is one more thing I need.") + kCrLf + kCrLf;
  if (handSaved) {
    last += std::string("You should find a file called lasthand.cbf in your Pontivar directory; "
                        "on this computer it is") +
            kCrLf + "    " + AppFilePath(g, kSavedHandFile) + kCrLf + kCrLf;
    last += g.ProblemReportAddress.empty()
                ? "Please attach this file to your message to whoever supports Pontivar for you, "
                  "it will allow them to locate the problem rapidly."
                : "Please send this file as an attachment to your email, it will allow me to "
                  "locate the problem rapidly.";
  } else {
    last += "No hand was on the table, so there is no hand file to send with the report.";
  }
  g.platform().MessageBox(last, MsgButtons::OK);
  SetContinueMode(g, ContinueLayout::Hide);
  g.SavedHandMarker.clear();

  g.FormContinue = interruptedContinue;
  g.ContinueMode = interruptedMode;
}
