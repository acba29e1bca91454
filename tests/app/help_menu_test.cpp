// The Help menu: every text as the user reads it, the help page, the About
// box, the problem report and Turn Off Warnings, each through its menu item.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/hand_fixture.h"
#include "dialog_fixture.h"

namespace {

// Gives the tests a game with the user at South and the table window loaded. The references are
// bound in the order of declaration, so t must stay before g, and g before m.
struct Help : ::testing::Test {
  TestGame t;
  Program& g = t.g;
  MDIDRAQModel& m = g.MDIDRAQ;
  void SetUp() override {
    g.Table.HumanSeat = seat::South;
    g.FormTheHands.Form_Load(g);
  }
  void Click(MenuItem& item) { m.ClickMenu(item); }
  // Only names the place in the test's own folder where the help page is looked for and creates
  // nothing. A test that wants the page to be found has to write it first; one that leaves it out
  // gets the message about missing files.
  std::filesystem::path page() const { return t.folder.path() / "aboutdraq.html"; }
};

// Lines joined by CR LF.
std::string Text(const std::vector<std::string>& lines) {
  // The separator goes in front of every line but the first, so the text has no line end after its
  // last line. An empty string makes a blank line: {"a", "", "b"} becomes a, CR LF, CR LF, b. The
  // result has to match the message box character for character, trailing spaces included.
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

}  // namespace

TEST_F(Help, EveryHelpTextReadsAsWritten) {
  struct Case {
    // A pointer to member names the menu item without tying it to a game. The table can therefore
    // be built once, and the loop below applies each entry to the menu of a new game.
    MenuItem MDIDRAQModel::*item;
    // One entry for each message box in the order shown, and within it one string for each line.
    // Most items show a single box; NewOffensivePlay shows three in a row.
    std::vector<std::vector<std::string>> boxes;
    MsgIcon icon;
    const char* title;
  } cases[] = {
      {&MDIDRAQModel::MenuMouse,
       {{"    The Left mouse button is used for the more", "obvious aspects of play.", "",
         "    The Right mouse button will when", "        there is a fresh deck:",
         "            change the back of the deck of cards.", "        the bidding is going on:",
         "            clicking on the bid table shows the points that bid would declare,",
         "            elsewhere it shows what the computer would bid.",
         "        the playing is going on:", "            shows what the computer would play.",
         "",
         "With the menu options Show Computer Bid or Show Computer Play the Enter key makes the "
         "default bid or play.",
         "",
         "Checking Show Points or Show Quick Tricks displays this information in the bottom of "
         "the Bids Made window."}},
       MsgIcon::Information, ""},
      {&MDIDRAQModel::MenuHelpConventions,
       {{"    The Blackwood convention is, if either player in this partnership has ever made a "
         "jump bid, we assmue that a 4 NT bid is asking for aces.",
         "   The reply is 5,", "        Clubs = no aces or 4 aces", "        Diamonds = 1 ace",
         "        Hearts = 2 aces", "        Spades = 3 aces",
         "    If he then bids 5 NT he is looking for kings.", "   The reply is 5,",
         "        Clubs = no kings or 4 kings", "        Diamonds = 1 king",
         "        Hearts = 2 kings", "        Spades = 3 kings", "",
         "    The Stayman convention is a non-jump Club response to a NT open. ",
         "    The opener says", "        both majors 4 or more cards by bidding NT,",
         "        either major 4 or more cards by bidding it,",
         "        neither has 4 or more cards by bidding diamonds."}},
       MsgIcon::None, "DRAQ"},
      {&MDIDRAQModel::MenuHelpDefense,
       {{"About defensive play. ",
         "    On the first lead, in order of priority: partner's first bid suit, a major headed "
         "by less than the queen that was never bid, fourth down from the longest and strongest "
         "suit, one of the top two cards in a non-trump suit, or a trump.",
         "    When leading do not change suit; leading partner's first discarded (sluffed) suit "
         "is a good choice; if possible avoid leading away from an honor.",
         "    Second hand low, third hand high.", "    And never deny the setting trick."}},
       MsgIcon::None, "DRAQ"},
      {&MDIDRAQModel::MenuHelpOffense,
       {{"On offensive play the game will play, one of 3 different plans. ",
         "    Cross Ruff is the plan of choice: take as many tricks with trumps as possible.",
         "    Long Suit Establishment is the second choice: get rid of the trumps, then play "
         "the long suit out.",
         "    High Cards and Out is the last choice, when there is no trump advantage.",
         "    When we run out of leads we move to an End Game plan."}},
       MsgIcon::None, "DRAQ"},
      {&MDIDRAQModel::NewOffensivePlay,
       {{"In no trump we want to look at improving loser or manufacturing winners. ", "",
         "Even the deuce of a suit is a winner once the opponents are out of it. Conversely, if "
         "they have a long suit we avoid leading it, because every time they lead a suit we are "
         "out of, they win a trick.",
         "We often need to give up tricks early so as to have total control late in the game.",
         "On the first round of a suit, and often the second, when we hold the highest card and "
         "they hold at least one of the other top two, we let them win the trick or try to take "
         "it with a 9 or 10, unless this is a long suit that we believe can run them out in a "
         "round or two. This helps the late control.",
         "",
         "Creating a void can only help if we were going to need to lead the suit in question."},
        {"In suit contracts we generally want to look at avoiding losers. ", "",
         "The advantage of trumps is to ruff, which is why length over strength is the motto "
         "when bidding.",
         "If we have trump in a hand that we can make void in another suit, ",
         "    and that hand could not win with the cards it had. ",
         "    We have probably avoided a loser, even if they lead. ",
         "Ruffs taken from the side that is short in trumps must be developed and taken early.",
         "Once all possible ruffs have been taken from the short side we usually want to remove "
         "their trumps.",
         "Once all their trumps are gone the game is somewhat like a no trump game, except that "
         "we may still avoid losers by ruffing."},
        {"There are basically three types of plans for playing suit contracts and two for no "
         "trump. ",
         "",
         "An even amount of trumps and some short suits: a Ruff style game is usually best. It "
         "often evolves into a Long Suit game, but rarely the other way round.",
         "",
         "A long trump suit and some other long suit, or no trump with long suits: a Long Suit "
         "Establishment game is usually best.",
         "",
         "A couple of square hands: we are stuck with trying to make finesses and some kind of "
         "end play, which is called High Cards and Out."}},
       MsgIcon::None, "DRAQ"},
      {&MDIDRAQModel::MenuHelpPoints,
       {{"This bidding portion of this game is based around a modified Goren point count "
         "system. ",
         "    Aces = 4, kings = 3, queens = 2, jacks = 1.",
         "    Short suits add 1 for each card less than 3.",
         "    Long suits add 1 for the fifth card and 2 for each additional card.",
         "    Defects are no aces and unprotected face cards, which subtract 1.", "",
         "Some definitions ", "    A biddable suit is 4 cards + 4 points or any 5 cards.",
         "    A rebiddable suit is 5 cards + 3 points or any 6 cards.",
         "    A rerebiddable suit is 7 cards + 3 points or any 8 cards.",
         "    A trump fit is the knowledge of 8 cards in a suit in the partnership.", "",
         "At present the bidding includes both ",
         "    Blackwood (4 NT), looking for slam controls with a trump fit, and",
         "    Stayman, the club response to a NT opener, looking for a major fit.",
         "And it will include,", "    Gerber, to look for slam controls in NT."}},
       MsgIcon::None, "DRAQ"},
  };
  for (const Case& c : cases) {
    // Each case gets a game of its own, so the list of shown boxes starts empty and holds nothing
    // but what this one click produced. The table window is not loaded and no seat is set here, so
    // the help texts must not depend on either.
    TestGame run;
    MenuItem& item = run.g.MDIDRAQ.*c.item;
    run.g.MDIDRAQ.ClickMenu(item);
    SCOPED_TRACE(item.Name);
    // This has to be an ASSERT: the loop below indexes shown by the expected count, and with fewer
    // boxes it would read past the end.
    ASSERT_EQ(run.platform.shown.size(), c.boxes.size());
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      const auto& box = run.platform.shown[i];
      EXPECT_EQ(box.text, Text(c.boxes[i])) << "box " << i + 1;
      EXPECT_EQ(box.buttons, MsgButtons::OK);
      EXPECT_EQ(box.icon, c.icon);
      EXPECT_EQ(box.title, c.title);
    }
  }
}

