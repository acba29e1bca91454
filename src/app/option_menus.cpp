// The Click handlers of the option menus: Layout's dialogs and Choose
// Position, and the items of Deal Options, Bid Options and Play Options.
// Each sets its option's field, which the item's check mark shows; the
// readers consult the field when they next need it.
#include "app/menu_commands.h"

#include "app/option_dialogs.h"
#include "app/settings.h"
#include "app/program.h"
#include "core/table_hands.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"

namespace {

// ---- Layout

void SetHandArrangement(Program& g) { ShowModal(g, g.FormArrangeHands); }
void SetSpeed(Program& g) { ShowModal(g, g.FormSetSpeed); }

void ShowCards(Program& g) {
  ShowModal(g, g.FormWhosVisible);
  for (int seat = 1; seat <= 4; ++seat) RedrawHand(g, seat);
}

bool Vulnerable(const ScorePadRecord& pad, int side) {
  return pad.BelowLine[side][1] >= 100 || pad.BelowLine[side][2] >= 100;
}

void ChoosePosition(Program& g) {
  TableRecord& t = g.Table;
  // While the program plays all four seats there is no seat to leave.
  if (t.HumanSeat < 1 || t.HumanSeat > 4) return;
  const int old = t.HumanSeat;
  const int oldSide = g.OurSide;
  g.HandFaceUp[old] = false;
  const std::string answer = g.platform().InputBox("What direction do you want to play?");
  g.SavedHumanSeat = old;
  t.HumanSeat = SeatOfAnswer(answer, old);
  g.HandFaceUp[t.HumanSeat] = true;
  if (t.HumanSeat != old && g.Play.WaitingForCard) {
    // The wait for the user's call or card ends with the program's
    // suggestion for the seat the user left.
    g.Play.WaitingForCard = false;
    t.WaitingForUser = false;
  }
  for (int seat = 1; seat <= 4; ++seat) RedrawHand(g, seat);

  SetSides(g);
  const bool northSouth = g.OurSide == side::NorthSouth;
  // The majors setting belongs to a partnership, whichever side the user is on.
  if (g.OurSide != oldSide) std::swap(g.FourCardMajors[1], g.FourCardMajors[2]);
  g.FormScore.Caption = northSouth ? "US      THEM" : "THEM      US";
  g.MDIDRAQ.MenuShowWonLostRubbers.Caption = RubbersWonCaption(g);

  const bool we = Vulnerable(g.ScorePad, g.OurSide);
  const bool they = Vulnerable(g.ScorePad, g.TheirSide);
  Control& label = g.FormTheHands.LabelVulnerable;
  if (we && they)
    label.Caption = "Both Vul.";
  else if (we)
    label.Caption = "We're Vul.";
  else if (they)
    label.Caption = "They're Vul.";
}

// ---- Deal Options

// A toggle of one of two options that are never both on: turning it on
// turns the other off.
void ToggleOneOfTwo(bool& option, bool& other) {
  if (!option) other = false;
  Toggle(option);
}

void BestHands(Program& g) { ToggleOneOfTwo(g.Options.BestHands, g.Options.WorstHands); }
void WorstHands(Program& g) { ToggleOneOfTwo(g.Options.WorstHands, g.Options.BestHands); }

void SameDealer(Program& g) {
  // The running flag decides, not the option its mark shows: other commands
  // set the flag to repeat a hand.
  const bool on = !g.SameDealerActive;
  g.SameDealerActive = on;
  g.Options.SameDealer = on;
}

void SameHand(Program& g) {
  const bool on = !g.SameHandActive && !g.Options.SameHand;
  g.SameHandActive = on;
  g.Options.SameHand = on;
}

void ChooseDealer(Program& g) { Toggle(g.Options.ChooseDealer); }

// ---- Bid Options

void ShowCompBid(Program& g) {
  Toggle(g.Options.ShowComputerBid);
  const int human = g.Table.HumanSeat;
  // The focus moves only while the bidding box is up for the user's call.
  if (!g.Auction.AuctionRunning || human < 1 || human > 4 || !g.BidTableLoaded ||
      !g.FormBidTable.Visible)
    return;
  if (!g.Options.ShowComputerBid) {
    g.FormBidTable.FocusButton(0);
    return;
  }
  const int round = g.Auction.Round;
  if (round < 1 || round > 7) return;
  const int c = g.Auction.Calls[round][human];
  if (c == call::Redouble)
    g.FormBidTable.FocusButton(1);
  else if (c >= 0)
    g.FormBidTable.FocusButton(c);
}

void SetAggressiveness(Program& g) { ShowModal(g, g.FormPlayerAggressiveness); }
void Majors(Program& g) { ShowModal(g, g.FormMajors); }

void ShowPoints(Program& g) {
  Toggle(g.Options.ShowPoints);
  if (g.AllBidsWindowLoaded)
    g.FormAllBidsTable.labelTableofBids[29].Caption =
        g.Options.ShowPoints ? Num(g.SeatProfiles[seat::South].TotalPoints) : "";
}

void ShowQuickTricks(Program& g) {
  Toggle(g.Options.ShowQuickTricks);
  if (g.AllBidsWindowLoaded)
    g.FormAllBidsTable.labelTableofBids[32].Caption =
        g.Options.ShowQuickTricks ? HalfTricksText(g.SeatProfiles[seat::South].QuickTricks) : "";
}

// The four items of "1 &Level Bids" act as one choice; a click on the choice
// itself falls back to "Decide at Time".
void OneLevel(Program& g, OneLevelChoice clicked) {
  g.Options.OneLevelBids =
      static_cast<int>(g.Options.OneLevel() == clicked ? OneLevelChoice::DecideAtTime : clicked);
}

// ---- Play Options

void ShowComputerPlay(Program& g) {
  Toggle(g.Options.ShowComputerPlay);
  if (g.Play.PlayRunning) g.FormTheHands.SetPointer(g);
}

void PlayLastCards(Program& g) { Toggle(g.Options.PlayLastCards); }

// A click on either item of "Pick Up &Tricks" gives the two opposite marks:
// the clicked one the opposite of what it showed, the other what it showed.
void PickUpTricks(Program& g, bool clickedBefore) {
  OptionsRecord& o = g.Options;
  const bool shown = clickedBefore ? o.PickUpBeforeFirstPlay : o.PickUpAfterFirstPlayShown();
  o.PickUpBeforeFirstPlay = clickedBefore ? !shown : shown;
  o.PickUpAfterFirstPlay = clickedBefore ? shown : !shown;
}

void ReviewButton(Program& g) { Toggle(g.Options.ReviewUntilPlayed); }

void NewOffense(Program& g) {
  // Refused, without a word, while the cards are played.
  if (g.Play.PlayRunning) return;
  Toggle(g.Options.NewOffense);
}

}  // namespace

