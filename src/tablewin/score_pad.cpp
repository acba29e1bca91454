#include "tablewin/score_pad.h"

#include "tablewin/table_game.h"
#include "tablewin/table_windows.h"
#include "core/rubber.h"
#include "rules/scoring.h"
#include "rules/types.h"
#include "core/wait.h"

namespace {
// Pad places in twips.
constexpr int kPadWidth = 1560, kPadHeight = 1755;
constexpr int kLabelWidth = 495, kLabelHeight = 255;
constexpr int kLeftColumn = 120, kRightColumn = 735;

void PlaceLabel(Control& label, int side, int top) {
  label.Left = side == 1 ? kLeftColumn : kRightColumn;
  label.Top = top;
  label.Width = kLabelWidth;
  label.Height = kLabelHeight;
  label.Caption.clear();
}

void ShowValue(Control& label, int value) { label.Caption = Num(value); }

// True when every call and card of the hand came from a replay script: a
// deal loaded from a file or the review of a finished hand, replayed to its
// end. Such a hand is explained but never written on the pad, whichever
// replay flags were cleared on the way.
bool HandIsReplayed(const TableGame& g) {
  bool script = false;
  for (int round = 1; round <= 7; ++round)
    for (int seat = 1; seat <= 4; ++seat) {
      const int recorded = g.Auction.ReplayCalls[round][seat];
      const int made = g.Auction.Calls[round][seat];
      if (recorded != -1) script = true;
      if (made != -1 && made != recorded) return false;
    }
  for (int trick = 1; trick <= 13; ++trick)
    for (int seat = 1; seat <= 4; ++seat) {
      const int made = g.Play.PlayedCards[trick][seat];
      if (made != 0 && made != g.Play.ReplayCards[trick][seat]) return false;
    }
  return script;
}

// Shows the continue window in a result layout and waits for the user.
void ShowResultAndWait(TableGame& g, ContinueLayout mode, const char* name) {
  SetContinueMode(g, mode);
  g.Table.WaitingForUser = true;
  SetContinueMode(g, ContinueLayout::Show);
  g.FormContinue.ComWaitForYou.HasFocus = true;
  if (g.WalkThroughRunning)
    g.port().RunWalkThrough();
  else
    WaitWhile(g, name, [&g] { return g.Table.WaitingForUser; });
}
}  // namespace

FormScoreModel::FormScoreModel() {
  Caption = "US      THEM";
  Width = kPadWidth;
  Height = kPadHeight;
  BackColor = kWhite;
  Visible = false;
  for (int side = 1; side <= 2; ++side) {
    PlaceLabel(LabelAbovetheLine[side], side, 120);
    for (int game = 1; game <= 3; ++game)
      PlaceLabel(LabelGame[GameLabelIndex(side, game)], side, 480 + 360 * (game - 1));
    PlaceLabel(LabelRubberScore[side], side, 1440);
  }
  for (int i = 0; i <= 1; ++i) {
    LineHeavy[i].Left = 120;
    LineHeavy[i].Top = i == 0 ? 360 : 1440;
    LineHeavy[i].Width = 1215;
    LineHeavy[i].Height = 30;
    // A thin line from (240, y) to (1200, y).
    Line2[i].Left = 240;
    Line2[i].Top = i == 0 ? 720 : 1080;
    Line2[i].Width = 960;
    Line2[i].Height = 0;
  }
  Line1.Left = 720;
  Line1.Top = 0;
  Line1.Width = 0;
  Line1.Height = 1900;
}

void FormScoreModel::Show(TableGame& g) {
  if (!g.ScorePadLoaded) Form_Load(g);
  Visible = true;
  BringToFront(g.MDIDRAQ, *this);
}