TEST_F(Help, AboutNamesTheMakerAndTheVersionOnly) {
  // Two lines, whether or not the program file has a date to show.
  for (const char* date : {"2024-03-14", ""}) {
    g.ProgramFileDate = date;
    // Both passes use the same platform. Without the clearing, the second pass would find two
    // boxes and compare the text of the first one again.
    t.platform.shown.clear();
    Click(m.MenuAbout);
    ASSERT_EQ(t.platform.shown.size(), 1u);
    EXPECT_EQ(t.platform.shown[0].text, "Corvessa.\r\nVersion  1 2") << date;
    EXPECT_EQ(t.platform.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(t.platform.shown[0].icon, MsgIcon::None);
  }
}

TEST_F(Help, HtmlHelpOpensThePageOnOkOnly) {
  // The page must exist before the click, or the menu item reports missing files instead of
  // asking. The stream is a temporary, so the file is written and closed at the end of this
  // statement.
  std::ofstream(page()) << "<html></html>";
  // The answers are used up in order, one for each click: Cancel must open nothing, OK must open
  // the page. Because shown is not cleared in between, shown[0] below is the question of the first
  // click.
  t.platform.answers = {MsgAnswer::Cancel, MsgAnswer::OK};
  Click(m.MenuHtml);
  EXPECT_TRUE(t.platform.opened.empty());
  Click(m.MenuHtml);
  EXPECT_EQ(t.platform.opened, std::vector<std::string>{t.folder.str() + "/aboutdraq.html"});
  EXPECT_EQ(t.platform.shown[0].text,
            Text({"Click OK to start your browser to aquire help ",
                  "If have no browser associated with the html extention ",
                  "you will be unable to use this help. We have chosen ",
                  "this method of suppling you help because it give you ",
                  "the most flexibility."}));
  EXPECT_EQ(t.platform.shown[0].buttons, MsgButtons::OKCancel);
  EXPECT_EQ(t.platform.shown[0].icon, MsgIcon::None);
}

TEST(HtmlHelp, APageNoProgramCanOpenIsSaidInAMessageBox) {
  struct NoBrowser : ScriptedPlatform {
    using ScriptedPlatform::ScriptedPlatform;
    // Stands for a computer with no program for the page. The base version is still called so that
    // the path is recorded in opened, but its result is dropped and failure is reported instead.
    bool OpenDocument(const std::string& path) override {
      ScriptedPlatform::OpenDocument(path);
      return false;
    }
  };
  // The game is put together by hand because it needs the special platform. The game holds on to
  // the platform, so it is declared after it: locals are destroyed in reverse order, and the game
  // goes first.
  TempFolder folder;
  NoBrowser platform{folder.str()};
  Program g{platform};
  g.FormTheHands.Form_Load(g);
  std::ofstream(folder.path() / "aboutdraq.html") << "<html></html>";
  platform.answers = {MsgAnswer::OK};
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuHtml);
  const std::string path = folder.str() + "/aboutdraq.html";
  EXPECT_EQ(platform.opened, std::vector<std::string>{path});
  // The first box is the usual question, answered with OK; the second is the message that opening
  // failed. It repeats the full path so that the user can open the file by hand.
  ASSERT_EQ(platform.shown.size(), 2u);
  EXPECT_EQ(platform.shown[1].text,
            Text({"No program on this computer could open the help page", path,
                  "You can open that file in your web browser yourself."}));
  EXPECT_EQ(platform.shown[1].buttons, MsgButtons::OK);
  EXPECT_EQ(platform.shown[1].icon, MsgIcon::Exclamation);
}