void BindOptionMenus(Program& g) {
  MDIDRAQModel& m = g.MDIDRAQ;
  m.MenuSetHandArrangement.Click = [&g] { SetHandArrangement(g); };
  m.MenuSetSpeed.Click = [&g] { SetSpeed(g); };
  m.MenuShowCards.Click = [&g] { ShowCards(g); };
  m.MenuChoosePosition.Click = [&g] { ChoosePosition(g); };
  m.MenuBestHands.Click = [&g] { BestHands(g); };
  m.MenuWorstHands.Click = [&g] { WorstHands(g); };
  m.MenuSameDealer.Click = [&g] { SameDealer(g); };
  m.MenuSameHand.Click = [&g] { SameHand(g); };
  m.MenuChooseDealer.Click = [&g] { ChooseDealer(g); };
  m.MenuShowCompBid.Click = [&g] { ShowCompBid(g); };
  m.MenuSetAggressiveness.Click = [&g] { SetAggressiveness(g); };
  m.MenuMajors.Click = [&g] { Majors(g); };
  m.MenuShowPoints.Click = [&g] { ShowPoints(g); };
  m.MenuShowQuickTricks.Click = [&g] { ShowQuickTricks(g); };
  m.MenuDecideatTime.Click = [&g] { OneLevel(g, OneLevelChoice::DecideAtTime); };
  m.MenuPlayThem.Click = [&g] { OneLevel(g, OneLevelChoice::PlayThem); };
  m.MenuScoreThem.Click = [&g] { OneLevel(g, OneLevelChoice::ScoreThem); };
  m.MenuThrowThem.Click = [&g] { OneLevel(g, OneLevelChoice::ThrowThemOut); };
  m.MenuShowComputerPlay.Click = [&g] { ShowComputerPlay(g); };
  m.MenuAutoplayLastCards.Click = [&g] { PlayLastCards(g); };
  m.MenuAfterFirstPlay.Click = [&g] { PickUpTricks(g, /*clickedBefore=*/false); };
  m.MenuBeforeFirstPlay.Click = [&g] { PickUpTricks(g, /*clickedBefore=*/true); };
  m.MenuReviewButton.Click = [&g] { ReviewButton(g); };
  m.MenuNewOffense.Click = [&g] { NewOffense(g); };
}
