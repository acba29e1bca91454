/*
 * Plays whole hands through NewGame on a scripted platform and checks the auction, the play, the
 * score, the pauses, the continue window, the error protocol and replays. The program runs in one
 * call and hands control to the test at each dispatch, where a handler reads the state and answers
 * as a user would by clicking. Handlers tell the waits apart by shared flags:
 * FormContinue.Visible, ContinueMode, WaitingForCard, AuctionRunning and PlayRunning. Many tests
 * set Quitting in a hook so that NewGame stops instead of dealing on. Deals, calls and tricks come
 * from the fixture's script, and seats count from South as 1 to East as 4.
 */
#include "hand/hand_cycle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/errors.h"
#include "tablewin/problem_report.h"
#include "core/wait.h"
#include "hand/pauses.h"
#include "tablewin/table_windows.h"
#include "core/hand_fixture.h"
#include "support/support.h"

using fixture::Card;
using fixture::Code;

namespace {
// The calls run from the dealer, South: he opens 1S, North raises, South bids 4S, West doubles,
// and three passes end it at four spades doubled.
const std::vector<const char*> kSlamAuction = {"1S", "P", "3S", "P", "4S", "X", "P", "P", "P"};

// The user at the table: goes on whenever the continue window asks, calls
// pass, and plays the first card that may be played.
struct User {
  int cardWaits = 0;
  int lastTrickWaits = 0;
  // It may click or change the state itself; Act then goes by what it left behind.
  std::function<void(Program&)> before;  // runs first at every dispatch
  void Act(Program& g) {
    if (before) before(g);
    // The continue window is answered first, because it can be up while other flags are still set.
    if (g.FormContinue.Visible) {
      fixture::PressContinue(g);
    } else if (g.Play.WaitingForCard && g.Auction.AuctionRunning && g.BidTableLoaded) {
      // WaitingForCard is raised for a call as well as for a card, so AuctionRunning and
      // PlayRunning decide which of the two is wanted.
      g.FormBidTable.bidtable_Click(g, call::Pass);
    } else if (g.Play.WaitingForCard && g.Play.PlayRunning) {
      ++cardWaits;
      // Twelve tricks are complete here, so the card asked for belongs to the thirteenth.
      if (g.Play.TricksPlayed == 12) ++lastTrickWaits;
      fixture::ClickLegalCard(g);
    }
  }
};

// Counts the filled places of the 13 by 4 table, where 0 means no card: 52 after a full hand, 0
// after a reset.
int PlayedCount(const Game& g) {
  int n = 0;
  for (int t = 1; t <= 13; ++t)
    for (int s = 1; s <= 4; ++s) n += g.Play.PlayedCards[t][s] != 0;
  return n;
}
}  // namespace

// With no user, the script supplies every call and card. The handler has only to look at the table
// when the honours are announced and to press Continue.
TEST(WholeHand, AScriptedHandIsBidAndPlayedToTheLastTrick) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = 0;
  g.MDIDRAQ.MenuCardsPlayedUp.Checked = true;
  fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal, kSlamAuction, fixture::kSlamTricks);
  int honours = 0, over = 0;
  g.HandOver = [&](Game&) { ++over; };
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    // HonoursWaiting alone is not enough: the announcement must also be waiting for its answer
    // before the caption and the table are checked.
    if (game.HonoursWaiting && game.Table.WaitingForUser) {
      ++honours;
      EXPECT_EQ(game.FormContinue.Caption, "150 Honors");
      // Dummy lies face up; South's five top spades stand out, known to all.
      for (int slot = 1; slot <= 13; ++slot)
        EXPECT_EQ(game.FormTheHands.cards[26 + slot].Pic.kind, Picture::Kind::Face);
      // Ranks 9 to 13 are the ten to the ace and suit 4 is spades. West is the seat asked about,
      // so this checks that a defender knows where South's honours lie.
      for (int rank = 9; rank <= 13; ++rank)
        EXPECT_EQ(game.KnownHolder[rank][4][seat::West], seat::South);
    }
    if (game.FormContinue.Visible) fixture::PressContinue(game);
  };
  NewGame(g);

  EXPECT_EQ(over, 1);
  EXPECT_EQ(honours, 1);
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(g.Auction.Contract, Code("4S"));
  EXPECT_EQ(g.Auction.DoubledState, 1);
  EXPECT_EQ(g.Play.Declarer, seat::South);
  EXPECT_EQ(g.Play.Dummy, seat::North);
  EXPECT_EQ(g.Play.Trump, 4);
  // The opening lead comes from the declarer's left: South declares, so West leads.
  EXPECT_EQ(g.Play.TrickLeaderSeat[1], seat::West);
  EXPECT_EQ(g.FormTheHands.LabelLevel.Caption, "4");
  EXPECT_EQ(g.FormTheHands.LabelSuit.Caption, "S");
  EXPECT_EQ(g.FormTheHands.LabelDoubled.Caption, "D");
  EXPECT_TRUE(g.FormTheHands.LabelDoubled.Visible);
  EXPECT_EQ(g.Play.TricksPlayed, 13);
  for (int trick = 1; trick <= 13; ++trick) {
    EXPECT_EQ(g.Play.TrickWinnerSeat[trick], fixture::kSlamWinners[trick - 1]) << trick;
    for (int s = 1; s <= 4; ++s)
      EXPECT_EQ(g.Play.PlayedCards[trick][s], Card(fixture::kSlamTricks[trick - 1][s - 1]));
    // Rows of the window count from 0 and tricks from 1, while the column is the seat number
    // itself. The winner's card stands out by its grey background.
    EXPECT_EQ(g.FormCardsPlayed.Cells[trick - 1][fixture::kSlamWinners[trick - 1]].BackColor,
              0xC0C0C0);
  }
  // Side 1 is North-South. Twelve tricks and one make up the thirteen, two more than four spades
  // needs.
  EXPECT_EQ(g.TricksWon[1], 12);
  EXPECT_EQ(g.TricksWon[2], 1);
  EXPECT_EQ(g.FormScore.LabelAbovetheLine[1].Caption, " 150");
  EXPECT_FALSE(g.Replay.Running);
  EXPECT_FALSE(g.MDIDRAQ.MenuLoadCBF.Checked);
  EXPECT_FALSE(g.Play.PlayRunning);
  EXPECT_FALSE(g.Auction.AuctionRunning);
  EXPECT_TRUE(g.MDIDRAQ.MenuDeal.Enabled);
  EXPECT_TRUE(g.MDIDRAQ.MenuNewOffense.Enabled);
  EXPECT_TRUE(g.SideWindowOpened) << "the hand was put on the score pad";
}

