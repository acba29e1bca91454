// The table window's layout and the bidding box's, as pure functions of the
// main window and the options, and as FormTheHands.ReSize applies them.
#include "tablewin/table_layout.h"

#include <gtest/gtest.h>

#include "core/hand_fixture.h"

namespace {

constexpr int kPx = 15;  // twips per pixel

// A main window of w x h pixels.
TableLayoutInput Screen(int w, int h, int state) {
  TableLayoutInput in;
  in.MainWidth = w * kPx;
  in.MainHeight = h * kPx;
  in.MainState = state;
  in.VulnerableWidth = 1740;
  in.VulnerableHeight = 330;
  return in;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

bool Inside(const Rect& inner, const Rect& table) {
  return inner.Left >= 0 && inner.Top >= 0 && inner.Right() <= table.Width &&
         inner.Bottom() <= table.Height;
}

// What every layout keeps: the card lines, a square or taller table, each
// hand on its edge, every card on the table.
void ExpectSoundLayout(const TableLayout& l) {
  EXPECT_LE(l.Table.Width, l.Table.Height) << "never wider than high";
  EXPECT_EQ(l.SouthRowTop, l.Table.Height - l.CardHeight);
  EXPECT_EQ(l.EastColumnLeft, l.Table.Width - l.CardWidth);
  EXPECT_EQ(l.NorthRowTop, 0);
  EXPECT_EQ(l.WestColumnLeft, 0);
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(l.Cards[k].Top, l.SouthRowTop);
    EXPECT_EQ(l.Cards[13 + k].Left, 0);
    EXPECT_EQ(l.Cards[26 + k].Top, 0);
    EXPECT_EQ(l.Cards[39 + k].Left, l.EastColumnLeft);
    for (int seat = 0; seat < 4; ++seat) {
      const Rect& card = l.Cards[13 * seat + k];
      EXPECT_TRUE(Inside(card, l.Table)) << "seat " << seat + 1 << " slot " << k;
      EXPECT_EQ(card.Width, l.CardWidth);
      EXPECT_EQ(card.Height, l.CardHeight);
    }
  }
  // Slot 1 is South's rightmost and West's lowest card, North's leftmost and
  // East's highest.
  EXPECT_GT(l.Cards[1].Left, l.Cards[13].Left);
  EXPECT_GT(l.Cards[14].Top, l.Cards[26].Top);
  EXPECT_LT(l.Cards[27].Left, l.Cards[39].Left);
  EXPECT_LT(l.Cards[40].Top, l.Cards[52].Top);
  // No hand reaches into the next one.
  EXPECT_FALSE(Overlap(l.Cards[13], l.Cards[14]));
  EXPECT_FALSE(Overlap(l.Cards[26], l.Cards[27]));
  EXPECT_FALSE(Overlap(l.Cards[39], l.Cards[40]));
  EXPECT_FALSE(Overlap(l.Cards[52], l.Cards[1]));
  EXPECT_TRUE(Inside(l.Cards[0], l.Table)) << "the deck";
}

}  // namespace

TEST(TableLayout, ALargeMaximisedWindowGetsLargeCardsCutToWholeMultiples) {
  // 1920 x 1080 pixels: 930 pixels of free height, a square table beside
  // the records, cards of 2272 x 2784 twips.
  const TableLayout l = ComputeTableLayout(Screen(1920, 1080, 2));
  ExpectSoundLayout(l);
  EXPECT_EQ(l.kind, TableLayout::Kind::Fans);
  EXPECT_EQ(l.Table, (Rect{1650, 50 * kPx, 13950, 13950}));
  EXPECT_EQ(l.CardHeight, 2784);  // 2790 cut to a multiple of 96
  EXPECT_EQ(l.CardWidth, 2272);   // 2325 cut to a multiple of 71
  EXPECT_EQ(l.Cards[0], (Rect{13950 - 1065, 13950 - 1440, 1065, 1440})) << "deck lower right";
  // The fans, centred on each edge a little to the left and above the middle.
  EXPECT_EQ(l.Cards[1].Left, 8281);
  EXPECT_EQ(l.Cards[13].Left, 2829);
  EXPECT_EQ(l.Cards[14].Top, 8089);
  EXPECT_EQ(l.Cards[26].Top, 2521);
  // The trick: South's card below the middle, West's to its left.
  EXPECT_EQ(l.Cards[53], (Rect{6975 - 1136, 6975, 2272, 2784}));
  EXPECT_EQ(l.Cards[54], (Rect{6975 - 3408, 6975 - 1392, 2272, 2784}));
  // Seat labels beside the hands.
  EXPECT_FALSE(l.DirectionsHidden);
  EXPECT_EQ(l.Directions[1].Left, l.Cards[27].Left - l.Directions[1].Width);
  EXPECT_EQ(l.Directions[10].Top, 13950 - l.Directions[10].Height);
  EXPECT_EQ(l.DirectionFontSize, 26);
  // The call displays, seven squares of one tenth of the room between the
  // North and the South lines, an eighth of a square clear of the cards.
  EXPECT_EQ(l.Calls[1].Width, 837);
  EXPECT_EQ(l.Calls[15].Top, 2784 + 104);
  EXPECT_EQ(l.Calls[1].Top, 11166 - 837 - 104);
}

