// The user's input on the table window: right presses, card clicks, Enter,
// the deck, and the window's load.
#include <gtest/gtest.h>

#include "core/hand_fixture.h"
#include "tablewin/call_symbols.h"

using fixture::Card;

namespace {
// The slam deal on the table, South the user, the play under way.
struct AtTheTable : TestGame {
  AtTheTable() {
    fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
    g.Table.HumanSeat = seat::South;
    g.MainWindowLoaded = true;
    g.MDIDRAQ.Width = 15360;
    g.MDIDRAQ.Height = 11520;
    g.MDIDRAQ.WindowState = 2;
    g.FormTheHands.ReSize(g);
  }
  int SlotOf(int seat, const char* name) const {
    for (int slot = 1; slot <= 13; ++slot)
      if (g.Table.HandSlots[slot][seat] == Card(name)) return slot;
    return 0;
  }
  void UsersCardAwaited(const char* suggestion) {
    g.Play.PlayRunning = true;
    g.Table.SeatToAct = seat::South;
    g.TrickLeader = seat::South;
    g.Play.WaitingForCard = true;
    g.Play.ChosenCard = g.SuggestedCard = Card(suggestion);
    g.FormTheHands.SetPointer(g);
  }
};
}  // namespace

TEST(TableInput, TheRightPressInTheAuctionActsOnlyOnTheUsersTurn) {
  AtTheTable t;
  Program& g = t.g;
  g.Auction.AuctionRunning = true;
  g.BidTableLoaded = true;
  g.SuggestedCall = fixture::Code("2C");
  // West to call: the press changes nothing.
  g.Table.SeatToAct = seat::West;
  g.Play.WaitingForCard = true;
  g.FormTheHands.Form_MouseDown(g, MouseButton::Right);
  EXPECT_EQ(g.Auction.Calls[1][seat::South], -1);
  EXPECT_FALSE(g.FormBidTable.bidtable[fixture::Code("2C")].HasFocus);
  // The user's turn: the box points at the suggestion, an empty cell becomes a pass.
  g.Table.SeatToAct = seat::South;
  g.FormTheHands.Form_MouseDown(g, MouseButton::Right);
  EXPECT_EQ(g.Auction.Calls[1][seat::South], call::Pass);
  EXPECT_TRUE(g.FormBidTable.bidtable[fixture::Code("2C")].HasFocus);
  EXPECT_FALSE(g.MDIDRAQ.MenuShowCompBid.Checked) << "the option is left as it was";
  // A left press does nothing of this.
  g.Auction.Calls[1][seat::South] = -1;
  g.FormTheHands.Form_MouseDown(g, MouseButton::Left);
  EXPECT_EQ(g.Auction.Calls[1][seat::South], -1);
}

TEST(TableInput, TheRightPressInThePlayShowsTheSuggestionOnceOnTheUsersTurnOnly) {
  AtTheTable t;
  Program& g = t.g;
  FormTheHandsModel& w = g.FormTheHands;
  t.UsersCardAwaited("AH");
  const int slot = t.SlotOf(seat::South, "AH");
  ASSERT_NE(slot, 0);
  w.cards_MouseDown(g, 14, MouseButton::Right);  // a press on a West card acts as on the window
  EXPECT_EQ(w.cards[slot].Top, w.SouthRowTop - 5 * 15) << "the suggested card stands out";
  EXPECT_FALSE(g.MDIDRAQ.MenuShowComputerPlay.Checked);
  // Not waiting for the user's card: nothing rises.
  w.PutBackOnLine(seat::South, slot);
  g.Play.WaitingForCard = false;
  w.Form_MouseDown(g, MouseButton::Right);
  EXPECT_EQ(w.cards[slot].Top, w.SouthRowTop);
}

TEST(TableInput, ACardClickCountsOnlyWhileTheHandWaitsForTheUsersCard) {
  AtTheTable t;
  Program& g = t.g;
  FormTheHandsModel& w = g.FormTheHands;
  t.UsersCardAwaited("AH");
  const int slot = t.SlotOf(seat::South, "2C");
  g.Play.WaitingForCard = false;  // no wait for the user's card is on
  w.Cards_Click(g, slot);
  EXPECT_EQ(g.Play.ChosenCard, Card("AH"));
  g.Play.PlayRunning = false;  // the auction: the bidding box waits with the same flag
  g.Play.WaitingForCard = true;
  w.Cards_Click(g, slot);
  EXPECT_EQ(g.Play.ChosenCard, Card("AH"));
  g.Play.PlayRunning = true;
  w.Cards_Click(g, slot);
  EXPECT_EQ(g.Play.ChosenCard, Card("2C"));
  EXPECT_FALSE(g.Play.WaitingForCard);
}

