// The texts of the first placement of the cards: the four-hand diagram of
// the declarer's beliefs and the explanation of the placement, built from
// beliefs set up by hand.
#include "planner/placement_texts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/game.h"
#include "core/hand_fixture.h"
#include "planner/planner.h"
#include "rules/types.h"
#include "tablewin/reasons_fixture.h"

using fixture::Card;
using reasons_fixture::Blanks, reasons_fixture::Lines, reasons_fixture::SouthDeclares;

namespace {
constexpr int S = seat::South, W = seat::West, N = seat::North, E = seat::East;

// Sets a single cell, so only this viewer's idea of the card changes. A negative holder marks a
// card already played by that seat.
void Believe(Game& g, int viewer, const std::string& card, int holder) {
  const int c = Card(card);
  g.Thinks[RankOf(c)][SuitOf(c)][viewer] = holder;
}
}  // namespace

TEST(DistributionDiagram, TheHandsAsTheDeclarerBelievesThem) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 4);
  for (const char* c : {"AS", "QS", "4S", "KH"}) Believe(g, S, c, N);
  for (const char* c : {"9H", "8H", "TD"}) Believe(g, S, c, W);
  Believe(g, S, "2C", E);
  for (const char* c : {"KS", "JS", "AD", "3C"}) Believe(g, S, c, S);
  Believe(g, S, "TS", -S);  // played: left out
  Believe(g, W, "7S", N);   // another view: left out
  const std::string header = "      S H D C", rule = "------------------";
  // A suit's cards run down its column from the highest, and here the 9 and above keep their rank
  // while the 8 and lower print as x: North's A, Q, 4 of spades become A, Q, x. West and East
  // share rows, so East's lone 2C ends the row that starts with West's 9 and T.
  EXPECT_EQ(DistributionDiagram(g),
            Lines({header, rule, "      A K    ", "      Q      ", "      x      ",
                   " S H D C   S H D C", rule, "   9 T   |       x", "   x     |        ", header,
                   rule, "      K   A x", "      J      ", Blanks(13)}));
}

TEST(PlacementReasons, TheNotesOfEachSuitInTheirOrderThenTheStartingDiagram) {
  TestGame t;
  Program& g = t.g;
  SouthDeclares(g, 4);
  const std::string scatter = "The rest of the cards we are just going to scatter randomly. \r\n\r\n";
  // A hand with no believed cards adds no rows, leaving just the headings and rules.
  const std::string empty = Lines({"      S H D C", "------------------", " S H D C   S H D C",
                                   "------------------", "      S H D C", "------------------",
                                   Blanks(13)});
  PlacementReasons(g);
  EXPECT_EQ(g.PlacementText, scatter + empty);
  EXPECT_EQ(g.CardPlacementText, empty);

  // Notes are indexed by suit, 1 for clubs and 3 for hearts. They are filled here in another order
  // than the text prints them.
  SuitPlacementNotes& hearts = g.PlacementNotes[3];
  hearts.PointsFillNote = "P.  ";
  hearts.FreeHonourNote = "F.  ";
  hearts.HonourPlan = "H.  ";
  hearts.CoverCardNote = "C.  ";
  g.PlacementNotes[1].RuleOfElevenNote = "R.  ";
  Believe(g, S, "AS", N);
  // The second call must replace both texts, not append to them. Suits without notes get no
  // paragraph.
  PlacementReasons(g);
  const std::string follows = " we will place these cards into the defenders hands as follows.  ";
  EXPECT_EQ(g.PlacementText, "In Club" + follows + "R.  \r\n\r\nIn Heart" + follows +
                                 "H.  F.  P.  C.  \r\n\r\n" + scatter + DistributionDiagram(g));
  EXPECT_EQ(g.CardPlacementText, DistributionDiagram(g));
}
