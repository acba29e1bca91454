// A whole hand played through the real views with real mouse clicks: the
// deck, the bidding box, the cards of the user's side and the continue
// window after the auction and at the result, and what the table and the
// two records then show.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <map>

#include "app/main_window.h"
#include "core/call_recorder.h"
#include "core/hand_fixture.h"
#include "rules/types.h"
#include "gui/side_window_views.h"
#include "gui/table_window_view.h"
#include "program_fixture.h"

using fixture::Code;

namespace {

// The quiet settings with both records up and the last card never played
// for the user.
std::string HandSettings() {
  return SettingsWith({{"0,#FALSE#,#FALSE#\r\n#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n",
                        "0,#FALSE#,#TRUE#\r\n#TRUE#,#FALSE#,#FALSE#,#FALSE#\r\n"},
                       {"#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#",
                        "#FALSE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#"}});
}

std::string CallText(int code) {
  if (code == call::Pass) return "  P";
  if (code == call::Double) return "  D";
  if (code == call::Redouble) return "  R";
  return "  " + std::to_string(LevelOfCall(code)) + "CDHSN"[StrainOfCall(code) - 1];
}

struct PlayedHand : WholeProgram {
  PlayedHand() : WholeProgram(HandSettings()) {}

  // What the user does at each tick: one click, on what the window shows.
  void Act() {
    TableWindowView& table = *window.tableView();
    const TableSideViews& side = window.sideViews();
    if (g.FormContinue.Visible) {
      QPushButton* button = side.continueWindow->continueButton();
      ASSERT_TRUE(button->isVisible());
      if (g.ContinueMode == ContinueLayout::HandResult) {
        // The hand's result: "You Won" or "They Won" over the contract and the tricks.
        EXPECT_TRUE(g.FormContinue.Caption == "You Won" || g.FormContinue.Caption == "They Won");
        resultContinued = true;
      }
      QTest::mouseClick(button, Qt::LeftButton);
      ++continues;
      return;
    }
    if (UsersTurnToCall(g)) {
      const int suggestion = g.SuggestedCall;
      const int code = IsLegalCall(g, g.Table.SeatToAct, suggestion) ? suggestion : call::Pass;
      QPushButton* button = side.bidTable->button(code == call::Redouble ? 1 : code);
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->isVisible() && button->isEnabled()) << code;
      QTest::mouseClick(button, Qt::LeftButton);
      callsMade[g.Auction.Round] = code;
      return;
    }
    if (UsersTurnToPlay(g)) {
      // The cards already on the table show their faces.
      for (int s = 1; s <= 4; ++s) {
        if (g.Play.CurrentTrick[s] == 0) continue;
        auto* image = static_cast<QLabel*>(table.cardImage(52 + s));
        EXPECT_TRUE(image->isVisible() && !image->pixmap().isNull()) << "trick card of seat " << s;
      }
      const int s = g.Table.SeatToAct;
      const int slot = PlayableSlot(g);
      ASSERT_NE(slot, 0);
      QWidget* image = table.cardImage(13 * (s - 1) + slot);
      // The click lands on the card's index corner, which the fan leaves in view.
      const QPoint corner = image->geometry().topLeft() + QPoint(3, 3);
      ASSERT_EQ(table.childAt(corner), image) << "seat " << s << " slot " << slot;
      const int card = g.Table.HandSlots[slot][s];
      QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(3, 3));
      if (!g.Play.WaitingForCard) cardsClicked.push_back(card);
    }
  }

  std::map<int, int> callsMade;  // round: the user's call
  std::vector<int> cardsClicked;
  int continues = 0;
  bool resultContinued = false;
};

}  // namespace