TEST(TableInput, EnterPlaysTheSuggestionWhileShowComputerPlayIsChecked) {
  AtTheTable t;
  Program& g = t.g;
  FormTheHandsModel& w = g.FormTheHands;
  g.MDIDRAQ.MenuShowComputerPlay.Checked = true;
  t.UsersCardAwaited("AH");
  w.Form_KeyPress(g, 'x');
  EXPECT_TRUE(g.Play.WaitingForCard);
  w.Form_KeyPress(g, 13);
  EXPECT_FALSE(g.Play.WaitingForCard);
  EXPECT_EQ(g.Play.ChosenCard, Card("AH"));
  for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(w.cards[slot].Top, w.SouthRowTop);
  // The "Default" button clicks the suggested card's image.
  t.UsersCardAwaited("KH");
  g.Play.ChosenCard = 0;
  w.CommandProblem_Click(g);
  EXPECT_EQ(g.Play.ChosenCard, Card("KH"));
}

TEST(TableWindow, LoadingBringsTheRecordsAndTheContinueWindowAndStacksTheFans) {
  TestGame t;
  Program& g = t.g;
  g.MainWindowLoaded = true;
  g.MDIDRAQ.Width = 15360;
  g.MDIDRAQ.Height = 11520;
  g.Options.BidsMadeUp = true;
  FormTheHandsModel& w = g.FormTheHands;
  w.Form_Load(g);
  EXPECT_TRUE(g.TableWindowLoaded);
  EXPECT_TRUE(g.AllBidsWindowLoaded);
  EXPECT_TRUE(g.FormAllBidsTable.Visible);
  EXPECT_TRUE(g.CardsPlayedWindowLoaded);
  EXPECT_FALSE(g.FormCardsPlayed.Visible);
  EXPECT_TRUE(g.ContinueWindowLoaded);
  EXPECT_EQ(w.Left, 1650) << "room for the records";
  // Pips on the left: each card lies on the one to its left, so that every
  // index corner shows; West's and East's lower cards on the higher ones.
  EXPECT_GT(w.cards[1].ZOrder, w.cards[2].ZOrder);
  EXPECT_GT(w.cards[39].ZOrder, w.cards[38].ZOrder);
  EXPECT_GT(w.cards[14].ZOrder, w.cards[15].ZOrder);
  EXPECT_GT(w.cards[52].ZOrder, w.cards[51].ZOrder);
  // The deck lies over the empty trick images, which the ring puts around it.
  for (int i = 53; i <= 56; ++i) EXPECT_GT(w.cards[0].ZOrder, w.cards[i].ZOrder);
}

TEST(TableWindow, ClickitClicksImageTwoAndResetReviewLastTrickOnlyReports) {
  AtTheTable t;
  Program& g = t.g;
  t.UsersCardAwaited("AH");
  const int second = g.Table.HandSlots[2][seat::South];
  g.TrickLeader = seat::South;
  g.FormTheHands.clickit(g);
  EXPECT_EQ(g.Play.ChosenCard, second);
  g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  g.FormTheHands.ResetReviewLastTrick(g);
  EXPECT_EQ(g.LastErrorText, "ResetReviewLastTrick");
  EXPECT_FALSE(g.HandAborted);
}

TEST(CallSymbols, TheSuitsInTheirColoursOnTheSymbolSurface) {
  EXPECT_EQ(CallSymbol(1).ink, 0x000000);
  EXPECT_EQ(CallSymbol(2).ink, 0x000080);
  EXPECT_EQ(CallSymbol(3).ink, 0x000080);
  EXPECT_EQ(CallSymbol(4).ink, 0x000000);
  EXPECT_TRUE(CallSymbol(5).strokes.empty()) << "no trump is the letter N";
  EXPECT_TRUE(CallSymbol(14).strokes.empty());
  for (int s = 1; s <= 4; ++s) {
    bool inked = false;
    for (const SymbolStroke& k : CallSymbol(s).strokes) {
      inked = inked || !k.background;
      for (double x : {k.x1, k.x2}) EXPECT_TRUE(x >= -10 && x <= 310) << s;
      for (double y : {k.y1, k.y2}) EXPECT_TRUE(y >= -10 && y <= 370) << s;
    }
    EXPECT_TRUE(inked);
  }
}
