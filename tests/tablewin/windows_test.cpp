/*
 * Drives the table's windows as plain models, without a real display: a test sets fields of the
 * game state, calls the method that a click or a redraw would call, and reads captions, pictures,
 * colours and flags back. Each test builds its own TestGame, so nothing carries over between
 * tests, but inside a test the steps build on one another and their order matters. The windows
 * share the one Program object, which is why a click in one can end a wait, move the focus or stop
 * a replay elsewhere. Seats count South 1, West 2, North 3, East 4, and the control arrays are
 * indexed from that.
 */
#include <gtest/gtest.h>

#include "hand/deal.h"
#include "core/hand_fixture.h"

using fixture::Card;

namespace {
// Reads back the seven places of a seat's call as a string. Places are numbered on from seat to
// seat, so West (2) has 8 to 14.
std::string Places(const Program& g, int seat) {
  // One character a place: the suit letter of a symbol, N, a letter, or '.'.
  std::string text;
  for (int place = 1; place <= 7; ++place) {
    const int a = 7 * (seat - 1) + place;
    const Control& image = g.FormTheHands.PictureofBid[a];
    const Control& label = g.FormTheHands.LabelTextofBid[a];
    // The label is asked first, so a letter hides a symbol left visible in the same place; an
    // empty label lets the symbol through.
    if (label.Visible && !label.Caption.empty())
      text += label.Caption;
    else if (image.Visible && image.Pic.kind == Picture::Kind::Symbol)
      text += "CDHS"[image.Pic.index - 1];
    else
      text += '.';
  }
  return text;
}
}  // namespace

// The arguments after the seat are round, suit and level. The expected labels all fit 4 * round +
// seat % 4: East in round 1 is label 4, North is 7, and South in round 7 is 29. Suit 0 marks a
// call that is no bid, and the level then tells pass (0), double (1) and redouble (2) apart.
TEST(AuctionRecord, EachRoundStartsInTheDealersColumn) {
  TestGame t;
  FormAllBidsTableModel& w = t.g.FormAllBidsTable;
  t.g.Table.Dealer = seat::East;
  w.UpdateTable(t.g, seat::East, 1, 0, 0);
  w.UpdateTable(t.g, seat::South, 1, 0, 2);
  w.UpdateTable(t.g, seat::West, 1, 5, 1);
  w.UpdateTable(t.g, seat::North, 1, 4, 3);
  EXPECT_EQ(w.labelTableofBids[4].Caption, "  P");
  EXPECT_EQ(w.labelTableofBids[5].Caption, "  R");
  EXPECT_EQ(w.labelTableofBids[6].Caption, "  1N");
  EXPECT_EQ(w.labelTableofBids[7].Caption, "  3S");
  EXPECT_TRUE(w.labelTableofBids[7].Visible);
  // Level -1 with suit 0 blanks a call already written. It leaves three spaces, whereas ResetTable
  // leaves an empty caption.
  w.UpdateTable(t.g, seat::North, 1, 0, -1);
  EXPECT_EQ(w.labelTableofBids[7].Caption, "   ");
  t.g.Table.Dealer = seat::South;
  w.UpdateTable(t.g, seat::East, 1, 0, 1);
  EXPECT_EQ(w.labelTableofBids[4].Caption, "  D");
  t.g.Table.Dealer = seat::North;
  w.UpdateTable(t.g, seat::South, 7, 1, 7);
  EXPECT_EQ(w.labelTableofBids[29].Caption, "  7C");
  w.ResetTable(t.g);
  for (const auto& label : w.labelTableofBids) EXPECT_EQ(label.Caption, "");
}