// The contract on the table names its doubling: nothing undoubled, "D"
// doubled, "R" redoubled.
TEST(WholeHand, TheContractOnTheTableNamesItsDoubling) {
  const struct {
    const char* name;
    std::vector<const char*> calls;
    const char* label;
  } cases[] = {
      {"undoubled", {"1S", "P", "3S", "P", "4S", "P", "P", "P"}, ""},
      {"doubled", kSlamAuction, "D"},
      {"redoubled", {"1S", "P", "3S", "P", "4S", "X", "XX", "P", "P", "P"}, "R"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Program& g = t.g;
    g.Table.HumanSeat = 0;
    fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal, c.calls, fixture::kSlamTricks);
    // The undoubled case expects an empty caption, so an empty start could not show whether the
    // label was ever read. The same text makes the handler read it at the first announcement and
    // not again.
    std::string label = "never shown";
    bool shown = false;
    t.platform.onDispatch = [&](Game&) {
      Program& game = t.g;
      if (game.HonoursWaiting && label == "never shown") {  // dummy is down
        label = game.FormTheHands.LabelDoubled.Caption;
        shown = game.FormTheHands.LabelDoubled.Visible;
        EXPECT_EQ(game.FormTheHands.LabelLevel.Caption, "4");
        EXPECT_EQ(game.FormTheHands.LabelSuit.Caption, "S");
      }
      if (game.FormContinue.Visible) fixture::PressContinue(game);
    };
    NewGame(g);
    EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
    EXPECT_EQ(label, c.label);
    // The label is visible just when it has a letter to show.
    EXPECT_EQ(shown, *c.label != '\0');
  }
}

// A passed-out hand still reports its end once through HandOver, but with no contract, no cards
// and no score pad. The replay ends there, and NewGame goes on to ask for the number of a fresh
// deal.
TEST(WholeHand, FourPassesDealTheNextHandAtOnceWithNoPlayAndNoScore) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = 0;
  fixture::ScriptReplay(g, seat::West, fixture::kSlamDeal, {"P", "P", "P", "P"}, {});
  int over = 0;
  bool nextDrawn = false;
  g.HandOver = [&](Game& game) {
    ++over;
    EXPECT_EQ(game.Auction.ConsecutivePasses, 4);
    EXPECT_EQ(game.Auction.Contract, 0);
    EXPECT_EQ(PlayedCount(game), 0);
    EXPECT_FALSE(g.SideWindowOpened);
  };
  g.NextHandNumber = [&](Game& game) {
    nextDrawn = true;
    // Stops the program after the number is drawn; the 55 returned is still stored as the hand
    // number, which the end of the test checks.
    game.Quitting = true;
    return 55;
  };
  t.platform.onDispatch = [&t](Game&) {
    Program& game = t.g;
    if (game.FormContinue.Visible) fixture::PressContinue(game);
  };
  NewGame(g);
  EXPECT_EQ(over, 1);
  EXPECT_TRUE(nextDrawn) << "the passed-out replay was not followed by a fresh deal";
  EXPECT_FALSE(g.Replay.Running);
  EXPECT_EQ(g.Table.HandNumber, 55);
}

TEST(WholeHand, OneLevelContractsFollowTheOptionOfTheMenu) {
  struct Case {
    const char* what;
    // A pointer to a member lets each row name the menu item it checks.
    MenuItem MDIDRAQModel::*item;
    // OK stands for a row in which no question is expected; only the other answers are queued.
    MsgAnswer answer;
    std::vector<const char*> calls;
    bool played, scored;
    // Scored without play, a one-level contract counts as just made: 7 tricks to the declaring
    // side and 6 to the other. A hand thrown in leaves 0 and 0, and -1 means that the tricks
    // depend on the play and are not compared.
    int nsTricks, ewTricks;
  };
  const Case cases[] = {
      {"Score Them, North-South", &MDIDRAQModel::MenuScoreThem, MsgAnswer::OK,
       {"1S", "P", "P", "P"}, false, true, 7, 6},
      {"Score Them, East-West", &MDIDRAQModel::MenuScoreThem, MsgAnswer::OK,
       {"P", "1H", "P", "P", "P"}, false, true, 6, 7},
      {"Throw Them Out", &MDIDRAQModel::MenuThrowThem, MsgAnswer::OK, {"1S", "P", "P", "P"},
       false, false, 0, 0},
      {"Decide: Yes scores", &MDIDRAQModel::MenuDecideatTime, MsgAnswer::Yes,
       {"1S", "P", "P", "P"}, false, true, 7, 6},
      {"Decide: Cancel throws in", &MDIDRAQModel::MenuDecideatTime, MsgAnswer::Cancel,
       {"1S", "P", "P", "P"}, false, false, 0, 0},
      {"Decide: No plays", &MDIDRAQModel::MenuDecideatTime, MsgAnswer::No,
       {"1S", "P", "P", "P"}, true, true, -1, -1},
      {"Play Them", &MDIDRAQModel::MenuPlayThem, MsgAnswer::OK, {"1S", "P", "P", "P"}, true,
       true, -1, -1},
  };
  for (const Case& c : cases) {
    TestGame t;
    Program& g = t.g;
    NoPauses(g);
    (g.MDIDRAQ.*c.item).Checked = true;
    if (c.answer != MsgAnswer::OK) t.platform.answers.push_back(c.answer);
    fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal, c.calls, {});
    User user;
    t.platform.onDispatch = [&](Game&) { user.Act(t.g); };
    bool played = false, scored = false;
    int ns = -1, ew = -1;
    g.HandOver = [&](Game& game) {
      // Read inside the hook, at the end of the hand: 13 tricks tell a played hand from one scored
      // or thrown in at once.
      played = game.Play.TricksPlayed == 13;
      scored = g.SideWindowOpened;
      ns = game.TricksWon[1];
      ew = game.TricksWon[2];
      game.Quitting = true;
    };
    NewGame(g);
    EXPECT_EQ(played, c.played) << c.what;
    EXPECT_EQ(scored, c.scored) << c.what;
    if (c.nsTricks >= 0) {
      EXPECT_EQ(ns, c.nsTricks) << c.what;
      EXPECT_EQ(ew, c.ewTricks) << c.what;
    }
    EXPECT_FALSE(g.HandAborted) << c.what << ": " << g.LastErrorText;
  }
  // The four items are one choice, which no mark can take away: with "Decide
  // at Time" unchecked by itself the hand still asks.
  TestGame t;
  t.g.MDIDRAQ.MenuDecideatTime.Checked = false;
  EXPECT_TRUE(t.g.MDIDRAQ.MenuDecideatTime.Checked);
  t.platform.answers.push_back(MsgAnswer::Cancel);
  fixture::ScriptReplay(t.g, seat::South, fixture::kSlamDeal, {"1S", "P", "P", "P"}, {});
  User user;
  t.platform.onDispatch = [&](Game&) { user.Act(t.g); };
  // Starts as true so that a hook that is not called fails the check below.
  bool played = true;
  t.g.HandOver = [&](Game& game) {
    played = game.Play.TricksPlayed == 13;
    game.Quitting = true;
  };
  NewGame(t.g);
  EXPECT_FALSE(played) << "Cancel throws the hand in";
  // The queued Cancel is used up only if the question was put, so an empty queue proves that it
  // was.
  EXPECT_TRUE(t.platform.answers.empty()) << "the question was not asked";
  EXPECT_FALSE(t.g.HandAborted) << t.g.LastErrorText;
}

