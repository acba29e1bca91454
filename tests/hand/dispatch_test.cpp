// The dispatch of the cards of the play and their commit: whose rules
// choose each card, the reasons where the reasons window reads them, the
// marks the leads leave after a card actually played, and a decision with
// no card.
#include "hand/dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "cardplay/cardplay.h"
#include "cardplay/play_positions.h"
#include "core/game.h"
#include "hand/card_commit.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts;

// Four spades by South. West led the three of diamonds, a low lead; the
// given first trick decides who leads the second.
Position AfterTheLowLead(const char* firstTrick, int human) {
  // The three hands written out hold 39 cards, so East's empty string stands for the thirteen
  // left: 76 of spades, T54 of hearts, T987 of diamonds and T987 of clubs. That gives him the ten
  // or seven he plays to the first trick and both cards he leads later, the 9D and the 7C.
  return {.hands = {"S:AKQJ2 H:K32 D:A2 C:K32", "S:543 H:AQJ D:KQJ3 C:654",
                    "S:T98 H:9876 D:654 C:AQJ", ""},
          .contract = "4S",
          .declarer = South,
          .tricks = {firstTrick},
          .humanSeat = human};
}

// Writes by hand the values MakeOpeningLead leaves after a low side-suit lead (compare the first
// row of kMarks), so that the tests of LeadToTrick start from a count of 1 in diamonds.
void MarkTheLowLead(Program& g) {
  g.Play.LastDefenceLeadSuit = Diamonds;
  g.Play.LowLeadSuit = Diamonds;
  g.PlayPlan.DefenceLeadSuit = Diamonds;
  g.Play.LowLeadSuitRepeats = 1;
}

// The user at the table leads `card` when asked.
void UserLeads(TestGame& t, const char* card) {
  const int wanted = ParseCard(card);
  // The handler runs at every dispatch, so the check on WaitingForCard keeps it from answering
  // before the program asks. The card is captured by value because the handler outlives this call.
  t.platform.onDispatch = [wanted](Game& game) {
    if (!game.Play.WaitingForCard) return;
    game.Play.ChosenCard = wanted;
    game.Play.WaitingForCard = false;
  };
}

// The user at the table takes back instead of playing when asked.
void UserTakesBack(TestGame& t, PlaySignal signal) {
  t.platform.onDispatch = [signal](Game& game) {
    if (!game.Play.WaitingForCard) return;
    // The interruption travels in PlayControl and ChosenCard is left alone. The wait ends just as
    // it does for a card, so the signal is what tells the two apart.
    game.Play.PlayControl = signal;
    game.Play.WaitingForCard = false;
  };
}

// East's ten wins the first trick, so a defender leads to the second. From a count of 1, the 9D
// returns to the marked suit and gives 2, while the 7C leaves it at 1. LastDefenceLeadSuit moves
// to the suit led in both cases.
TEST(LeadDispatch, ADefenceLeadIsMarkedAndTheLowLeadSuitCounted) {
  struct Case {
    const char* card;
    int repeats;
  };
  for (const Case c : {Case{"9D", 2}, Case{"7C", 1}}) {
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, AfterTheLowLead("3D 4D TD 2D", East));
    ASSERT_EQ(g.TrickLeader, East);
    MarkTheLowLead(g);
    UserLeads(t, c.card);
    LeadToTrick(g);
    ASSERT_EQ(g.Play.CurrentTrick[East], ParseCard(c.card)) << g.LastErrorText;
    EXPECT_EQ(g.Play.LastDefenceLeadSuit, SuitOf(ParseCard(c.card))) << c.card;
    EXPECT_EQ(g.Play.LowLeadSuitRepeats, c.repeats) << c.card;
  }
}

// South's ace wins the first trick, so the declarer leads. The count belongs to the suit and goes
// from 1 to 2 whichever side leads it, but LastDefenceLeadSuit is kept for the defenders' leads.
TEST(LeadDispatch, TheDeclaringSidesLeadOfTheLowLeadSuitCountsToo) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, AfterTheLowLead("3D 4D 7D AD", South));
  ASSERT_EQ(g.TrickLeader, South);
  MarkTheLowLead(g);
  g.Play.LastDefenceLeadSuit = Hearts;  // not the declaring side's to write
  UserLeads(t, "2D");
  LeadToTrick(g);
  ASSERT_EQ(g.Play.CurrentTrick[South], ParseCard("2D")) << g.LastErrorText;
  EXPECT_EQ(g.Play.LowLeadSuitRepeats, 2);
  EXPECT_EQ(g.Play.LastDefenceLeadSuit, Hearts);
}

