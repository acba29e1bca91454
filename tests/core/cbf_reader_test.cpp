/*
 * Reads deal text through the CBF reader and checks what comes back: calls and cards by round and
 * seat, the names a file lists, and the line and reason given when a deal is refused. The texts
 * are golden files or kBase, mostly with one passage exchanged by With, so that a failure points
 * to a small change. ReadOnly takes the single deal of a text, PutCbfDealOnTable lays it on a
 * game, and SaveCbf can then write it back for comparison. Expected line numbers count from 1 in
 * the changed text, so adding or removing a line in kBase shifts them.
 */
#include <gtest/gtest.h>

#include "support/choosers.h"

#include <regex>

#include "cbf_test_deals.h"
#include "core/cbf.h"

namespace fs = std::filesystem;
using namespace cbftest;

namespace {
// Sets the pad so that the writer gives the vulnerability the file names.
void SetVulnerability(Game& g, const std::string& text) {
  // "Both" is looked for in each of the two tests, so it fills a cell for either side. A hundred
  // below the line makes a game in rubber bridge, and a side with a game is vulnerable.
  if (text.find("VULN: NS") != std::string::npos || text.find("VULN: Both") != std::string::npos)
    g.ScorePad.BelowLine[1][1] = 100;
  if (text.find("VULN: EW") != std::string::npos || text.find("VULN: Both") != std::string::npos)
    g.ScorePad.BelowLine[2][1] = 100;
}

TEST(CbfReader, GoldenFilesRoundTripByteForByte) {
  for (const char* file : kGoldenFiles) {
    SCOPED_TRACE(file);
    const std::string text = ReadFile(Golden(file));
    const CbfDeal deal = ReadOnly(text);
    // The fixed clock is needed for one_suit_each.cbf: its hand number is 0, so the deal is named
    // by the date and time, and a running clock would give other bytes.
    DatedGame d;
    PutCbfDealOnTable(d.g, deal);
    // SaveCbf writes nothing when no hand is under way, so the play is marked as running even for
    // files whose auction is unfinished.
    d.g.Play.PlayRunning = true;
    d.g.Play.TricksPlayed = CompleteTricks(deal);
    SetVulnerability(d.g, text);
    std::string name = "again.cbf";
    ASSERT_TRUE(SaveCbf(d.g, name));
    EXPECT_EQ(ReadFile(d.folder.path() / "again.cbf"), text);
  }
}

TEST(CbfReader, PutsTheDealOnTheTable) {
  TestGame t;
  const CbfDeal deal = ReadOnly(ReadFile(Golden("three_passes_then_one_heart.cbf")));
  PutCbfDealOnTable(t.g, deal);
  Game& g = t.g;
  EXPECT_EQ(g.Table.Dealer, seat::West);
  EXPECT_EQ(g.Table.HandNumber, 77);
  // Card 1, the deuce of clubs, goes to South (seat 1), card 2 to West, 3 to North, 4 to East, and
  // card 5 is South's again.
  for (int card = 1; card <= 52; ++card) EXPECT_EQ(g.Table.CardOwner[card], (card - 1) % 4 + 1);
  // Each hand in card-number order, clubs deuce first.
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(g.Table.CardsInHand[seat], 13);
    // For example, slot 3 of West (seat 2) is card 4 * 2 + 2 = 10, the jack of clubs.
    for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(g.Table.HandSlots[slot][seat], 4 * (slot - 1) + seat);
  }
  // West deals, so round 1 runs West, North, East, South: three passes, then 31, one heart. The
  // three closing passes fill round 2 up to East, and South's cell there keeps -1, which marks no
  // call.
  EXPECT_EQ(g.Auction.Calls[1][seat::South], 31);
  EXPECT_EQ(g.Auction.Calls[2][seat::North], call::Pass);
  EXPECT_EQ(g.Auction.Calls[2][seat::South], -1);
  // Fourteen cards are three whole tricks and two cards more. East won the three club tricks with
  // the 5, 9 and king, and so leads to the fourth; rank 3 is the four, as the deuce counts as 1.
  // South has followed, West has not, and 0 marks a card not yet played.
  EXPECT_EQ(g.Play.PlayedCards[4][seat::East], CardOf(suit::Diamonds, 3));
  EXPECT_EQ(g.Play.PlayedCards[4][seat::West], 0);
  EXPECT_EQ(g.Play.PlayedCards[5][seat::East], 0);
}