// The user declares: South's and dummy's cards come from the user's clicks.
struct UsersCards : ::testing::Test {
  TestGame t;
  Program& g = t.g;
  User user;
  // The auction is scripted but no tricks are, so the play starts by itself once the calls run
  // out. South declares, which puts dummy's cards in the user's hands too.
  void SetUp() override {
    NoPauses(g);
    g.Table.HumanSeat = seat::South;
    fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal, kSlamAuction, {});
    t.platform.onDispatch = [this](Game&) { user.Act(t.g); };
    g.HandOver = [](Game& game) { game.Quitting = true; };
  }
};

// The count has a lower bound and no exact value, because the option also spares the user a click
// when a single card of the suit led can be played.
TEST_F(UsersCards, PlayLastCardsPlaysTheLastTrickWithoutAClick) {
  g.Options.PlayLastCards = true;
  NewGame(g);
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(g.Play.TricksPlayed, 13);
  EXPECT_GE(user.cardWaits, 12);
  EXPECT_EQ(user.lastTrickWaits, 0);
}

// Two hands of thirteen cards make 26 clicks, and the last trick takes two of them, one for each
// hand.
TEST_F(UsersCards, WithoutPlayLastCardsTheUserClicksEveryCard) {
  g.Options.PlayLastCards = false;
  NewGame(g);
  EXPECT_EQ(g.Play.TricksPlayed, 13);
  EXPECT_EQ(user.cardWaits, 26) << "South's and dummy's thirteen cards each";
  EXPECT_EQ(user.lastTrickWaits, 2);
}

// Works in two steps. At the first card asked for, the owners of all 52 cards are noted and the
// trick is taken back; when an auction runs again, the owners must be the same and no card may be
// left in the table of played cards.
TEST_F(UsersCards, TakingBackTheOpeningLeadDealsTheSameCardsAgain) {
  g.Options.NewOffense = false;
  Arr<int, 1, 52> owners{};
  bool restarted = false, dealtAgain = false;
  int over = 0;
  g.HandOver = [&](Game&) { ++over; };
  user.before = [&](Program& game) {
    if (!restarted && game.Play.WaitingForCard && game.Play.PlayRunning) {
      owners = game.Table.CardOwner;
      restarted = true;
      game.FormTheHands.ComRewind_Click(game);  // OOPS in trick 1
    } else if (restarted && game.Auction.AuctionRunning && !game.Play.PlayRunning) {
      dealtAgain = true;
      EXPECT_TRUE(game.Table.CardOwner == owners);
      EXPECT_EQ(PlayedCount(game), 0);
      // The deal has been compared by now, so the second round need not be finished.
      game.Quitting = true;
    }
  };
  NewGame(g);
  EXPECT_TRUE(dealtAgain);
  EXPECT_EQ(over, 0) << "a restart is no end of the deal";
  // The signal has to be spent by the restart, or it would interrupt the next play as well.
  EXPECT_EQ(g.Play.PlayControl, PlaySignal::GoOn);
}

// With two tricks played the click asks for LeadAgain, with one for BackToOpeningLead. Two values
// planted beforehand, the plan 99 and the label "?", show which way was taken, since making the
// opening lead anew overwrites both.
TEST_F(UsersCards, ATakeBackLeadsTheTrickAgainAndAFullOneRestartsFromTheOpeningLead) {
  for (const int tricksBefore : {2, 1}) {  // 1: back to the lead of trick 2; 2: to the opening lead
    TestGame u;
    Program& h = u.g;
    NoPauses(h);
    h.Options.NewOffense = false;
    h.Table.HumanSeat = seat::South;
    fixture::ScriptReplay(h, seat::South, fixture::kSlamDeal, kSlamAuction, {});
    User player;
    bool marked = false, takenBack = false;
    int planAfter = 0;  // the plan at the first card asked after the take-back
    player.before = [&](Program& game) {
      if (!game.Play.WaitingForCard || !game.Play.PlayRunning) return;
      // Tested before the take-back below, so the plan is read at a later dispatch than the click.
      // Zero means not read yet.
      if (takenBack && planAfter == 0) planAfter = game.PlayPlan.Plan;
      if (!marked) {
        marked = true;
        game.PlayPlan.Plan = 99;  // MakePlan runs again only from the opening lead
        // Dummy is laid down again only after the opening lead made anew.
        game.FormTheHands.LabelDirection[1].Caption = "?";
      }
      if (!takenBack && game.Play.TricksPlayed == tricksBefore) {
        takenBack = true;
        game.FormTheHands.ComRewind_Click(game);
        EXPECT_EQ(game.Play.PlayControl,
                  tricksBefore == 1 ? PlaySignal::BackToOpeningLead : PlaySignal::LeadAgain);
      }
    };
    u.platform.onDispatch = [&](Game&) { player.Act(u.g); };
    h.HandOver = [](Game& game) { game.Quitting = true; };
    NewGame(h);
    EXPECT_TRUE(takenBack);
    EXPECT_FALSE(h.HandAborted) << h.LastErrorText;
    EXPECT_EQ(h.Play.TricksPlayed, 13);
    // All 52 places filled and 13 tricks shared out show that the cards taken back were not
    // counted twice.
    EXPECT_EQ(PlayedCount(h), 52);
    EXPECT_EQ(h.TricksWon[1] + h.TricksWon[2], 13);
    // From the opening lead the slam is planned again, as a cross-ruff.
    EXPECT_EQ(planAfter, tricksBefore == 1 ? 2 : 99);
    EXPECT_EQ(h.FormTheHands.LabelDirection[1].Caption, tricksBefore == 1 ? "D" : "?");
    EXPECT_TRUE(h.Play.DummyExposed);
    EXPECT_EQ(h.Play.PlayControl, PlaySignal::GoOn);
  }
}