TEST(TableLayout, ASmallNormalWindowGetsSmallFans) {
  // The smallest normal window, 5500 x 4850 twips, with nothing loaded at its side.
  TableLayoutInput in = Screen(0, 0, 0);
  in.MainWidth = 5500;
  in.MainHeight = 4850;
  in.Deck = {300, 200, 1065, 1440};
  const TableLayout l = ComputeTableLayout(in);
  ExpectSoundLayout(l);
  EXPECT_EQ(l.kind, TableLayout::Kind::Fans);
  EXPECT_EQ(l.Table, (Rect{0, 0, 4095, 4095}));  // (323 - 50) pixels high, as wide
  EXPECT_EQ(l.CardHeight, 819);
  EXPECT_EQ(l.CardWidth, 682);
  EXPECT_EQ(l.Cards[0], (Rect{300, 200, 1065, 1440})) << "the deck keeps its place";
  EXPECT_EQ(l.Rewind, (Rect{0, 4095 - 273, 682, 273}));
  EXPECT_EQ(l.Problem, (Rect{4095 - 682, 4095 - 273, 682, 273}));
  EXPECT_EQ(l.Level.Top, 0);
  EXPECT_EQ(l.Number.Top, 330);
}

TEST(TableLayout, FacesPutsTheHandsInARingOfSideBySideCards) {
  TableLayoutInput in = Screen(1024, 768, 2);
  in.Faces = true;
  const TableLayout l = ComputeTableLayout(in);
  ExpectSoundLayout(l);
  EXPECT_EQ(l.kind, TableLayout::Kind::Ring);
  EXPECT_EQ(l.Table, (Rect{1650, 750, 9270, 9270}));
  EXPECT_EQ(l.CardWidth, 9270 / 16);
  EXPECT_EQ(l.CardHeight, 9270 / 16);
  for (int seat = 0; seat < 4; ++seat)
    for (int a = 1; a <= 13; ++a)
      for (int b = a + 1; b <= 13; ++b)
        EXPECT_FALSE(Overlap(l.Cards[13 * seat + a], l.Cards[13 * seat + b]));
  // The corners stay free.
  const int w = l.CardWidth, h = l.CardHeight;
  const Rect corners[] = {{0, 0, w, h}, {9270 - w, 0, w, h}, {0, 9270 - h, w, h},
                          {9270 - w, 9270 - h, w, h}};
  for (const Rect& corner : corners)
    for (int i = 1; i <= 52; ++i) EXPECT_FALSE(Overlap(corner, l.Cards[i]));
  for (int s = 53; s <= 56; ++s) {
    EXPECT_EQ(l.Cards[s].Width, 2 * w);
    EXPECT_EQ(l.Cards[s].Height, 2 * h);
  }
  EXPECT_TRUE(l.DirectionsHidden);
  EXPECT_EQ(l.Cards[0].Left, 9270 / 2 - 1065 / 2) << "the deck in the middle";
}

