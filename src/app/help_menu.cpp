// The Help menu after "&Tutorial": the texts on the mouse and on the bridge
// the computer plays, the help page opened in the user's browser, the About
// box, the user's own problem report, and the switch that silences the
// offers to report internal errors.
#include <initializer_list>
#include <string>

#include "app/menu_commands.h"
#include "core/cbf.h"
#include "core/errors.h"
#include "app/program.h"
#include "core/saved_hand.h"
#include "tablewin/problem_report.h"
#include "rules/types.h"

// Set by the build: the version, and the web site whoever builds the program
// for others names (CMake PONTIVAR_WEB_ADDRESS).
#ifndef PONTIVAR_VERSION_MAJOR
#define PONTIVAR_VERSION_MAJOR 1
#endif
#ifndef PONTIVAR_VERSION_MINOR
#define PONTIVAR_VERSION_MINOR 2
#endif
#ifndef PONTIVAR_WEB_ADDRESS
// Must expand to a string literal. Left empty, it makes HtmlHelp send the user to whoever supports
// the program instead of to a site.
#define PONTIVAR_WEB_ADDRESS ""
#endif

namespace {

// Kept as a bare file name: the existence check takes it as it is, and HtmlHelp puts a backslash
// in front before opening it. The message for missing help files spells the name out again, so a
// change here is needed there too.
constexpr const char* kHelpPage = "aboutdraq.html";

// Lines joined by line breaks.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  // A flag is used rather than a test for empty text, because the first line may itself be empty:
  // {"", "a"} must give a break and then "a". Breaks go only between lines, so the text does not
  // end with one, and an empty entry in the middle shows as a blank line.
  bool first = true;
  for (const std::string& line : lines) {
    if (!first) text += kCrLf;
    text += line;
    first = false;
  }
  return text;
}

// The box has only an OK button, so its answer tells nothing and is dropped.
void Tell(Program& g, const std::string& text) { g.platform().MessageBox(text, MsgButtons::OK); }

// Calls MessageBox directly because it passes an icon and a title, which Tell has no parameters
// for. The text is fixed and does not follow the handlers it describes, so a change to what the
// right button or the Enter key does needs a change here as well.
void Mouse(Program& g) {
  g.platform().MessageBox(
      Lines({"    The Left mouse button is used for the more", "obvious aspects of play.", "",
             "    The Right mouse button will when",
             "        there is a fresh deck:",
             "            change the back of the deck of cards.",
             "        the bidding is going on:",
             "            clicking on the bid table shows the points that bid would declare,",
             "            elsewhere it shows what the computer would bid.",
             "        the playing is going on:",
             "            shows what the computer would play.", "",
             "With the menu options Show Computer Bid or Show Computer Play the Enter key "
             "makes the default bid or play.",
             "",
             "Checking Show Points or Show Quick Tricks displays this information in the bottom "
             "of the Bids Made window."}),
      MsgButtons::OK, MsgIcon::Information, "");
}

void Conventions(Program& g) {
  // Each comma starts a new line of the box, while neighbouring literals without a comma run
  // together into one long line. Dropping a comma by accident still compiles and silently joins
  // two lines. In the replies, clubs stand for both none and four, since four suits have to cover
  // the five counts from 0 to 4.
  Tell(g, Lines({"    The Blackwood convention is, if either player in this partnership "
                 "has ever made a jump bid, we assmue that a 4 NT bid is asking for aces.",
                 "   The reply is 5,", "        Clubs = no aces or 4 aces",
                 "        Diamonds = 1 ace", "        Hearts = 2 aces", "        Spades = 3 aces",
                 "    If he then bids 5 NT he is looking for kings.", "   The reply is 5,",
                 "        Clubs = no kings or 4 kings", "        Diamonds = 1 king",
                 "        Hearts = 2 kings", "        Spades = 3 kings", "",
                 "    The Stayman convention is a non-jump Club response to a NT open. ",
                 "    The opener says",
                 "        both majors 4 or more cards by bidding NT,",
                 "        either major 4 or more cards by bidding it,",
                 "        neither has 4 or more cards by bidding diamonds."}));
}

void Defense(Program& g) {
  // The order of the first-lead choices is part of the message, because the text presents them by
  // priority. That whole list is one entry, so it shows as a single paragraph with no forced
  // breaks inside it.
  Tell(g, Lines({"About defensive play. ",
                 "    On the first lead, in order of priority: partner's first bid suit, a major "
                 "headed by less than the queen that was never bid, fourth down from the "
                 "longest and strongest suit, one of the top two cards in a non-trump suit, or "
                 "a trump.",
                 "    When leading do not change suit; leading partner's first discarded "
                 "(sluffed) suit is a good choice; if possible avoid leading away from an "
                 "honor.",
                 "    Second hand low, third hand high.", "    And never deny the setting trick."}));
}

