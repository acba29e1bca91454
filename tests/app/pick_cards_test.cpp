/*
 * Tests the dialog in which the user lays out the four hands card by card, and the deal that
 * follows from it. The fixture tests open the form directly and call its click and drop handlers,
 * then compare the pictures' positions with the owner table, the hand slots and the count for each
 * seat, which have to agree. The later tests go through the menu: one modal callback picks cards
 * and ends the dialog, or a dispatch callback looks at the running game and then sets Quitting so
 * that the menu click can return.
 */
#include "app/pick_cards_dialog.h"

#include <gtest/gtest.h>

#include "core/hand_fixture.h"
#include "dialog_fixture.h"

using fixture::Card;
using Pick = FormPickCardsModel;

namespace {

// The dialog open, as the menu item opens it, for a test to act on.
struct PickCardsDialog : ::testing::Test {
  TestGame t;
  // The two references point into t, and members are initialised in the order of declaration, so t
  // has to stay first.
  Program& g = t.g;
  Pick& d = g.FormPickCards;
  // Load comes before activation, as for a form that is shown. No modal wait runs here, so a test
  // can mix handler calls with checks while the dialog stays open.
  void SetUp() override {
    g.Table.HumanSeat = seat::South;
    d.Loaded = true;
    d.Form_Load(g);
    d.Form_Activate(g);
  }
  int Total() const {
    int n = 0;
    for (int s = 1; s <= 4; ++s) n += d.PickedCount[s];
    return n;
  }
  // A card in its suit row can be dragged and stands at a place fixed by its rank: rank 1 is two
  // card steps from the frame's left edge and rank 13 fourteen steps. A gap therefore stays where
  // a picked card was.
  bool InSuitRow(int card) const {
    const Control& frame = d.FrameSuit[SuitOf(card)];
    const auto& image = d.ImageCard[card];
    return image.DragMode && image.Top > frame.Top && image.Top < frame.Top + frame.Height &&
           image.Left == frame.Left + (RankOf(card) + 1) * d.CardStep;
  }
  // Returns the slot, from 1, at which a card's picture stands in a seat's frame, or 0 if it can
  // still be dragged or lies above or below the frame. Slot 1 is two steps from the left edge, so
  // 2 - 1 = 1.
  int ColumnInHand(int card, int seat) const {
    const Control& frame = d.FrameHand[seat];
    const auto& image = d.ImageCard[card];
    if (image.DragMode || image.Top < frame.Top || image.Top > frame.Top + frame.Height) return 0;
    return (image.Left - frame.Left) / d.CardStep - 1;
  }
};

}  // namespace

TEST_F(PickCardsDialog, OpensWithEveryCardInItsSuitRowInTheCornerView) {
  EXPECT_EQ(d.Caption, "PickCards");
  EXPECT_FALSE(d.HasCloseBox());
  for (int card = 1; card <= 52; ++card) {
    EXPECT_TRUE(InSuitRow(card)) << card;
    EXPECT_EQ(d.ImageCard[card].Pic.index, FaceIndexOf(card));
    EXPECT_FALSE(d.ImageCard[card].Stretch) << "the corner view";
    EXPECT_EQ(g.Table.CardOwner[card], 0);
  }
  EXPECT_TRUE(d.CornerView);
  EXPECT_FALSE(d.CommandPlay.Enabled);
  EXPECT_EQ(d.CheckHere[seat::South].Value, 1);
  EXPECT_EQ(d.CheckDeal[seat::South].Value, 1) << "South deals when no dealer was set";
  EXPECT_EQ(g.Table.Dealer, seat::South);
  // Its size comes from the screen: 50 pixels less than its height, 80 % of its width.
  EXPECT_EQ(d.Height, g.platform().ScreenHeight() - 750);
  EXPECT_EQ(d.Width, g.platform().ScreenWidth() * 8 / 10);
  EXPECT_EQ(d.RowHeight, d.Height / 10);
  // Fifteen steps to a frame leave room for the thirteen places at steps 2 to 14.
  EXPECT_EQ(d.CardStep, d.FrameSuit[1].Width / 15);

  d.CommandFaces_Click(g);
  EXPECT_TRUE(d.ImageCard[1].Stretch);
  d.CommandFaces_Click(g);
  EXPECT_FALSE(d.ImageCard[1].Stretch) << "Faces twice returns to the corner view";
}

