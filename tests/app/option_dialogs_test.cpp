/*
 * Opens each option dialog through its menu item on a test game and checks what its controls show,
 * what the game then holds and, in most cases, the settings line that results. A test first puts a
 * callback in platform.onModal, which plays the user while the dialog is up, so it has to be set
 * before ClickMenu. Once ClickMenu returns, the dialog has closed and the stored values can be
 * read. The arrangement and majors dialogs store at the close, while the speed bars write their
 * pause at once, so some checks belong inside the callback and others after it.
 */
#include "app/option_dialogs.h"

#include <gtest/gtest.h>

#include "app/arrange_hands_dialog.h"
#include "rules/types.h"
#include "dialog_fixture.h"

namespace {

using Arrange = FormArrangeHandsModel;

// Box numbers run from 1 to 12 and come back in ascending order, so expected lists must be written
// in that order too.
std::vector<int> CheckedBoxes(const Arrange& d) {
  std::vector<int> boxes;
  for (int i = 1; i <= 12; ++i)
    if (d.Checksuit[i].Value) boxes.push_back(i);
  return boxes;
}

void ClickArrangeBox(Program& g, Arrange& d, int i) {
  ClickBox(d.Checksuit[i], [&] { d.Checksuit_Click(g, i); });
}

// Opens the arrangement dialog from its menu item, clicks the boxes given
// and closes it; returns the code it stored.
int ArrangeWithClicks(TestGame& t, std::vector<int> clicks) {
  // The callback stays in the platform after this function returns, so it holds its own copy of
  // the clicks; the test game is taken by reference and must outlive it.
  t.platform.onModal = OnDialog<Arrange>([clicks, &t](Game&, Arrange& d) {
    Program& g = t.g;
    for (int i : clicks) ClickArrangeBox(g, d, i);
  });
  t.g.MDIDRAQ.ClickMenu(t.g.MDIDRAQ.MenuSetHandArrangement);
  return t.g.HandArrangement;
}

}  // namespace

TEST(ArrangeHandsDialog, OpensOnTheStoredCodeAndStoresTheBoxesItShowsAtTheClose) {
  TestGame t;
  std::vector<int> shown;
  t.platform.onModal = OnDialog<Arrange>([&](Game& g, Arrange& d) {
    shown = CheckedBoxes(d);
    // Index 1 of a seat's pair is pips on the left and index 0 pips on the right; a new game
    // starts with the left for all four seats.
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(d.Pips(seat)[1].Value, 1) << seat;
  });
  t.g.MDIDRAQ.ClickMenu(t.g.MDIDRAQ.MenuSetHandArrangement);
  EXPECT_EQ(shown, (std::vector<int>{1, 5, 9, 12}));
  EXPECT_EQ(t.platform.dialogs, std::vector<std::string>{"Hand Arrangement"});
  EXPECT_EQ(t.g.HandArrangement, 2159) << "closed without a change";

  // The code is a sum: a suit-order box counts its number times 100, a colour box its number times
  // 10, an aces box its number, and boxes 11 and 12 add 1000 and 2000. The opening boxes 1, 5, 9
  // and 12 give 100 + 50 + 9 + 2000 = 2159; clicking 4 and 8 replaces 1 and 9, giving 400 + 50 + 8
  // + 2000 = 2458.
  struct Case {
    std::vector<int> clicks;
    int code;
  } cases[] = {
      {{7}, 2179},        // Red on the Left unchecks Short Suits on End
      {{12}, 159},        // no trump box: the trump suit is not moved
      {{11}, 1159},       // Trump on the Left unchecks Trump on the Right
      {{9}, 2150},        // no aces box
      {{4, 8}, 2458},
      {{1}, 2159},        // the one checked suit-order box stays checked
      {{5}, 2159},        // so does the one checked colour box
      {{6, 6}, 2169},
  };
  for (const Case& c : cases) {
    // A new game for each case, so that the clicks start from 2159 again and not from the code the
    // case before stored.
    TestGame u;
    EXPECT_EQ(ArrangeWithClicks(u, c.clicks), c.code) << c.code;
  }
}

