// Helpers for the tests of the reasons window's texts: lines as the texts
// end them, runs of blanks, and the declaring side set by hand.
#pragma once

#include <initializer_list>
#include <string>

#include "core/game.h"
#include "rules/types.h"

namespace reasons_fixture {
// The lines, each ending CR LF.
inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// South declares, North is dummy.
inline void SouthDeclares(Program& g, int trump) {
  g.Play.Declarer = seat::South;
  g.Play.Dummy = seat::North;
  g.Play.Trump = trump;
  g.SeatProfiles[seat::South].DeclaringSide = g.SeatProfiles[seat::North].DeclaringSide = true;
}
}  // namespace reasons_fixture
