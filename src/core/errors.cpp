/*
 * Turns an internal failure into a recorded text, an offer to report it and a flag that ends the
 * hand, and opens help pages for the user. HandlerFailed calls AbortHand, which calls ReportError,
 * so each level adds one step: keep and count the text, tell the user, then set HandAborted.
 * Nothing here unwinds the hand itself: the loops of the hand test the flag and return.
 */
#include "core/errors.h"

#include "core/game.h"
#include "rules/types.h"

namespace {
// Each line gets a line end, the last one too, and an empty string makes a blank line.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + kCrLf;
  return text;
}

// Whom the report goes to: the address the build sets, or else whoever
// supports the program for the user.
std::string Recipient(const Game& g) {
  return g.ProblemReportAddress.empty() ? "whoever supports Pontivar for you"
                                        : g.ProblemReportAddress;
}
}  // namespace

// The text is kept and counted before the two early returns, so a run without a user still leaves
// a trace of the error.
void ReportError(Game& g, const std::string& text) {
  g.LastErrorText = text;
  ++g.ErrorReports;
  // The match is case-sensitive and looks anywhere in the text, not just at its start.
  if (text.find("Analize") != std::string::npos) return;
  if (g.Table.HumanSeat == 0) return;
  g.port().OfferProblemReport(text);
}

std::string ProblemReportQuestion(const Game& g) {
  return std::string("An error has occured. Please help further this product by cutting and "
                     "pasting the following information into an email to ") +
         kCrLf + Recipient(g) + kCrLf + "If you want to do this please click yes.";
}

// The flag is set last, after the report and the message box. If either throws, the flag is still
// unset, which is why HandlerFailed sets it again in its catch.
void AbortHand(Game& g, const std::string& text) {
  ReportError(g, text);
  g.platform().MessageBox("Hand will now terminate", MsgButtons::OK);
  g.HandAborted = true;
}

// An exception that left this function would end the program, because it is noexcept. Building the
// text and showing the message can both throw, so the catch keeps the one thing that matters, the
// end of the hand.
void HandlerFailed(Game& g, const char* handler, const char* what) noexcept {
  try {
    AbortHand(g, std::string(handler) + " " + what);
  } catch (...) {
    g.HandAborted = true;
  }
  // A wait that tests one of these flags, such as the one in PauseFor, would otherwise go on for a
  // click that no longer means anything.
  g.Table.WaitingForUser = false;
  g.Play.WaitingForCard = false;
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
  // Any answer but Yes skips the whole guide. After Yes the four boxes follow one another without
  // a further choice.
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

// "\reporterror.htm" becomes the application folder followed by "/reporterror.htm". Only leading
// separators are removed, those inside the name stay, and the test for empty comes first because
// front() needs a character.
std::string AppPagePath(const Game& g, const std::string& path) {
  // The pages are named with a leading backslash; the folder separator of
  // this system takes its place.
  std::string name = path;
  while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.erase(0, 1);
  return g.AppFolder + "/" + name;
}

// A standard exception from the platform counts as a page that could not be opened, so the caller
// has one failure to handle.
bool OpenDocument(Game& g, const std::string& path) {
  try {
    return g.platform().OpenDocument(AppPagePath(g, path));
  } catch (const std::exception&) {
    return false;
  }
}
