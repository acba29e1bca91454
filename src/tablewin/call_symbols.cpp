/*
 * Builds a suit symbol as a list of strokes and draws nothing itself. Small helpers fill in the
 * stroke records, and CallSymbol appends them to a drawing with a single ink. The order of the
 * list matters: background strokes cut away ink laid down before them, so later ink strokes stay
 * whole.
 */
#include "tablewin/call_symbols.h"

#include "core/controls.h"

namespace {

using Kind = SymbolStroke::Kind;

SymbolStroke Box(double x1, double y1, double x2, double y2, int pen) {
  return {Kind::Box, x1, y1, x2, y2, 0, pen, false};
}
SymbolStroke Circle(double x, double y, double r, int pen, bool background = false) {
  return {Kind::Circle, x, y, 0, 0, r, pen, background};
}
SymbolStroke Line(double x1, double y1, double x2, double y2, int pen, bool background = false) {
  return {Kind::Line, x1, y1, x2, y2, 0, pen, background};
}

// The flared stem and the two lower lobes that clubs and spades share.
void StemAndLobes(std::vector<SymbolStroke>& s, double stemTop) {
  s.push_back(Box(0, stemTop, 270, 330, 4));
  // Rings in the table's colour cut the box's sides into a flare. They come before the lobes,
  // which reach into the same area and would be cut too.
  for (double r : {90, 60, 30}) {
    s.push_back(Circle(0, 210, r, 4, true));
    s.push_back(Circle(300, 210, r, 4, true));
  }
  s.push_back(Circle(65, 200, 40, 4));
  s.push_back(Circle(235, 200, 40, 4));
  // Smaller circles fill the lobes' middles.
  s.push_back(Circle(65, 200, 20, 4));
  s.push_back(Circle(235, 200, 20, 4));
}
}  // namespace

SymbolDrawing CallSymbol(int symbol) {
  SymbolDrawing d;
  auto& s = d.strokes;
  switch (symbol) {
    case 1:
      d.ink = kBlack;
      StemAndLobes(s, 180);
      s.push_back(Circle(150, 100, 40, 4));
      s.push_back(Circle(150, 100, 20, 4));
      break;
    case 2:
      d.ink = kDarkRed;
      // Two fans of lines, from the top and bottom points, meet at y 170.
      for (int x = 30; x <= 250; x += 5) {
        s.push_back(Line(140, 10, x, 170, 1));
        s.push_back(Line(140, 330, x, 170, 1));
      }
      s.push_back(Line(30, 170, 265, 170, 1));
      break;
    case 3:
      d.ink = kDarkRed;
      s.push_back(Circle(80, 60, 30, 5));
      s.push_back(Circle(205, 60, 30, 5));
      for (int x = 20; x <= 270; x += 5) s.push_back(Line(140, 320, x, 95, 1));
      break;
    case 4:
      d.ink = kBlack;
      StemAndLobes(s, 210);
      s.push_back(Box(10, 70, 270, 200, 1));
      s.push_back(Box(80, 0, 210, 70, 1));
      // Parallel cuts slope the shoulders: n = 160 runs from (150, 0) to (-10, 240), mirrored from
      // (140, 0) to (300, 240).
      for (int n = 160; n >= 40; n -= 10) {
        s.push_back(Line(n - 10, 0, -10, 1.5 * n, 1, true));
        s.push_back(Line(300 - n, 0, 300, 1.5 * n, 1, true));
      }
      break;
    default:
      break;
  }
  return d;
}