TEST(LeadDispatch, NoMarksWhenATakeBackInterruptsTheLead) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, AfterTheLowLead("3D 4D TD 2D", East));
  g.Play.LastDefenceLeadSuit = Clubs;
  // No low lead marked: with no card led, the suit led (0) would match them.
  UserTakesBack(t, PlaySignal::LeadAgain);
  LeadToTrick(g);
  // Zero means that no card lies in East's place. Marks written in spite of that would turn the
  // count from 0 to 1 and replace Clubs by suit 0. A take-back is also no error, so the hand goes
  // on.
  EXPECT_EQ(g.Play.CurrentTrick[East], 0);
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(g.Play.LowLeadSuitRepeats, 0);
  EXPECT_EQ(g.Play.LastDefenceLeadSuit, Clubs);
}

TEST(LeadDispatch, TheComputerDefenderLeadsTheDefenceRulesCard) {
  // The expected card comes from a second game set up in the same way, so that asking the rules
  // beforehand cannot change anything in the game under test. Human seat 0 leaves East to the
  // computer.
  TestGame ask;
  BuildPosition(ask.g, AfterTheLowLead("3D 4D TD 2D", 0));
  MarkTheLowLead(ask.g);
  const CardDecision expected = ChooseDefenceLead(ask.g);
  // Two empty texts would compare equal, and the check of the reasons below would then prove
  // nothing.
  ASSERT_NE(expected.reasons, "");

  TestGame t;
  Program& g = t.g;
  BuildPosition(g, AfterTheLowLead("3D 4D TD 2D", 0));
  MarkTheLowLead(g);
  LeadToTrick(g);
  EXPECT_EQ(g.Play.CurrentTrick[East], expected.card);
  EXPECT_EQ(g.ReasonsText, expected.reasons);
}

// The marks of a low side-suit lead, with the user (West) choosing the card.
struct MarkCase {
  const char* name;
  Position position;
  const char* card;
  // The marks expected after the lead, where suit 0 means no suit marked. LastDefenceLeadSuit
  // needs no column, because it follows from the card.
  int defenceLeadSuit, lowLeadSuit, repeats;
};

// East holds the king, queen and jack of diamonds.
const std::array<std::string, 4> kMarkDeal = {"S:AKQJ2 H:A2 D:A2 C:AK32", "S:43 H:Q543 D:T9876 C:54",
                                              "S:T98 H:KJT D:543 C:QJT9", ""};
// South holds the ace, king and queen, so the diamonds above the nine left to the defenders are
// West's own ten and East's jack. In kMarkDeal they have four: the ten and East's king, queen and
// jack.
const std::array<std::string, 4> kTopDiamonds = {
    "S:AKQJ2 H:A2 D:AKQ C:T32", "S:43 H:Q543 D:T9876 C:54", "S:765 H:KJ6 D:2 C:AKQJ76", ""};

// The three marks do not move together. The suit bid by dummy leaves both suits at 0 but still
// sets the count to 1, and with two higher cards left LowLeadSuit is marked while DefenceLeadSuit
// is not.
const MarkCase kMarks[] = {
    {"the nine of a side suit", {.hands = kMarkDeal, .contract = "4S", .declarer = South}, "9D",
     Diamonds, Diamonds, 1},
    {"the ten", {.hands = kMarkDeal, .contract = "4S", .declarer = South}, "TD", 0, 0, 0},
    {"a trump", {.hands = kMarkDeal, .contract = "4S", .declarer = South}, "4S", 0, 0, 0},
    {"a low card in no trump", {.hands = kMarkDeal, .contract = "3N", .declarer = South}, "3H", Hearts,
     Hearts, 1},
    {"a suit dummy bid",
     {.hands = kMarkDeal, .dealer = North, .auction = "1D P 1S P 2S P 4S P P P"}, "9D", 0, 0, 1},
    {"two higher cards left with the defenders",
     {.hands = kTopDiamonds, .contract = "4S", .declarer = South}, "9D", 0, Diamonds, 1},
};

