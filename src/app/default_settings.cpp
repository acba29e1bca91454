// The first-run setup: the defaults of every setting and the questions that
// choose between the tutor set and the game set.
#include <string>

#include "app/dialog.h"
#include "app/settings.h"
#include "app/program.h"
#include "rules/types.h"

namespace {

// The three ways through the setup: the two ready-made sets, which differ
// only in the helping displays and in how the last cards and the tricks are
// handled, and the custom one, which asks for the options one by one and
// gives the game value to every option it does not ask for.
enum class Path { Tutor, Game, Custom };

// Sets every option in the order of the setup. On the custom path each
// dialog opens right after its settings have taken their defaults, so that
// it opens on them, and each question right after its option has taken 0.
void SetOptionDefaults(Program& g, Path path) {
  Platform& p = g.platform();
  const bool tutor = path == Path::Tutor;
  const bool custom = path == Path::Custom;
  auto ask = [&p](const char* question) {
    return p.MessageBox(question, MsgButtons::YesNo) == MsgAnswer::Yes;
  };
  auto dialog = [&g, custom](DialogModel& d) {
    if (custom) ShowModal(g, d);
  };
  OptionsRecord& o = g.Options;
  g.HandArrangement = 2159;
  o.PipsLeftSouth = o.PipsLeftNorth = o.PipsLeftWest = o.PipsLeftEast = true;
  dialog(g.FormArrangeHands);
  g.PauseAfterBid = 25;
  g.PauseAfterAllBids = 0;
  g.PauseAfterCard = 25;
  g.PauseAfterTrick = 50;
  dialog(g.FormSetSpeed);
  g.HandFaceUp = {{{true, false, false, false}}};
  dialog(g.FormWhosVisible);
  o.ShowComputerBid = tutor;
  if (custom) o.ShowComputerBid = ask("Would you like to see bid suggestions?");
  o.ShowComputerPlay = tutor;
  if (custom) o.ShowComputerPlay = ask("Would you like to see play suggestions?");
  g.BidAggressiveness = {{{2, 2, 2, 2}}};
  dialog(g.FormPlayerAggressiveness);
  g.FourCardMajors = {{{true, true}}};
  dialog(g.FormMajors);
  o.WorstHands = o.BestHands = o.SameDealer = o.SameHand = o.DontScoreHand = false;
  o.OneLevelBids = 0;
  o.BidsMadeUp = tutor;
  if (custom) o.BidsMadeUp = ask("Would you like to see what was bid?");
  o.CardsPlayedUp = tutor;
  if (custom) o.CardsPlayedUp = ask("Would you like to see what has been played?");
  o.ScorePadUp = tutor;
  if (custom) o.ScorePadUp = ask("Would you like the score pad to stay up?");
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
  if (custom) o.ShowReasons = ask("Would you like to view the reason we suggest what we do?");
  o.WhyPanes = {{{{-20, 1, 1}, {-20, 2, 2}, {-20, 3, 3}, {-20, 0, 0}, {-20, 0, 0}}}};
}

}  // namespace

bool DefaultSettings(Program& g) {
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

  Path path = Path::Custom;
  if (p.MessageBox("Would you like to just use the default settings?", MsgButtons::YesNo) ==
      MsgAnswer::Yes)
    path = p.MessageBox("Yes, as a tutor. No, as a game.", MsgButtons::YesNo, MsgIcon::None,
                        kAppTitle, 2) == MsgAnswer::Yes
               ? Path::Tutor
               : Path::Game;

  g.Table.HumanSeat = 1;
  if (path == Path::Custom)
    g.Table.HumanSeat = SeatOfAnswer(
        p.InputBox("What direction do you want to play? I can not , at this time, guarantee "
                   "that this will work with any player other than south.",
                   kAppTitle, "South"),
        seat::South);
  SetSides(g);
  SetOptionDefaults(g, path);

  g.FormTheHands.Form_Unload(g);
  return SaveSettings(g);
}
