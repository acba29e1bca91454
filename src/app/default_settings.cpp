// The first-run setup: the defaults of every setting and the questions that
// choose between the tutor set and the game set.
#include "app/settings.h"
#include "core/game.h"

namespace {

// The two ready-made sets differ only in the helping displays and in how the
// last cards and the tricks are handled.
void SetOptionDefaults(Game& g, bool tutor) {
  OptionsRecord& o = g.Options;
  g.HandArrangement = 2159;
  o.PipsLeftSouth = o.PipsLeftNorth = o.PipsLeftWest = o.PipsLeftEast = true;
  g.PauseAfterBid = 25;
  g.PauseAfterAllBids = 0;
  g.PauseAfterCard = 25;
  g.PauseAfterTrick = 50;
  g.HandFaceUp = {{{true, false, false, false}}};
  o.ShowComputerBid = tutor;
  o.ShowComputerPlay = tutor;
  g.BidAggressiveness = {{{2, 2, 2, 2}}};
  g.FourCardMajors = {{{true, true}}};
  o.WorstHands = o.BestHands = o.SameDealer = o.SameHand = o.DontScoreHand = false;
  o.OneLevelBids = 0;
  o.BidsMadeUp = tutor;
  o.CardsPlayedUp = tutor;
  o.ScorePadUp = tutor;
  o.ShowPoints = o.ShowQuickTricks = o.Faces = false;
  g.WalkThroughPrompt = 6;
  ScorePadRecord& pad = g.ScorePad;
  for (int side = 1; side <= 2; ++side) {
    pad.AboveLine[side] = 0;
    pad.RubberTotal[side] = 0;
    for (int game = 1; game <= 3; ++game) pad.BelowLine[side][game] = 0;
    g.RubbersWon[side] = 0;
  }
  o.ReviewUntilPlayed = tutor;
  o.PlayLastCards = !tutor;
  o.PickUpBeforeFirstPlay = !tutor;
  o.PickUpAfterFirstPlay = tutor;
  o.NewOffense = true;
  o.ShowReasons = tutor;
  o.WhyPanes = {{{{-20, 1, 1}, {-20, 2, 2}, {-20, 3, 3}, {-20, 0, 0}, {-20, 0, 0}}}};
}

}  // namespace

bool DefaultSettings(Game& g) {
  Platform& p = g.platform();
  g.SpareSettings = {{{0, 0}}};
  g.MainWindowState = 2;
  g.AllBidsWindowTop = 0;
  g.CardsPlayedWindowTop = 2340;
  g.ScorePadTop = 5850;

  // Asked on the first run only, not when a corrupt file is rebuilt.
  if (!g.SettingsFileRead &&
      p.MessageBox("Do you have a 14'' monitor?", MsgButtons::YesNo, MsgIcon::None, kAppTitle,
                   2) == MsgAnswer::Yes)
    g.Options.SmallMonitor = true;

  g.TableBackColor = 16711680;
  g.CardBackDesign = 57;
  if (!g.TableWindowLoaded) {
    g.FormTheHands.Form_Load(g);
    g.FormTheHands.cards[0].Visible = false;
  }

  g.DealFilterString.clear();
  g.KeepDealFilter = false;
  g.Table.LastDrawnHandNumber = 0;
  g.Table.Dealer = 0;
  g.Auction.Round = 0;
  g.Play.TricksPlayed = 0;
  g.SavedHandMarker.clear();

  // Declining the defaults leads to the options one by one, which need the
  // option dialogs; until they are built it gives the game set.
  bool tutor = false;
  if (p.MessageBox("Would you like to just use the default settings?", MsgButtons::YesNo) ==
      MsgAnswer::Yes)
    tutor = p.MessageBox("Yes, as a tutor. No, as a game.", MsgButtons::YesNo, MsgIcon::None,
                         kAppTitle, 2) == MsgAnswer::Yes;

  g.Table.HumanSeat = 1;
  g.OurSide = 1;
  g.TheirSide = 2;
  SetOptionDefaults(g, tutor);

  g.FormTheHands.Form_Unload(g);
  return SaveSettings(g);
}
