#include "tablewin/table_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNaturalWidth = 1065;   // 71 x 96 pixels at 15 twips a pixel
constexpr int kNaturalHeight = 1440;
constexpr int kPileWidth = 285;
constexpr int kPileHeight = 360;
constexpr int kSideWindowsWidth = 1650;   // room for the records at the left edge
constexpr int kReasonsMinimum = 3300;

// Rounds to the nearest whole twip, halves to even, as a place written from
// a fraction is.
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// One place of a call display: a tenth of the room between the North and the
// South card lines, in whole pixels.
int CallSymbolSize(int southRowTop, int cardHeight, int px) {
  return std::max(Nearest((southRowTop - cardHeight) / px * 0.1 * px), 0);
}

Rect At(double left, double top, int width, int height) {
  return {Nearest(left), Nearest(top), width, height};
}

// The window's height, left, width and top before the cards
// are sized.
struct Frame {
  int th = 0, tl = 0, tw = 0, tt = 0, fh = 0;
  bool reasonsLoaded = false;
};

Frame PlaceWindow(const TableLayoutInput& in, TableLayout& out) {
  Frame f;
  const bool normal = in.MainState == 0;
  const int margin = (!in.SmallMonitor && !normal ? 150 : 50);
  f.fh = (Nearest(static_cast<double>(in.MainHeight) / in.PxY) - margin) * in.PxY;
  f.th = f.fh;
  f.reasonsLoaded = in.ReasonsLoaded;

  if (in.SmallMonitor && in.ReasonsLoaded) {
    f.tl = 0;
    out.CloseSideWindows = true;
  } else if (in.SideWindowsLoaded) {
    f.tl = kSideWindowsWidth;
  } else if (in.MainState == 2) {
    f.tl = in.SmallMonitor ? 0 : kSideWindowsWidth;
  } else {
    f.tl = 0;
  }

  const int mw = in.MainWidth;
  const int gap = 12 * in.PxX;
  if (mw / 5 + f.tl + f.th > mw && !in.SmallMonitor) {
    if (f.reasonsLoaded && in.ReasonsShown && normal) {
      out.UnloadReasons = true;
      f.reasonsLoaded = false;
      f.tw = mw - (f.tl + gap);
    } else if (f.tl + f.th > mw) {
      f.th = mw - f.tl;
      f.tw = f.th - gap;
    } else if (normal) {
      f.tw = mw - (f.tl + gap);
    } else {
      f.tw = f.th = mw - (mw / 5 + f.tl);
    }
  } else {
    int y = 0;
    if (in.ShowReasonsOption && f.reasonsLoaded)
      y = in.ReasonsWidth < kReasonsMinimum && in.SmallMonitor ? kReasonsMinimum : in.ReasonsWidth;
    if (f.th > mw - (f.tl + y + gap) && f.th < mw - (4950 + gap)) y = kReasonsMinimum;
    f.tw = mw - (f.tl + y + gap);
  }
  // A main window made much narrower in one step can leave less than nothing.
  f.tw = std::max(f.tw, 0);
  f.th = std::max(f.th, 0);
  if (f.th < f.tw) f.tw = f.th;  // never wider than high

  if (in.SmallMonitor || normal)
    f.tt = 0;
  else
    f.tt = 50 * in.PxY + std::max(f.fh - f.th, 0) / 2;
  return f;
}

// The buttons, the vulnerability line, the contract and the hand number.
void PlaceButtonsAndLabels(const TableLayoutInput& in, TableLayout& out) {
  const int tw = out.Table.Width, th = out.Table.Height;
  const int w = out.CardWidth, h = out.CardHeight;
  const int c = in.ContractLabelSize;
  const auto contractRowEndingAt = [&](int right, int top) {
    out.Level = {right - 3 * c, top, c, c};
    out.Suit = {right - 2 * c, top, c, c};
    out.Doubled = {right - c, top, c, c};
  };
  switch (out.kind) {
    case TableLayout::Kind::Ring:
      out.Rewind = {w, th - 2 * h, 3 * w, h};
      out.Problem = {tw - 4 * w, th - 2 * h, 3 * w, h};
      contractRowEndingAt(tw - w, h);
      out.Number = {w, h, in.NumberWidth, in.NumberHeight};
      break;
    case TableLayout::Kind::NaturalSize:
      out.Number = {0, h, in.NumberWidth, in.NumberHeight};
      out.Rewind = {out.Number.Right(), h, w, in.NumberHeight};
      out.Problem = {out.Rewind.Right(), h, w, in.NumberHeight};
      contractRowEndingAt(tw - w, h);
      break;
    case TableLayout::Kind::Fans:
      out.Rewind = {0, th - h / 3, w, h / 3};
      out.Problem = {tw - w, th - out.Rewind.Height, w, h / 3};
      out.Level = {0, 0, c, c};
      out.Suit = {c, 0, c, c};
      out.Doubled = {2 * c, 0, c, c};
      out.Number = {0, c, in.NumberWidth, in.NumberHeight};
      break;
  }
}