TEST(ArrangeHandsDialog, ANewActivationKeepsTheUsersClicksAndAReopeningShowsTheStore) {
  TestGame t;
  t.g.HandArrangement = 159;
  t.platform.onModal = OnDialog<Arrange>([&t](Game&, Arrange& d) {
    Program& g = t.g;
    // 159 opens with boxes 1, 5 and 9. Box 3 takes over from box 1, so the close stores 300 + 50 +
    // 9 = 359. Reading the store again on activation would bring box 1 back.
    ClickArrangeBox(g, d, 3);
    d.Pip_Click(g, seat::East, 0);
    // Another window had the focus, and the dialog is active again.
    d.Form_Activate(g);
    EXPECT_EQ(CheckedBoxes(d), (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(d.PipEast[0].Value, 1);
  });
  t.g.MDIDRAQ.ClickMenu(t.g.MDIDRAQ.MenuSetHandArrangement);
  EXPECT_EQ(t.g.HandArrangement, 359);
  EXPECT_FALSE(t.g.Options.PipsLeftEast);
  // After the code come the pips-left flags, with South and North in the first two places, then
  // West and East.
  EXPECT_EQ(SettingsLine(t.g, 3), "359,#TRUE#,#TRUE#,#TRUE#,#FALSE#");

  t.platform.onModal = OnDialog<Arrange>([](Game&, Arrange& d) {
    EXPECT_EQ(CheckedBoxes(d), (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(d.PipEast[1].Value, 0);
  });
  t.g.MDIDRAQ.ClickMenu(t.g.MDIDRAQ.MenuSetHandArrangement);
}

TEST(ArrangeHandsDialog, PipsOnTheRightPutTheLastSlotOnTopOfTheHand) {
  TestGame t;
  t.platform.onModal = OnDialog<Arrange>([&t](Game&, Arrange& d) {
    Program& g = t.g;
    d.Pip_Click(g, seat::South, 0);
    d.Pip_Click(g, seat::North, 0);
  });
  t.g.MDIDRAQ.ClickMenu(t.g.MDIDRAQ.MenuSetHandArrangement);
  EXPECT_FALSE(t.g.Options.PipsLeftSouth);
  const auto& cards = t.g.FormTheHands.cards;
  // Finds the card drawn uppermost in a range of card images. The images lie in blocks of thirteen
  // by seat: South from 1, West from 14, North from 27 and East from 40.
  auto top = [&](int from, int to) {
    int best = from;
    for (int i = from; i <= to; ++i)
      if (cards[i].ZOrder > cards[best].ZOrder) best = i;
    return best;
  };
  // The end that lies on top depends on the seat as well as on the pips: with pips on the right it
  // is South's last image but North's first.
  EXPECT_EQ(top(1, 13), 13);   // South, pips on the right
  EXPECT_EQ(top(27, 39), 27);  // North, pips on the right
  EXPECT_EQ(top(40, 52), 52);  // East, pips on the left
  EXPECT_EQ(top(14, 26), 14);  // West, pips on the left
  EXPECT_EQ(SettingsLine(t.g, 3), "2159,#FALSE#,#FALSE#,#TRUE#,#TRUE#");
}

TEST(WhosVisibleDialog, ShowsTheHandsFaceUpAndKeepsTheUsersOwnHandVisible) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = seat::South;
  t.platform.onModal = OnDialog<FormWhosVisibleModel>([&t](Game&, FormWhosVisibleModel& d) {
    Program& game = t.g;
    EXPECT_EQ(d.ButtonVisibleSouth[1].Value, 1);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(d.Buttons(c)[0].Value, 1) << c;
    EXPECT_FALSE(d.ButtonVisibleSouth[0].Visible) << "the user's hand stays face up";
    EXPECT_TRUE(d.ButtonVisibleWest[0].Visible);
    // The All row sets the hands together, and a later click on one seat still changes that seat
    // alone. North, the third entry, is therefore the one false flag in the result.
    d.Button_Click(game, FormWhosVisibleModel::kAll, 1);
    EXPECT_EQ(d.ButtonVisibleNorth[1].Value, 1);
    d.Button_Click(game, seat::North, 0);
  });
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuShowCards);
  EXPECT_EQ(g.HandFaceUp, (Arr<bool, 1, 4>{{{true, true, false, true}}}));
  EXPECT_EQ(SettingsLine(g, 5), "#TRUE#,#TRUE#,#FALSE#,#TRUE#");

  // All Invisible turns the three others down, the user's own hand too when
  // the user sits among them; South is not touched.
  g.Table.HumanSeat = seat::West;
  g.HandFaceUp = {{{true, true, true, true}}};
  t.platform.onModal = OnDialog<FormWhosVisibleModel>([&t](Game&, FormWhosVisibleModel& d) {
    Program& game = t.g;
    EXPECT_EQ(d.ButtonVisibleAll[1].Value, 1) << "every hand is face up";
    EXPECT_FALSE(d.ButtonVisibleWest[0].Visible);
    EXPECT_TRUE(d.ButtonVisibleSouth[0].Visible);
    d.Button_Click(game, FormWhosVisibleModel::kAll, 0);
  });
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuShowCards);
  EXPECT_EQ(g.HandFaceUp, (Arr<bool, 1, 4>{{{true, false, false, false}}}));
}

TEST(MajorsDialog, EachColumnKeepsOneCheckAndIsStoredForItsPartnershipAtTheClose) {
  TestGame t;
  Program& g = t.g;
  g.OurSide = 1;
  g.TheirSide = 2;
  t.platform.onModal = OnDialog<FormMajorsModel>([&t](Game&, FormMajorsModel& d) {
    Program& game = t.g;
    EXPECT_EQ(d.CheckNS[0].Value, 1);
    EXPECT_EQ(d.CheckEW[0].Value, 1);
    // A click on the checked box must not leave the column empty, so the handler has to check it
    // again. The first argument of Check_Click is the column, 0 for NS and 1 for EW; the second is
    // the box.
    ClickBox(d.CheckEW[0], [&] { d.Check_Click(game, 1, 0); });  // the checked box
    EXPECT_EQ(d.CheckEW[0].Value, 1);
    EXPECT_EQ(d.CheckEW[1].Value, 0);
    ClickBox(d.CheckNS[1], [&] { d.Check_Click(game, 0, 1); });
    EXPECT_EQ(d.CheckNS[0].Value, 0);
    EXPECT_TRUE(game.FourCardMajors[1]) << "stored only at the close";
  });
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuMajors);
  EXPECT_FALSE(g.FourCardMajors[1]);
  EXPECT_TRUE(g.FourCardMajors[2]);
  EXPECT_EQ(SettingsLine(g, 8), "#FALSE#,#TRUE#");
}