void FormScoreModel::Form_Load(TableGame& g) {
  Visible = false;
  const bool fits = g.MDIDRAQ.Height > g.ScorePadTop + Height;
  if (g.TableWindowLoaded) {
    Left = 0;
    Top = fits ? g.ScorePadTop : g.MDIDRAQ.Height - Height;
  } else {
    Top = fits ? g.ScorePadTop : 0;
    Left = -Width;
  }
  // Labels of the values above 0 are filled; the others keep what they show
  // (blank, or the honours the dummy's exposure announced).
  const ScorePadRecord& pad = g.ScorePad;
  auto fill = [](Control& label, int value) {
    if (value > 0) label.Caption = Num(value);
  };
  for (int side = 1; side <= 2; ++side) {
    fill(LabelAbovetheLine[side], pad.AboveLine[side]);
    for (int game = 1; game <= 3; ++game)
      fill(LabelGame[GameLabelIndex(side, game)], pad.BelowLine[side][game]);
    fill(LabelRubberScore[side], pad.RubberTotal[side]);
  }
  g.ScorePadLoaded = true;
}

void FormScoreModel::Form_Activate(TableGame& g) {
  // North-South's column is the left one. While the computer holds the
  // user's seat (a reviewed hand it finishes) the user's side is still ours.
  const bool usLeft = g.Table.HumanSeat != 0 ? g.Table.HumanSeat % 2 == 1 : g.OurSide == 1;
  Caption = usLeft ? "US      THEM" : "THEM      US";
}

void FormScoreModel::Form_MouseDown(TableGame& g) {
  if (g.Replay.Running) g.FormContinue.HasFocus = true;
}

bool FormScoreModel::Form_QueryUnload(TableGame& g) {
  if (g.ExitingProgram) return false;
  return g.Options.ScorePadShown || g.Table.HandBeingScored;
}

void FormScoreModel::Form_Unload(TableGame& g) {
  Visible = false;
  g.ScorePadLoaded = false;
  // The window's labels go with it; the next load starts blank.
  for (Control& label : LabelAbovetheLine) label.Caption.clear();
  for (Control& label : LabelGame) label.Caption.clear();
  for (Control& label : LabelRubberScore) label.Caption.clear();
}

void RequestUnloadScorePad(TableGame& g) {
  if (!g.FormScore.Form_QueryUnload(g)) g.FormScore.Form_Unload(g);
}

void FormScoreModel::WipeOutScore(TableGame& g) {
  ScorePadRecord& pad = g.ScorePad;
  for (int side = 1; side <= 2; ++side) {
    for (int game = 1; game <= 3; ++game) {
      pad.BelowLine[side][game] = 0;
      LabelGame[GameLabelIndex(side, game)].Caption.clear();
    }
    pad.AboveLine[side] = 0;
    pad.RubberTotal[side] = 0;
    LabelAbovetheLine[side].Caption.clear();
    LabelRubberScore[side].Caption.clear();
  }
}