TEST_F(Help, WithoutThePageHtmlHelpSaysWhereThePagesBelong) {
  // No page was written, so this click must lead straight to the message, without the question
  // whether to start the browser. That is why no answer is queued and exactly one box is expected.
  // The folder is named twice in its text, and both must be the folder of this game.
  Click(m.MenuHtml);
  EXPECT_TRUE(t.platform.opened.empty());
  ASSERT_EQ(t.platform.shown.size(), 1u);
  const std::string folder = t.folder.str();
  EXPECT_EQ(t.platform.shown[0].text,
            Text({"You will first have to find the help files, they may have gotten miss ",
                  "placed on your machine or they may not have come as part ",
                  "of your package. The files that need to be in the " + folder +
                      " directory are as follows. ",
                  "     aboutdraq.html, ", "     defbid.html , ", "     definitions.html , ",
                  "     defplay.html , ", "     generalinfo.html, ", "     offplay.html , ",
                  "     openbid.html , ", "     resbid.html. ",
                  "If you can not find these files on you computer look for the ", "file ", "",
                  "     help.zip ", "",
                  "at our site on one of the download pages. (ask whoever supports Pontivar "
                  "for you where it is). ",
                  "You can also view them individually and just save them to the " + folder +
                      " directory."}));
  EXPECT_EQ(t.platform.shown[0].icon, MsgIcon::Critical);
}