TEST_F(PickCardsDialog, ClicksFillTheHereHandAndATakenBackCardClosesTheGap) {
  const char* seven[] = {"AS", "KS", "QS", "JS", "TS", "9S", "8S"};
  // Cards take slots in the order of the clicks, so TS lands in slot 5, 9S in slot 6 and 8S in
  // slot 7.
  for (const char* c : seven) d.ImageCard_Click(g, Card(c));
  EXPECT_EQ(d.PickedCount[seat::South], 7);
  EXPECT_EQ(ColumnInHand(Card("8S"), seat::South), 7);
  d.ImageCard_Click(g, Card("TS"));  // the fifth card back to its suit row
  EXPECT_TRUE(InSuitRow(Card("TS")));
  EXPECT_EQ(g.Table.CardOwner[Card("TS")], 0);
  EXPECT_EQ(ColumnInHand(Card("9S"), seat::South), 5);
  EXPECT_EQ(ColumnInHand(Card("8S"), seat::South), 6);
  // The slot table has to close up together with the pictures: 9S moves from 6 to 5, 8S from 7 to
  // 6, and slot 7 is cleared to 0.
  EXPECT_EQ(g.Table.HandSlots[5][seat::South], Card("9S"));
  EXPECT_EQ(g.Table.HandSlots[7][seat::South], 0);
  EXPECT_EQ(d.PickedCount[seat::South], 6);

  // The thirteenth card of South moves the Here check to West.
  const char* more[] = {"7S", "6S", "5S", "4S", "3S", "2S", "AH"};
  // South holds six cards after the one taken back, so these seven bring it to thirteen, with AH
  // in the last slot.
  for (const char* c : more) d.ImageCard_Click(g, Card(c));
  EXPECT_EQ(d.PickedCount[seat::South], 13);
  EXPECT_EQ(d.CheckHere[seat::West].Value, 1);
  EXPECT_EQ(d.CheckHere[seat::South].Value, 0);
  EXPECT_EQ(ColumnInHand(Card("AH"), seat::South), 13);
  d.ImageCard_Click(g, Card("AD"));
  EXPECT_EQ(ColumnInHand(Card("AD"), seat::West), 1);

  // A fourteenth card by a drop is ignored; a drop places a card in any hand.
  d.FrameHand_DragDrop(g, seat::South, Card("KH"));
  EXPECT_EQ(d.PickedCount[seat::South], 13);
  // The Here check is on West at this point, yet the card goes to East: a drop follows the frame
  // it lands on, a click the checked box.
  d.FrameHand_DragDrop(g, seat::East, Card("KH"));
  EXPECT_EQ(g.Table.CardOwner[Card("KH")], seat::East);
  EXPECT_EQ(ColumnInHand(Card("KH"), seat::East), 1);

  // No Here box: a click on a suit-row card does nothing.
  ClickBox(d.CheckHere[seat::West], [&] { d.CheckHere_Click(g, seat::West); });
  d.ImageCard_Click(g, Card("QH"));
  EXPECT_EQ(g.Table.CardOwner[Card("QH")], 0);
}

TEST_F(PickCardsDialog, PlayIsEnabledExactlyWhileEveryHandHoldsThirteenCards) {
  d.CommandFillout_Click(g);
  EXPECT_TRUE(d.CommandPlay.Enabled);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(d.PickedCount[s], 13);
  // The card is read before the click, because taking it out closes the gap and slot 4 then holds
  // another card.
  const int card = g.Table.HandSlots[4][seat::North];
  d.ImageCard_Click(g, card);
  EXPECT_FALSE(d.CommandPlay.Enabled) << "a card taken back out of a hand";
  // North is down to twelve cards, so the drop is accepted and brings the hand back to thirteen.
  d.FrameHand_DragDrop(g, seat::North, card);
  EXPECT_TRUE(d.CommandPlay.Enabled);
  d.CommandReset_Click(g);
  EXPECT_FALSE(d.CommandPlay.Enabled);
  EXPECT_EQ(Total(), 0);
  for (int c = 1; c <= 52; ++c) {
    EXPECT_TRUE(InSuitRow(c)) << c;
    EXPECT_EQ(g.Table.CardOwner[c], 0);
  }
}

TEST_F(PickCardsDialog, FilloutDealsOnlyTheCardsNotYetPlaced) {
  for (const char* c : {"AS", "KS", "QS", "JS", "TS", "9S", "8S", "7S", "6S", "5S", "4S",
                               "3S", "2S"})
    d.ImageCard_Click(g, Card(c));
  d.CommandFillout_Click(g);
  // Index 0 counts the cards without an owner and 1 to 4 those of each seat. South already has all
  // thirteen spades, so the other 39 cards must fill the three remaining hands.
  int count[5] = {};
  for (int c = 1; c <= 52; ++c) ++count[g.Table.CardOwner[c]];
  EXPECT_EQ(count[0], 0);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(count[s], 13) << s;
  for (int r = 1; r <= 13; ++r) EXPECT_EQ(g.Table.CardOwner[CardOf(4, r)], seat::South);
  for (int s = 1; s <= 4; ++s)
    for (int slot = 1; slot <= 13; ++slot) {
      // The three records of a card's place are checked against each other: the slot table, the
      // owner table and the position of the picture.
      const int c = g.Table.HandSlots[slot][s];
      EXPECT_EQ(g.Table.CardOwner[c], s);
      EXPECT_EQ(ColumnInHand(c, s), slot);
    }
}

