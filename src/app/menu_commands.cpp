// The Click handlers of the menu items that start or steer a hand, show or
// hide the side windows, and clear the score; the option menus' handlers are
// in option_menus.cpp. The marks of the Layout items show their options'
// fields, which the handlers set.
#include "app/menu_commands.h"

#include "app/cbf_commands.h"
#include "app/file_dialogs.h"
#include "app/settings.h"
#include "app/walk_through.h"
#include "app/program.h"
#include "hand/deal.h"
#include "hand/hand_cycle.h"
#include "core/table_hands.h"
#include "rules/types.h"

namespace {

// ---- Game items

void RestartHand(Program& g) {
  // Before any deal there is no layout to deal again.
  if (!IsCompleteLayout(g)) return;
  g.RestartHandRequested = true;
  g.HandAborted = true;
  g.Table.WaitingForUser = false;
  g.CardPlayed.fill(false);
}

void LoadCbfFile(Program& g) {
  std::string name;
  LoadCbf(g, name);
}

void Tutorial(Program& g) {
  g.WalkThroughStep = 0;
  RunWalkThrough(g);
}

// ---- Layout toggles

// Each item sets the window's option, kept for the next start, and the
// window up now, which its mark shows.
void BidsUp(Program& g) {
  OptionsRecord& o = g.Options;
  g.SideWindowOpened = false;
  if (o.BidsMadeShown) {
    o.BidsMadeShown = false;
    g.FormAllBidsTable.Visible = false;
    o.BidsMadeUp = false;
  } else {
    o.BidsMadeShown = true;
    o.BidsMadeUp = true;
    if (!g.AllBidsWindowLoaded) g.FormAllBidsTable.Form_Load(g);
    g.FormAllBidsTable.Visible = true;
    g.FormAllBidsTable.Form_Activate(g);
  }
  g.FormTheHands.ReSize(g);
}

void CardsPlayedUp(Program& g) {
  OptionsRecord& o = g.Options;
  if (o.CardsPlayedShown) {
    // The mark goes first: the record refuses to close while it is on.
    o.CardsPlayedShown = false;
    if (g.CardsPlayedWindowLoaded) RequestUnloadCardsPlayedWindow(g);
    o.CardsPlayedUp = false;
  } else {
    o.CardsPlayedShown = true;
    o.CardsPlayedUp = true;
    g.FormCardsPlayed.Show(g);
  }
  g.FormTheHands.ReSize(g);
}

void ScoreUp(Program& g) {
  OptionsRecord& o = g.Options;
  if (o.ScorePadShown) {
    o.ScorePadShown = false;
    o.ScorePadUp = false;
    // The pad stays while a hand is being scored.
    if (g.ScorePadLoaded) RequestUnloadScorePad(g);
  } else {
    o.ScorePadShown = true;
    o.ScorePadUp = true;
    g.FormScore.Show(g);
  }
  g.FormTheHands.ReSize(g);
}

void ShowReasons(Program& g) {
  OptionsRecord& o = g.Options;
  if (o.ReasonsShown) {
    o.ReasonsShown = false;
    g.FormWhy.Visible = false;
  } else {
    o.ReasonsShown = true;
    g.FormWhy.RefreshForm(g);
    ShowWhyWindow(g);
  }
  o.ShowReasons = o.ReasonsShown;
  g.FormTheHands.ReSize(g);
}

// ---- One-shot items: a window up for a look

void ShowBids(Program& g) {
  if (g.AllBidsWindowLoaded) {
    g.SideWindowOpened = true;
  } else {
    g.FormAllBidsTable.Form_Load(g);
  }
  g.FormAllBidsTable.Visible = true;
  g.FormAllBidsTable.Form_Activate(g);
  BringToFront(g.MDIDRAQ, g.FormAllBidsTable);
}

void ShowCardsPlayed(Program& g) {
  if (g.CardsPlayedWindowLoaded) {
    g.SideWindowOpened = true;
    g.FormCardsPlayed.Visible = true;
  } else {
    g.FormCardsPlayed.Show(g);
  }
  BringToFront(g.MDIDRAQ, g.FormCardsPlayed);
}

void ShowScore(Program& g) {
  g.SideWindowOpened = true;
  g.FormScore.Show(g);
}

// ---- Score items

void DontScoreHand(Program& g) { Toggle(g.Options.DontScoreHand); }

void ClearScorePad(Program& g) {
  g.FormTheHands.LabelVulnerable.Caption.clear();
  ScorePadRecord& pad = g.ScorePad;
  for (int side = 1; side <= 2; ++side) {
    pad.AboveLine[side] = 0;
    for (int game = 1; game <= 3; ++game) pad.BelowLine[side][game] = 0;
    pad.RubberTotal[side] = 0;
    pad.PartScore[side] = 0;
  }
  if (g.ScorePadLoaded) {
    FormScoreModel& f = g.FormScore;
    for (Control& label : f.LabelAbovetheLine) label.Caption.clear();
    for (Control& label : f.LabelGame) label.Caption.clear();
    for (Control& label : f.LabelRubberScore) label.Caption.clear();
  }
}

void ClearRubberScores(Program& g) {
  g.RubbersWon[1] = g.RubbersWon[2] = 0;
  g.MDIDRAQ.MenuShowWonLostRubbers.Caption = RubbersWonCaption(g);
}

void ClearAllScores(Program& g) {
  ClearRubberScores(g);
  ClearScorePad(g);
}

}  // namespace

void MenuDeal_Click(Program& g) { NewGame(g); }

void BindGameCommands(Program& g) {
  MDIDRAQModel& m = g.MDIDRAQ;
  m.MenuDeal.Click = [&g] { MenuDeal_Click(g); };
  m.MenuRestartHand.Click = [&g] { RestartHand(g); };
  m.MenuPickCards.Click = [&g] { PickCards(g); };
  m.MenuSaveCBF.Click = [&g] { SaveCbfFile(g); };
  m.MenuLoadCBF.Click = [&g] { LoadCbfFile(g); };
  m.MenuTutor.Click = [&g] { Tutorial(g); };
  m.MenuBidsUp.Click = [&g] { BidsUp(g); };
  m.MenuCardsPlayedUp.Click = [&g] { CardsPlayedUp(g); };
  m.MenuScoreUp.Click = [&g] { ScoreUp(g); };
  m.MenuWhy.Click = [&g] { ShowReasons(g); };
  m.MenuShowBids.Click = [&g] { ShowBids(g); };
  m.MenuShowCardsPlayed.Click = [&g] { ShowCardsPlayed(g); };
  m.MenuShowScore.Click = [&g] { ShowScore(g); };
  m.MenuDontScoreHand.Click = [&g] { DontScoreHand(g); };
  m.MenuClearScorePad.Click = [&g] { ClearScorePad(g); };
  m.MenuClearRubberScores.Click = [&g] { ClearRubberScores(g); };
  m.MenuClearAllScores.Click = [&g] { ClearAllScores(g); };
}
