// The texts of the reasons window, built from positions set up by hand: the
// card-location grid, the distributions with the table of reasons per card,
// the hand-value text, the lead situation and the declarer's plan.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/game.h"
#include "core/hand_fixture.h"
#include "planner/planner.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"
#include "tablewin/location_reasons.h"
#include "tablewin/play_reasons.h"
#include "tablewin/reasons_fixture.h"

using fixture::Card;
using reasons_fixture::Blanks, reasons_fixture::Lines, reasons_fixture::SouthDeclares;

namespace {
// Short seat names for the tables below. Seats run South 1, West 2, North 3, East 4, the order in
// which Tricks takes a trick's cards.
constexpr int S = seat::South, W = seat::West, N = seat::North, E = seat::East;

// Completed tricks, each its leader and the cards from South to East.
void Tricks(Program& g, std::initializer_list<std::pair<int, std::array<const char*, 4>>> tricks) {
  // Tricks are numbered from 1, so the counter goes up before its first use, and after the loop it
  // equals the number of completed tricks.
  int t = 0;
  for (const auto& [leader, cards] : tricks) {
    ++t;
    g.Play.TrickLeaderSeat[t] = leader;
    // The cards are given by seat and not by order of play, whoever led. The array counts from 0
    // and the seats from 1, so West's card, seat 2, is cards[1].
    for (int seat = 1; seat <= 4; ++seat) g.Play.PlayedCards[t][seat] = Card(cards[seat - 1]);
  }
  // The texts take the number of tricks from here, so it must agree with the entries just written.
  g.Play.TricksPlayed = t;
}
}  // namespace

// One row per suit, clubs first, under a header that runs from the ace, rank 13, down to the two,
// rank 1. A capital letter is a holder the viewer believes in, a small one a holder also entered
// in KnownHolder. The third index of both tables is the seat whose view it is.
TEST(CardLocationGrid, LettersForBelievedAndKnownHoldersBlanksForPlayedCards) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 4);
  for (int rank = 1; rank <= 13; ++rank) {
    // A negative seat marks a card as played. It fills its place with two blanks, so thirteen
    // played clubs give Blanks(26).
    g.Thinks[rank][1][S] = -W;  // every club played
    g.Thinks[rank][2][S] = E;
    g.Thinks[rank][4][S] = S;
    g.KnownHolder[rank][4][S] = S;
    // KnownHolder is left alone for East, so his spade row comes out in capitals where South's has
    // small letters.
    g.Thinks[rank][4][E] = S;  // East only believes where the spades are
  }
  g.Thinks[13][2][S] = N;
  g.KnownHolder[13][2][S] = N;
  g.Thinks[12][2][S] = W;
  // A holder of 0 writes a single blank, not two. The diamond row is therefore 25 characters wide,
  // and the cards after the queen move one place to the left.
  g.Thinks[11][2][S] = 0;  // placed nowhere
  const std::string header = "A K Q J T 9 8 7 6 5 4 3 2";

  // Dummy to act: the declarer's view.
  g.Table.SeatToAct = N;
  // The diamonds read "n" for the ace known to be with North, "W" for the king believed with West,
  // one blank for the queen, then ten times "E" for ranks 10 down to 1. Hearts were never set, so
  // thirteen zeros give thirteen blanks.
  EXPECT_EQ(CardLocationGrid(g), Lines({header, Blanks(26), "n W  E E E E E E E E E E ",
                                        Blanks(13), "s s s s s s s s s s s s s ", ""}));
  // A defender to act: his own view.
  g.Table.SeatToAct = E;
  // East has no entries in the first three suits, and zeros give one blank a card, hence 13 and
  // not 26. South's view must not show through here.
  EXPECT_EQ(CardLocationGrid(g), Lines({header, Blanks(13), Blanks(13), Blanks(13),
                                        "S S S S S S S S S S S S S ", ""}));
}