TEST(TableLayout, SmallMonitorStartsTheTableAtTheTopLeftAndClosesTheSideWindows) {
  TableLayoutInput in = Screen(1024, 768, 2);
  in.SmallMonitor = true;
  in.SideWindowsLoaded = true;
  TableLayout l = ComputeTableLayout(in);
  EXPECT_EQ(l.Table, (Rect{1650, 0, 10770, 10770})) << "a 50-pixel margin, no offset";
  EXPECT_FALSE(l.CloseSideWindows);

  in.ReasonsLoaded = true;
  in.ShowReasonsOption = in.ReasonsShown = true;
  in.ReasonsWidth = 2000;
  l = ComputeTableLayout(in);
  EXPECT_TRUE(l.CloseSideWindows);
  EXPECT_EQ(l.Table.Left, 0);
  EXPECT_EQ(l.Table.Top, 0);
  EXPECT_LE(l.Table.Width, 15360 - (3300 + 12 * kPx)) << "room for the reasons window";
  ExpectSoundLayout(l);
}

TEST(TableLayout, TheNaturalSizeTableOnAFullScreenTooSmallForNaturalCards) {
  const TableLayout l = ComputeTableLayout(Screen(640, 480, 2));
  ExpectSoundLayout(l);
  EXPECT_EQ(l.kind, TableLayout::Kind::NaturalSize);
  EXPECT_EQ(l.Table, (Rect{1650, 0, 5325, 6405}));
  EXPECT_EQ(l.CardWidth, 1065);
  EXPECT_EQ(l.CardHeight, 1440);
  EXPECT_EQ(l.Cards[0], (Rect{5325 / 2 - 532, 6405 / 2 - 720, 1065, 1440}));
  // The fans run from the corners: South's from the lower right, North's from the upper left.
  EXPECT_EQ(l.Cards[1].Left, 5325 - 1278);
  EXPECT_EQ(l.Cards[27].Left, 213);
  // East-West's tricks 8 to 13 in a second column beside the first.
  EXPECT_EQ(l.Piles[13 + 9].Left, 1778);  // W + 2.5 piles, rounded to even
  EXPECT_EQ(l.Piles[13 + 8].Top, l.Piles[13 + 1].Top);
  EXPECT_EQ(l.Number, (Rect{0, 1440, 645, 330}));
  EXPECT_EQ(l.Rewind.Left, 645);
  EXPECT_EQ(l.Problem.Left, 645 + 1065);
}

TEST(TableLayout, ATableTooNarrowForTheReasonsWindowUnloadsItInANormalWindow) {
  TableLayoutInput in = Screen(700, 700, 0);
  in.ReasonsLoaded = true;
  in.ShowReasonsOption = in.ReasonsShown = true;
  in.ReasonsWidth = 4000;
  const TableLayout l = ComputeTableLayout(in);
  EXPECT_TRUE(l.UnloadReasons);
  EXPECT_EQ(l.Table.Width, l.Table.Height);
}

TEST(TableLayout, TheTableNeverGetsANegativeSize) {
  // A normal window at its narrowest beside a reasons window far wider.
  TableLayoutInput in = Screen(0, 0, 0);
  in.MainWidth = 5500;
  in.MainHeight = 4850;
  in.SmallMonitor = true;
  in.ReasonsLoaded = true;
  in.ShowReasonsOption = in.ReasonsShown = true;
  in.ReasonsWidth = 9000;
  TableLayout l = ComputeTableLayout(in);
  EXPECT_GE(l.Table.Width, 0);
  EXPECT_GE(l.Table.Height, 0);
  EXPECT_GE(l.CardWidth, 0);
  // A maximised window narrower than the room kept for the records.
  in = Screen(100, 700, 2);
  l = ComputeTableLayout(in);
  EXPECT_GE(l.Table.Width, 0);
  EXPECT_GE(l.Table.Height, 0);
}