TEST(SpeedDialog, TheBarsSetThePausesAtOnceAndOpeningRewritesNone) {
  TestGame t;
  Program& g = t.g;
  g.PauseAfterAllBids = 0;
  // The bar stops at 999 while the caption shows 1500. Setting the bar on opening must not write
  // its clipped value back as the pause.
  g.PauseAfterTrick = 1500;  // beyond the bars' range
  t.platform.onModal = OnDialog<FormSetSpeedModel>([&t](Game&, FormSetSpeedModel& d) {
    Program& game = t.g;
    EXPECT_EQ(d.Text[1].Caption, " 25");
    EXPECT_EQ(d.Text[4].Caption, " 1500") << "shown as stored";
    EXPECT_EQ(d.Scroll[4].Value, 999);
    EXPECT_EQ(game.PauseAfterTrick, 1500) << "opening changes no pause";
    d.Scroll[1].Value = d.Scroll[1].Max;  // the thumb dragged to the right end
    d.Scroll_Change(game, 1);
    EXPECT_EQ(game.PauseAfterBid, 999) << "at once, for the next pause of the hand";
    EXPECT_EQ(d.Text[1].Caption, " 999");
    d.Scroll[2].Value += d.Scroll[2].LargeChange;
    d.Scroll_Change(game, 2);
    // Filling the bars a second time must not store the clipped 999 either; the pause after a
    // trick is still 1500 at the end.
    d.Form_Activate(game);
    EXPECT_EQ(d.Text[2].Caption, " 25");
  });
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuSetSpeed);
  EXPECT_EQ(g.PauseAfterBid, 999);
  EXPECT_EQ(g.PauseAfterAllBids, 25);
  EXPECT_EQ(g.PauseAfterTrick, 1500);
  EXPECT_EQ(SettingsLine(g, 4), "999,25,25,1500,16711680");
}

TEST(AggressivenessDialog, AColumnSetsItsSeatsAggressivenessAlone) {
  TestGame t;
  Program& g = t.g;
  g.BidAggressiveness[4] = 1;
  t.platform.onModal =
      OnDialog<FormPlayerAggressivenessModel>([&t](Game&, FormPlayerAggressivenessModel& d) {
        Program& game = t.g;
        EXPECT_EQ(d.EAggress[1].Value, 1);
        EXPECT_EQ(d.WAggress[2].Value, 1);
        // The second argument is both the button's index and the value stored, so West, the second
        // entry, goes from 2 to 4. East keeps the 1 set above, which shows that the columns do not
        // affect each other.
        d.Aggress_Click(game, seat::West, 4);  // Reckless under "W"
        EXPECT_EQ(d.WAggress[2].Value, 0);
      });
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuSetAggressiveness);
  EXPECT_EQ(g.BidAggressiveness, (Arr<int, 1, 4>{{{2, 4, 2, 1}}}));
  EXPECT_EQ(SettingsLine(g, 7), "2,4,2,1");
  EXPECT_EQ(t.platform.dialogs, std::vector<std::string>{"Player Bidding Aggressiveness"});
}
