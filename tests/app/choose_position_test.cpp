/*
 * Checks what changing seat from the menu does to a game: which hands lie face up, whose side is
 * ours, the captions that follow from it, and a pending wait for the user. The tests queue an
 * answer in the scripted platform and then click the menu item, so the answer has to be there
 * before the click. One test plays a whole deal and changes seat from inside the dispatch
 * callback; the others look at the state right after the click.
 */
#include <gtest/gtest.h>

#include "app/option_dialogs.h"
#include "core/auction_queries.h"
#include "core/hand_fixture.h"
#include "core/table_hands.h"
#include "dialog_fixture.h"
#include "tablewin/table_windows.h"

namespace {

// The references are bound in the order of declaration, so t must stay before g, and g before m.
struct ChoosePosition : ::testing::Test {
  TestGame t;
  Program& g = t.g;
  MDIDRAQModel& m = g.MDIDRAQ;
  void SetUp() override {
    g.Table.HumanSeat = seat::South;
    g.OurSide = 1;
    g.TheirSide = 2;
    g.FormTheHands.Form_Load(g);
  }
  void Choose(const std::string& answer) {
    t.platform.inputs.push_back(answer);
    m.ClickMenu(m.MenuChoosePosition);
  }
};

}  // namespace

TEST_F(ChoosePosition, ALowerCaseEPutsTheUserEastWithTheSidesCaptionsAndMajorsFollowing) {
  g.ScorePad.BelowLine[1][1] = 100;  // North-South alone vulnerable
  // Rubbers and the score below the line are kept for side 1, North-South, whoever the user is.
  // Once the user sits East, the 2 rubbers of side 1 must read as THEY 2.
  g.RubbersWon[1] = 2;
  g.FourCardMajors = {{{false, true}}};  // North-South five-card majors
  Choose("e");
  EXPECT_EQ(t.platform.shown.back().text, "What direction do you want to play?");
  EXPECT_EQ(g.Table.HumanSeat, seat::East);
  EXPECT_EQ(g.SavedHumanSeat, seat::South);
  EXPECT_TRUE(g.HandFaceUp[seat::East]);
  EXPECT_FALSE(g.HandFaceUp[seat::South]);
  EXPECT_EQ(g.OurSide, 2);
  EXPECT_EQ(g.TheirSide, 1);
  EXPECT_EQ(g.FormScore.Caption, "THEM      US");
  EXPECT_EQ(g.FormTheHands.LabelVulnerable.Caption, "They're Vul.");
  EXPECT_EQ(m.MenuShowWonLostRubbers.Caption, "WE  0\\THEY  2");
  // Each partnership keeps its majors: North-South still open five-card majors.
  EXPECT_FALSE(OpensFourCardMajors(g, seat::North));
  EXPECT_TRUE(OpensFourCardMajors(g, seat::West));

  // The majors dialog shows each partnership under its own name.
  t.platform.onModal = OnDialog<FormMajorsModel>([](Game&, FormMajorsModel& d) {
    // Index 0 is the four-card box, index 1 the five-card box. The boxes go by partnership, not by
    // user and opponents, so moving the user to East must not swap them.
    EXPECT_EQ(d.CheckNS[1].Value, 1) << "North South: five-card majors";
    EXPECT_EQ(d.CheckEW[0].Value, 1);
  });
  m.ClickMenu(m.MenuMajors);

  // Back to North: North-South vulnerable is now "We're Vul.".
  Choose("North, please");
  EXPECT_EQ(g.Table.HumanSeat, seat::North);
  EXPECT_EQ(g.FormTheHands.LabelVulnerable.Caption, "We're Vul.");
  EXPECT_EQ(g.FormScore.Caption, "US      THEM");
  EXPECT_FALSE(OpensFourCardMajors(g, seat::South));
  EXPECT_TRUE(OpensFourCardMajors(g, seat::East));
  // The second value on this line is the user's seat; 3 is North.
  EXPECT_EQ(SettingsLine(g, 12), "0,3,#FALSE#");
}