TEST(CardsPlayedRecord, WritesCardsMarksWinnersAndFillsFromTheHandSoFar) {
  TestGame t;
  Program& g = t.g;
  FormCardsPlayedModel& w = g.FormCardsPlayed;
  // The trick given here is the row itself, counted from 0, so 4 is the fifth trick. PlayedCards
  // and TrickWinnerSeat count from 1, and Show puts their trick 1 in row 0.
  w.UpdateTable(g, seat::West, 4, Card("AS"));
  EXPECT_EQ(w.Cells[4][2].Caption, " AS");
  EXPECT_TRUE(w.Cells[4][2].Visible);
  w.TrickWinner(g, seat::West, 4);
  EXPECT_EQ(w.Cells[4][2].BackColor, 0xC0C0C0);
  w.ResetTable(g);
  // Thirteen rows, one for each trick of a hand; the grey of the winner's cell must go back to
  // white as well as the text.
  for (int trick = 0; trick <= 12; ++trick)
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(w.Cells[trick][s].Caption, "");
      EXPECT_EQ(w.Cells[trick][s].BackColor, 0xFFFFFF);
      EXPECT_FALSE(w.Cells[trick][s].Visible);
    }
  // Trick 1 is complete with a winner, while trick 2 holds North's card alone, so one call to Show
  // covers both cases.
  for (int s = 1; s <= 4; ++s) g.Play.PlayedCards[1][s] = s;
  g.Play.TrickWinnerSeat[1] = seat::North;
  g.Play.PlayedCards[2][seat::North] = 30;
  w.Show(g);
  EXPECT_TRUE(g.CardsPlayedWindowLoaded);
  EXPECT_EQ(w.Cells[0][3].BackColor, 0xC0C0C0);
  EXPECT_EQ(w.Cells[0][1].BackColor, 0xFFFFFF);
  EXPECT_EQ(w.Cells[1][3].Caption, CardNumberLabel(30));
  EXPECT_EQ(w.Cells[1][3].BackColor, 0xFFFFFF) << "the trick in progress has no winner yet";
}

// The arguments after the seat are suit and level. The symbols start at place (9 - level) / 2,
// rounded down: level 1 at 4, level 3 at 3, level 4 at 2. An even level therefore sits half a
// place to the left. The calls follow one another on the same seat without a reset, so whatever an
// earlier call left behind would show up in the next string.
TEST(CallDisplay, BidsAsSymbolsCentredAndOtherCallsInLetters) {
  TestGame t;
  Program& g = t.g;
  FormTheHandsModel& w = g.FormTheHands;
  // Seven symbols fill every place, which makes the next, shorter bid prove that the rest are
  // cleared.
  w.MakeBidVisible(g, seat::West, 4, 7);
  EXPECT_EQ(Places(g, seat::West), "SSSSSSS");
  w.MakeBidVisible(g, seat::West, 1, 1);
  EXPECT_EQ(Places(g, seat::West), "...C...");
  w.MakeBidVisible(g, seat::West, 3, 3);
  EXPECT_EQ(Places(g, seat::West), "..HHH..");
  w.MakeBidVisible(g, seat::West, 2, 4);
  EXPECT_EQ(Places(g, seat::West), ".DDDD..");
  w.MakeBidVisible(g, seat::West, 5, 3);
  EXPECT_EQ(Places(g, seat::West), "..NNN..");
  w.MakeBidVisible(g, seat::West, 0, 0);
  EXPECT_EQ(Places(g, seat::West), ".Pass..");
  w.MakeBidVisible(g, seat::West, 0, 1);
  EXPECT_EQ(Places(g, seat::West), "..Dbl..");
  w.MakeBidVisible(g, seat::West, 0, 2);
  EXPECT_EQ(Places(g, seat::West), ".Redbl.");
  w.MakeBidVisible(g, seat::West, 4, 2);
  EXPECT_EQ(Places(g, seat::West), "..SS...");
  // Places passes over a visible label with an empty caption, so the labels of the earlier Redbl
  // are checked directly.
  for (int place = 1; place <= 7; ++place) EXPECT_FALSE(w.LabelTextofBid[7 + place].Visible);
  w.MakeBidVisible(g, seat::West, 0, -1);
  EXPECT_EQ(Places(g, seat::West), ".......");
  EXPECT_EQ(Places(g, seat::South), ".......");
}

// Card controls are numbered 13 * (seat - 1) + slot: South has 1 to 13, West 14 to 26, North 27 to
// 39 and East 40 to 52. Index 0 is the deck.
TEST(TableWindow, PutCardShowsTheFacesTheUserMaySee) {
  TestGame t;
  Program& g = t.g;
  FormTheHandsModel& w = g.FormTheHands;
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  w.cards[0].Pic = {Picture::Kind::Back, 57};
  w.PutCard(g, seat::South, 1);
  EXPECT_EQ(w.cards[1].Pic.kind, Picture::Kind::None) << "nothing outside the auction and play";
  g.Auction.AuctionRunning = true;
  // With the user at North, card 27 (North's first) must show its face and card 1 (South's first)
  // the same back as the deck.
  g.Table.HumanSeat = seat::North;
  g.HandFaceUp[seat::South] = false;
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 13; ++slot) w.PutCard(g, seat, slot);
  EXPECT_EQ(w.cards[27].Pic, (Picture{Picture::Kind::Face, FaceIndexOf(g.Table.HandSlots[1][3])}));
  EXPECT_EQ(w.cards[1].Pic, (Picture{Picture::Kind::Back, 57}));
  // The user is dummy: declarer's hand shows once dummy is down.
  g.Play.Dummy = seat::North;
  g.Play.Declarer = seat::South;
  g.Play.DummyExposed = true;
  w.PutCard(g, seat::South, 1);
  EXPECT_EQ(w.cards[1].Pic.kind, Picture::Kind::Face);
  // Exposing dummy opens declarer's hand to the user, not the defenders': East's first card stays
  // a back.
  w.PutCard(g, seat::East, 1);
  EXPECT_EQ(w.cards[40].Pic.kind, Picture::Kind::Back);
  g.Options.Faces = true;
  w.PutCard(g, seat::South, 2);
  EXPECT_EQ(w.cards[2].Pic.kind, Picture::Kind::Corner);
}

