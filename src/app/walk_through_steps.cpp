// The script of the walk-through: the title and the text of every step. Each
// text is a run of pieces, each ending with a blank unless it ends a line,
// so that they join into running sentences. The grave accent serves as the
// apostrophe in several texts, and the menus are named as the walk-through
// always named them.
#include <initializer_list>
#include <string>

#include "app/walk_through.h"
#include "app/program.h"
#include "rules/types.h"

namespace {

// Pieces are joined in list order with no separator added, so the blanks between sentences have to
// be inside the pieces. Two adjacent literals without a comma between them count as one piece,
// which is how a long piece is wrapped over several source lines.
std::string Join(std::initializer_list<const char*> pieces) {
  std::string text;
  // Every piece has to be a real C string, since appending a null pointer to a std::string is
  // undefined. An empty list skips the loop and yields an empty text.
  for (const char* piece : pieces) text += piece;
  return text;
}

// Ends the running line and nothing more, so what follows starts directly on the next line. As a
// namespace-level string it is built during start-up, so WalkThroughText should not be called from
// a static initializer in another source file.
const std::string kLine = kCrLf;
// The first break ends the running line and the second leaves an empty line below it. Wrapping the
// first one in std::string makes the + a string concatenation, which two plain C strings would not
// give.
const std::string kBlankLine = std::string(kCrLf) + kCrLf;

}  // namespace

// The step numbers are shared with WalkThroughText, and both switches hold the same cases, so a
// step added to one needs its counterpart in the other. The numbers 12, 18, 21 and 27 have no case
// in either switch and take the default, as do negative numbers and those above 28.
std::string WalkThroughTitle(int step) {
  // Each case leaves by its own return, so no break is needed; a case added without a return would
  // run on into the one below it.
  switch (step) {
    case 0: return "Let's begin";
    case 1: return "Customize the Display";
    case 2: return "Changing the Deck of cards";
    case 3: return "Turning the Hands up";
    case 4: return "Setting up Your Hand";
    case 5: return "Turning the Hands Back Down";
    case 6: return "Majors";
    case 7: return "'Bids Made' Pad";
    case 8: return "Show Points";
    case 9: return "Show Computer Bid";
    case 10: return "Right Mouse Click to Show Computer Bid";
    case 11: return "Right Mouse Click on Bid Table";
    case 13: return "Setting the Speed";
    case 14: return "Showing the 'Cards Played' Pad";
    case 15: return "Showing What the Computer Would Play";
    case 16: return "Right Mouse Click to Show Computer Play";
    case 17: return "Changing to Faces";
    case 19: return "Showing the Score Pad";
    case 20: return "Dealing Options";
    case 22: return "Designing a Hand";
    case 23: return "Don't Score Hands";
    case 24: return "Help";
    case 25: return "HTML Help";
    case 26: return "Menu Item: 'Why'";
    case 28: return "The End";
    // Besides serving the gaps in the numbering, this branch keeps control from running off the
    // end of a function that must return a value.
    default: return "";
  }
}