// Suits run from spades down to clubs. Cards from the nine up get a line each with their reason,
// while lower ones are counted under "little ones" by reason. The exception is a little card that
// was traded, which keeps its own line with an x for its rank.
TEST(WhichCardsAreWhere, HighCardsOneByOneLittleOnesCountedByReason) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 5);
  // Stores the text in South's column under the card's number, the column the call below asks for.
  const auto reason = [&g](const char* card, const char* text) { g.ThinkReason[Card(card)][S] = text; };
  reason("AS", "Declarer has it.");
  reason("QS", "Traded for  4H.");
  reason("9S", "Filling out.");
  reason("8S", "Filling out.");
  reason("7S", "Traded for xS.");
  reason("5S", "Needed length.");
  reason("4S", "It's been unplayed.");  // not a reason the table counts
  reason("3S", "It's been played.");
  reason("2S", "It's been played.");
  reason("6C", "Dummy has it.");
  reason("2C", "Cover high card.");
  reason("3C", "Rule of eleven.");
  reason("AC", "Traded for xD.");
  const std::string little = "The little ones are ";
  // Nine and eight of spades share a reason but not a treatment: the nine is listed and the eight
  // counted as " 1 for filling out.". The seven appears as "xS Traded for xS.", and the trey and
  // deuce add up to " 2 Played.". A suit without reasons still shows both headings and its closing
  // empty line.
  EXPECT_EQ(WhichCardsAreWhere(g, S),
            Lines({"The high Spades are ", " AS Declarer has it.", " QS Traded for  4H.",
                   " 9S Filling out.", "xS Traded for xS.", little, " 1 for added length.",
                   " 1 for filling out.", " 2 Played.", "",  //
                   "The high Hearts are ", little, "",       //
                   "The high Diamonds are ", little, "",     //
                   "The high Clubs are ", " AC Traded for xD.", little, " 1 in the Dummy.",
                   " 1 covering high cards.", " 1 for rule of eleven.", ""}));
}

// Dummy's card to trick 1 is the switch: while PlayedCards[1][North] is 0 the whole text is empty,
// even with the opening lead on the table.
TEST(DistributionReasons, EmptyUntilDummyHasPlayedToTheFirstTrick) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 4);
  g.Table.SeatToAct = W;
  // The opening lead alone must not be enough to bring up the text.
  g.Play.PlayedCards[1][W] = Card("KH");
  g.CardPlacementText = "START\r\n";
  EXPECT_EQ(DistributionReasons(g), "");
  g.Play.PlayedCards[1][N] = Card("2H");
  // The current diagram comes first, then the stored starting placement, then the table of reasons
  // as seen by the seat to act, here West. The two inner parts are taken from their own functions,
  // so this test fixes only the order and the sentences between them.
  EXPECT_EQ(DistributionReasons(g),
            "We believe this to be the current distribution. \r\n" + DistributionDiagram(g) +
                "\r\nWe started with this distribution.\r\nSTART\r\n\r\n"
                "The full table of reasons follows \r\n" +
                WhichCardsAreWhere(g, W) + "\r\n");
}