TEST(MakeOpeningLead, LowLeadMarksFollowTheCardThePlayerLed) {
  for (const MarkCase& c : kMarks) {
    TestGame t;
    Program& g = t.g;
    // The rows do not name the user's seat, so it is set on a copy; the table itself is const.
    Position p = c.position;
    p.humanSeat = West;
    BuildPosition(g, p);
    const int wanted = ParseCard(c.card);
    UserLeads(t, c.card);
    MakeOpeningLead(g);
    ASSERT_EQ(g.Play.CurrentTrick[West], wanted) << c.name << ": " << g.LastErrorText;
    // This mark is written for any opening lead, the ten and the trump included, where the other
    // three stay at 0.
    EXPECT_EQ(g.Play.LastDefenceLeadSuit, SuitOf(wanted)) << c.name;
    EXPECT_EQ(g.PlayPlan.DefenceLeadSuit, c.defenceLeadSuit) << c.name;
    EXPECT_EQ(g.Play.LowLeadSuit, c.lowLeadSuit) << c.name;
    EXPECT_EQ(g.Play.LowLeadSuitRepeats, c.repeats) << c.name;
  }
}

TEST(MakeOpeningLead, NoMarksWhenATakeBackInterruptsTheLead) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, {.hands = kMarkDeal, .contract = "4S", .declarer = South, .humanSeat = West});
  g.Play.LastDefenceLeadSuit = Clubs;  // from nowhere: must stay as it is
  UserTakesBack(t, PlaySignal::BackToOpeningLead);
  MakeOpeningLead(g);
  EXPECT_EQ(g.Play.CurrentTrick[West], 0);
  EXPECT_EQ(g.Play.LastDefenceLeadSuit, Clubs);
  EXPECT_EQ(g.PlayPlan.DefenceLeadSuit, 0);
  EXPECT_EQ(g.Play.LowLeadSuit, 0);
  EXPECT_EQ(g.Play.LowLeadSuitRepeats, 0);
}

TEST(MakeOpeningLead, TheUsersSuggestionIsTheRulesCard) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, {.hands = {"", "S:863 H:5 D:KQJ98432 C:7", "", ""}, .contract = "4S",
                    .declarer = South, .humanSeat = West});
  g.SeatProfiles[West].FirstBidSuit = g.SeatProfiles[West].SecondBidSuit = 0;
  int suggested = 0;
  t.platform.onDispatch = [&suggested, &g](Game& game) {
    if (!game.Play.WaitingForCard) return;
    // Read during the wait, while the rules' suggestion stands and before the user's own card
    // replaces it.
    suggested = g.SuggestedCard;
    game.Play.ChosenCard = ParseCard("KD");
    game.Play.WaitingForCard = false;
  };
  MakeOpeningLead(g);
  EXPECT_EQ(suggested, ParseCard("7C"));
  EXPECT_EQ(g.Play.CurrentTrick[West], ParseCard("KD"));
  // The mark follows the king of diamonds actually led, not the suggested club.
  EXPECT_EQ(g.Play.LastDefenceLeadSuit, Diamonds);
}
// The classic no-trump lead: the card is committed with its reasons, and
// the title line shows once it is in, also when a take-back interrupts the
// user's lead.
TEST(LeadDispatch, TheNoTrumpTitleFollowsTheCard) {
  // With no user the computer commits a card; with the user at South the wait is interrupted and
  // none goes in. Both runs must end with the same title.
  for (const int human : {0, South}) {
    SCOPED_TRACE(human);
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, {.hands = {"S:AKQJ H:AKQJ D:AKQ C:AK", "S:T98 H:T98 D:T98 C:QJT9",
                                "S:432 H:432 D:432 C:5432", ""},
                      .contract = "1N",
                      .declarer = South,
                      .tricks = {"QC 2C 6C AC"},
                      .humanSeat = human});
    g.PlayPlan.Plan = 1;
    g.LongSuit = suit::Spades;
    std::string whileCommitted;
    // The title replaces the reasons once the lead is over, so they have to be copied while the
    // card is being committed. The run with a user takes its copy during the wait for the same
    // reason.
    g.CardCommitted = [&whileCommitted](Game& game, int, int) { whileCommitted = game.ReasonsText; };
    std::string whileWaiting;
    if (human != 0)
      t.platform.onDispatch = [&whileWaiting](Game& game) {
        if (!game.Play.WaitingForCard) return;
        whileWaiting = game.ReasonsText;
        game.Play.PlayControl = PlaySignal::LeadAgain;
        game.Play.WaitingForCard = false;
      };
    LeadToTrick(g);
    EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
    if (human == 0) {
      EXPECT_EQ(CardNumberLabel(g.Play.CurrentTrick[South]), CardNumberLabel(ParseCard("AD")));
      EXPECT_EQ(whileCommitted, "winning suit, play away");
    } else {
      EXPECT_EQ(g.Play.CurrentTrick[South], 0);
      EXPECT_EQ(whileWaiting, "winning suit, play away");
    }
    EXPECT_EQ(g.ReasonsText, "No Trump\r\n");
  }
}

