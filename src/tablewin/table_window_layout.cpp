// FormTheHands.ReSize: places every control of the table window from the
// layout computed for the main window's size and the options; and the order
// in which each hand's card images lie on one another.
#include "tablewin/table_windows.h"
#include "tablewin/table_game.h"
#include "rules/types.h"
#include "tablewin/table_layout.h"
#include "tablewin/table_window.h"

namespace {

// Brings the images from..to of the table to the front one at a time: the
// last lies on top.
void Stack(TableGame& g, int from, int to) {
  FormTheHandsModel& t = g.FormTheHands;
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    BringToFront(t, t.cards[i]);
    if (i == to) break;
  }
}

// "They're Vul." in 12-point bold, the longest text of the line.
constexpr int kVulnerableWidth = 1740;
constexpr int kVulnerableHeight = 330;

void Place(Control& c, const Rect& r) {
  Control::Set(c.Left, r.Left);
  Control::Set(c.Top, r.Top);
  Control::Set(c.Width, r.Width);
  Control::Set(c.Height, r.Height);
}

bool SameGeometry(const Control& c, const Rect& r) {
  return c.Left == r.Left && c.Top == r.Top && c.Width == r.Width && c.Height == r.Height;
}

TableLayoutInput LayoutInput(const TableGame& g) {
  const FormTheHandsModel& t = g.FormTheHands;
  TableLayoutInput in;
  in.MainWidth = g.MDIDRAQ.Width;
  in.MainHeight = g.MDIDRAQ.Height;
  in.MainState = g.MDIDRAQ.WindowState;
  in.PxX = in.PxY = kTwipsPerPixel;
  in.Faces = g.Options.Faces;
  in.SmallMonitor = g.Options.SmallMonitor;
  in.ShowReasonsOption = g.Options.ShowReasons;
  in.ReasonsShown = g.Options.ReasonsShown;
  in.ReasonsLoaded = g.WhyWindowLoaded;
  in.ReasonsWidth = g.FormWhy.Width;
  in.SideWindowsLoaded = g.AllBidsWindowLoaded || g.CardsPlayedWindowLoaded || g.ScorePadLoaded;
  in.Deck = {t.cards[0].Left, t.cards[0].Top, t.cards[0].Width, t.cards[0].Height};
  in.VulnerableWidth = kVulnerableWidth;
  in.VulnerableHeight = kVulnerableHeight;
  in.NumberWidth = t.TxtGameNumber.Width;
  in.NumberHeight = t.TxtGameNumber.Height;
  in.ContractLabelSize = t.LabelDoubled.Height;
  in.ReviewWidth = t.ComReviewLastTrick.Width;
  in.ReviewHeight = t.ComReviewLastTrick.Height;
  return in;
}

// The window goes down for want of room; its option stays for the next start.
void HideSideWindow(bool loaded, Control& window, bool& shown) {
  if (!loaded) return;
  window.Visible = false;
  shown = false;
}

}  // namespace

void FormTheHandsModel::ReSize(TableGame& g, bool facesChanged) {
  if (!g.MainWindowLoaded) return;
  if (g.TableWindowLoaded) CommandProblem.Caption = "Default";
  const TableLayout layout = ComputeTableLayout(LayoutInput(g));

  if (layout.CloseSideWindows) {
    OptionsRecord& o = g.Options;
    HideSideWindow(g.AllBidsWindowLoaded, g.FormAllBidsTable, o.BidsMadeShown);
    HideSideWindow(g.CardsPlayedWindowLoaded, g.FormCardsPlayed, o.CardsPlayedShown);
    HideSideWindow(g.ScorePadLoaded, g.FormScore, o.ScorePadShown);
  }
  if (layout.UnloadReasons) {
    g.Options.ReasonsShown = false;
    UnloadWhyWindow(g);
  }
  // Nothing moves when nothing changed; a Faces change always lays out again.
  if (g.TableWindowLoaded && SameGeometry(*this, layout.Table) && !facesChanged) return;

  Place(*this, layout.Table);
  card.Width = 1065;
  card.Height = 1440;
  for (int i = 0; i <= 56; ++i) Place(cards[i], layout.Cards[i]);
  SouthRowTop = layout.SouthRowTop;
  NorthRowTop = layout.NorthRowTop;
  EastColumnLeft = layout.EastColumnLeft;
  WestColumnLeft = layout.WestColumnLeft;

  Place(ComRewind, layout.Rewind);
  Place(CommandProblem, layout.Problem);
  Place(ComReviewLastTrick, layout.Review);
  Place(LabelVulnerable, layout.Vulnerable);
  Place(LabelLevel, layout.Level);
  Place(LabelSuit, layout.Suit);
  Place(LabelDoubled, layout.Doubled);
  Place(TxtGameNumber, layout.Number);

  const bool running = g.Play.PlayRunning || g.Auction.AuctionRunning;
  for (int i = 1; i <= 12; ++i) {
    Control& label = LabelDirection[i];
    if (layout.DirectionsHidden) {
      label.Visible = false;
      continue;
    }
    label.Visible = running;
    label.FontSize = layout.DirectionFontSize;
    Place(label, layout.Directions[i]);
  }

  // The hands drawn again in their new places: during the play only the
  // cards still held, and not the card a seat has just played to the trick.
  const PlayRecord& p = g.Play;
  if (p.PlayRunning && p.TricksPlayed < 13) {
    const bool trickStarted = g.TrickLeader >= 1 && g.TrickLeader <= 4 &&
                              p.CurrentTrick[g.TrickLeader] != 0;
    for (int seat = 1; seat <= 4; ++seat) {
      const int last = 13 - p.TricksPlayed;
      for (int slot = 1; slot < last; ++slot) PutCard(g, seat, slot);
      if (!(trickStarted && p.CurrentTrick[seat] != 0)) PutCard(g, seat, last);
    }
  } else if (g.Auction.AuctionRunning && p.TricksPlayed == 0) {
    for (int seat = 1; seat <= 4; ++seat)
      for (int slot = 1; slot <= 13; ++slot) PutCard(g, seat, slot);
  }
  for (int seat = 1; seat <= 4; ++seat) {
    const int played = p.CurrentTrick[seat];
    if (played == 0) continue;
    cards[52 + seat].Pic = {g.Options.Faces ? Picture::Kind::Corner : Picture::Kind::Face,
                            FaceIndexOf(played)};
  }

  for (int i = 1; i <= 26; ++i) Place(PicTricksTaken[i], layout.Piles[i]);
  for (int i = 1; i <= 28; ++i) {
    Place(PictureofBid[i], layout.Calls[i]);
    Place(LabelTextofBid[i], layout.Calls[i]);
    LabelTextofBid[i].FontSize = layout.CallFontSize;
  }

  if (g.WhyWindowLoaded) g.FormWhy.ResizeWhy(g);
}

void SetPipOrder(TableGame& g) {
  const OptionsRecord& o = g.Options;
  if (o.PipsLeftSouth) Stack(g, 13, 1); else Stack(g, 1, 13);
  if (o.PipsLeftNorth) Stack(g, 27, 39); else Stack(g, 39, 27);
  if (o.PipsLeftEast) Stack(g, 40, 52); else Stack(g, 52, 40);
  if (o.PipsLeftWest) Stack(g, 26, 14); else Stack(g, 14, 26);
}