// The suits come in the order clubs to spades, each with honours, then length or shortness. A suit
// without lines has no title and leaves just one line break, which is why two empty lines stand
// between the clubs and the hearts.
TEST(HandValueReasons, HonoursLengthAndShortnessPerSuitThenTheTrumpBonus) {
  TestGame t;
  Program& g = t.g;
  HandValueTextsRecord& v = g.HandValueTexts[S];
  v.Suits[1].HonourLines = " 4 for the Ace\r\n";
  v.Suits[3].HonourLines = " 3 for the King\r\n";
  v.Suits[3].DeclarerShortnessLines = " 2 for a singleton\r\n";
  v.Suits[3].DummyShortnessLines = " 3 for a singleton\r\n";
  v.Suits[4].LengthLines = " 1 for five\r\n";
  v.Suits[4].HonourLines = " 2 for the Queen\r\n";
  EXPECT_EQ(HandValueReasons(g, S),
            Lines({"   Club Points", " 4 for the Ace", "", "", "   Heart Points", " 3 for the King",
                   " 2 for a singleton", "", "   Spade Points", " 2 for the Queen", " 1 for five",
                   ""}));
  // Trump support lines turn the seat's text into a dummy's: the heart singleton now counts 3 from
  // DummyShortnessLines, no longer 2 from DeclarerShortnessLines, and the bonus follows the suits.
  v.TrumpSupportLines = " 1 for the fourth trump\r\n";
  EXPECT_EQ(HandValueReasons(g, S),
            Lines({"   Club Points", " 4 for the Ace", "", "", "   Heart Points", " 3 for the King",
                   " 3 for a singleton", "", "   Spade Points", " 2 for the Queen", " 1 for five",
                   "", "", "    Trump Bonus", "", " 1 for the fourth trump"}));
  // West has no lines at all, so what is left is one line break for each of the four suits.
  EXPECT_EQ(HandValueReasons(g, W), Lines({"", "", "", ""}));
  // A suit whose only line is one the seat's role does not show still gets
  // its title.
  v.TrumpSupportLines.clear();
  // With the trump support gone South is valued as declarer again, so the void's line stays out
  // although the title above it is written.
  v.Suits[2].DummyShortnessLines = " 5 for a void\r\n";
  EXPECT_NE(HandValueReasons(g, S).find("\r\n\r\n   Diamonds Points\r\n\r\n   Heart Points"),
            std::string::npos);
}

// The opening table is the same for both sides; what follows depends on the side to act. A
// defender gets a discard row for every seat, the declaring side gets who should lead and take
// each suit and the chosen lead.
TEST(DefenseReasons, BeforeTheFirstTrickForEitherSide) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 4);
  g.TrickLeader = W;
  // Spades are trumps, so their row has no word under "Sluffed". The other three say "Not." in
  // both columns because no trick has been played.
  const std::string top = Lines({"  Lead   Sluffed", "C Not.   Not.  ", "D Not.   Not.  ",
                                 "H Not.   Not.  ", "S Not.  ", "", "Who Shown Out ", ""});
  g.Table.SeatToAct = W;
  // A defender's row is the seat letter, two blanks and three characters for each of four suits,
  // 15 in all. The trump column stays, since the heading covers trumping too.
  EXPECT_EQ(DefenseReasons(g), top + Lines({"Sluffed or trumped", "S" + Blanks(14),
                                            "W" + Blanks(14), "N" + Blanks(14), "E" + Blanks(14)}));

  g.Table.SeatToAct = N;
  // One two-character score per suit, clubs to spades, printed right after the suit's letter.
  g.FirstLeadScore = {{" 2", "-1", " 0", " 5"}};
  // The first index is the round of the suit and the second the suit. In the table South as
  // declarer reads "Decl", North as dummy "Dumb", 5 "Them", and 6 leaves the place blank.
  g.CommittedWhoShouldLead[1][1] = S;
  g.CommittedWhoShouldTake[1][1] = N;
  g.CommittedWhoShouldNotLead[1][1] = 6;
  g.CommittedWhoShouldLead[1][2] = 5;
  g.CommittedWhoShouldTake[1][2] = 5;
  g.CommittedWhoShouldNotLead[1][2] = N;
  g.CommittedWhoShouldLead[2][3] = S;  // a later round: not shown yet
  g.Offensivelead = Card("AS");
  // No seat has discarded, so nothing stands under "Sluffed by". Clubs read lead Decl, take Dumb
  // and a blank for the 6, while diamonds have "Them" twice for the fives and "Dumb" for North.
  EXPECT_EQ(DefenseReasons(g),
            top + Lines({"Sluffed by", "", "Who should do what ", "Suit Lead Take !lead",
                         "C  2 Decl Dumb      ", "D -1 Them Them Dumb ", "H  0 " + Blanks(15),
                         "S  5 " + Blanks(15), "",
                         "This brings us to the belief that the best lead is the Ace  of Spades.",
                         ""}));
}