TEST_F(Help, TheHelpPagesShipWithTheProgram) {
  for (const char* name : {"aboutdraq.html", "reporterror.htm"}) {
    // Reads the pages in the source tree, not in the test's folder, since the point is what is
    // delivered with the program.
    std::ifstream in(SourceDir() / "data" / name);
    ASSERT_TRUE(in) << name;
    // The extra parentheses around the first iterator are needed: without them C++ would read the
    // line as the declaration of a function called text. The default iterator marks the end of the
    // stream, so the whole file is read.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The closing tag stands at the end of a page, so finding it also rules out a file that was
    // cut short.
    EXPECT_NE(text.find("</html>"), std::string::npos) << name;
    EXPECT_NE(text.find("Pontivar"), std::string::npos) << name;
  }
}

TEST_F(Help, ReportProblemCancelledShowsTheFeedbackNotes) {
  // Cancel refuses the report and leads to the notes; No answers the notes, and nothing more may
  // be shown after them.
  t.platform.answers = {MsgAnswer::Cancel, MsgAnswer::No};
  Click(m.MenuReportProblem);
  const std::vector<std::string> messages = t.platform.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            Text({"         Click OK to report an error. ", "", "This will launch your browser and ",
                  "take you to a page with a list of  ",
                  "what to send to whoever supports Pontivar for you. ",
                  "Please follow the instructions there. ", "",
                  "If you have not read the opening windows ",
                  "about error reporting please press cancel ", "and read them now. ", "", "."}));
  EXPECT_EQ(t.platform.shown[0].buttons, MsgButtons::OKCancel);
  // With start position 0, rfind can match only at the very beginning, so this tests how the notes
  // start and leaves the rest of their text free to change.
  EXPECT_EQ(messages[1].rfind("There are many issues that we know still need to be addressed", 0),
            0u);
  EXPECT_FALSE(g.ProblemReportMode);
}