// "Old Offense": the plans of the classic declarer, which plays the declaring
// side's cards while "&New Offense" is unchecked.
void ClassicDeclarer(Program& g) {
  // Cross Ruff, Long Suit Establishment and High Cards and Out are given in order of preference,
  // with the End Game plan as what follows when the leads run out. OffensivePlay uses two of these
  // plan names again, so keep the wording of both texts in step.
  Tell(g, Lines({"On offensive play the game will play, one of 3 different plans. ",
                 "    Cross Ruff is the plan of choice: take as many tricks with trumps as "
                 "possible.",
                 "    Long Suit Establishment is the second choice: get rid of the trumps, then "
                 "play the long suit out.",
                 "    High Cards and Out is the last choice, when there is no trump advantage.",
                 "    When we run out of leads we move to an End Game plan."}));
}

// Shows three boxes one after another: no trump play, suit contracts, then the kinds of plan. Each
// opens once the call before it has returned, and as Tell drops the answer, the user cannot skip
// the remaining ones.
void OffensivePlay(Program& g) {
  Tell(g, Lines({"In no trump we want to look at improving loser or manufacturing winners. ", "",
                 "Even the deuce of a suit is a winner once the opponents are out of it. "
                 "Conversely, if they have a long suit we avoid leading it, because every time "
                 "they lead a suit we are out of, they win a trick.",
                 "We often need to give up tricks early so as to have total control late in the "
                 "game.",
                 "On the first round of a suit, and often the second, when we hold the highest "
                 "card and they hold at least one of the other top two, we let them win the "
                 "trick or try to take it with a 9 or 10, unless this is a long suit that we "
                 "believe can run them out in a round or two. This helps the late control.",
                 "",
                 "Creating a void can only help if we were going to need to lead the suit in "
                 "question."}));
  Tell(g, Lines({"In suit contracts we generally want to look at avoiding losers. ", "",
                 "The advantage of trumps is to ruff, which is why length over strength is the "
                 "motto when bidding.",
                 "If we have trump in a hand that we can make void in another suit, ",
                 "    and that hand could not win with the cards it had. ",
                 "    We have probably avoided a loser, even if they lead. ",
                 "Ruffs taken from the side that is short in trumps must be developed and taken "
                 "early.",
                 "Once all possible ruffs have been taken from the short side we usually want to "
                 "remove their trumps.",
                 "Once all their trumps are gone the game is somewhat like a no trump game, "
                 "except that we may still avoid losers by ruffing."}));
  // Comes last because it sums up both kinds of contract treated in the two boxes before it.
  Tell(g, Lines({"There are basically three types of plans for playing suit contracts and two "
                 "for no trump. ",
                 "",
                 "An even amount of trumps and some short suits: a Ruff style game is usually "
                 "best. It often evolves into a Long Suit game, but rarely the other way round.",
                 "",
                 "A long trump suit and some other long suit, or no trump with long suits: a "
                 "Long Suit Establishment game is usually best.",
                 "",
                 "A couple of square hands: we are stuck with trying to make finesses and some "
                 "kind of end play, which is called High Cards and Out."}));
}

void Points(Program& g) {
  // By these rules a seven-card suit adds 1 for the fifth card and 2 for each of the next two, 5
  // in all. A single card in a suit adds 3 - 1 = 2, and a void adds 3. The figures are plain text
  // and are not taken from the code that bids, so they have to be changed by hand when the count
  // changes.
  Tell(g, Lines({"This bidding portion of this game is based around a modified Goren point "
                 "count system. ",
                 "    Aces = 4, kings = 3, queens = 2, jacks = 1.",
                 "    Short suits add 1 for each card less than 3.",
                 "    Long suits add 1 for the fifth card and 2 for each additional card.",
                 "    Defects are no aces and unprotected face cards, which subtract 1.", "",
                 "Some definitions ",
                 "    A biddable suit is 4 cards + 4 points or any 5 cards.",
                 "    A rebiddable suit is 5 cards + 3 points or any 6 cards.",
                 "    A rerebiddable suit is 7 cards + 3 points or any 8 cards.",
                 "    A trump fit is the knowledge of 8 cards in a suit in the partnership.", "",
                 "At present the bidding includes both ",
                 "    Blackwood (4 NT), looking for slam controls with a trump fit, and",
                 "    Stayman, the club response to a NT opener, looking for a major fit.",
                 "And it will include,", "    Gerber, to look for slam controls in NT."}));
}