// The same five tricks are read twice, first by a defender at no trump and then by the declarer
// with hearts as trumps, so that differences come from the side and the trump suit alone.
TEST(DefenseReasons, SuitsLedAndSluffedShowOutsAndDiscardsAfterTricks) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 5);
  // Clubs are led four times and hearts once. East fails to follow from the second trick on and
  // throws four diamonds; West does so from the third and throws three spades. That gives "Lots."
  // for clubs led and for both suits thrown, and W and E as shown out in clubs.
  Tricks(g, {{W, {"AH", "5H", "2H", "KH"}},
             {S, {"2C", "3C", "AC", "4D"}},
             {N, {"4C", "6S", "KC", "5D"}},
             {N, {"5C", "7S", "QC", "6D"}},
             {N, {"6C", "8S", "JC", "7D"}}});
  g.TrickLeader = g.Table.SeatToAct = E;
  // Suit 3 is hearts. The sentence this adds appears in the defender's text but not in the
  // declaring side's below.
  g.Play.LastDefenceLeadSuit = 3;
  const std::string shownOut = Lines({"", "Who Shown Out ", "C    W   E ", ""});
  // No trump: every card off the suit led is a discard.
  EXPECT_EQ(DefenseReasons(g),
            Lines({"  Lead   Sluffed", "C Lots.  Not.  ", "D Not.   Lots. ", "H Once.  Not.  ",
                   "S Not.   Lots. ", "Hearts was the last defensive suit lead."}) +
                shownOut +
                Lines({"Sluffed or trumped", "S" + Blanks(14), "W" + Blanks(11) + "S3 ",
                       "N" + Blanks(14), "E     D4       "}));

  // Hearts trumps, the declaring side to act: the trump suit has no Sluffed
  // word and no column, and only the seats that discarded are listed.
  g.Play.Trump = 3;
  // South is the declarer, so from here the text takes the declaring side's form.
  g.Table.SeatToAct = S;
  g.Offensivelead = Card("TD");
  // Clubs have been led four times, so the row for clubs must be read from round 5. An entry for
  // an earlier round would not show.
  g.CommittedWhoShouldLead[5][1] = N;  // clubs' fifth round
  // Without the heart column a row is 12 characters wide and S3 moves from offset 12 to 9. No lead
  // scores were set, so the plan rows lack the two score characters seen in the test before.
  EXPECT_EQ(DefenseReasons(g),
            Lines({"  Lead   Sluffed", "C Lots.  Not.  ", "D Not.   Lots. ", "H Once. ",
                   "S Not.   Lots. "}) +
                shownOut +
                Lines({"Sluffed by", "W" + Blanks(8) + "S3 ", "E     D4    ", "",
                       "Who should do what ", "Suit Lead Take !lead", "C  Dumb " + Blanks(10),
                       "D  " + Blanks(15), "H  " + Blanks(15), "S  " + Blanks(15), "",
                       "This brings us to the belief that the best lead is the Ten  of Diamonds.",
                       ""}));
}