// The text is built afresh on each call and returned by value. The program state is read-only here
// and is consulted for step 28 alone; the other steps give the same text whatever the state is.
std::string WalkThroughText(const Program& g, int step) {
  switch (step) {
    case 0:
      return Join({"Lets begin, rembering a couple of things.",
                   "If you do not follow the walk-through exactly, ",
                   "it may not preform properly. ", "Cancel means quit the walk through. "});
    case 1:
      return Join({"Let's start by customizing your display. ",
                   "Click on 'Layout' and a submenu opens; one of its choices is "
                   "'Background Color'. ",
                   "Choose it and you can select any background color you like. ",
                   "If you like the color you have now, just ", "click forward."});
    // The step ends with the user dealing the cards. Steps 3 to 5 then tell him to turn, arrange
    // and hide the hands, so they have to stay behind this one.
    case 2:
      return Join({"Now let`s find a deck of cards you like. ",
                   "Right mouse click on the deck of cards to cycle through the ",
                   "different backs.  Leave your choice showing. ", "Now let`s deal some cards. ",
                   "Just click on the deck of cards with the left mouse button. "});
    // Steps 3, 4 and 5 belong together: this one turns the hands up, the next arranges them while
    // they can be seen, and step 5 turns all but our own down again. Dropping or moving one of
    // them breaks the sequence for the user.
    case 3:
      return Join({"Now let`s turn all the hands up so we can set the pips and the order ",
                   "in which the cards are to appear. ",
                   "Go again to 'Layout' and select 'Show Hands' and 'Visible All', ",
                   "then click the x at the top right to close that window. ",
                   "When you are done, click forward. "});
    case 4:
      return Join({"Now let`s set the pips and the card order. ",
                   "Go again to 'Layout' and 'Hand Arrangement', set up the hands the way "
                   "you like them, then click the x at the top right. ",
                   "Remember that the pips are the marks in the corners of the cards that "
                   "show their suit and rank. ",
                   "When you are done setting up the hands, click forward. "});
    case 5:
      return Join({"Now let`s turn all the hands except ours back down. ",
                   "Go again to 'Layout' and select 'Show Hands' and 'Invisible All', ",
                   "then click the x at the top right. ", "When you are done, click forward. "});
    case 6:
      return Join({"There are two major bidding concepts today. ",
                   "Four Card Majors and Five Card Majors. ",
                   "Under 'Bid Option' you will see 'Majors', where you can have the computer "
                   "play either of these for either side. ",
                   "When you are done, click forward. "});
    // Later steps lean on this one: step 8 speaks of the same window being up, and step 14
    // introduces the pad for the plays by its likeness to this one.
    case 7:
      return Join({"There is a window showing 'Bids Made', and it can be accessed in 2 ways. ",
                   "One is temporary: 'Bid Options', then 'Bids Made', and a click anywhere "
                   "makes the window disappear. ",
                   "The other keeps the window up: 'Layout', then 'Bids Made', then 'Bids'. ",
                   "When you are done, click forward. "});
    case 8:
      return Join({"You may have noticed under 'Bid Option', 'Show Points' and 'Show QT'. ",
                   "They give the points and the Quick Tricks the computer counts in your "
                   "hand. ",
                   "While the 'Bids Made' window shows, checking either or both puts that "
                   "information at the bottom of the 'Bids Made' window. ",
                   "When you are done, click forward. "});
    // Two joined paragraphs are set apart by an empty line. The doubled backslash is the source
    // escape for a single one, so the user reads one stroke in the name of the double button.
    case 9:
      return Join({"Under 'Bid Options' you will find 'Show Computer Bid'. ",
                   "Checking it gives the bid the computer suggests the focus (a dotted ring "
                   "around the bid), and pressing Enter makes that bid. "}) +
             kBlankLine +
             Join({"There is a button between 'Pass' and 'DBL\\ReDBL' called 'rebid' that "
                   "takes back your bid. ",
                   "When you are done, click forward. "});
    // This is the one-time form of the option in step 9, so the two are read as a pair. Steps 15
    // and 16 repeat the same pairing for the play of the cards.
    case 10:
      return Join({"If you do not want 'Show Computer Bid' to be active all the time ",
                   "then, whenever you want to know what the computer would bid, a right "
                   "mouse click anywhere except on the bid table itself sets the focus, for "
                   "this bid only, to the bid the computer would make. ",
                   "You will have to trust me ", "on this one for now. ", "Click Forward. "});
    // The joined part ends without a blank because a line break follows it directly. It also puts
    // a std::string at the head of the chain, so that the plain literal at the end can be appended
    // with +.
    case 11:
      return Join({"Clicking the right mouse button on the bid table allows you to see ",
                   "what that bid would mean to your partner."}) +
             kLine + "Again you will have to trust me. Click forward. ";
    // The last sentence gives the user the unit of the delays: a setting of 50 is about half a
    // second and 250 about two and a half. If the delays are ever counted in another unit, this
    // text has to change with them.
    case 13:
      return Join({"If that bidding went by too fast or slow for you, go again to Layout. ",
                   "This time select 'Speed'. ",
                   "There you can adjust the delay between the bids, after the bidding, after "
                   "each card played and after each trick. ",
                   "100 is approximately 1 second. Click forward. "});
    // An empty line sets the remark on the take-back button apart, while a single break puts the
    // closing instruction right under that remark.
    case 14:
      return Join({"Remember that pad for keeping track of the bids? There is one for the ",
                   "plays as well. ",
                   "Like the one for the bids, it has both an 'Immediate' mode and an 'Always "
                   "Up' mode. "}) +
             kBlankLine + "There is also a button to take back plays, with ''OOPS'' on it. " +
             kLine + "Click forward. ";
    case 15:
      return Join({"Under 'Play Options' you will find 'Show Computer Play'. ",
                   "Checking it gives the card the computer would play the focus: the card is "
                   "pushed out a bit, and pressing Enter makes that play. ",
                   "When you are done click forward. "});
    case 16:
      return Join({"If you do not want 'Show Computer Play' to be active all the time, ",
                   "then, whenever you want to know what the computer would play, a right "
                   "mouse click anywhere pushes forward, for this play only, the card the "
                   "computer would play and sets the focus to it. ",
                   "You will have to trust me on this one for now. ", "Click forward. "});
    // The closing request has a practical side: FormShowOffModel works out its own position and
    // size from the table and the main window at the moment it is placed, so a window shrunk
    // afterwards no longer matches that placement.
    case 17:
      return Join({"Before we leave the playing process let`s take a look at 'Faces' under ",
                   "the 'Layout' menu. ",
                   "It is very useful for playing in a small window, but ",
                   "please don't shrink the game during the walk-through. "});
    // The two mode names are taken over from step 14 without being explained again, so that step
    // has to come earlier.
    case 19:
      return Join({"We still have one more pad for keeping track of the score. ",
                   "It has both an 'Immediate' mode and an 'Always Up' mode like the bids and "
                   "plays, but it always comes up at the end of a hand, as does the 'Who "
                   "Won\\Lost' window, which shows the bid level and how many were made. ",
                   "Click Continue on the 'Won\\Lost' window, then Fwd. "});
    case 20:
      return Join({"Now that you have seen most of the options for the user interface, ",
                   "let`s talk about some of the ways you can choose a hand. ",
                   "You can find the following  choices under 'Options': ",
                   "'Best\\Worst Hands', 'Same Dealer', and 'Same Hand'. ", "Click forward. "});
    // The lone blank is a piece of its own because the piece before it stops at the full stop;
    // without it the two sentences would run together.
    case 22:
      return Join({"Under 'File' you will also see an option called 'Pick Cards'. ",
                   "This allows you to create any hand you want.", " ", "Click forward. "});
    // The text covers more than the title: the choices for bids at the 1 level and two items of
    // the 'View' menu are described here too, and no other step mentions them.
    case 23:
      return Join({"Selecting 'Don't Score Hand' allows us to play a hand (or more) without ",
                   "it affecting the score on the 'Score Pad', which means always playing "
                   "without a leg on. ",
                   "'1 Level Bids' gives you some choices about a hand bid at the 1 level. ",
                   "Under 'View', 'Rubbers Won\\Lost' and 'Hand Number' keep track of that "
                   "information. ",
                   "Click forward. "});
    // The opening question picks up the words about a leg from the end of the first sentence in
    // step 23, so the two steps have to stay in this order. The 7 is typed by hand and matches the
    // seven names listed after it; a change to the list means a change to the number.
    case 24:
      return Join({"'What does that leg on thing mean?' you may be asking. ",
                   "That brings us to the help, which has 7 items: ",
                   "'Tutorial', 'Mouse', 'About Bridge', 'HTML Help', 'Report Problem', 'Turn "
                   "Off warnings', and 'About'. ",
                   "The 'About' is useless, as it is on every program. ",
                   "The 'Mouse' help gives the basics of what the mouse does, much like the "
                   "'About Bridge', which is just some reminders. ",
                   "Click forward. "});
    case 25:
      return Join({"The 'HTML Help' is several pages from our web site. The reason we ",
                   "give you the help through your browser is that we expect to update it "
                   "often, so come by the site now and then, check the dates on the pages and "
                   "grab a new copy when they are newer. ",
                   "Click forward. "});
    case 26:
      return Join({"There is one more thing under 'Layout' that we want to bring to ",
                   "your attention: the item called 'Reasons'. ",
                   "When it is checked you can view, along the right edge of the 'Pontivar' "
                   "window, the logic that explains either the bid or the play the ",
                   "computer would like to make.", "Click forward. "});
    // The closing sentence depends on how far the user has been: a FurthestStep of 35 or more
    // gives the words about leaving, 34 or less those about starting a hand. That limit lies above
    // 28, the highest step with a text here. The parentheses around the choice are needed because
    // + binds more tightly than both the comparison and the conditional operator.
    case 28:
      return Join({"Well, that is what we have for you. We hope you enjoy our product ", "!"}) +
             (g.WalkThrough.FurthestStep > 34 ? "Click forward or Cancel to exit the tutorial. "
                                              : "Click forward to start a hand. ");
    default: return "";
  }
}