TEST(TableWindow, ACardClickMustFollowSuitAndALeadSetsTheSuitLed) {
  TestGame t;
  Program& g = t.g;
  FormTheHandsModel& w = g.FormTheHands;
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  g.Table.HumanSeat = seat::South;
  g.Table.SeatToAct = seat::South;
  g.Play.PlayRunning = true;
  g.Play.WaitingForCard = true;
  w.SetPointer(g);
  // Gives 0 for a card South does not hold, and 0 is the deck's index, so a misspelt name would
  // click the deck instead of failing here.
  const auto slotOf = [&](const char* name) {
    for (int slot = 1; slot <= 13; ++slot)
      if (g.Table.HandSlots[slot][1] == Card(name)) return slot;
    return 0;
  };
  g.TrickLeader = seat::West;
  g.SuitLed = 3;  // hearts led; South holds three
  w.Cards_Click(g, slotOf("AS"));
  EXPECT_TRUE(g.Play.WaitingForCard) << "a spade on a heart lead is refused";
  w.Cards_Click(g, 14);
  EXPECT_TRUE(g.Play.WaitingForCard) << "West's card has the no-drop pointer";
  w.Cards_Click(g, slotOf("KH"));
  EXPECT_FALSE(g.Play.WaitingForCard);
  EXPECT_EQ(g.Play.ChosenCard, Card("KH"));
  // On lead the click sets the suit led.
  g.Play.WaitingForCard = true;
  // The seat to act is now also the leader, so no suit binds the click; the two of clubs turns
  // SuitLed from 0 into 1.
  g.TrickLeader = seat::South;
  g.SuitLed = 0;
  w.Cards_Click(g, slotOf("2C"));
  EXPECT_EQ(g.SuitLed, 1);
  EXPECT_EQ(g.Play.ChosenCard, Card("2C"));
  // While the continue window is up a click only moves the focus there.
  g.Play.WaitingForCard = true;
  g.FormContinue.Visible = true;
  w.Cards_Click(g, slotOf("AS"));
  EXPECT_TRUE(g.Play.WaitingForCard);
  EXPECT_TRUE(g.FormContinue.HasFocus);
  // A right press on the deck, then the deck click shows the next back only.
  g.FormContinue.Visible = false;
  w.NextBackRequested = true;
  g.CardBackDesign = 57;
  w.Cards_Click(g, 0);
  EXPECT_EQ(g.CardBackDesign, 58);
  EXPECT_EQ(g.Table.HandNumber, 0) << "no hand was dealt";
}

TEST(TableWindow, ResetFormBlanksTheTableBetweenHands) {
  TestGame t;
  Program& g = t.g;
  FormTheHandsModel& w = g.FormTheHands;
  // The table is made untidy first, so that the checks after ResetForm see its work and not the
  // starting state.
  w.MakeBidVisible(g, seat::North, 4, 4);
  w.LabelDirection[1].Caption = "D";
  w.LabelLevel.Caption = "4";
  w.LabelLevel.Visible = true;
  w.cards[0].Visible = false;
  w.ResetForm(g);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(Places(g, seat), ".......");
  EXPECT_EQ(w.LabelDirection[1].Caption, "N");
  EXPECT_EQ(w.LabelDirection[6].Caption, "S");
  EXPECT_EQ(w.LabelLevel.Caption, "");
  EXPECT_FALSE(w.LabelLevel.Visible);
  EXPECT_TRUE(w.cards[0].Visible);
  EXPECT_FALSE(w.ComRewind.Visible);
}