// A position for the user's card: South to play, as the play loop asks.
struct HumanCard : ::testing::Test {
  TestGame t;
  Program& g = t.g;
  int waits = 0;
  // South holds twelve spades and the four of hearts.
  void SetUp() override {
    g.Table.HumanSeat = seat::South;
    g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
    // Each of the other seats has a single heart or many, but South's four is his only one, and he
    // has no diamonds or clubs. Leads of hearts and of diamonds thus give a forced card and a free
    // choice.
    fixture::SetDeal(g, seat::South,
                     {"S:AKQJT9876543 H:4", "S:2 H:AKQJT98765 D:2 C:2", "H:3 D:AKQJT9876543",
                      "H:2 C:AKQJT9876543"});
    g.Play.Trump = 5;
    // With East declaring and West as dummy, South defends and answers for his own hand alone.
    g.Play.Declarer = seat::East;
    g.Play.Dummy = seat::West;
    g.Play.PlayRunning = true;
    t.platform.onDispatch = [this](Game&) {
      Program& game = t.g;
      if (!game.Play.WaitingForCard) return;
      ++waits;
      // Accepts the suggested card, so that Ask gives back what it was given, and waits tells
      // whether the user was asked.
      game.FormTheHands.CommandProblem_Click(game);
    };
  }
  // Sets the leader and the seat to act together, then plays the cards in turn, so that with two
  // cards after North's lead South is next.
  void Lead(int leader, std::initializer_list<const char*> cards) {
    g.TrickLeader = leader;
    g.Table.SeatToAct = leader;
    for (const char* c : cards) fixture::Play(g, c);
  }
  // The variable goes in as the suggestion and comes back as the card chosen.
  int Ask(const char* suggestion) {
    int card = Card(suggestion);
    GetHumanCard(g, seat::South, card);
    return card;
  }
};

// On North's heart lead South can follow with the four alone. With the option on it is played
// without a wait; with it off the same card needs a click.
TEST_F(HumanCard, TheOnlyCardOfTheSuitLedIsPlayedWithoutAClick) {
  g.Options.PlayLastCards = true;
  Lead(seat::North, {"3H", "2H"});
  EXPECT_EQ(Ask("4H"), Card("4H"));
  EXPECT_EQ(waits, 0);
  g.Options.PlayLastCards = false;
  EXPECT_EQ(Ask("4H"), Card("4H"));
  EXPECT_EQ(waits, 1);
}

// The four is South's only heart here too, but on a diamond lead he may discard any of his
// thirteen cards, so he must be asked.
TEST_F(HumanCard, AVoidSeatsSingletonOfAnotherSuitAndALeadAreChosen) {
  g.Options.PlayLastCards = true;
  Lead(seat::North, {"AD", "3C"});  // South holds no diamonds
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(Ask("4H"), Card("4H"));
  EXPECT_EQ(waits, 1);
  // Clears the trick and gives South the lead, where no suit binds him.
  g.Play.CurrentTrick.fill(0);
  g.TrickLeader = seat::South;
  g.Table.SeatToAct = seat::South;
  EXPECT_EQ(Ask("4H"), Card("4H"));
  EXPECT_EQ(waits, 2) << "on lead the user always chooses";
  // Twelve tricks played means that the next card is the last, which ends the user's choice even
  // on lead.
  g.Play.TricksPlayed = 12;
  EXPECT_EQ(Ask("AS"), Card("AS"));
  EXPECT_EQ(waits, 2) << "the last card is played for the user";
}

TEST_F(HumanCard, TheSuggestionStandsOutWhileTheUserChoosesAndAbandoningKeepsIt) {
  g.Options.PlayLastCards = false;
  g.MDIDRAQ.MenuShowComputerPlay.Checked = true;
  g.FormTheHands.SouthRowTop = 6000;
  g.TrickLeader = seat::South;
  g.Table.SeatToAct = seat::South;
  int slot = 0;
  for (int i = 1; i <= 13; ++i)
    if (g.Table.HandSlots[i][1] == Card("4H")) slot = i;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    // The suggested card stands 75 above its row: 6000 - 75 = 5925. After the choice it goes back
    // to 6000.
    EXPECT_EQ(game.FormTheHands.cards[slot].Top, 6000 - 75);
    EXPECT_TRUE(game.FormTheHands.CommandProblem.Visible);
    EXPECT_EQ(game.FormTheHands.cards[slot].MousePointer, Pointer::Arrow);
    // Pictures run thirteen to a seat, so 14 is West's first card, which South may not click.
    EXPECT_EQ(game.FormTheHands.cards[14].MousePointer, Pointer::NoDrop);
    // Ends the wait without a click; the suggestion passed in must come back unchanged.
    game.HandAborted = true;  // Restart Hand from the menu
  };
  EXPECT_EQ(Ask("4H"), Card("4H"));
  EXPECT_TRUE(g.HandAborted);
  g.HandAborted = false;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    // Finds the ace of spades in South's slots and clicks it, as a user would who prefers another
    // card.
    for (int i = 1; i <= 13; ++i)
      if (game.Table.HandSlots[i][1] == Card("AS")) game.FormTheHands.Cards_Click(game, i);
  };
  EXPECT_EQ(Ask("4H"), Card("AS")) << "the click replaces the suggestion";
  EXPECT_EQ(g.FormTheHands.cards[slot].Top, 6000);
}

// The handler throws once, in the second round of calls or after three tricks. The error must pass
// through the play or the auction up to NewGame, which names itself in the text, tells the user,
// clears the running flags and brings the menus back.
TEST(HandCycle, AnIndexErrorInsideAHandEndsTheHandThroughTheErrorProtocol) {
  for (const bool inThePlay : {false, true}) {
    TestGame t;
    Program& g = t.g;
    g.Table.HumanSeat = 0;
    NoPauses(g);
    int over = 0;
    g.HandOver = [&](Game&) { ++over; };
    bool thrown = false;
    t.platform.onDispatch = [&](Game&) {
      Program& game = t.g;
      if (game.FormContinue.Visible) fixture::PressContinue(game);  // honours, if any
      const bool now = inThePlay ? game.Play.TricksPlayed == 3 : game.Auction.Round == 2;
      if (!thrown && now && game.Auction.Contract != 0) {
        // Set before the throw, because the error protocol may dispatch again and must not meet a
        // second error.
        thrown = true;
        Arr<int, 1, 4> seats{};
        (void)seats[9];  // an event handler reads outside a table
      }
    };
    g.NextHandNumber = [](Game&) { return 2; };  // hand 2 is bid and played
    NewGame(g);
    EXPECT_TRUE(thrown) << inThePlay;
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(g.HandAborted);
    EXPECT_EQ(g.LastErrorText, "NewGame index 9 outside 1..4");
    EXPECT_EQ(t.platform.messages().back(), "Hand will now terminate");
    EXPECT_FALSE(g.Play.PlayRunning);
    EXPECT_FALSE(g.Auction.AuctionRunning);
    EXPECT_FALSE(g.Play.WaitingForCard);
    EXPECT_TRUE(g.MDIDRAQ.MenuDeal.Enabled);
    EXPECT_TRUE(g.MDIDRAQ.MenuNewOffense.Enabled);
    EXPECT_EQ(PlayedCount(g), 0) << "the abandoned hand is reset";
  }
}