TEST_F(Help, ReportProblemSavesTheHandAndNamesItsFile) {
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  // A deal with its auction running counts as a hand on the table, which is what makes the report
  // save a file. A game without one ends with a different message, as the next test shows.
  g.Auction.AuctionRunning = true;
  g.ProblemReportAddress = "bridge@club.example";
  t.platform.answers = {MsgAnswer::OK, MsgAnswer::Yes};  // report; open the page
  int continues = 0;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    // Dispatch also runs while no Continue window is up. Those calls must be passed over, or the
    // count would no longer be the number of times the user had to press Continue.
    if (!game.FormContinue.Visible) return;
    if (++continues == 1) {
      EXPECT_EQ(game.FormWhy.TextWhyWouldIDoThat[1].Caption.rfind("Subject ", 0), 0u);
    }
    game.FormContinue.ComWaitForYou_Click(game);
  };
  Click(m.MenuReportProblem);
  EXPECT_EQ(continues, 2);
  const std::vector<std::string> messages = t.platform.messages();
  // The line ends on both sides are part of the search, so the address line must stand on its own
  // in the first message.
  EXPECT_NE(messages[0].find("\r\nmailto: options for bridge@club.example. \r\n"),
            std::string::npos);
  EXPECT_EQ(t.platform.opened, std::vector<std::string>{t.folder.str() + "/reporterror.htm"});
  const std::string saved = (t.folder.path() / "LastHand.cbf").string();
  EXPECT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(messages.back(),
            "There is one more thing I need.\r\n\r\nYou should find a file called lasthand.cbf "
            "in your Pontivar directory; on this computer it is\r\n    " +
                saved +
                "\r\n\r\nPlease send this file as an attachment to your email, it will allow me "
                "to locate the problem rapidly.");
  EXPECT_EQ(g.SavedHandMarker, "");
  // The mode stays on after a completed report, while a cancelled one never turns it on. The saved
  // hand's marker, in contrast, must be empty again by now.
  EXPECT_TRUE(g.ProblemReportMode);
}

TEST_F(Help, AReportWithoutAnAddressAsksForTheFilesToGoToWhoeverSupportsTheProgram) {
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.Auction.AuctionRunning = true;
  // The wording of the last message depends on this address, so the test stops here if a new game
  // already has one.
  ASSERT_EQ(g.ProblemReportAddress, "") << "no address is built in";
  t.platform.answers = {MsgAnswer::OK, MsgAnswer::No};
  // Continue, in whichever program's continue window is up.
  const auto goOn = [](Program& game) {
    // The callback is tied to the game passed to goOn, because this test runs two games with a
    // platform each. It holds a reference, so that game must live for as long as its platform can
    // call it.
    return [&game](Game&) {
      if (game.FormContinue.Visible) game.FormContinue.ComWaitForYou_Click(game);
    };
  };
  t.platform.onDispatch = goOn(t.g);
  Click(m.MenuReportProblem);
  const std::string last = t.platform.messages().back();
  EXPECT_NE(last.find((t.folder.path() / "LastHand.cbf").string()), std::string::npos);
  EXPECT_NE(last.find("Please attach this file to your message to whoever supports Pontivar for "
                      "you, it will allow them to locate the problem rapidly."),
            std::string::npos);

  // With no hand on the table there is no file to send.
  TestGame idle;
  // No is the answer to opening the page. The last message must appear all the same, since it
  // tells the user what to send.
  idle.platform.answers = {MsgAnswer::OK, MsgAnswer::No};
  idle.platform.onDispatch = goOn(idle.g);
  idle.g.MDIDRAQ.ClickMenu(idle.g.MDIDRAQ.MenuReportProblem);
  EXPECT_EQ(idle.platform.messages().back(),
            "There is one more thing I need.\r\n\r\nNo hand was on the table, so there is no hand "
            "file to send with the report.");
}

TEST_F(Help, TurnOffWarningsSilencesTheReportOfferUntilTheProgramStartsAgain) {
  Click(m.MenuTurnOffErrors);
  EXPECT_TRUE(m.MenuTurnOffErrors.Checked);
  // The whole list of messages is compared, so an offer to report the error, coming before or
  // after this one box, would fail the test. The hand must still be aborted: the mark silences the
  // offer, not the error handling.
  AbortHand(g, "trickstakenby no who");
  EXPECT_EQ(t.platform.messages(), std::vector<std::string>{"Hand will now terminate"});
  EXPECT_TRUE(g.HandAborted);
  // The mark is not kept: the settings file holds nothing of it, and a new
  // start begins unchecked.
  const std::vector<std::string> on = SettingsLines(g);
  Click(m.MenuTurnOffErrors);
  EXPECT_FALSE(m.MenuTurnOffErrors.Checked);
  EXPECT_EQ(SettingsLines(g), on);
  TestGame next;
  EXPECT_FALSE(next.g.MDIDRAQ.MenuTurnOffErrors.Checked);
}