// During the auction the first pane joins the meanings of the others' bids with the user's own,
// and the second holds the reasons.
TEST(ReasonsWindow, TheRefreshFillsThePanesFromTheLatestTexts) {
  TestGame t;
  Program& g = t.g;
  auto& panes = g.FormWhy.TextWhyWouldIDoThat;
  g.Table.SeatToAct = seat::South;
  g.Auction.AuctionRunning = true;
  g.BidMeanings = "West shows 12 points.\r\n\r\n";
  g.HumanBidMeaning = "We show a long suit. ";
  g.ReasonsText = "Open the longest suit. ";
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(panes[1].Caption, "West shows 12 points.\r\n\r\nWe show a long suit. ");
  EXPECT_EQ(panes[2].Caption, "Open the longest suit. ");
  // The hand being scored: the scoring text alone.
  g.Auction.AuctionRunning = false;
  g.Table.HandBeingScored = true;
  g.ReasonsText = "The offense gets 120. ";
  g.FormWhy.RefreshForm(g);
  // BidMeanings and HumanBidMeaning are still set, so this also shows that scoring leaves them
  // out.
  EXPECT_EQ(panes[1].Caption, "The offense gets 120. ");
  EXPECT_EQ(panes[2].Caption, "");
  // Nothing for a seat the user does not play, nor without a user.
  g.Table.HandBeingScored = false;
  g.Auction.AuctionRunning = true;
  g.ReasonsText = "secret";
  g.Table.SeatToAct = seat::West;
  g.FormWhy.RefreshForm(g);
  // A refresh that may not show the reasons leaves the panes as they were; it does not empty them.
  EXPECT_EQ(panes[1].Caption, "The offense gets 120. ");
  g.Table.HumanSeat = 0;
  // The turn goes back to South, so the missing user is the only thing left to hold the text back.
  g.Table.SeatToAct = seat::South;
  g.FormWhy.RefreshForm(g);
  EXPECT_EQ(panes[1].Caption, "The offense gets 120. ");
}

TEST(ContinueWindow, StopAsksAndAbandonsAReplayContinueEndsItUnlessHonoursWait) {
  TestGame t;
  Program& g = t.g;
  FormContinueModel& w = g.FormContinue;
  g.Replay.Run();
  g.Table.WaitingForUser = true;
  // The single No is for the first click, which must change nothing; the second click gets Yes and
  // gives the hand up.
  t.platform.answers = {MsgAnswer::No};
  w.CommandStop_Click(g);
  EXPECT_TRUE(g.Table.WaitingForUser);
  EXPECT_EQ(t.platform.messages().back(),
            "You will accept not getting credit for this hand.\r\nNo, I want to finish playing "
            "it out for score.");
  w.CommandStop_Click(g);  // Yes
  EXPECT_FALSE(g.Table.WaitingForUser);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_FALSE(g.Replay.Running);

  // Stop ended the replay above, so it is started again for the Continue cases.
  g.Replay.Run();
  g.HonoursWaiting = true;
  g.Table.WaitingForUser = true;
  w.ComWaitForYou_Click(g);
  EXPECT_FALSE(g.Table.WaitingForUser);
  EXPECT_TRUE(g.Replay.Running) << "Continue on the honours does not end the replay";
  g.HonoursWaiting = false;
  g.Replay.Load();
  w.ComWaitForYou_Click(g);
  EXPECT_FALSE(g.Replay.Running);
  EXPECT_FALSE(g.Replay.FileLoaded);
  EXPECT_FALSE(w.Visible);
}

TEST(TableWindow, TheHandNumberBoxsChangeIsTheModelsEventAndRoutesTheFocus) {
  TestGame t;
  Program& g = t.g;
  g.ContinueWindowLoaded = true;
  g.FormContinue.Visible = true;
  g.FormTheHands.SetGameNumber(g, "1234");
  EXPECT_EQ(g.FormTheHands.TxtGameNumber.Caption, "1234");
  EXPECT_TRUE(g.FormContinue.HasFocus) << "the change routes the focus as a click does";
  // The same text again is no change.
  g.FormContinue.HasFocus = false;
  g.FormTheHands.SetGameNumber(g, "1234");
  EXPECT_FALSE(g.FormContinue.HasFocus);
  // The deal writes the number through the box's change: the bidding box
  // takes the focus when the continue window is not up.
  g.FormContinue.Visible = false;
  g.BidTableLoaded = true;
  g.Table.HumanSeat = seat::South;
  fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
  // Fixes the next hand number, so the caption expected after the deal is known.
  g.NextHandNumber = [](Game&) { return 77; };
  NewDeal(g);
  EXPECT_EQ(g.FormTheHands.TxtGameNumber.Caption, "77");
  EXPECT_TRUE(g.FormBidTable.HasFocus);
}
