// Stand-ins for the table window's layout and for the bidding box's layout,
// until the table-window layout and the bidding box land. The layout is a plain one: the four hands
// along the edges, the trick around the deck in the middle.
#include "core/game.h"

namespace {

constexpr int kCardWidth = 1065;  // twips: 71 x 96 pixels, the natural card size
constexpr int kCardHeight = 1440;

// The four hands, the trick and the labels all go through here, so a change to how a place is
// written belongs in this one function.
void Place(Control& c, int left, int top, int width, int height) {
  Control::Set(c.Left, left);
  Control::Set(c.Top, top);
  Control::Set(c.Width, width);
  Control::Set(c.Height, height);
}

}  // namespace

void FormTheHandsModel::ReSize(Game& g) {
  const MDIDRAQModel& frame = g.MDIDRAQ;
  int width = frame.ScaleWidth;
  // With reasons shown the table keeps the left two thirds: a width of 15000 becomes 10000.
  // Multiplying first avoids losing the fraction to integer division.
  if (g.Options.ShowReasons) width = width * 2 / 3;
  const int height = frame.ScaleHeight;
  Place(*this, 0, 0, width, height);

  // The smaller face cards shrink the hands and the trick, while the deck below keeps the natural
  // size.
  const int cw = g.Options.Faces ? 400 : kCardWidth;
  const int ch = g.Options.Faces ? 840 : kCardHeight;
  SouthRowTop = height - ch;
  NorthRowTop = 0;
  EastColumnLeft = width - cw;
  WestColumnLeft = 0;

  // Hand slot 1 lies at each player's right-hand end.
  const int across = cw / 4, down = ch / 5;
  // Thirteen overlapping cards span one full card plus twelve steps: at natural size 1065 + 12 *
  // 266 = 4257, so a width of 10000 starts the row at 2871.
  const int rowLeft = (width - (cw + 12 * across)) / 2;
  const int columnTop = (height - (ch + 12 * down)) / 2;
  // Slot 1 is South's rightmost card, West's top, North's leftmost and East's bottom, hence the
  // reversed offsets for South and East.
  for (int k = 1; k <= 13; ++k) {
    Place(cards[k], rowLeft + (13 - k) * across, SouthRowTop, cw, ch);
    Place(cards[13 + k], WestColumnLeft, columnTop + (k - 1) * down, cw, ch);
    Place(cards[26 + k], rowLeft + (k - 1) * across, NorthRowTop, cw, ch);
    Place(cards[39 + k], EastColumnLeft, columnTop + (13 - k) * down, cw, ch);
  }

  const int midX = width / 2, midY = height / 2;
  Place(cards[0], midX - kCardWidth / 2, midY - kCardHeight / 2, kCardWidth, kCardHeight);
  // The trick runs South, West, North, East. South's card starts a quarter card below the centre
  // and North's ends a quarter card above it.
  Place(cards[53], midX - cw / 2, midY + ch / 4, cw, ch);
  Place(cards[54], midX - cw - cw / 2, midY - ch / 2, cw, ch);
  Place(cards[55], midX - cw / 2, midY - ch - ch / 4, cw, ch);
  Place(cards[56], midX + cw / 2, midY - ch / 2, cw, ch);

  for (int i = 1; i <= 5; ++i) {
    Place(LabelDirection[i], rowLeft - 360, NorthRowTop + (i - 1) * 270, 270, 270);
    Place(LabelDirection[5 + i], rowLeft - 360, SouthRowTop + (i - 1) * 270, 270, 270);
    LabelDirection[i].FontSize = LabelDirection[5 + i].FontSize = 9;
  }
  Place(LabelDirection[11], WestColumnLeft, columnTop - 360, 720, 270);
  Place(LabelDirection[12], EastColumnLeft + cw - 720, columnTop - 360, 720, 270);
  LabelDirection[11].FontSize = LabelDirection[12].FontSize = 9;

  // Each seat's calls in a line toward the middle of the table.
  const int callW = 300, callH = 360;
  // Place 4 starts at the middle line, so place 1 lies 900 twips left of it for South and North,
  // or 1080 above it for West and East.
  for (int place = 1; place <= 7; ++place) {
    const int offset = (place - 4) * callW;
    const int at[4][2] = {{midX + offset, SouthRowTop - callH - 120},
                          {WestColumnLeft + cw + 240, midY + (place - 4) * callH},
                          {midX + offset, NorthRowTop + ch + 120},
                          {EastColumnLeft - callW - 240, midY + (place - 4) * callH}};
    for (int seat = 1; seat <= 4; ++seat) {
      // Seven places a seat: seat 3, place 2 is index 16. Picture and text share one rectangle.
      const int index = 7 * (seat - 1) + place;
      Place(PictureofBid[index], at[seat - 1][0], at[seat - 1][1], callW, callH);
      Place(LabelTextofBid[index], at[seat - 1][0], at[seat - 1][1], callW, callH);
    }
  }

  // Piles overlap, stepping 90 twips at a width of 285; the last ends 330 short of the right edge.
  for (int pile = 1; pile <= 13; ++pile) {
    Place(PicTricksTaken[pile], width - 285 - 1500 + pile * 90, SouthRowTop - 1200, 285, 360);
    Place(PicTricksTaken[13 + pile], width - 285 - 1500 + pile * 90, NorthRowTop + ch + 840, 285,
          360);
  }

  Place(LabelVulnerable, 120, ch + 120, 1800, 330);
  Place(LabelLevel, width - 3 * 330 - 120, ch + 120, 330, 330);
  Place(LabelSuit, width - 2 * 330 - 120, ch + 120, 330, 330);
  Place(LabelDoubled, width - 330 - 120, ch + 120, 330, 330);
  Place(TxtGameNumber, 120, SouthRowTop - 450, 645, 330);
  Place(ComRewind, width - 3 * 1080, SouthRowTop - 765, 960, 645);
  Place(CommandProblem, width - 2 * 1080, SouthRowTop - 765, 960, 645);
  CommandProblem.Caption = "Default";
  Place(ComReviewLastTrick, width - 1080, SouthRowTop - 765, 960, 645);
}

void FormBidTableModel::ReSize(Game&) {}