// A trump contract counts losers and no trump counts winners. Entries come next, then the plan
// texts in a fixed order, and the lead texts last.
TEST(DeclarerPlanReasons, CountsEntriesAndPlanTextsInTheirOrder) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 4);
  g.Table.SeatToAct = N;
  g.TrickLeader = S;
  g.SuitLosers = {{1, 0, 2, 0}};
  g.GamePlanReasons = "Draw trumps.";
  // The suits have no texts here but their line breaks are still written, twelve in all, with two
  // more after them for the empty lead texts.
  const std::string blankSuits = Lines({"", "", "", "", "", "", "", "", "", "", "", ""});
  // No entries counted: only the line breaks between the counts and the plans.
  EXPECT_EQ(DeclarerPlanReasons(g),
            Lines({"We have these losers ", "", " C D H S", " 1 0 2 0", "", "", "",
                   "Draw trumps.", ""}) +
                blankSuits + "\r\n\r\n");

  // No trump changes the first count from losers to winners, taken from SuitWinners.
  g.Play.Trump = 5;
  g.Table.SeatToAct = S;  // on lead
  g.MasterHandReasons = "Master.";
  g.SuitWinners = {{3, 2, 1, 0}};
  // The first number is all entries and the second those by ruffing. The row by suit adds its
  // pair, so hearts with {1, 1} show 2. Dummy's second total is 0, which drops the sentence on
  // ruff entries.
  g.DeclarerEntries.Totals = {3, 1};
  g.DeclarerEntries.Suit[1] = {1, 0};
  g.DeclarerEntries.Suit[3] = {1, 1};
  g.DummyEntries.Totals = {1, 0};
  g.DummyEntries.Suit[4] = {1, 0};
  g.RuffReasons = "Ruff clubs.";
  g.TrumpRoundsReasons = "Draw two rounds.";
  g.GamePlanReasons = "No trump plan.";
  // A committed plan for a suit takes the place of that suit's SuitReasons. Diamonds have no
  // committed plan, so their SuitReasons are shown.
  g.CommittedSuitPlanReasons[1] = "Cash clubs.";
  g.SuitReasons[1] = "not shown: the committed plan stands";
  g.SuitReasons[2] = "\r\nDuck one.";
  g.FirstLeadScoreReasons[3] = "Score 2";
  g.FirstLeadScoreMarks[4] = "++";
  g.FirstLeadSuitReasons = "Lead hearts.";
  g.FirstLeadCardReasons = "The king.";
  // Texts are set in a different order from the one expected, so the order checked is the
  // function's own. The line break that opens "Duck one." is kept and adds to the empty lines
  // above it.
  EXPECT_EQ(DeclarerPlanReasons(g),
            Lines({"Master.", "", "We have these winners ", "", " C D H S", " 3 2 1 0", "", "",
                   "We have 3 entries to the Declarer. 1 of them are ruff entries.", " C D H S",
                   " 1   2  ", "We have 1 entries to the Dummy. ", " C D H S", "       1", "", "",
                   "Ruff clubs.", "", "Draw two rounds.", "No trump plan.", "", "Cash clubs.", "",
                   "", "", "Duck one.", "", "", "", "Score 2", "", "", "", "++", "", "Lead hearts.",
                   "", "The king.", ""}));
}

// A text followed by an empty line shows exactly one, whether or not it
// ends with its own line break, as the plan's sentence on the rounds of
// trumps always does.
TEST(DeclarerPlanReasons, ATextThatEndsWithALineBreakGetsOnlyOneMore) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 4);
  g.Table.SeatToAct = S;  // on lead
  g.TrickLeader = S;
  // The texts mix all the cases: with a closing line break, without one, and with one at the
  // start, which must not be swallowed.
  g.MasterHandReasons = "Master.\r\n";
  g.RuffReasons = "Ruff clubs.";
  g.LongSuitReasons = "\r\nThe Dummy has long spades. ";
  g.ExtraPlanReasons = "Save trumps. \r\n";
  g.ControlReasons = "Hold spades.\r\n";
  g.GamePlanReasons = "\r\nCross ruff.";
  g.FirstLeadSuitReasons = "Lead hearts.\r\n";
  g.FirstLeadCardReasons = "The king.";
  const std::string text = DeclarerPlanReasons(g);
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // text begins.
  EXPECT_EQ(text.rfind("Master.\r\n\r\nWe have these losers ", 0), 0u) << text;
  // "Save trumps. " and "Hold spades." end with their own break and still show one empty line
  // after them. The two empty lines before "The Dummy has long spades. " are the separator plus
  // that text's own opening break.
  EXPECT_NE(text.find(Lines({"Ruff clubs.", "", "", "The Dummy has long spades. ", "",
                             "Save trumps. ", "", "Hold spades.", "", "", "Cross ruff.", "",
                             "\r\n"})),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Lead hearts.\r\n\r\nThe king.\r\n\r\n"), std::string::npos) << text;
}