// Through the following play's dispatch, with New Offense off: dummy's
// finesse (the ace and queen over the eight) is committed with its reasons.
TEST(PlayNextCard, DummysFinesseIsCommittedWithItsReasons) {
  TestGame t;
  Program& g = t.g;
  // South wins the first trick with the ace and leads the 3H, West plays the 8H, and dummy is
  // third to play. The king, jack, ten and nine of hearts are left for East, so the queen may win
  // but is not sure to.
  BuildPosition(g, {.hands = {"S:AKQJ2 H:32 D:A2 C:5432", "S:T9 H:8765 D:QJT9 C:QJT",
                              "S:543 H:AQ4 D:K43 C:AK76", ""},
                    .contract = "4S",
                    .declarer = South,
                    .tricks = {"9D 3D 5D AD", "3H 8H"}});
  ASSERT_EQ(g.Table.SeatToAct, North);
  PlayNextCard(g);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(CardNumberLabel(g.Play.CurrentTrick[North]), CardNumberLabel(ParseCard("QH")));
  // The whole text is compared, including its spelling and the space at the end, so any change of
  // wording in the rules shows up here.
  EXPECT_EQ(g.ReasonsText,
            "We are on the offense in the third position. We have to follow suit, and we have a "
            "choice. The highest card played so far is less then the highest card out in this "
            "suit. We want to take this if we can. We want to look to see if we can finesse "
            "because we have only one card higher than the highest out, and we have not seen all "
            "of this suit. We have at least 2 cards that can take this trick right now and they "
            "are not adjacent. We have a finesse, take it. ");
  EXPECT_FALSE(g.PlayPlan.NoFinesse);
}

// Four spades by South. West led his singleton five of diamonds; South won
// the king and led a diamond, on which West showed out; dummy plays next.
Position WestShowsOutOfHisLowLead(bool newOffense) {
  return {.hands = {"S:AKQJ2 H:A3 D:K8742 C:2", "S:543 H:KQJ D:5 C:KQJ987",
                    "S:T98 H:T98 D:AJ9 C:AT65", "S:76 H:76542 D:QT63 C:43"},
          .contract = "4S",
          .declarer = South,
          .tricks = {"5D 9D QD KD", "2D 7C"},
          .newOffense = newOffense};
}

// The same position is played with the option off and on. Dummy's ace is put in by hand so that
// the next decision is East's, and East must choose the same card for the same reasons both times.
TEST(PlayNextCard, NewOffenseLeavesTheDefendersToTheirOwnRules) {
  struct Played {
    int card = 0;
    std::string reasons;
  } defender[2];
  for (const bool newOffense : {false, true}) {
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, WestShowsOutOfHisLowLead(newOffense));
    int seat = North, card = ParseCard("AD");
    PlayCard(g, seat, card);
    ASSERT_EQ(g.Table.SeatToAct, East);
    PlayNextCard(g);
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
    // The bool serves as the index: false fills entry 0 and true fills entry 1.
    defender[newOffense] = {g.Play.CurrentTrick[East], g.ReasonsText};
  }
  EXPECT_EQ(defender[1].card, defender[0].card);
  EXPECT_EQ(defender[1].reasons, defender[0].reasons);
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with these words. East plays last to South's lead, hence position 4.
  EXPECT_EQ(defender[0].reasons.rfind("We are on the defense, in position 4 and ", 0), 0u);
}

TEST(PlayNextCard, AStageWithNoCardEndsTheHandNamingIt) {
  struct Case {
    int seat;
    const char* text;
  };
  for (const Case c :
       {Case{West, "PlayNextCard no card from DefenderFollow"},
        Case{North, "PlayNextCard no card from the declaring side's following rules"}}) {
    TestGame t;
    Program& g = t.g;
    // After South's 2H alone West is next to play; with West's 7H added it is North, on the
    // declaring side.
    BuildPosition(g, FourSpades({"H:K S:AK", "H:7 D:432", "H:A C:432", "H:QJ C:65"},
                                c.seat == West ? "2H" : "2H 7H", South));
    // With all thirteen slots of the seat emptied its rules have nothing to choose from, which
    // forces the stage to come back without a card.
    for (int slot = 1; slot <= 13; ++slot) g.Table.HandSlots[slot][c.seat] = 0;
    PlayNextCard(g);
    EXPECT_TRUE(g.HandAborted);
    EXPECT_EQ(g.LastErrorText, c.text);
    EXPECT_EQ(g.Play.CurrentTrick[c.seat], 0);
  }
}
}  // namespace