// Hand slot k of each seat.
void PlaceHands(TableLayout& out) {
  const int tw = out.Table.Width, th = out.Table.Height;
  const double w = out.CardWidth, h = out.CardHeight;
  const int cw = out.CardWidth, ch = out.CardHeight;
  for (int k = 1; k <= 13; ++k) {
    double south = 0, west = 0, north = 0, east = 0;
    switch (out.kind) {
      case TableLayout::Kind::Ring:
        south = Nearest(13.5 * w) - (k - 1) * w;
        west = Nearest(13.5 * h) - (k - 1) * h;
        north = Nearest(1.5 * w) + (k - 1) * w;
        east = Nearest(1.5 * h) + (k - 1) * h;
        break;
      case TableLayout::Kind::NaturalSize:
        south = tw - (w + w / 5) - (k - 1) * w / 5;
        west = th - (h + h / 6) - (k - 1) * h / 6;
        north = w / 5 + (k - 1) * w / 5;
        east = h / 6 + (k - 1) * h / 6;
        break;
      case TableLayout::Kind::Fans: {
        const int cx = tw / 2 - cw / 2 - cw / 8;
        const int cy = th / 2 - ch / 2 - ch / 10;
        south = cx + 6 * w / 5 - (k - 1) * w / 5;
        west = cy + 6 * h / 6 - (k - 1) * h / 6;
        north = cx - 5 * w / 5 + (k - 1) * w / 5;
        east = cy - 5 * h / 6 + (k - 1) * h / 6;
        break;
      }
    }
    out.Cards[k] = At(south, out.SouthRowTop, cw, ch);
    out.Cards[13 + k] = At(out.WestColumnLeft, west, cw, ch);
    out.Cards[26 + k] = At(north, out.NorthRowTop, cw, ch);
    out.Cards[39 + k] = At(out.EastColumnLeft, east, cw, ch);
  }
}

// The seat labels, placed by the hands.
void PlaceDirections(TableLayout& out) {
  const int tw = out.Table.Width, th = out.Table.Height;
  const int w = out.CardWidth, h = out.CardHeight;
  out.DirectionsHidden = out.kind == TableLayout::Kind::Ring;
  out.DirectionFontSize = h / 105;
  const int lh = h / 5, lw = w / 4;
  for (int i = 1; i <= 5; ++i)
    out.Directions[i] = {out.Cards[27].Left - lw, (i - 1) * lh, lw, lh};
  for (int i = 10; i >= 6; --i)
    out.Directions[i] = {out.Cards[1].Left + w, th - (11 - i) * lh, lw, lh};
  out.Directions[11] = {0, out.Cards[14].Top + h, w, lh};
  out.Directions[12] = {tw - w, out.Cards[40].Top - lh, w, lh};
  // Where a fan starts close to a corner (the natural-size table), a label
  // stays on the table rather than partly off it.
  for (Rect& label : out.Directions) {
    label.Left = std::clamp(label.Left, 0, std::max(tw - label.Width, 0));
    label.Top = std::clamp(label.Top, 0, std::max(th - label.Height, 0));
  }
}

// The trick in the middle and the review button between its cards.
void PlaceTrick(const TableLayoutInput& in, TableLayout& out) {
  const int ch = out.Table.Height / 2, cw = out.Table.Width / 2;
  const int w = out.CardWidth, h = out.CardHeight;
  if (out.kind == TableLayout::Kind::Ring) {
    out.Cards[53] = {cw - w, ch, 2 * w, 2 * h};
    out.Cards[54] = {cw - 3 * w, ch - h, 2 * w, 2 * h};
    out.Cards[55] = {cw - w, ch - 2 * h, 2 * w, 2 * h};
    out.Cards[56] = {cw + w, ch - h, 2 * w, 2 * h};
  } else {
    out.Cards[53] = {cw - w / 2, ch, w, h};
    out.Cards[54] = At(cw - 1.5 * w, ch - h / 2, w, h);
    out.Cards[55] = {cw - w / 2, ch - h, w, h};
    out.Cards[56] = At(cw + 0.5 * w, ch - h / 2, w, h);
  }
  const int top = (out.Cards[55].Top + h + out.Cards[53].Top) / 2 - in.ReviewHeight / 2;
  const int left = (out.Cards[54].Left + w + out.Cards[56].Left) / 2 - in.ReviewWidth / 2;
  out.Review = {left, top, in.ReviewWidth, in.ReviewHeight};
}