TEST_F(ChoosePosition, AnAnswerOfNoSeatKeepsTheSeatAndEndsNoWait) {
  for (const char* answer : {"", "x", "south"}) {
    // Both flags are set anew for each answer, so a wait ended by one answer cannot be mistaken
    // for the work of the next.
    g.Play.WaitingForCard = true;
    g.Table.WaitingForUser = true;
    Choose(answer);
    EXPECT_EQ(g.Table.HumanSeat, seat::South) << answer;
    EXPECT_TRUE(g.HandFaceUp[seat::South]) << answer;
    EXPECT_TRUE(g.Play.WaitingForCard && g.Table.WaitingForUser) << answer;
  }
}

TEST_F(ChoosePosition, WithoutAUserSeatNothingHappens) {
  g.Table.HumanSeat = 0;
  const auto faceUp = g.HandFaceUp;
  Choose("E");
  EXPECT_EQ(g.Table.HumanSeat, 0);
  EXPECT_TRUE(g.HandFaceUp == faceUp);
  EXPECT_TRUE(t.platform.shown.empty()) << "no question";
}

TEST_F(ChoosePosition, DuringThePlayTheUsersWaitEndsAndTheHandGoesOnFromTheNewSeat) {
  NoPauses(g);
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.SameHandActive = g.SameDealerActive = true;
  m.MenuPlayThem.Checked = true;
  g.Options.PlayLastCards = false;  // every card of the user's comes from a click
  bool moved = false;
  int eastCards = 0, eastLeft = 0, southCardsAfter = 0;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    if (game.FormContinue.Visible) {
      fixture::PressContinue(game);
    } else if (game.Play.WaitingForCard && game.Auction.AuctionRunning && game.BidTableLoaded) {
      game.FormBidTable.bidtable_Click(game, call::Pass);
    } else if (game.Play.WaitingForCard && game.Play.PlayRunning) {
      if (!moved) {
        moved = true;
        // Works out how many cards East still holds: 13 less one for each trick East has already
        // played to. If East has played to one trick, 12 are left, and the user must be asked for
        // exactly 12.
        eastLeft = 13;
        for (int trick = 1; trick <= 13; ++trick)
          eastLeft -= game.Play.PlayedCards[trick][seat::East] != 0;
        t.platform.inputs.push_back("East");
        game.MDIDRAQ.ClickMenu(game.MDIDRAQ.MenuChoosePosition);
        EXPECT_FALSE(game.Play.WaitingForCard || game.Table.WaitingForUser);
        // The seat change has just ended the wait, so no card may be clicked in this call. A later
        // dispatch finds the wait for the new seat.
        return;
      }
      if (game.Table.SeatToAct == seat::East) ++eastCards;
      if (game.Table.SeatToAct == seat::South) ++southCardsAfter;
      fixture::ClickLegalCard(game);
    }
  };
  // Without this the game could go on to another deal, and the counts below would no longer be
  // those of one hand.
  g.HandOver = [](Game& game) { game.Quitting = true; };
  m.ClickMenu(m.MenuDeal);
  EXPECT_TRUE(moved);
  EXPECT_EQ(g.ErrorReports, 0) << g.LastErrorText;
  EXPECT_EQ(g.Play.TricksPlayed, 13);
  EXPECT_EQ(eastCards, eastLeft) << "the user plays East's cards from then on";
  EXPECT_EQ(southCardsAfter, 0);
}

TEST_F(ChoosePosition, AnExposedDummyStaysFaceUpWhenTheUserLeavesIt) {
  fixture::SetDeal(g, seat::North, fixture::kSlamDeal);
  g.Play.PlayRunning = true;
  g.Auction.AuctionRunning = false;
  g.Play.Declarer = seat::North;
  g.Play.Dummy = seat::South;  // the user is dummy
  g.Play.DummyExposed = true;
  ArrangeHands(g);
  Choose("W");
  EXPECT_EQ(g.Table.HumanSeat, seat::West);
  EXPECT_TRUE(HandShownFaceUp(g, seat::South)) << "dummy lies face up on the table";
  // The option only decides which picture is drawn; a corner and a full face both show the card.
  for (int slot = 1; slot <= 13; ++slot)
    EXPECT_EQ(g.FormTheHands.cards[slot].Pic.kind, g.Options.Faces ? Picture::Kind::Corner
                                                                   : Picture::Kind::Face)
        << slot;
}