TEST(HandCycle, RunAuctionCallsSeatBySeatUntilTheAuctionEndsAndUnloadsTheBiddingBox) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = 0;
  fixture::SetDeal(g, seat::East, fixture::kSlamDeal);
  // RunAuction is called without NewGame, so the flags of a running auction and a loaded bidding
  // box are set by hand.
  g.Auction.AuctionRunning = true;
  g.BidTableLoaded = true;
  RunAuction(g);
  EXPECT_FALSE(AuctionGoesOn(g));
  EXPECT_FALSE(g.BidTableLoaded);
  // The shortest complete auction has four calls, so every seat has called by its end.
  for (int s = 1; s <= 4; ++s) {
    EXPECT_FALSE(g.NotYetCalled[s]);
    EXPECT_GE(g.Auction.Calls[1][s], 0);
  }
}

namespace {
// A clock of the day that passes midnight during the pause.
class MidnightPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  double SecondsSinceMidnight() override {
    // The clock starts 0.1 seconds before midnight: when 0.3 seconds have gone by, it reads 0.2. A
    // pause measured by it would see time run backwards.
    return std::fmod(86399.9 + ScriptedPlatform::SecondsSinceMidnight(), 86400.0);
  }
};
}  // namespace

TEST(Pauses, ATimedPauseLastsItsLengthOnTheMonotonicClockAcrossMidnight) {
  // The folder comes before the platform, and the platform before the program, because each uses
  // the one before it and they are destroyed in reverse order.
  TempFolder folder;
  MidnightPlatform platform(folder.str());
  Program g(platform);
  g.Table.HumanSeat = seat::South;
  const double start = platform.MonotonicSeconds();
  // Fifty hundredths are half a second. The pause may run over by up to one tick of the scripted
  // clock, since time is looked at between dispatches.
  WaitHundredths(g, 50);
  const double lasted = platform.MonotonicSeconds() - start;
  EXPECT_GE(lasted, 0.50 - 1e-9);
  EXPECT_LT(lasted, 0.50 + platform.tickSeconds + 1e-9);
  // A pause lets the program dispatch, so an unchanged count shows that none took place.
  const long dispatches = platform.dispatches();
  WaitHundredths(g, 9);
  EXPECT_EQ(platform.dispatches(), dispatches) << "9 or less makes no pause";
  g.Table.HumanSeat = 0;
  WaitHundredths(g, 300);
  EXPECT_EQ(platform.dispatches(), dispatches) << "no timed pause without a user";
}

TEST(Pauses, NineHundredNinetyNineWaitsForContinueAndAReplayNeverPauses) {
  TestGame t;
  Program& g = t.g;
  int shown = 0;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    ++shown;
    EXPECT_EQ(game.FormContinue.Caption, "Waiting for you.");
    EXPECT_EQ(game.FormContinue.ComWaitForYou.Caption, "Continue.");
    EXPECT_EQ(game.FormContinue.Height, 975);
    game.FormContinue.ComWaitForYou_Click(game);
  };
  PauseFor(g, 999, "a test pause");
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(g.FormContinue.Visible);
  // From here the replay runs, and neither the wait for Continue nor a timed pause may bring the
  // window up: the count stays at 1.
  g.Replay.Run();
  PauseFor(g, 999, "a test pause");
  PauseFor(g, 300, "a test pause");
  EXPECT_EQ(shown, 1);
}

TEST(ContinueWindow, ModesLayItOutAndFiveWaitsForMinusOneToShow) {
  TestGame t;
  Program& g = t.g;
  FormContinueModel& w = g.FormContinue;
  // Round sizes for the table and the main window, from which the places expected below are worked
  // out.
  g.FormTheHands.Left = 1000;
  g.FormTheHands.Width = 6000;
  g.FormTheHands.Top = 0;
  g.FormTheHands.Height = 7000;
  g.MDIDRAQ.Height = 9000;
  SetContinueMode(g, ContinueLayout::Waiting);
  EXPECT_TRUE(w.Visible);
  SetContinueMode(g, ContinueLayout::CentreOverTable);
  EXPECT_FALSE(w.Visible);
  // The table's middle is 1000 + 3000 = 4000, less 1000 for half the window, which gives 3000.
  // Downwards it is 3500 less 487, as 975 / 2 is cut to a whole number, which gives 3013.
  EXPECT_EQ(w.Left, 1000 + 3000 - 1000);
  EXPECT_EQ(w.Top, 3500 - 975 / 2);
  SetContinueMode(g, ContinueLayout::Show);
  EXPECT_TRUE(w.Visible);
  SetContinueMode(g, ContinueLayout::ReplayBar);
  EXPECT_EQ(w.Caption, "Reviewing");
  EXPECT_EQ(w.CommandReview.Caption, "Continue");
  EXPECT_EQ(w.ComWaitForYou.Caption, "  Play");
  EXPECT_EQ(w.CommandStop.Caption, "Finished");
  EXPECT_EQ(w.Width, 4900);
  // The bar sits near the bottom of the main window, at 9000 - 1450 = 7550.
  EXPECT_EQ(w.Top, 9000 - 1450);
  g.RubbersWon = {{{2, 1}}};
  SetContinueMode(g, ContinueLayout::RubbersWon);
  EXPECT_EQ(w.LabelScoreBid.Caption, " 2");
  EXPECT_EQ(w.LabelScoreMade.Caption, " 1");
  // The hand's result for the user's side.
  g.Auction.Contract = Code("4S");
  g.Auction.DeclaringSide = side::NorthSouth;
  // Nine tricks in a contract for ten: made shows 9 - 6 = 3 against the 4 bid, so the other side
  // won.
  g.TricksWon = {{{9, 4}}};
  SetContinueMode(g, ContinueLayout::HandResult);
  EXPECT_EQ(w.Caption, "They Won");
  EXPECT_EQ(w.LabelScoreBid.Caption, "    4");
  EXPECT_EQ(w.LabelScoreMade.Caption, "    3");
  EXPECT_EQ(g.ContinueMode, ContinueLayout::HandResult);
  // During a CBF replay, hiding brings the replay bar back.
  g.Replay.Load();
  SetContinueMode(g, ContinueLayout::Hide);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(g.ContinueMode, ContinueLayout::ReplayBar);
  EXPECT_TRUE(g.Replay.Running);
}

