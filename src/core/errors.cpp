#include "core/errors.h"

#include <sstream>

#include "core/cbf.h"
#include "core/game.h"
#include "services/tablewin.h"
#include "rules/types.h"
#include "core/saved_hand.h"
#include "core/wait.h"

namespace {
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + kCrLf;
  return text;
}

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
void WaitForContinue(Game& g) {
  KeepWaitingFlag keep(g);
  g.Table.WaitingForUser = true;
  SetContinueMode(g, ContinueLayout::Show);
  WaitWhile(g, "the problem report", [&g] { return g.Table.WaitingForUser; });
}

// Whom the report goes to: the address the build sets, or else whoever
// supports the program for the user.
std::string Recipient(const Game& g) {
  return g.ProblemReportAddress.empty() ? "whoever supports Pontivar for you"
                                        : g.ProblemReportAddress;
}
}  // namespace

void ReportError(Game& g, const std::string& text) {
  g.LastErrorText = text;
  ++g.ErrorReports;
  if (text.find("Analize") != std::string::npos) return;
  if (g.Table.HumanSeat == 0) return;
  if (g.MDIDRAQ.MenuTurnOffErrors.Checked) return;
  const std::string message =
      std::string("An error has occured. Please help further this product by cutting and pasting "
                  "the following information into an email to ") +
      kCrLf + Recipient(g) + kCrLf + "If you want to do this please click yes.";
  if (g.platform().MessageBox(message, MsgButtons::YesNo) == MsgAnswer::Yes)
    ReportProblem(g, text);
}

void AbortHand(Game& g, const std::string& text) {
  ReportError(g, text);
  g.platform().MessageBox("Hand will now terminate", MsgButtons::OK);
  g.HandAborted = true;
}

void HandlerFailed(Game& g, const char* handler, const char* what) noexcept {
  try {
    AbortHand(g, std::string(handler) + " " + what);
  } catch (...) {
    g.HandAborted = true;
  }
  g.Table.WaitingForUser = false;
  g.Play.WaitingForCard = false;
}

void ReportProblem(Game& g, const std::string& text) {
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

void FeedbackNotes(Game& g) {
  Platform& p = g.platform();
  const std::string first = Lines(
      {"There are many issues that we know still need to be addressed, some of which we can not "
       "address without your help.",
       "",
       "There are other issues we are in the process addressing and you really can not be of "
       "assistance yet.",
       "", "Clicking yes will help you know how to help.", ""});
  if (p.MessageBox(first, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  p.MessageBox(Lines({"                The Interface", "The different monitor size issue, ",
                      "    we are standardized on 15'' monitors, ",
                      "    we know there are problems on other sizes, ",
                      "    if you have a 14'' please try Layout\\Small Monitor, ",
                      "    can you send us a screen shot if you have this problem? ",
                      "Any problem with the display.", "Feature not saved to ini. ",
                      "Any problem with clicking something and it does not do what you expect. ",
                      "     i.e. the ''OOPS'' button not putting cards in the right place. ",
                      "          the new review feature. ", "          the claim review feature. ",
                      ""}),
               MsgButtons::OK);
  p.MessageBox(
      Lines({"                Bidding ",
             "There are numerous conventions in bidding and we can not afford to get into "
             "arguments about the proper way to bid a bridge hand but there are some bids that go "
             "wrong. This 1.2 release is primarily about the added features and the new offensive "
             "play. ",
             "Bids    ", "    If you see a sequence that ",
             "        the last bid is wrong on and that player has already made 2 bids. ",
             "            or ", "        the last bid is wrong on and ",
             "            that player has already made 1 bid and ",
             "                the player is a Responder to the Opener or ",
             "                Responder to the Overcaller/Doubler. ",
             "    ^note this is a low priority.", "The text strings, ",
             "    if you see a typo or the text does not match the actions."}),
      MsgButtons::OK);
  p.MessageBox(Lines({"                Playing ", "The text strings, ",
                      "    if you see a typo or the text does not match the actions.", ""}),
               MsgButtons::OK);
  p.MessageBox(Lines({"We are NOT looking for input in the following areas at this time.", "",
                      "Offensive play errors", "All new features not being listed in walk through. "}),
               MsgButtons::OK);
}

std::string AppPagePath(const Game& g, const std::string& path) {
  // The pages are named with a leading backslash; the folder separator of
  // this system takes its place.
  std::string name = path;
  while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.erase(0, 1);
  return g.AppFolder + "/" + name;
}

bool OpenDocument(Game& g, const std::string& path) {
  try {
    return g.platform().OpenDocument(AppPagePath(g, path));
  } catch (const std::exception&) {
    return false;
  }
}