void HtmlHelp(Program& g) {
  Platform& p = g.platform();
  // Tested before anything is asked, so the user is offered the browser only when there is a page
  // to open. Without the page, the code below explains which files are needed and where they
  // belong.
  if (AppFileExists(g, kHelpPage)) {
    if (p.MessageBox(Lines({"Click OK to start your browser to aquire help ",
                            "If have no browser associated with the html extention ",
                            "you will be unable to use this help. We have chosen ",
                            "this method of suppling you help because it give you ",
                            "the most flexibility."}),
                     MsgButtons::OKCancel) == MsgAnswer::OK) {
      // The same string goes to OpenDocument and to AppPagePath, so the path in the failure
      // message is built from exactly what was to be opened. The first part is made a std::string
      // because two character pointers cannot be added.
      const std::string page = std::string("\\") + kHelpPage;
      // Without a program for the page the user would see nothing at all.
      if (!OpenDocument(g, page))
        p.MessageBox(Lines({"No program on this computer could open the help page",
                            AppPagePath(g, page),
                            "You can open that file in your web browser yourself."}),
                     MsgButtons::OK, MsgIcon::Exclamation);
    }
    // Reached after Cancel as well as after an attempt to open the page, so declining the browser
    // does not bring up the message about missing files.
    return;
  }
  const std::string web = PONTIVAR_WEB_ADDRESS;
  // Both forms close the sentence themselves, with a full stop and a space, because the text they
  // are added to stops right after "download pages. ".
  const std::string site = web.empty() ? "(ask whoever supports Pontivar for you where it is). "
                                       : web + ". ";
  // Appears when aboutdraq.html is absent; the other seven pages in the list are not checked. The
  // application folder is put into the text twice, so the user sees the actual place to copy the
  // files to.
  p.MessageBox(
      Lines({"You will first have to find the help files, they may have gotten miss ",
             "placed on your machine or they may not have come as part ",
             "of your package. The files that need to be in the " + g.AppFolder +
                 " directory are as follows. ",
             "     aboutdraq.html, ", "     defbid.html , ", "     definitions.html , ",
             "     defplay.html , ", "     generalinfo.html, ", "     offplay.html , ",
             "     openbid.html , ", "     resbid.html. ",
             "If you can not find these files on you computer look for the ", "file ", "",
             "     help.zip ", "", "at our site on one of the download pages. " + site,
             "You can also view them individually and just save them to the " + g.AppFolder +
                 " directory."}),
      MsgButtons::OK, MsgIcon::Critical);
}

void About(Program& g) {
  // Both numbers come from macros that the build may define, so a new version needs no change
  // here.
  Tell(g, Lines({"Corvessa.",
                 "Version " + Num(PONTIVAR_VERSION_MAJOR) + Num(PONTIVAR_VERSION_MINOR)}));
}

// Asks first, then saves the current hand and passes its marker to the report. Every step that
// saves or reports comes after the OK, so cancelling leaves the saved hand as it was as far as
// this function goes.
void ReportProblemItem(Program& g) {
  const std::string& address = g.ProblemReportAddress;
  // An empty address changes only the wording of this box; the steps that follow are the same
  // either way.
  const std::string choices = address.empty()
                                  ? "what to send to whoever supports Pontivar for you. "
                                  : "mailto: options for " + address + ". ";
  if (g.platform().MessageBox(
          Lines({"         Click OK to report an error. ", "", "This will launch your browser and ",
                 "take you to a page with a list of  ", choices,
                 "Please follow the instructions there. ", "",
                 "If you have not read the opening windows ",
                 "about error reporting please press cancel ", "and read them now. ", "", "."}),
          MsgButtons::OKCancel) != MsgAnswer::OK) {
    // Any answer but OK leads to the notes on error reporting, which the message has just told the
    // user to read before going on.
    FeedbackNotes(g);
    return;
  }
  // Has to come before the marker is read, so that the report gets the marker as it stands after
  // this save and not one from an earlier hand.
  SaveLastHand(g);
  // A copy, so the text handed to ReportProblem stays the same even if the program's marker is
  // changed while the report runs.
  const std::string marker = g.SavedHandMarker;
  ReportProblem(g, marker);
}

// Passes the option to Toggle instead of setting it to true, so the one menu item can serve to
// silence the offers and to bring them back.
void TurnOffWarnings(Program& g) { Toggle(g.Options.TurnOffErrors); }

}  // namespace

// Only stores the handlers; no box opens until an item is clicked. Each handler holds a reference
// to g, so the program must outlive the menu items and stay at the same address: handlers in a
// copied Program would still act on the original. Binding again simply replaces the handlers.
void BindHelpMenu(Program& g) {
  MDIDRAQModel& m = g.MDIDRAQ;
  m.MenuMouse.Click = [&g] { Mouse(g); };
  m.MenuHelpConventions.Click = [&g] { Conventions(g); };
  m.MenuHelpDefense.Click = [&g] { Defense(g); };
  // Easily confused with the next item: this one explains the classic declarer's plans, while
  // NewOffensivePlay opens the three boxes of general advice.
  m.MenuHelpOffense.Click = [&g] { ClassicDeclarer(g); };
  m.NewOffensivePlay.Click = [&g] { OffensivePlay(g); };
  m.MenuHelpPoints.Click = [&g] { Points(g); };
  m.MenuHtml.Click = [&g] { HtmlHelp(g); };
  m.MenuAbout.Click = [&g] { About(g); };
  // Unlike the items that only show text, this one can save the hand and start a report, and so it
  // asks for confirmation first.
  m.MenuReportProblem.Click = [&g] { ReportProblemItem(g); };
  m.MenuTurnOffErrors.Click = [&g] { TurnOffWarnings(g); };
}