TEST_F(PlayedHand, AWholeHandIsBidAndPlayedWithTheMouseAndTheRecordsShowIt) {
  MainWindowLoad(g);
  ASSERT_FALSE(g.ProgramEnded);
  g.PauseAfterBid = g.PauseAfterCard = g.PauseAfterTrick = 0;
  g.PauseAfterAllBids = 999;  // the continue window after the auction
  platform.SyncViews();

  QTimer user;
  user.setInterval(1);
  QObject::connect(&user, &QTimer::timeout, [this] { Act(); });
  user.start();
  QTimer::singleShot(60000, [this] {
    ADD_FAILURE() << "the hand did not end";
    g.Quitting = true;
  });

  QWidget* deck = window.tableView()->cardImage(0);
  ASSERT_TRUE(deck->isVisible());
  QTest::mouseClick(deck, Qt::LeftButton);
  user.stop();
  platform.SyncViews();
  ASSERT_FALSE(g.Quitting);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;

  // Every call of the user's seat was made in the box, and the auction
  // record shows every call of the auction in its seat's column.
  const int u = g.Table.HumanSeat;
  const AuctionRecord& a = g.Auction;
  const AllBidsView& record = *window.sideViews().allBids;
  int userCalls = 0;
  for (int round = 1; round <= 7; ++round)
    for (int s = 1; s <= 4; ++s) {
      const int code = a.Calls[round][s];
      if (code < 0) continue;
      const int cell = s < g.Table.Dealer ? s + 4 * round : s + 4 * round - 4;
      EXPECT_EQ(record.cellText(cell).toStdString(), CallText(code)) << round << " " << s;
      if (s == u) {
        ++userCalls;
        EXPECT_EQ(callsMade[round] == call::Double && code == call::Redouble ? code : callsMade[round],
                  code);
      }
    }
  EXPECT_EQ(userCalls, static_cast<int>(callsMade.size()));
  EXPECT_GE(userCalls, 1);
  EXPECT_GE(continues, 2);
  EXPECT_TRUE(resultContinued) << "Continue at the hand's result";

  // Every card of the user's side was clicked.
  const bool ourContract = g.SeatProfiles[u].DeclaringSide;
  EXPECT_EQ(cardsClicked.size(), ourContract ? 26u : 13u);
  EXPECT_EQ(g.Play.TricksPlayed, 13);

  // The cards-played record shows the 52 cards, each trick's winner in grey.
  const CardsPlayedView& played = *window.sideViews().cardsPlayed;
  for (int trick = 0; trick <= 12; ++trick)
    for (int s = 1; s <= 4; ++s) {
      QLabel* cell = played.cell(trick, s);
      EXPECT_TRUE(cell->isVisible());
      EXPECT_EQ(cell->text().toStdString(), CardNumberLabel(g.Play.PlayedCards[trick + 1][s]));
      const bool winner = g.Play.TrickWinnerSeat[trick + 1] == s;
      EXPECT_EQ(cell->palette().color(QPalette::Window) == QColor(192, 192, 192), winner);
    }

  // The table shows each side's won tricks and the deck for the next hand.
  const TableWindowView& table = *window.tableView();
  int piles[3] = {0, 0, 0};
  for (int i = 1; i <= 26; ++i)
    if (table.widgetOf(g.FormTheHands.PicTricksTaken[i])->isVisible()) ++piles[i <= 13 ? 1 : 2];
  EXPECT_EQ(piles[1], g.TricksWon[1]);
  EXPECT_EQ(piles[2], g.TricksWon[2]);
  EXPECT_EQ(piles[1] + piles[2], 13);
  EXPECT_TRUE(table.cardImage(0)->isVisible());
}

TEST_F(WholeProgram, TheBiddingBoxPointsAtTheSuggestionAndShowsAMeaningUnderTheRightButton) {
  AtSouthsFirstCall(Code("2C"));
  g.MDIDRAQ.MenuShowCompBid.Checked = true;
  const BidTableView& box = *window.sideViews().bidTable;
  int step = 0;
  QTimer user;
  user.setInterval(1);
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!g.Table.WaitingForUser || step > 3) return;
    QPushButton* twoClubs = box.button(Code("2C"));
    QPushButton* oneSpade = box.button(Code("1S"));
    switch (step++) {
      case 0:
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.focusWidget(), twoClubs) << "the focus marks the suggestion";
        EXPECT_FALSE(box.button(1)->isEnabled()) << "no double before a bid";
        EXPECT_EQ(box.button(1)->text(), "Dbl");
        QTest::mousePress(oneSpade, Qt::RightButton);
        QTest::mouseRelease(oneSpade, Qt::RightButton);
        EXPECT_TRUE(g.RightButtonShown);
        EXPECT_FALSE(g.HumanBidMeaning.empty());
        EXPECT_TRUE(g.Table.WaitingForUser) << "no call made";
        break;
      case 1:
        QTest::mouseClick(twoClubs, Qt::LeftButton);  // only clears the preview
        EXPECT_TRUE(g.Table.WaitingForUser);
        break;
      case 2:
        QTest::mouseClick(twoClubs, Qt::LeftButton);
        EXPECT_FALSE(g.Table.WaitingForUser);
        break;
    }
  });
  user.start();
  g.FormBidTable.DoHumanBid(g);
  EXPECT_EQ(step, 3);
  EXPECT_EQ(g.Auction.Calls[1][seat::South], Code("2C"));
}

TEST_F(WholeProgram, FaceUpCardsOfTheSideFansShowTheirIndexAcrossTheStripInView) {
  MainWindowLoad(g);
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.Table.HumanSeat = seat::South;
  g.Auction.AuctionRunning = true;
  g.HandFaceUp.fill(true);
  g.FormTheHands.deal(g);
  platform.SyncViews();
  const auto drawn = [&](int image, bool across) {
    const Control& c = g.FormTheHands.cards[image];
    return painter.Draw(c.Pic, QSize(Px(c.Width), Px(c.Height)), across).toImage();
  };
  for (const int image : {14, 20, 40, 52}) {  // West's and East's
    ASSERT_EQ(g.FormTheHands.cards[image].Pic.kind, Picture::Kind::Face);
    EXPECT_EQ(static_cast<QLabel*>(window.tableView()->cardImage(image))->pixmap().toImage(),
              drawn(image, true)) << image;
  }
  for (const int image : {1, 27})  // South's and North's show the deck's own corner
    EXPECT_EQ(static_cast<QLabel*>(window.tableView()->cardImage(image))->pixmap().toImage(),
              drawn(image, false)) << image;
}