// The won tricks, North-South's above South's hand, East-West's
// beside West's.
void PlacePiles(TableLayout& out) {
  const int tw = out.Table.Width, th = out.Table.Height;
  const int w = out.CardWidth;
  const bool natural = out.kind == TableLayout::Kind::NaturalSize;
  const auto outer = [](int n) { return n % 4 == 0 || n % 4 == 1; };  // 1, 4, 5, 8, 9, ...
  const int x0 = tw / 2 - kPileWidth / 2 + (natural ? Nearest(0.5 * w) : 0);
  for (int m = 1; m <= 13; ++m) {
    const int left = m % 2 == 1 ? x0 - kPileWidth * (m / 2) : x0 + kPileWidth * (m / 2);
    const double top = out.SouthRowTop - (outer(m) ? 1.5 : 1.25) * kPileHeight;
    out.Piles[m] = At(left, top, kPileWidth, kPileHeight);
  }
  const int y0 = natural ? Nearest(th - 4.0 * kPileHeight) : th / 2 - kPileHeight / 2;
  for (int l = 1; l <= 13; ++l) {
    const int top = l % 2 == 1 ? y0 - kPileHeight * (l / 2) : y0 + kPileHeight * (l / 2);
    out.Piles[13 + l] = At(w + (outer(l) ? 0.5 : 0.25) * kPileWidth, top, kPileWidth, kPileHeight);
  }
  if (natural)
    for (int l = 8; l <= 13; ++l) {
      const double inset = l == 9 || l == 10 ? 0.5 : 0.25;
      out.Piles[13 + l] = At(w + 2 * kPileWidth + inset * kPileWidth, out.Piles[13 + l - 7].Top,
                             kPileWidth, kPileHeight);
    }
}

// Seven places of each seat's call between its hand and the middle.
void PlaceCalls(const TableLayoutInput& in, TableLayout& out) {
  const int tw = out.Table.Width, th = out.Table.Height;
  const int w = out.CardWidth, h = out.CardHeight;
  const int s = CallSymbolSize(out.SouthRowTop, h, in.PxY);
  out.CallFontSize = s / 19;
  const int cyb = th / 2 - (s / 2) * 9;
  const int cxb = tw / 2 - (s / 2) * 9;
  for (int p = 1; p <= 7; ++p) {
    out.Calls[p] = {cxb + p * s, out.SouthRowTop - s - s / 8, s, s};
    out.Calls[7 + p] = {w + s / 8, cyb + p * s, s, s};
    // North's display stands as clear of North's cards as South's of South's.
    out.Calls[14 + p] = {cxb + p * s, h + s / 8, s, s};
    out.Calls[21 + p] = {tw - (w + s + s / 8), cyb + p * s, s, s};
  }
}

// The vulnerability line, in room of its own: it never lies under a hand,
// the contract, a call display or the bidding box, and its text is fitted to
// the room where the table is small.
void PlaceVulnerable(const TableLayoutInput& in, TableLayout& out) {
  const int tw = out.Table.Width, th = out.Table.Height;
  const int w = out.CardWidth, h = out.CardHeight;
  const int vw = in.VulnerableWidth, vh = in.VulnerableHeight;
  const int gap = in.PxX;
  switch (out.kind) {
    case TableLayout::Kind::Ring: {
      // The contract stands in the ring's upper right corner; the line takes
      // the upper left one, where the hidden hand number lies, short of
      // North's and West's calls and of the bidding box.
      BidBoxLayoutInput box;
      box.Table = {0, 0, tw, th};
      box.SouthRowTop = out.SouthRowTop;
      box.EastColumnLeft = out.EastColumnLeft;
      box.PxX = in.PxX;
      box.PxY = in.PxY;
      const Rect boxRect = ComputeBidBoxLayout(box).Box;
      const int right = std::min(out.Calls[15].Left, boxRect.Left) - gap;
      const int bottom = out.Calls[8].Top - gap;
      out.Vulnerable = {w + gap, h + gap, std::max(right - (w + gap), 0),
                        std::max(bottom - (h + gap), 0)};
      break;
    }
    case TableLayout::Kind::NaturalSize: {
      // Above South's fan at the right, short of South's calls.
      const int left = std::max(tw - vw, out.Calls[7].Right() + gap);
      out.Vulnerable = {left, th - (h + vh), std::max(tw - left, 0), vh};
      break;
    }
    case TableLayout::Kind::Fans: {
      // At the top right corner, right of North's fan.
      const int left = std::max(tw - vw, out.Cards[39].Right() + gap);
      out.Vulnerable = {left, 0, std::max(tw - left, 0), vh};
      break;
    }
  }
}

}  // namespace