// A text in FollowReasons means the turn follows to a trick, and an empty one means it leads.
// Following needs a card in OffensivePlay and none in Offensivelead, leading the reverse. Any
// other pair aborts the hand with the matching error.
TEST(BuildWhatAll, ComposesTheTurnsTextsOrEndsTheHandOnATurnWithoutOneCard) {
  struct Case {
    const char* follow;
    int lead, play;
    const char* error;
  };
  // The first four rows are the wrong pairs: following with no card or with a lead as well, then
  // leading with a play as well or with no card. The last two are the valid turns.
  const Case cases[] = {{"F. ", 0, 0, "BuildWhatAll OffensivePlay = 0"},
                        {"F. ", 5, 7, "BuildWhatAll Offensivelead != 0"},
                        {"", 5, 7, "BuildWhatAll OffensivePlay != 0"},
                        {"", 0, 0, "BuildWhatAll Offensivelead = 0"},
                        {"F. ", 0, 7, nullptr},
                        {"", 5, 0, nullptr}};
  for (const Case& c : cases) {
    TestGame t;
    Program& g = t.g;
    g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
    SouthDeclares(g, 4);
    g.Table.HumanSeat = S;
    g.Table.SeatToAct = g.TrickLeader = S;
    g.FollowReasons = c.follow;
    g.SluffReasons = "S. ";
    g.Offensivelead = c.lead;
    g.OffensivePlay = c.play;
    g.BidMeanings = "1C opens.\r\n";
    g.FirstLeadSuitReasons = "Lead hearts.";
    g.ReasonsText = "A defender's reasons. ";
    BuildWhatAll(g);
    // The bid meanings are cleared on valid and failing turns alike, so this stands before the
    // split.
    EXPECT_TRUE(g.BidMeanings.empty());
    EXPECT_EQ(g.ReasonsText, "A defender's reasons. ") << "not a text of the declarer engine's";
    if (c.error) {
      EXPECT_TRUE(g.HandAborted) << c.error;
      EXPECT_EQ(g.LastErrorText, c.error);
      EXPECT_TRUE(g.PlayReasonsText.empty()) << c.error;
      EXPECT_EQ(g.FirstLeadSuitReasons, "Lead hearts.") << "nothing more is done";
      continue;
    }
    EXPECT_FALSE(g.HandAborted);
    EXPECT_TRUE(g.FirstLeadSuitReasons.empty());
    // Following joins the follow and sluff texts and then empties the sluff text; leading shows
    // the text of the lead situation instead.
    if (c.play != 0) {
      EXPECT_EQ(g.PlayReasonsText, "F. S. ");
      EXPECT_TRUE(g.SluffReasons.empty());
    } else {
      EXPECT_EQ(g.PlayReasonsText, DefenseReasons(g));
    }
    // The opening sentence is exactly 21 characters long, which is enough to show that the plan
    // was built too.
    EXPECT_EQ(g.PlanReasonsText.substr(0, 21), "We have these losers ");
  }
}

// West, the user, defends while the dummy leads, so the declarer's reasoning must not reach the
// play text. The suit reason is shown as a message all the same.
TEST(BuildWhatAll, ALeadLeavesTheTextsAloneWhenTheUsersSideDefendsAndShowsTheSuitReason) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 4);
  g.Table.HumanSeat = W;
  g.Table.SeatToAct = g.TrickLeader = N;
  g.Offensivelead = Card("AS");
  g.PlayReasonsText = "kept";
  g.SuitReason = "Half a plan";
  BuildWhatAll(g);
  EXPECT_FALSE(g.HandAborted);
  EXPECT_EQ(g.PlayReasonsText, "kept");
  // Compares the whole list, so a second message would fail the test as well.
  EXPECT_EQ(t.platform.messages(), std::vector<std::string>{"Half a plan"});
}