TEST(BidBoxLayout, TheBoxFillsTheMiddleWithoutCoveringTheCallsBesideTheHands) {
  struct Case {
    int w, h;
    bool faces;
  };
  for (const Case c : {Case{1920, 1080, false}, Case{1024, 768, false}, Case{1024, 768, true},
                       Case{640, 480, false}, Case{366, 323, false}, Case{366, 323, true}}) {
    TableLayoutInput in = Screen(c.w, c.h, 2);
    in.Faces = c.faces;
    const TableLayout t = ComputeTableLayout(in);
    BidBoxLayoutInput box;
    box.Table = t.Table;
    box.SouthRowTop = t.SouthRowTop;
    box.EastColumnLeft = t.EastColumnLeft;
    const BidBoxLayout b = ComputeBidBoxLayout(box);
    const int top = b.Box.Top - t.Table.Top, left = b.Box.Left - t.Table.Left;
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.faces ? " faces" : ""));
    EXPECT_EQ(b.Box.Height, 8 * b.ButtonHeight);
    EXPECT_EQ(b.Box.Width, 5 * b.ButtonWidth);
    EXPECT_EQ(b.ButtonHeight % kPx, 0) << "whole pixels";
    EXPECT_GT(top, t.Calls[15].Bottom()) << "North's call shows above the box";
    EXPECT_LT(top + b.Box.Height, t.Calls[1].Top) << "the user's call below it, not under it";
    EXPECT_GT(left, t.Calls[8].Right()) << "West's to its left";
    EXPECT_LT(left + b.Box.Width, t.Calls[22].Left) << "East's to its right";
    EXPECT_GT(t.Calls[15].Top, t.CardHeight) << "North's call clear of North's cards";
    EXPECT_GE(b.ButtonHeight, t.Calls[1].Height * 9 / 10) << "the box still fills the middle";
    // PASS, rebid and the double in the top row, the bids in seven rows of five.
    EXPECT_EQ(b.Buttons[0].Width, 2 * b.ButtonWidth);
    EXPECT_EQ(b.Buttons[2].Left, b.Buttons[0].Width - 1);
    EXPECT_EQ(b.Buttons[1].Right(), b.Box.Width);
    EXPECT_EQ(b.Buttons[35], (Rect{-1 + 2 * b.ButtonWidth, 5 * b.ButtonHeight - 1,
                                   b.ButtonWidth, b.ButtonHeight}));  // 5H
    EXPECT_EQ(b.FontSizes[1], b.FontSizes[0] - 3);
    EXPECT_GE(b.FontSizes[0], 4);
  }
}

// ---- ReSize on the window model.

namespace {
struct Resized : TestGame {
  explicit Resized(int w = 1024, int h = 768, int state = 2) {
    g.MainWindowLoaded = true;
    g.MDIDRAQ.Width = w * kPx;
    g.MDIDRAQ.Height = h * kPx;
    g.MDIDRAQ.WindowState = state;
  }
};
}  // namespace

TEST(TableResize, TheNaturalSizeLayoutSetsTheSizeItComputes) {
  Resized t(640, 480);
  FormTheHandsModel& w = t.g.FormTheHands;
  w.ReSize(t.g);
  EXPECT_EQ(w.Width, 5325);
  EXPECT_EQ(w.Height, 6405);
  EXPECT_EQ(w.Top, 0);
  EXPECT_EQ(w.SouthRowTop, 6405 - 1440);
  EXPECT_EQ(w.EastColumnLeft, 5325 - 1065);
  // The bidding box is laid out on that table.
  t.g.FormBidTable.ReSize(t.g);
  EXPECT_EQ(t.g.FormBidTable.Left + t.g.FormBidTable.Width / 2, w.Left + 5325 / 2);
}

TEST(TableResize, ASecondCallWithNothingChangedMovesNothingAndFacesAlwaysLaysOutAgain) {
  Resized t;
  Program& g = t.g;
  FormTheHandsModel& w = g.FormTheHands;
  g.TableWindowLoaded = true;
  w.ReSize(g);
  EXPECT_EQ(w.CommandProblem.Caption, "Default");
  EXPECT_EQ(w.cards[1].Width, 1491);
  w.cards[1].Top = -5;  // as if moved; an unchanged layout does not put it back
  w.ReSize(g);
  EXPECT_EQ(w.cards[1].Top, -5);
  // The Faces menu lays the table out again, whatever the geometry.
  g.Options.Faces = true;
  w.ReSize(g, /*facesChanged=*/true);
  EXPECT_EQ(w.cards[1].Width, 9270 / 16);
  EXPECT_EQ(w.cards[1].Top, w.SouthRowTop);
  for (const Control& label : w.LabelDirection) EXPECT_FALSE(label.Visible);
}

TEST(TableResize, SmallMonitorWithTheReasonsUpHidesTheRecordsAndRemovesTheirMarks) {
  Resized t;
  Program& g = t.g;
  g.Options.SmallMonitor = true;
  g.WhyWindowLoaded = true;
  g.AllBidsWindowLoaded = g.CardsPlayedWindowLoaded = true;
  g.FormAllBidsTable.Visible = g.FormCardsPlayed.Visible = true;
  g.MDIDRAQ.MenuBidsUp.Checked = g.MDIDRAQ.MenuCardsPlayedUp.Checked = true;
  g.FormTheHands.ReSize(g);
  EXPECT_FALSE(g.FormAllBidsTable.Visible);
  EXPECT_FALSE(g.FormCardsPlayed.Visible);
  EXPECT_FALSE(g.MDIDRAQ.MenuBidsUp.Checked);
  EXPECT_FALSE(g.MDIDRAQ.MenuCardsPlayedUp.Checked);
  EXPECT_EQ(g.FormTheHands.Left, 0);
}