TableLayout ComputeTableLayout(const TableLayoutInput& in) {
  TableLayout out;
  Frame f = PlaceWindow(in, out);

  // The card unit and the deck.
  int h = 0, w = 0;
  Rect deck = in.Deck;
  deck.Width = kNaturalWidth;
  deck.Height = kNaturalHeight;
  const auto centreDeck = [&] {
    deck.Left = f.tw / 2 - kNaturalWidth / 2;
    deck.Top = f.th / 2 - kNaturalHeight / 2;
  };
  if (in.Faces) {
    out.kind = TableLayout::Kind::Ring;
    h = f.th / 16;
    w = f.tw / 16;
    centreDeck();
  } else {
    out.kind = TableLayout::Kind::Fans;
    h = f.th / 5;
    w = f.tw / 6;
    if (h > kNaturalHeight || w > kNaturalWidth) {
      deck.Left = f.tw - kNaturalWidth;
      deck.Top = f.th - kNaturalHeight;
      if (h > kNaturalHeight) h -= h % 96;
      if (w > kNaturalWidth) {
        w -= w % 71;
        if (h < kNaturalHeight) h += h % 96;
      }
    } else if ((h < kNaturalHeight || w < kNaturalWidth) && in.MainState != 0) {
      // Too small for natural cards in a full-screen window: a fixed table
      // of natural cards fanned from the corners, at the top.
      out.kind = TableLayout::Kind::NaturalSize;
      h = kNaturalHeight;
      w = kNaturalWidth;
      f.tw = 5 * w;
      f.th = f.tw + Nearest(0.75 * h);
      f.tt = 0;
      centreDeck();
    } else {
      // The deck keeps its place, as long as it still lies on the table.
      deck.Left = std::clamp(deck.Left, 0, std::max(f.tw - kNaturalWidth, 0));
      deck.Top = std::clamp(deck.Top, 0, std::max(f.th - kNaturalHeight, 0));
    }
  }
  out.Table = {f.tl, f.tt, f.tw, f.th};
  out.CardWidth = w;
  out.CardHeight = h;
  out.SouthRowTop = f.th - h;
  out.NorthRowTop = 0;
  out.EastColumnLeft = f.tw - w;
  out.WestColumnLeft = 0;
  out.Cards[0] = deck;

  PlaceButtonsAndLabels(in, out);
  PlaceHands(out);
  PlaceDirections(out);
  PlaceTrick(in, out);
  PlacePiles(out);
  PlaceCalls(in, out);
  PlaceVulnerable(in, out);
  return out;
}

BidBoxLayout ComputeBidBoxLayout(const BidBoxLayoutInput& in) {
  BidBoxLayout out;
  const Rect& t = in.Table;
  // The box fills the middle of the table between the four hands, short of
  // the calls shown beside them: it is measured from the cards the table
  // shows, whatever their size.
  const int unitH = t.Height - in.SouthRowTop;
  const int unitW = t.Width - in.EastColumnLeft;
  // A tenth of the room between the North and South card lines and a
  // seventh of the room between West's and East's, but short of the calls
  // shown beside the four hands and a pixel clear of them, so that the
  // user's own call is never under the box. Whole pixels, so that every
  // button edge lies on a pixel.
  const int roomDown = in.SouthRowTop - unitH;
  const int roomAcross = in.EastColumnLeft - unitW;
  const int s = CallSymbolSize(in.SouthRowTop, unitH, in.PxY);
  const int callDown = s + s / 8 + in.PxY;
  const int callAcross = s + s / 8 + in.PxX;
  const int hPixels = std::max(std::min(roomDown / 10, (roomDown - 2 * callDown) / 8) / in.PxY, 0);
  const int wPixels =
      std::max(std::min(roomAcross / 7, (roomAcross - 2 * callAcross) / 5) / in.PxX, 0);
  const int bh = hPixels * in.PxY;
  const int bw = wPixels * in.PxX;
  out.ButtonHeight = bh;
  out.ButtonWidth = bw;
  // Centred on the table as the window arrangement keeps it.
  out.Box = {t.Left + t.Width / 2 - 5 * bw / 2, t.Top + (t.Height - 8 * bh) / 2, 5 * bw, 8 * bh};
  const double font = std::max((in.EastColumnLeft - unitW) / in.PxX / 28, 4);

  const int passWidth = 2 * bw;
  const int sideWidth = Nearest(1.5 * bw);
  out.Buttons[0] = {-1, -1, passWidth, bh};
  out.Buttons[2] = {passWidth - 1, -1, sideWidth, bh};
  out.Buttons[1] = {out.Box.Width - sideWidth, -1, sideWidth, bh};
  out.FontSizes[0] = font;
  out.FontSizes[1] = out.FontSizes[2] = font - 3;
  for (int strain = 1; strain <= 5; ++strain)
    for (int level = 1; level <= 7; ++level) {
      const int code = 10 * strain + level;
      out.Buttons[code] = {-1 + bw * (strain - 1), bh * level - 1, bw, bh};
      out.FontSizes[code] = font;
    }
  return out;
}