TEST(ContinueWindow, TheResultNamesTheDeclaringSideAndItsTricksWhateverTheUsersSeat) {
  struct Case {
    int declaring;  // the declaring side
    int ourSide;
    int humanSeat;  // 0 while the computer finishes a reviewed hand
    // East-West get the rest of the thirteen.
    int nsTricks;
    const char* caption;
    const char* made;
  };
  const int ns = side::NorthSouth, ew = side::EastWest;
  // The made figure is the declaring side's tricks less six. With 6 tricks to North-South,
  // East-West have 7 and show 1; with 3 they have 10 and show 4. The caption compares the winner
  // with our side, so the user's seat, or having none, makes no difference.
  const Case cases[] = {
      {ns, ns, seat::South, 7, "They Won", "    1"},  // 3NT two down by our side
      {ns, ns, 0, 7, "They Won", "    1"},
      {ns, ns, seat::North, 9, "You Won", "    3"},
      {ns, ew, seat::West, 7, "You Won", "    1"},  // theirs two down
      {ns, ew, 0, 9, "They Won", "    3"},
      {ew, ns, 0, 6, "You Won", "    1"},  // East-West make 7 tricks: two down
      {ew, ew, 0, 3, "You Won", "    4"},
  };
  for (const Case& c : cases) {
    TestGame t;
    Program& g = t.g;
    g.Auction.Contract = Code("3N");
    g.Auction.DeclaringSide = c.declaring;
    g.OurSide = c.ourSide;
    // The sides are 1 and 2, so subtracting from 3 gives the other one.
    g.TheirSide = 3 - c.ourSide;
    g.Table.HumanSeat = c.humanSeat;
    g.TricksWon = {{{c.nsTricks, 13 - c.nsTricks}}};
    SetContinueMode(g, ContinueLayout::HandResult);
    EXPECT_EQ(g.FormContinue.Caption, c.caption) << c.declaring << " " << c.humanSeat;
    EXPECT_EQ(g.FormContinue.LabelScoreMade.Caption, c.made) << c.declaring << " " << c.humanSeat;
  }
}

namespace {
// The user at the continue window: notes each result of the hand, reviews
// the first (without everyone's hands), hands the review to the computer
// ("Finished") at its first stop, and goes on after the second result.
struct ReviewThenFinish {
  struct Result {
    // A copy of the whole table of calls, taken at each result, so that the auction of the review
    // can be compared with the first one.
    Arr2<int, 0, 7, 1, 4> calls;
    std::string caption, made;
  };
  std::vector<Result> results;
  bool reviewed = false, finished = false;
  int stops = 1;  // presses of "Finished" at the first stop
  // The user at South, the hand without pauses.
  static void UserAtSouth(Program& g) {
    NoPauses(g);
    g.Table.HumanSeat = seat::South;
    g.OurSide = 1;
    g.TheirSide = 2;
  }
  // Goes by ContinueMode. The first result starts the review, the second closes it, and the first
  // stop on the replay bar between them presses Finished; other waits are simply continued.
  void AtContinue(Program& g, ScriptedPlatform& platform) {
    FormContinueModel& w = g.FormContinue;
    if (g.ContinueMode == ContinueLayout::HandResult && g.Table.WaitingForUser) {
      results.push_back({g.Auction.Calls, w.Caption, w.LabelScoreMade.Caption});
      if (!reviewed) {
        reviewed = true;
        // Queued before the click, because the click itself asks the question.
        platform.answers.push_back(MsgAnswer::No);  // not everyone's hands
        w.CommandReview_Click(g);
      } else {
        w.ComWaitForYou_Click(g);
      }
    } else if (reviewed && !finished && g.ContinueMode == ContinueLayout::ReplayBar) {
      // Set before the presses, so that a later stop on the bar is continued like any other
      // window.
      finished = true;
      for (int i = 0; i < stops; ++i) w.CommandStop_Click(g);  // the computer plays the rest
    } else {
      fixture::PressContinue(g);
    }
  }
};
}  // namespace

// The scripted twelve tricks give 12 - 6 = 6. The computer takes over the review at its first
// stop, and the second result must show the same caption and figure.
TEST(ContinueWindow, AReviewFinishedByTheComputerEndsWithTheSameResult) {
  TestGame t;
  Program& g = t.g;
  ReviewThenFinish::UserAtSouth(g);
  fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal, kSlamAuction, fixture::kSlamTricks);
  ReviewThenFinish review;
  User user;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    // The continue window goes to the review helper; calls and cards go to the plain user.
    if (game.FormContinue.Visible)
      review.AtContinue(game, t.platform);
    else
      user.Act(game);
  };
  NewGame(g);
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_TRUE(review.finished);
  ASSERT_EQ(review.results.size(), 2u);
  EXPECT_EQ(review.results[0].caption, "You Won");
  EXPECT_EQ(review.results[0].made, "    6");
  EXPECT_EQ(review.results[1].caption, review.results[0].caption) << "the result after the review";
  EXPECT_EQ(review.results[1].made, review.results[0].made);
}

// While the computer finishes the reviewed hand the user's seat is given up, and it must come back
// afterwards. Pressing Finished twice must not lose it, and neither must closing the program
// halfway.
TEST(ContinueWindow, AReviewFinishedByTheComputerGivesTheSeatBackForTheNextHand) {
  struct Case {
    int stops;  // presses of "Finished"
    bool close;  // the program closes while the computer finishes the hand
  };
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{1, true}}) {
    SCOPED_TRACE(testing::Message() << c.stops << " presses of Finished, closing " << c.close);
    TestGame t;
    Program& g = t.g;
    ReviewThenFinish::UserAtSouth(g);
    fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal, kSlamAuction, fixture::kSlamTricks);
    ReviewThenFinish review;
    review.stops = c.stops;
    User user;
    int usersTurns = 0;
    t.platform.onDispatch = [&](Game&) {
      Program& game = t.g;
      // Closes while the computer is playing the rest, when the seat is still given up.
      if (c.close && review.finished && game.Play.PlayRunning) game.Quitting = true;
      if (game.FormContinue.Visible) {
        review.AtContinue(game, t.platform);
        return;
      }
      if (game.Play.WaitingForCard && game.Table.SeatToAct == seat::South) ++usersTurns;
      user.Act(game);
    };
    NewGame(g);
    ASSERT_TRUE(review.finished);
    // What the settings file keeps at the close, and who holds the next deal.
    EXPECT_EQ(g.Table.HumanSeat, seat::South) << "the seat is back once the review is over";
    if (c.close) continue;

    g.NextHandNumber = [](Game&) { return 7; };
    // Turns of the first hand must not count: the next deal has to ask the user by itself.
    usersTurns = 0;
    NewGame(g);
    EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
    EXPECT_GT(usersTurns, 0) << "the user bids and plays the next deal";
    EXPECT_EQ(g.Table.HumanSeat, seat::South);
  }
}

