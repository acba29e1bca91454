// The texts of the first placement of the cards, which the reasons window
// shows: the declarer's placement notes suit by suit and the four-hand
// diagram of the declarer's beliefs as the placement left them.
#include "planner/placement_texts.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "planner/planner.h"
#include "rules/types.h"

namespace {
int DeclarerOf(const Game& g) { return g.Play.Declarer; }

// The ranks of one holding, highest first.
struct Ranks {
  std::array<int, 13> rank{};
  std::size_t count = 0;
  void push_back(int r) { rank[count++] = r; }
  std::size_t size() const { return count; }
  int operator[](std::size_t i) const { return rank[i]; }
};

// The ranks of each seat's cards of each suit in the declarer's beliefs,
// highest first: [seat][suit].
using Holdings = std::array<std::array<Ranks, 5>, 5>;

Holdings BelievedHoldings(const Game& g) {
  Holdings h;
  const int declarer = DeclarerOf(g);
  if (declarer < 1 || declarer > 4) return h;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 13; rank >= 1; --rank) {
      const int holder = g.Thinks[rank][suit][declarer];
      if (holder >= 1 && holder <= 4) h[holder][suit].push_back(rank);
    }
  return h;
}

int LongestSuit(const Holdings& h, int seat) {
  std::size_t n = 0;
  for (int suit = 1; suit <= 4; ++suit) n = std::max(n, h[seat][suit].size());
  return static_cast<int>(n);
}

// Row r (from 1) of a hand's column of a suit: " A" .. " 9", " x" for eight
// and below, blank past the suit's length.
std::string Cell(const Holdings& h, int seat, int suit, int row) {
  const Ranks& ranks = h[seat][suit];
  if (row > static_cast<int>(ranks.size())) return "  ";
  const int rank = ranks[row - 1];
  return rank >= 8 ? RankLabel(rank) : " x";
}

// A hand's row: its cells of spades, hearts, diamonds and clubs.
std::string Row(const Holdings& h, int seat, int row) {
  std::string text;
  for (int suit = 4; suit >= 1; --suit) text += Cell(h, seat, suit, row);
  return text;
}
}  // namespace

std::string DistributionDiagram(const Game& g) {
  const Holdings h = BelievedHoldings(g);
  const int north = LongestSuit(h, seat::North), south = LongestSuit(h, seat::South);
  const int middle = std::max(LongestSuit(h, seat::West), LongestSuit(h, seat::East));
  const std::string header = "      S H D C", rule = "------------------";
  std::string text;
  const auto line = [&text](const std::string& s) {
    text += s;
    text += kCrLf;
  };
  line(header);
  line(rule);
  for (int row = 1; row <= north; ++row) line("     " + Row(h, seat::North, row));
  line(" S H D C   S H D C");
  line(rule);
  for (int row = 1; row <= middle; ++row)
    line(Row(h, seat::West, row) + " |" + Row(h, seat::East, row));
  line(header);
  line(rule);
  for (int row = 1; row <= south + 1; ++row) line("     " + Row(h, seat::South, row));
  return text;
}

void PlacementReasons(Game& g) {
  std::string text;
  for (int suit = 1; suit <= 4; ++suit) {
    const SuitPlacementNotes& n = g.PlacementNotes[suit];
    const std::string notes = n.HonourPlan + n.GuardAndMinimumNote + n.FreeHonourNote +
                              n.BidLengthNote + n.PointsFillNote + n.MinPointsNote +
                              n.RuleOfElevenNote + n.CoverCardNote;
    // Each note of a suit that has one is a sentence, so the suit has notes
    // exactly when their text is not empty.
    if (notes.empty()) continue;
    text += "In " + SuitWord(suit) + " we will place these cards into the defenders hands as follows.  ";
    text += notes;
    text += kCrLf;
    text += kCrLf;
  }
  text += "The rest of the cards we are just going to scatter randomly. ";
  text += kCrLf;
  text += kCrLf;
  g.CardPlacementText = DistributionDiagram(g);
  text += g.CardPlacementText;
  g.PlacementText = text;
}
