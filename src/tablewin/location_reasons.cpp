/*
 * Turns the beliefs, reasons and point counts stored in the game into multi-line text, without
 * changing the game. Seats run 1 to 4 as South, West, North, East, suits 1 to 4 as clubs to
 * spades, and ranks 1 to 13 as two to ace; 0 stands for nobody or nothing. DistributionReasons
 * joins the diagrams to the table from WhichCardsAreWhere, while the grid and the hand values
 * stand alone. A seat outside 1 to 4 is caught before it is used as an index.
 */
#include "tablewin/location_reasons.h"

#include <algorithm>
#include <array>

#include "tablewin/table_game.h"
#include "core/queries.h"
#include "planner/planner.h"
#include "rules/texts.h"
#include "rules/types.h"

namespace {
// Indexed directly by seat, so the leading space takes index 0 and South starts at 1.
const char kSeatLetters[] = " SWNE";
const char kSmallSeatLetters[] = " swne";

int DeclarerOf(const TableGame& g) { return g.Play.Declarer; }
}  // namespace

std::string CardLocationGrid(const TableGame& g) {
  const int toAct = g.Table.SeatToAct;
  // Dummy's cards are chosen from the declarer's view, so a turn of either hand of that side shows
  // the declarer's beliefs.
  const int viewer = OnDeclaringSide(g, toAct) ? DeclarerOf(g) : toAct;
  std::string text = "A K Q J T 9 8 7 6 5 4 3 2";
  text += kCrLf;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 13; rank >= 1; --rank) {
      const int believed = viewer >= 1 && viewer <= 4 ? g.Thinks[rank][suit][viewer] : 0;
      const int known = viewer >= 1 && viewer <= 4 ? g.KnownHolder[rank][suit][viewer] : 0;
      // The order of the tests matters: a negative belief blanks the card even if its holder is
      // known, and a known holder wins over a believed one. With known 2 the cell is "w "; with
      // known 0 and believed 2 it is "W ".
      if (believed < 0) {
        text += "  ";
      } else if (known >= 1 && known <= 4) {
        text += kSmallSeatLetters[known];
        text += ' ';
      } else if (believed >= 1 && believed <= 4) {
        text += kSeatLetters[believed];
        text += ' ';
      } else {
        text += ' ';
      }
    }
    text += kCrLf;
  }
  text += kCrLf;
  return text;
}

std::string WhichCardsAreWhere(const TableGame& g, int viewer) {
  if (viewer < 1 || viewer > 4) return "";
  // The reasons the little cards are counted by, in the order their lines show.
  struct Tally {
    const char* reason;
    const char* line;
    int count = 0;
  };
  std::string text;
  for (int suit = 4; suit >= 1; --suit) {
    // Built anew for each suit, so the counts start at zero. A reason must equal the first string
    // exactly to be counted.
    std::array<Tally, 7> tallies{{{"Declarer has it.", " in the Declarer."},
                                  {"Dummy has it.", " in the Dummy."},
                                  {"Cover high card.", " covering high cards."},
                                  {"Rule of eleven.", " for rule of eleven."},
                                  {"Needed length.", " for added length."},
                                  {"Filling out.", " for filling out."},
                                  {"It's been played.", " Played."}}};
    text += "The high " + StrainName(suit) + "are ";
    text += kCrLf;
    for (int rank = 13; rank >= 1; --rank) {
      const std::string& reason = g.ThinkReason[CardOf(suit, rank)][viewer];
      // Rank 8 is the nine, so nine to ace get a line each and eight to two are counted.
      if (rank >= 8) {
        if (!reason.empty()) text += CardLabel(suit, rank) + " " + reason + kCrLf;
        continue;
      }
      // A traded card keeps its own line, with "x" for its rank, and stays out of the counts.
      if (reason.find("Traded for") != std::string::npos) {
        text += "x" + SuitLetter(suit) + " " + reason + kCrLf;
        continue;
      }
      for (Tally& t : tallies)
        if (reason == t.reason) ++t.count;
    }
    text += "The little ones are ";
    text += kCrLf;
    for (const Tally& t : tallies)
      if (t.count != 0) text += Num(t.count) + t.line + kCrLf;
    text += kCrLf;
  }
  return text;
}

std::string DistributionReasons(const TableGame& g) {
  const int dummy = g.Play.Dummy;
  // Dummy's card to the first trick is the test.
  if (dummy < 1 || dummy > 4 || g.Play.PlayedCards[1][dummy] == 0) return "";
  std::string text;
  for (const std::string& piece :
       {std::string("We believe this to be the current distribution. "), DistributionDiagram(g),
        std::string("We started with this distribution."), g.CardPlacementText,
        std::string("The full table of reasons follows "),
        WhichCardsAreWhere(g, g.Table.SeatToAct)}) {
    text += piece;
    text += kCrLf;
  }
  return text;
}

std::string HandValueReasons(const TableGame& g, int seat) {
  if (seat < 1 || seat > 4) return "";
  static const char* const kTitles[] = {"", "   Club Points", "   Diamonds Points",
                                        "   Heart Points", "   Spade Points"};
  const HandValueTextsRecord& texts = g.HandValueTexts[seat];
  // Trump support lines exist or not, and that alone decides whether shortness is shown as dummy's
  // or declarer's.
  const bool asDummy = !texts.TrumpSupportLines.empty();
  std::string text;
  for (int suit = 1; suit <= 4; ++suit) {
    const SuitValueTextsRecord& t = texts.Suits[suit];
    if (!t.DummyShortnessLines.empty() || !t.HonourLines.empty() ||
        !t.DeclarerShortnessLines.empty() || !t.LengthLines.empty()) {
      text += kTitles[suit];
      text += kCrLf;
      text += t.HonourLines + t.LengthLines;
      text += asDummy ? t.DummyShortnessLines : t.DeclarerShortnessLines;
    }
    text += kCrLf;
  }
  if (asDummy) {
    text += kCrLf;
    text += "    Trump Bonus";
    text += kCrLf;
    text += kCrLf;
    text += texts.TrumpSupportLines;
  }
  return text;
}