TEST(ContinueWindow, AReviewFinishedByTheComputerReplaysTheHandAsItWasBid) {
  // Dealt hands bid and played by a user who takes every suggestion, each
  // reviewed and finished by the computer from the user's first turn: the
  // review replays the calls as they were made (the competitive hooks do
  // not turn a recorded call into another, as they did in hand 111) and
  // ends with the same result.
  int hands = 0;
  // Starts at 101, 111 and so on up to 491, at most 40 deals, and stops after 30 compared hands.
  // The steps of ten leave room for passed-out hands, each of which draws the next number.
  for (int first = 101; first <= 500 && hands < 30; first += 10) {
    TestGame t;
    Program& g = t.g;
    ReviewThenFinish::UserAtSouth(g);
    int next = first;
    g.NextHandNumber = [&next](Game&) { return next++; };
    ReviewThenFinish review;
    t.platform.onDispatch = [&](Game&) {
      Program& game = t.g;
      if (game.FormContinue.Visible) {
        review.AtContinue(game, t.platform);
        return;
      }
      const AuctionRecord& a = game.Auction;
      if (game.Play.WaitingForCard && a.AuctionRunning && game.BidTableLoaded) {
        // At the user's turn his place in the table of calls holds the engine's suggestion.
        const int suggestion = a.Calls[a.Round][game.Table.SeatToAct];
        // The bidding box has one place for both, so a suggested redouble is clicked as a double.
        game.FormBidTable.bidtable_Click(game,
                                         suggestion == call::Redouble ? call::Double : suggestion);
      } else if (game.Play.WaitingForCard && game.Play.PlayRunning) {
        fixture::ClickLegalCard(game);
      }
    };
    NewGame(g);
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
    const auto& results = review.results;
    if (results.size() != 2) continue;  // passed out, or no turn of the user's to stop at
    ++hands;
    // The counter has already moved on, so the hand last dealt is one less.
    SCOPED_TRACE(testing::Message() << "hand " << next - 1);
    EXPECT_TRUE(results[1].calls == results[0].calls) << "the reviewed auction";
    EXPECT_EQ(results[1].caption, results[0].caption);
    EXPECT_EQ(results[1].made, results[0].made);
  }
  // Skipped deals do not fail by themselves; this keeps the loop from passing with hardly any hand
  // compared.
  EXPECT_GE(hands, 20);
}

TEST(ErrorProtocol, AbortHandAndReportErrorSayWhatTheyMust) {
  TestGame t;
  Program& g = t.g;
  g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  AbortHand(g, "trickstakenby no who");
  EXPECT_EQ(t.platform.messages(), std::vector<std::string>{"Hand will now terminate"});
  EXPECT_TRUE(g.HandAborted);
  TestGame u;
  // With no user at the table nobody is there to read a message. The error is reported silently,
  // and unlike AbortHand it does not end the hand.
  u.g.Table.HumanSeat = 0;
  ReportError(u.g, "Getposition no player");
  EXPECT_TRUE(u.platform.messages().empty());
  EXPECT_FALSE(u.g.HandAborted);
  TestGame v;
  // This text brings no message, although the same table shows one for the next text.
  ReportError(v.g, "Analize this");
  EXPECT_TRUE(v.platform.messages().empty());
  // Without an address of its own the report goes to whoever supports the program.
  v.platform.answers = {MsgAnswer::No, MsgAnswer::No};
  ReportError(v.g, "Formcontinue lost focus");
  v.g.ProblemReportAddress = "bridge@club.example";
  ReportError(v.g, "Formcontinue lost focus");
  // The offer is the same in both reports and only the addressee between its two parts changes.
  // Both are answered No, so report mode stays off.
  const std::string offer =
      "An error has occured. Please help further this product by cutting and pasting the "
      "following information into an email to \r\n";
  const std::string yes = "\r\nIf you want to do this please click yes.";
  EXPECT_EQ(v.platform.messages(),
            (std::vector<std::string>{offer + "whoever supports Pontivar for you" + yes,
                                      offer + "bridge@club.example" + yes}));
  EXPECT_FALSE(v.g.ProblemReportMode);
}

TEST(ErrorProtocol, FeedbackNotesStopsAtNo) {
  TestGame t;
  t.platform.answers = {MsgAnswer::No};
  FeedbackNotes(t.g);
  EXPECT_EQ(t.platform.messages().size(), 1u);
  TestGame u;
  // With no answers queued the notes run to the end, five messages instead of the one that No
  // allows.
  FeedbackNotes(u.g);
  ASSERT_EQ(u.platform.messages().size(), 5u);
  EXPECT_EQ(u.platform.messages()[1].rfind("                The Interface\r\n", 0), 0u);
}