TEST(CbfReader, AcceptsWhatTheFormatAllows) {
  const CbfDeal base = ReadOnly(kBase);
  EXPECT_EQ(base.name, "     hand one");
  EXPECT_EQ(base.calls[1][seat::South], 41);
  // Ranks count from the deuce as 1, so rank 2 is the 3C that West leads against South's one
  // spade.
  EXPECT_EQ(base.cards[1][seat::West], CardOf(suit::Clubs, 2));
  EXPECT_EQ(base.cards[1][seat::North], CardOf(suit::Clubs, 3));
  EXPECT_EQ(base.cards[1][seat::East], 0);

  const std::string reordered =
      "Cards: n: c:Q84 D:J73 h:AT62 S:K95\r\n"
      "   E: C:K95 D:Q84 H:J73 S:AT62\r\n"
      "S: C:AT62 D:K95 H:Q84 S:J73\r\n"
      "w: c:j73 d:at62 h:k95 s:q84\r\n";
  // The 2 added to the length keeps the line end after East's hand, so the cut matches the whole
  // block that the reordered text replaces.
  const std::string hands = kBase.substr(kBase.find("Cards:"), kBase.find("\r\n\r\nBIDS") - kBase.find("Cards:") + 2);
  // Each text must give the same deal as kBase. In the changed column order 3C stands last but
  // under W, so it is still West's lead: the PLAY line decides whose card a cell holds.
  const struct {
    const char* name;
    std::string text;
  } same[] = {
      {"seats and suits in any order", With(hands, reordered)},
      {"upper-case calls without blanks", With(" 1s  p   p   p  ", "1SPPP")},
      {"blanks around the calls", With(" 1s  p   p   p  ", "   1s p    P  p ")},
      {"suit before rank in a card", With(" 3C 4C", " c3 C4")},
      {"any vulnerability", With("VULN: NONE", "VULN: who knows")},
      {"REM and stray lines", With("DEALER:   S\r\n", "REM\r\nDEALER:   S\r\nsome text\r\n")},
      {"another column order", With("PLAY: S  W  N  E\r\n     ... 3C 4C ...",
                                    "PLAY: N  E  S  W\r\n     4C ... ... 3C")},
      {"lines ending in LF only", std::regex_replace(kBase, std::regex("\r\n"), "\n")},
  };
  for (const auto& c : same) {
    SCOPED_TRACE(c.name);
    const CbfDeal deal = ReadOnly(c.text);
    EXPECT_EQ(deal.owner, base.owner);
    EXPECT_EQ(deal.calls, base.calls);
    EXPECT_EQ(deal.cards, base.cards);
    EXPECT_EQ(deal.dealer, base.dealer);
  }

  // A row that ends before its fourth call completes the calls.
  const CbfDeal partial = ReadOnly(With(" 1s  p   p   p  \r\n\r\nPLAY: S  W  N  E\r\n     ... 3C 4C ...\r\n",
                                      " p   1s \r\n  p p p p\r\n"));
  // South's pass and West's one spade are the whole auction here; the four passes on the next row
  // are not taken as round 2. The play is cut from the text too, since cards after an unfinished
  // auction are refused for want of a contract.
  EXPECT_EQ(partial.calls[1][seat::South], call::Pass);
  EXPECT_EQ(partial.calls[1][seat::West], 41);
  EXPECT_EQ(partial.calls[1][seat::North], -1);
  EXPECT_EQ(partial.calls[2][seat::South], -1);
}

TEST(CbfReader, ListsEveryDealWithItsBlanks) {
  // The deal is cut out from its DEAL line on, and that line is then dropped, so the same body can
  // follow two new names under a single file header.
  const std::string deal = kBase.substr(kBase.find("\r\nDEAL:") + 2);
  std::string text = kBase + "\r\nDEAL:  second\r\n" + deal.substr(deal.find("\r\n") + 2) +
                     "\r\nDEAL:third \r\n" + deal.substr(deal.find("\r\n") + 2);
  EXPECT_EQ(CbfDealNames(text), (std::vector<std::string>{"     hand one", "  second", "third "}));
  CbfDeal third;
  CbfError error;
  // The blanks are part of the name: the deal is found as "third " and not as "third".
  EXPECT_TRUE(ReadCbfDeal(text, "third ", third, error)) << error.reason;
  EXPECT_FALSE(ReadCbfDeal(text, "third", third, error));
  // Deal numbers count from 0, so 1 is the second deal and 3 is one past the last of the three.
  EXPECT_TRUE(ReadCbfDealNumber(text, 1, third, error));
  EXPECT_FALSE(ReadCbfDealNumber(text, 3, third, error));
}

