// The suit symbols of the calls beside the hands, drawn with lines, boxes and
// circles on an area 280 twips wide and 340 high (origin at the top left) of
// a surface 300 by 360. The card painter renders them at any size.
#pragma once

#include <vector>

struct SymbolStroke {
  enum class Kind { Box, Circle, Line };
  Kind kind = Kind::Line;
  // A box from (x1, y1) to (x2, y2), filled; a circle of radius r about
  // (x1, y1), its outline `penPixels` wide; a line from (x1, y1) to (x2, y2).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
  int penPixels = 1;
  // Drawn in the table's colour (cutting the shape) rather than the ink.
  bool background = false;
};

struct SymbolDrawing {
  long ink = 0;  // RGB number: black for clubs and spades, dark red for the red suits
  std::vector<SymbolStroke> strokes;
};

inline constexpr int kSymbolSurfaceWidth = 300;
inline constexpr int kSymbolSurfaceHeight = 360;

// Symbol 1 clubs, 2 diamonds, 3 hearts, 4 spades; nothing for any other.
SymbolDrawing CallSymbol(int symbol);