TEST(TableResize, DuringThePlayTheCardJustPlayedIsNotDrawnAgainInItsHand) {
  Resized t;
  Program& g = t.g;
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.Play.PlayRunning = true;
  g.Play.TricksPlayed = 2;
  g.TrickLeader = seat::West;
  g.Play.CurrentTrick[seat::West] = fixture::Card("QH");
  FormTheHandsModel& w = g.FormTheHands;
  const Picture sentinel{Picture::Kind::Back, 60};
  for (int i = 1; i <= 52; ++i) w.cards[i].Pic = sentinel;
  w.ReSize(g);
  EXPECT_EQ(w.cards[13 + 11].Pic, sentinel) << "West's last slot, its card now on the table";
  EXPECT_NE(w.cards[13 + 10].Pic, sentinel);
  EXPECT_NE(w.cards[11].Pic, sentinel) << "South has not played yet";
  EXPECT_EQ(w.cards[12].Pic, sentinel) << "slots of the tricks played are not drawn";
  EXPECT_EQ(w.cards[54].Pic, (Picture{Picture::Kind::Face, FaceIndexOf(fixture::Card("QH"))}));
}

TEST(TableLayout, NothingTheUserNeedsLiesUnderAnotherControlAtAnySize) {
  // The user's call, the bidding box, the seat labels and the vulnerability
  // line, from the smallest window to a large screen, normal and maximised,
  // with the fans and with Faces.
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{367, 324}, Size{640, 500}, Size{1024, 768}, Size{1920, 1080}})
    for (const int state : {0, 2})
      for (const bool faces : {false, true}) {
        TableLayoutInput in = Screen(size.w, size.h, state);
        in.Faces = faces;
        in.SideWindowsLoaded = true;
        const TableLayout l = ComputeTableLayout(in);
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " state " << state
                                        << (faces ? " faces" : " fans"));
        BidBoxLayoutInput boxIn;
        boxIn.Table = {0, 0, l.Table.Width, l.Table.Height};
        boxIn.SouthRowTop = l.SouthRowTop;
        boxIn.EastColumnLeft = l.EastColumnLeft;
        const Rect box = ComputeBidBoxLayout(boxIn).Box;
        const auto display = [&](int seat) {
          const Rect& first = l.Calls[7 * (seat - 1) + 1];
          const Rect& last = l.Calls[7 * (seat - 1) + 7];
          return Rect{first.Left, first.Top, last.Right() - first.Left, last.Bottom() - first.Top};
        };
        std::vector<Rect> needed = {box, l.Vulnerable};
        for (int seat = 1; seat <= 4; ++seat) needed.push_back(display(seat));
        if (!l.DirectionsHidden)
          for (int i = 1; i <= 12; ++i) needed.push_back(l.Directions[i]);
        for (std::size_t a = 0; a < needed.size(); ++a) {
          EXPECT_TRUE(Inside(needed[a], l.Table)) << "control " << a;
          for (std::size_t b = a + 1; b < needed.size(); ++b)
            EXPECT_FALSE(Overlap(needed[a], needed[b])) << "controls " << a << " and " << b;
        }
        // No hand covers the vulnerability line or a call display; North's
        // calls keep clear of North's cards as South's do of South's.
        for (int i = 1; i <= 52; ++i) {
          EXPECT_FALSE(Overlap(l.Vulnerable, l.Cards[i])) << "card " << i;
          for (int seat = 1; seat <= 4; ++seat)
            EXPECT_FALSE(Overlap(display(seat), l.Cards[i])) << "seat " << seat << " card " << i;
        }
        EXPECT_GT(display(3).Top, l.CardHeight);
        // The contract, shown during the play, is not under the line either.
        for (const Rect& contract : {l.Level, l.Suit, l.Doubled})
          EXPECT_FALSE(Overlap(contract, l.Vulnerable));
      }
}