TEST(ProblemReport, ShowsTheErrorAndSettingsAndPutsTheInterruptedWaitBack) {
  TestGame t;
  Program& g = t.g;
  // The report quotes this settings file word for word, so the same text is expected in the second
  // pane below.
  std::ofstream(t.folder.path() / "draq.ini", std::ios::binary) << "\"\",RestartFromCBF\r\n#TRUE#\r\n";
  g.ProgramFileDate = "2001-02-03";
  g.FormWhy.TextWhyWouldIDoThat[1].Caption = "pane one";
  g.FormWhy.TextWhyWouldIDoThat[2].Caption = "pane two";
  // The honours announcement is on the table when the report comes.
  g.Table.WaitingForUser = true;
  SetContinueMode(g, ContinueLayout::Waiting);
  g.FormContinue.Caption = "150 Honors";
  // A copy of the window as the interrupted wait left it, compared whole at the end.
  const FormContinueModel before = g.FormContinue;
  t.platform.answers = {MsgAnswer::No};  // no browser
  int waits = 0;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    if (!game.FormContinue.Visible) return;
    // Two waits are expected. The first shows the report in the panes; by the second they must
    // hold their old texts again.
    if (++waits == 1) {
      EXPECT_EQ(game.FormWhy.TextWhyWouldIDoThat[1].Caption, "Subject 2001-02-03 Test error");
      // The hand was saved first: its marker follows the date.
      EXPECT_EQ(game.FormWhy.TextWhyWouldIDoThat[2].Caption,
                "2001-02-03 " + game.SavedHandMarker +
                    "\r\n\r\n\"\",RestartFromCBF\r\n#TRUE#\r\n");
    } else {
      EXPECT_EQ(game.FormWhy.TextWhyWouldIDoThat[1].Caption, "pane one");
    }
    game.FormContinue.ComWaitForYou_Click(game);
  };
  ReportProblem(g, "Test error");
  EXPECT_EQ(waits, 2);
  EXPECT_TRUE(g.ProblemReportMode);
  EXPECT_EQ(g.SavedHandMarker, "");
  EXPECT_TRUE(t.platform.opened.empty());
  EXPECT_EQ(g.FormWhy.TextWhyWouldIDoThat[2].Caption, "pane two");
  EXPECT_TRUE(g.Table.WaitingForUser) << "the interrupted wait would end without its answer";
  EXPECT_TRUE(g.FormContinue == before);
  EXPECT_EQ(g.ContinueMode, ContinueLayout::Waiting);
  EXPECT_EQ(t.platform.messages().size(), 4u);
}

// A report opens its own wait inside the wait for the call. Pressing its Continue must not count
// as an answer to the outer wait, or the suggested 1S would be committed before the user clicks
// 2C.
TEST(ProblemReport, AReportDuringTheUsersCallCommitsOnlyTheUsersCall) {
  TestGame t;
  Program& g = t.g;
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.Auction.AuctionRunning = true;
  g.Auction.Calls[1][1] = Code("1S");  // the engine's suggestion
  t.platform.answers = {MsgAnswer::Yes, MsgAnswer::Yes};  // report it; open the page
  bool reported = false;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    if (!reported) {
      // Set first, because the report dispatches through this same handler and would otherwise
      // start another report.
      reported = true;
      ReportError(game, "Formcontinue lost focus");  // raised by a handler during the wait
      return;
    }
    if (game.FormContinue.Visible) {
      game.FormContinue.ComWaitForYou_Click(game);
      return;
    }
    if (game.Play.WaitingForCard) game.FormBidTable.bidtable_Click(game, Code("2C"));
  };
  Bid2Screen(g, seat::South);
  EXPECT_TRUE(reported);
  EXPECT_EQ(t.platform.opened, std::vector<std::string>{t.folder.str() + "/reporterror.htm"});
  EXPECT_EQ(g.Auction.Calls[1][1], Code("2C"));
  EXPECT_EQ(g.Auction.Contract, Code("2C"));
}

// During the replay the recorded 1S stands at South's first turn. Pressing Play ends the replay,
// and the call must be taken out of the window and the contract before the bidding box asks the
// user, whose 2C then takes its place.
TEST(Replay, PlayAtTheUsersTurnWithdrawsTheReplayedCallAndLetsTheUserCall) {
  TestGame t;
  Program& g = t.g;
  NoPauses(g);
  g.AllBidsWindowLoaded = true;
  fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal, kSlamAuction, {});
  int stops = 0;
  bool boxShown = false;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    if (game.FormContinue.Visible && game.ContinueMode == ContinueLayout::ReplayBar && game.Auction.Round == 1 &&
        game.Table.SeatToAct == seat::South && game.Replay.Running) {
      ++stops;
      if (game.Table.WaitingForUser && game.Auction.Calls[1][1] == Code("1S")) {
        // The replayed call is on the table while the replay waits.
        EXPECT_EQ(game.FormAllBidsTable.labelTableofBids[1].Caption, "  1S");
        game.FormContinue.ComWaitForYou_Click(game);  // "  Play"
        // The click only signals the wait; the call is still shown here and is withdrawn once the
        // program goes on.
        EXPECT_EQ(game.FormAllBidsTable.labelTableofBids[1].Caption, "  1S");
        return;
      }
    }
    if (game.Play.WaitingForCard && game.Auction.AuctionRunning) {
      boxShown = true;
      // Withdrawn before the user calls.
      EXPECT_EQ(game.FormAllBidsTable.labelTableofBids[1].Caption, "   ");
      EXPECT_EQ(game.Auction.Contract, 0);
      game.FormBidTable.bidtable_Click(game, Code("2C"));
      // The call has been clicked, which is all that is checked, so the rest of the hand is not
      // played.
      game.Quitting = true;
      return;
    }
    if (game.FormContinue.Visible) fixture::PressContinue(game);
  };
  NewGame(g);
  EXPECT_GE(stops, 1);
  EXPECT_TRUE(boxShown);
  EXPECT_FALSE(g.Replay.Running);
  EXPECT_EQ(g.Auction.Calls[1][1], Code("2C"));
}

TEST(Replay, TheReviewOfAHandStopsAtTheUsersCardsAndPlayHandsThemBack) {
  TestGame t;
  Program& g = t.g;
  NoPauses(g);
  fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal, kSlamAuction, fixture::kSlamTricks);
  // Takes the script out of the replay while the marker below asks for the saved hand, so that
  // NewGame itself must start the review.
  g.Replay.Unload();  // the saved hand is being reviewed
  g.SavedHandMarker = "RestartFromCBF";
  int stops = 0;
  User user;
  user.before = [&](Program& game) {
    if (game.Play.PlayRunning && game.Replay.Running && game.ContinueMode == ContinueLayout::ReplayBar &&
        game.FormContinue.Visible && game.Table.WaitingForUser) {
      // The first two stops fall through to Act, which presses Continue and lets the recorded card
      // stand. At the third the user takes over.
      if (++stops == 3)
        game.FormContinue.ComWaitForYou_Click(game);  // "  Play": the user plays on
    }
  };
  t.platform.onDispatch = [&](Game&) { user.Act(t.g); };
  g.HandOver = [](Game& game) { game.Quitting = true; };
  NewGame(g);
  // Exactly three: once the user plays on, the replay bar must not stop him again.
  EXPECT_EQ(stops, 3);
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(g.Play.TricksPlayed, 13);
  EXPECT_GT(user.cardWaits, 0) << "after Play the user's clicks choose";
  // The marker is used up, or the next NewGame would start the same hand again.
  EXPECT_TRUE(g.SavedHandMarker.empty());
  EXPECT_FALSE(g.Replay.Running);
}