void FormScoreModel::UpdateScoreCard(TableGame& g) {
  const int contract = g.Auction.Contract;
  if (!IsValidBidCode(contract)) return;
  g.Table.HandBeingScored = true;
  // Made visible by the end of the hand: a pad not loaded yet loads first.
  if (Visible && !g.ScorePadLoaded) Show(g);
  ScorePadRecord& pad = g.ScorePad;
  const bool dontScore = g.Options.DontScoreHand;
  // A hand reviewed after its end was scored when it was played.
  const bool replayed = HandIsReplayed(g) || g.FormContinue.ReviewDepth > 0;

  if (!dontScore) {
    const int level = LevelOfCall(contract);
    const int game = GameInProgress(pad);
    const int declaring = g.Auction.DeclaringSide;
    const int defending = OtherSide(declaring);
    const HandScore s = ScoreHand(level, StrainOfCall(contract), g.Auction.DoubledState,
                                  IsVulnerable(pad, declaring), g.TricksWon[declaring]);
    g.ReasonsText = s.reasons;
    if (g.Options.ReasonsShown) g.FormWhy.RefreshForm(g);

    if (!replayed) {
      g.Auction.AuctionRunning = true;
      if (!s.made) {
        pad.AboveLine[defending] = AddPoints(pad.AboveLine[defending], s.penalty);
        ShowValue(LabelAbovetheLine[defending], pad.AboveLine[defending]);
      } else {
        int& below = pad.BelowLine[declaring][game];
        below = AddPoints(below, s.below);
        ShowValue(LabelGame[GameLabelIndex(declaring, game)], below);
        pad.AboveLine[declaring] = AddPoints(pad.AboveLine[declaring], s.above);
        ShowValue(LabelAbovetheLine[declaring], pad.AboveLine[declaring]);
        if (below >= 100) {
          pad.PartScore[1] = 0;
          pad.PartScore[2] = 0;
        } else {
          pad.PartScore[declaring] = below;
        }
      }
      Show(g);
    }
  }

  // The hand's result. The Review button (or Load CBF) may replay a deal
  // from inside this wait; the replay ends by abandoning the hand it
  // interrupted, but this hand is finished and stays scored, so its rubber
  // goes on to its end below.
  const long replaysBefore = g.ReplaysLoaded;
  ShowResultAndWait(g, ContinueLayout::HandResult, "the hand's result");
  if (g.ReplaysLoaded != replaysBefore) {
    g.HandAborted = false;
    g.Table.HandBeingScored = true;
  }
  if (g.HandAborted || g.Quitting) return;
  // The walk-through has shown its score-pad step and handed the wait back:
  // the result stays up until Continue, Fwd, Back or End.
  const bool handedToWalkThrough = g.WalkThroughRunning;
  if (!handedToWalkThrough) SetContinueMode(g, ContinueLayout::Hide);
  WaitWhile(g, "the hand's result", [&g] { return g.Table.WaitingForUser; });
  if (handedToWalkThrough) SetContinueMode(g, ContinueLayout::Hide);
  g.Auction.AuctionRunning = false;
  if (g.WalkThroughRunning) {
    // The walk-through's own hand: scored, without the end of a rubber.
    g.Table.HandBeingScored = false;
    return;
  }

  const std::string vulnerable = VulnerabilityText(pad, g.OurSide);
  if (!vulnerable.empty()) g.FormTheHands.LabelVulnerable.Caption = vulnerable;

  if (!replayed && RubberIsOver(pad, g.OurSide, dontScore)) {
    pad.PartScore[1] = 0;
    pad.PartScore[2] = 0;
    const RubberBonus bonus = RubberBonusOf(pad, g.OurSide);
    pad.AboveLine[bonus.side] = AddPoints(pad.AboveLine[bonus.side], bonus.amount);
    ShowValue(LabelAbovetheLine[bonus.side], pad.AboveLine[bonus.side]);
    g.ReasonsText += bonus.reason;
    for (int side = 1; side <= 2; ++side) {
      int total = pad.AboveLine[side];
      for (int game = 1; game <= 3; ++game) total = AddPoints(total, pad.BelowLine[side][game]);
      pad.RubberTotal[side] = total;
      ShowValue(LabelRubberScore[side], total);
    }
    const bool won = pad.RubberTotal[g.OurSide] > pad.RubberTotal[g.TheirSide];
    g.FormContinue.Caption = won ? "You Win this rubber" : "You Lose this rubber";
    int& count = g.RubbersWon[won ? g.OurSide : g.TheirSide];
    count = AddPoints(count, 1);
    if (g.Options.ReasonsShown) g.FormWhy.RefreshForm(g);
    g.MDIDRAQ.MenuShowWonLostRubbers.Caption = RubbersWonCaption(g);
    ShowResultAndWait(g, ContinueLayout::RubbersWon, "the rubber's result");
    SetContinueMode(g, ContinueLayout::Hide);
    g.Table.NewRubberPending = true;
    WipeOutScore(g);
    g.FormTheHands.LabelVulnerable.Caption.clear();
  }

  g.Table.HandBeingScored = false;
  if (!g.Options.ScorePadShown) Visible = false;
}

std::string RubbersWonCaption(const TableGame& g) {
  return "WE " + Num(g.RubbersWon[g.OurSide]) + "\\THEY " + Num(g.RubbersWon[g.TheirSide]);
}