TEST(CbfReader, NamesTheLineOfWhatBreaksTheDeal) {
  // These 28 calls each raise the last by one step, up to six hearts. The six spades that follow
  // are therefore high enough, and only the eighth round can be at fault.
  const std::string sevenRounds =
      " 1c  1d  1h  1s \r\n 1nt 2c  2d  2h \r\n 2s  2nt 3c  3d \r\n 3h  3s  3nt 4c \r\n"
      " 4d  4h  4s  4nt\r\n 5c  5d  5h  5s \r\n 5nt 6c  6d  6h \r\n";
  const struct {
    const char* name;
    std::string text;
    int line;
    const char* reason;
  } bad[] = {
      {"a blank inside a bid", With(" 1s  p", " 1 s  p"), 11, "where the strain"},
      {"a level of eight", With(" 1s  p", " 8s  p"), 11, "where a call"},
      {"a level of zero", With(" 1s  p", " 0s  p"), 11, "where a call"},
      {"a bid in no suit", With(" 1s  p", " 1z  p"), 11, "where the strain"},
      {"a card dealt twice", With("S: S:J73", "S: S:J7Q"), 7, "the QS is dealt twice"},
      {"a card missing", With("S: S:J73", "S: S:J7"), 6, "South holds 12 cards"},
      {"a seat twice", With("N: S:K95", "W: S:K95"), 8, "a second hand for West"},
      {"no colon after the seat", With("N: S:K95", "N S:K95"), 8, "a colon must follow the seat"},
      {"a bad rank", With("D:J73", "D:J7X"), 8, "'X' where a card"},
      {"binary data", With("D:J73", std::string("D:J7\x01\xff", 6)), 8, "character 1"},
      {"the file ends inside the hands", kBase.substr(0, kBase.find("          N:")), 7,
       "ends inside the four hands"},
      {"no dealer", With("DEALER:   S\r\n", ""), 3, "no DEALER"},
      {"a bad dealer", With("DEALER:   S", "DEALER:   X"), 4, "dealer"},
      {"a call after the end", With(" p  \r\n\r\nPLAY", " p  \r\n p\r\nPLAY"), 12,
       "after the end of the auction"},
      {"five calls in a round", With(" 1s  p   p   p  ", " 1s p p p p"), 11, "more than four"},
      {"an insufficient bid", With(" 1s  p   p   p  ", " 1s  p   1c "), 11,
       "North`s 1C is not a legal call"},
      {"a double of partner", With(" 1s  p   p   p  ", " 1s  p   x "), 11, "North`s double"},
      {"a double of nothing", With(" 1s  p   p   p  ", " x "), 11, "South`s double"},
      {"a redouble by the doubler's side", With(" 1s  p   p   p  ", " 1s  x   p   xx "), 11,
       "East`s redouble"},
      {"more than seven rounds", With(" 1s  p   p   p  \r\n", sevenRounds + " 6s p p p\r\n"), 18,
       "more than seven rounds"},
      {"a card not held", With(" 3C 4C", " 3C 5C"), 14, "North plays the 5C not held"},
      {"a revoke", With(" 3C 4C", " 3C 3D"), 14, "North does not follow suit with the 4C"},
      {"out of turn", With("... 3C 4C ...", "... ... 4C ..."), 14, "North plays out of turn"},
      {"a card after an unfinished trick", kBase + "      2C ... ... ...\r\n", 15,
       "after an unfinished trick"},
      {"three cells", With("... 3C 4C ...", "... 3C 4C"), 14, "four cells"},
      {"a bad card", With(" 3C 4C", " 3C 4X"), 14, "is not a card"},
      {"cards before the auction ends", With(" 1s  p   p   p  ", " 1s  p   p  "), 14,
       "no contract"},
      {"cards on a passed-out deal", With(" 1s  p   p   p  ", " p   p   p   p  "), 14,
       "no contract"},
      {"no seat on the PLAY line", With("PLAY: S  W  N  E", "PLAY:"), 13, "PLAY line"},
      {"a second CARDS line", With("\r\nBIDS", "\r\nCards: S: C:2\r\nBIDS"), 11,
       "a second CARDS line"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    CbfDeal deal;
    CbfError error;
    // A deal is listed by its DEAL line even when its body is bad, so a name in the list does not
    // mean that the deal can be read.
    const auto names = CbfDealNames(c.text);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_FALSE(ReadCbfDeal(c.text, names[0], deal, error));
    EXPECT_EQ(error.line, c.line) << error.reason;
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
  }

  // All 52 cards are already played in this file, so the added row is a fourteenth trick, and it
  // is refused for that before its cards matter.
  std::string fourteen = ReadFile(Golden("played_to_the_end.cbf")) + "      2C 3C 4C 5C\r\n";
  CbfDeal deal;
  CbfError error;
  EXPECT_FALSE(ReadCbfDeal(fourteen, "     S9", deal, error));
  EXPECT_EQ(error.reason, "more than thirteen tricks");
  EXPECT_EQ(error.line, 34);
  EXPECT_EQ(CbfErrorMessage("x.cbf", error),
            "The deal cannot be loaded from x.cbf, line 34: more than thirteen tricks.");
}
}  // namespace