TEST(PickCards, PlayDealsThePickedCardsWithTheChosenDealerAndRestoresTheFlags) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = seat::South;
  NoPauses(g);
  g.FormTheHands.Form_Load(g);
  g.SameHandActive = true;  // still an empty owner table on opening
  // A full owner table together with the same-hand flag would show up in the dialog if opening did
  // not clear the table.
  g.Table.CardOwner.fill(seat::North);
  g.MDIDRAQ.WindowState = 0;
  Arr<int, 1, 52> picked{};
  t.platform.onModal = OnDialog<Pick>([&](Game&, Pick& d) {
    Program& game = t.g;
    EXPECT_EQ(game.MDIDRAQ.WindowState, 2) << "maximised while the dialog is up";
    for (int c = 1; c <= 52; ++c) EXPECT_EQ(game.Table.CardOwner[c], 0);
    ClickBox(d.CheckDeal[seat::East], [&] { d.CheckDeal_Click(game, seat::East); });
    d.CommandFillout_Click(game);
    // The layout is copied before Play, so that the check during the auction compares the dealt
    // cards with what was picked.
    picked = game.Table.CardOwner;
    d.CommandPlay_Click(game);
  });
  bool dealt = false;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    // Quitting is set on the first dispatch whether or not the auction is running, so dealt has to
    // be checked after the menu click; without it these expectations could be skipped unnoticed.
    if (game.Auction.AuctionRunning && !dealt) {
      dealt = true;
      EXPECT_TRUE(game.Table.CardOwner == picked);
      EXPECT_EQ(game.Table.Dealer, seat::East);
      // A picked hand carries the number 0, whereas the fresh deal in the next test must have
      // another number.
      EXPECT_EQ(game.Table.HandNumber, 0);
      EXPECT_FALSE(game.MDIDRAQ.MenuPickCards.Enabled);
      EXPECT_FALSE(game.MDIDRAQ.MenuDeal.Enabled);
    }
    game.Quitting = true;
  };
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuPickCards);
  EXPECT_TRUE(dealt);
  EXPECT_EQ(g.MDIDRAQ.WindowState, 0) << "the main window's state back";
  // Play deals the picked cards and dealer, but the user's own choice of same hand or same dealer
  // has to survive it: one flag was on before, the other off.
  EXPECT_TRUE(g.SameHandActive);
  EXPECT_FALSE(g.SameDealerActive) << "the flags as they were";
  EXPECT_TRUE(g.MDIDRAQ.MenuPickCards.Enabled && g.MDIDRAQ.MenuDeal.Enabled);
  EXPECT_EQ(g.ErrorReports, 0) << g.LastErrorText;
}

TEST(PickCards, CancelLeavesNoPartLayoutForALaterSameHandDeal) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = seat::South;
  g.FormTheHands.Form_Load(g);
  t.platform.onModal = OnDialog<Pick>([&t](Game&, Pick& d) {
    Program& game = t.g;
    d.ImageCard_Click(game, Card("AS"));
    d.ImageCard_Click(game, Card("KS"));
    d.CommandCancel_Click(game);
  });
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuPickCards);
  // AS and KS had South as owner before Cancel. They must be released, or the same-hand deal below
  // would find a layout of two cards.
  for (int c = 1; c <= 52; ++c) EXPECT_EQ(g.Table.CardOwner[c], 0) << c;
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuSameHand);
  // Both hooks set Quitting, so the deal ends whether it reaches the end of a hand or a dispatch
  // first.
  g.HandOver = [](Game& game) { game.Quitting = true; };
  t.platform.onDispatch = [](Game& game) { game.Quitting = true; };
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuDeal);
  EXPECT_NE(g.Table.HandNumber, 0) << "a fresh deal";
  EXPECT_EQ(g.ErrorReports, 0) << g.LastErrorText;
}

TEST(PickCards, IsNotOfferedWhileAHandIsInProgress) {
  TestGame t;
  Program& g = t.g;
  g.Table.HumanSeat = seat::South;
  NoPauses(g);
  g.FormTheHands.Form_Load(g);
  bool seen = false;
  t.platform.onDispatch = [&](Game&) {
    Program& game = t.g;
    if (game.Auction.AuctionRunning && !seen) {
      seen = true;
      EXPECT_FALSE(game.MDIDRAQ.MenuPickCards.Enabled);
      game.MDIDRAQ.MenuPickCards.Click();  // the handler itself refuses too
      EXPECT_TRUE(t.platform.dialogs.empty());
    }
    game.Quitting = true;
  };
  g.MDIDRAQ.ClickMenu(g.MDIDRAQ.MenuDeal);
  // Shows that the auction was reached; otherwise the checks in the callback would never have run
  // and the test would pass without them.
  EXPECT_TRUE(seen);
}
