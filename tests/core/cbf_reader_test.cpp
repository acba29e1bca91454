#include <gtest/gtest.h>

#include "support/choosers.h"

#include <regex>

#include "cbf_test_deals.h"
#include "core/cbf.h"
#include "hand/replay.h"

namespace fs = std::filesystem;
using namespace cbftest;

namespace {
// Sets the pad so that the writer gives the vulnerability the file names.
void SetVulnerability(Game& g, const std::string& text) {
  if (text.find("VULN: NS") != std::string::npos || text.find("VULN: Both") != std::string::npos)
    g.ScorePad.BelowLine[1][1] = 100;
  if (text.find("VULN: EW") != std::string::npos || text.find("VULN: Both") != std::string::npos)
    g.ScorePad.BelowLine[2][1] = 100;
}

CbfDeal ReadOnly(const std::string& text) {
  CbfDeal deal;
  CbfError error;
  const auto names = CbfDealNames(text);
  EXPECT_EQ(names.size(), 1u);
  EXPECT_TRUE(ReadCbfDeal(text, names.empty() ? "" : names[0], deal, error))
      << "line " << error.line << ": " << error.reason;
  return deal;
}

TEST(CbfReader, GoldenFilesRoundTripByteForByte) {
  for (const char* file : kGoldenFiles) {
    SCOPED_TRACE(file);
    const std::string text = ReadFile(Golden(file));
    const CbfDeal deal = ReadOnly(text);
    DatedGame d;
    PutCbfDealOnTable(d.g, deal);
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
  for (int card = 1; card <= 52; ++card) EXPECT_EQ(g.Table.CardOwner[card], (card - 1) % 4 + 1);
  // Each hand in card-number order, clubs deuce first.
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(g.Table.CardsInHand[seat], 13);
    for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(g.Table.HandSlots[slot][seat], 4 * (slot - 1) + seat);
  }
  EXPECT_EQ(g.Auction.Calls[1][seat::South], 31);
  EXPECT_EQ(g.Auction.Calls[2][seat::North], call::Pass);
  EXPECT_EQ(g.Auction.Calls[2][seat::South], -1);
  EXPECT_EQ(g.Play.PlayedCards[4][seat::East], CardOf(suit::Diamonds, 3));
  EXPECT_EQ(g.Play.PlayedCards[4][seat::West], 0);
  EXPECT_EQ(g.Play.PlayedCards[5][seat::East], 0);
}

// A deal written by hand the way the reader allows.
const std::string kBase =
    "DOCTYPE: CBF 1.1\r\n"
    "\r\n"
    "DEAL:     hand one\r\n"
    "DEALER:   S\r\n"
    "VULN: NONE\r\n"
    "Cards:    S: S:J73 H:Q84 D:K95 C:AT62 \r\n"
    "          W: S:Q84 H:K95 D:AT62 C:J73 \r\n"
    "          N: S:K95 H:AT62 D:J73 C:Q84 \r\n"
    "          E: S:AT62 H:J73 D:Q84 C:K95 \r\n"
    "\r\n"
    "BIDS:      1s  p   p   p  \r\n"
    "\r\n"
    "PLAY: S  W  N  E\r\n"
    "     ... 3C 4C ...\r\n";

std::string With(const std::string& from, const std::string& to) {
  std::string text = kBase;
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(CbfReader, AcceptsWhatTheFormatAllows) {
  const CbfDeal base = ReadOnly(kBase);
  EXPECT_EQ(base.name, "     hand one");
  EXPECT_EQ(base.calls[1][seat::South], 41);
  EXPECT_EQ(base.cards[1][seat::West], CardOf(suit::Clubs, 2));
  EXPECT_EQ(base.cards[1][seat::North], CardOf(suit::Clubs, 3));
  EXPECT_EQ(base.cards[1][seat::East], 0);

  const std::string reordered =
      "Cards: n: c:Q84 D:J73 h:AT62 S:K95\r\n"
      "   E: C:K95 D:Q84 H:J73 S:AT62\r\n"
      "S: C:AT62 D:K95 H:Q84 S:J73\r\n"
      "w: c:j73 d:at62 h:k95 s:q84\r\n";
  const std::string hands = kBase.substr(kBase.find("Cards:"), kBase.find("\r\n\r\nBIDS") - kBase.find("Cards:") + 2);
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
  EXPECT_EQ(partial.calls[1][seat::South], call::Pass);
  EXPECT_EQ(partial.calls[1][seat::West], 41);
  EXPECT_EQ(partial.calls[1][seat::North], -1);
  EXPECT_EQ(partial.calls[2][seat::South], -1);
}

TEST(CbfReader, ListsEveryDealWithItsBlanks) {
  const std::string deal = kBase.substr(kBase.find("\r\nDEAL:") + 2);
  std::string text = kBase + "\r\nDEAL:  second\r\n" + deal.substr(deal.find("\r\n") + 2) +
                     "\r\nDEAL:third \r\n" + deal.substr(deal.find("\r\n") + 2);
  EXPECT_EQ(CbfDealNames(text), (std::vector<std::string>{"     hand one", "  second", "third "}));
  CbfDeal third;
  CbfError error;
  EXPECT_TRUE(ReadCbfDeal(text, "third ", third, error)) << error.reason;
  EXPECT_FALSE(ReadCbfDeal(text, "third", third, error));
  EXPECT_TRUE(ReadCbfDealNumber(text, 1, third, error));
  EXPECT_FALSE(ReadCbfDealNumber(text, 3, third, error));
}

TEST(CbfReader, NamesTheLineOfWhatBreaksTheDeal) {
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
    const auto names = CbfDealNames(c.text);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_FALSE(ReadCbfDeal(c.text, names[0], deal, error));
    EXPECT_EQ(error.line, c.line) << error.reason;
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
  }

  std::string fourteen = ReadFile(Golden("played_to_the_end.cbf")) + "      2C 3C 4C 5C\r\n";
  CbfDeal deal;
  CbfError error;
  EXPECT_FALSE(ReadCbfDeal(fourteen, "     S9", deal, error));
  EXPECT_EQ(error.reason, "more than thirteen tricks");
  EXPECT_EQ(error.line, 34);
  EXPECT_EQ(CbfErrorMessage("x.cbf", error),
            "The deal cannot be loaded from x.cbf, line 34: more than thirteen tricks.");
}

// What a load must leave alone when it fails.
struct TableSnapshot {
  TableRecord table;
  AuctionRecord auction;
  PlayRecord play;
  bool replay;
  bool loadChecked;
  explicit TableSnapshot(const Game& g)
      : table(g.Table), auction(g.Auction), play(g.Play), replay(g.Replay.Running),
        loadChecked(g.MDIDRAQ.MenuLoadCBF.Checked) {}
  void ExpectSame(const Game& g) const {
    EXPECT_EQ(g.Table.CardOwner, table.CardOwner);
    EXPECT_EQ(g.Table.HandSlots, table.HandSlots);
    EXPECT_EQ(g.Table.Dealer, table.Dealer);
    EXPECT_EQ(g.Table.HandNumber, table.HandNumber);
    EXPECT_EQ(g.Auction.Calls, auction.Calls);
    EXPECT_EQ(g.Auction.ReplayCalls, auction.ReplayCalls);
    EXPECT_EQ(g.Auction.Contract, auction.Contract);
    EXPECT_EQ(g.Auction.Round, auction.Round);
    EXPECT_EQ(g.Play.PlayedCards, play.PlayedCards);
    EXPECT_EQ(g.Play.ReplayCards, play.ReplayCards);
    EXPECT_EQ(g.Play.TricksPlayed, play.TricksPlayed);
    EXPECT_EQ(g.Replay.Running, replay);
    EXPECT_EQ(g.MDIDRAQ.MenuLoadCBF.Checked, loadChecked);
  }
};

// A hand in progress on the table.
void HandInProgress(Game& g) {
  g.Table.Dealer = seat::East;
  g.Table.HandNumber = 300;
  DealBySuit(g);
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 13; ++slot) g.Table.HandSlots[slot][seat] = 13 * (seat % 4) + slot;
  Bid(g, {11, 0, 0});
  g.Auction.AuctionRunning = true;
}

TEST(LoadCbf, AMalformedFileIsReportedAndChangesNothing) {
  TestGame t;
  HandInProgress(t.g);
  WriteFile(t.folder.path() / "bad.cbf", With(" 1s  p", " 1 s  p"));
  WriteFile(t.folder.path() / "lasthand.cbf", kBase);
  const TableSnapshot before(t.g);
  std::string name = "bad.cbf";
  LoadCbf(t.g, name);
  before.ExpectSame(t.g);
  EXPECT_EQ(t.platform.messages(),
            std::vector<std::string>{"The deal cannot be loaded from bad.cbf, line 11: a blank "
                                     "where the strain C, D, H, S or NT of a bid belongs."});
  EXPECT_TRUE(fs::exists(t.folder.path() / "lasthand.cbf"));

  std::string missing = "nothere.cbf";
  LoadCbf(t.g, missing);
  before.ExpectSame(t.g);
  EXPECT_EQ(t.platform.messages().back(),
            "The file nothere.cbf could not be opened. It does not exist.");

  // Choosing from a folder without deal files: the chooser closes with no
  // choice and nothing more is said.
  fs::remove(t.folder.path() / "bad.cbf");
  fs::remove(t.folder.path() / "lasthand.cbf");
  const size_t said = t.platform.messages().size();
  std::string choose;
  LoadCbf(t.g, choose);
  before.ExpectSame(t.g);
  EXPECT_EQ(t.platform.messages().size(), said);
  EXPECT_EQ(t.platform.dialogs, std::vector<std::string>{"Select File"});
}

// Goes on wherever the hand waits: "Continue" in the replay bar, Continue
// elsewhere.
void PressContinue(Game& g) {
  if (!g.FormContinue.Visible) return;
  if (g.ContinueMode == ContinueLayout::ReplayBar)
    g.FormContinue.CommandReview_Click(g);
  else
    g.FormContinue.ComWaitForYou_Click(g);
}

int CallsMade(const Game& g) {
  int n = 0;
  for (int round = 1; round <= 7; ++round)
    for (int seat = 1; seat <= 4; ++seat) n += g.Auction.Calls[round][seat] != -1;
  return n;
}

int CardsPlayed(const Game& g) {
  int n = 0;
  for (int trick = 1; trick <= 13; ++trick)
    for (int seat = 1; seat <= 4; ++seat) n += g.Play.PlayedCards[trick][seat] != 0;
  return n;
}

TEST(LoadCbf, ReadsTheDealDeletesTheSavedHandAndPlaysOnFromTheScript) {
  TestGame t;
  HandInProgress(t.g);
  t.g.Table.HumanSeat = 0;
  WriteFile(t.folder.path() / "Deals.CBF", kBase);
  WriteFile(t.folder.path() / "LastHand.cbf", "an old saved hand");
  t.platform.onDispatch = PressContinue;
  ChooseFirstLines(t.platform);  // the file chooser lists Deals.CBF
  std::string name;
  LoadCbf(t.g, name);
  EXPECT_TRUE(t.platform.messages().empty());
  EXPECT_FALSE(fs::exists(t.folder.path() / "LastHand.cbf"));
  const CbfDeal deal = ReadOnly(kBase);
  EXPECT_EQ(t.g.Table.Dealer, seat::South);
  EXPECT_EQ(t.g.Table.CardOwner, deal.owner);
  // The script's calls and cards, then the computer played the hand out.
  EXPECT_EQ(t.g.Auction.Contract, 41);
  EXPECT_EQ(t.g.Play.PlayedCards[1][seat::West], deal.cards[1][seat::West]);
  EXPECT_EQ(t.g.Play.PlayedCards[1][seat::North], deal.cards[1][seat::North]);
  EXPECT_EQ(t.g.Play.TricksPlayed, 13);
  EXPECT_EQ(t.g.ReplaysLoaded, 1);
  EXPECT_FALSE(t.g.Replay.Running);
  EXPECT_TRUE(t.g.HandAborted);
  EXPECT_FALSE(t.g.MDIDRAQ.MenuLoadCBF.Checked);
  // Played on live, the hand is one of the rubber.
  EXPECT_EQ(t.g.ScorePad.BelowLine[1][1] + t.g.ScorePad.AboveLine[2] > 0, true);
}

TEST(LoadCbf, ReplaysTheDealCallByCallAndCardByCardInReviewing) {
  TestGame t;
  Game& g = t.g;
  g.Table.HumanSeat = seat::South;
  fs::copy_file(Golden("played_to_the_end.cbf"), t.folder.path() / "end.cbf");
  std::vector<std::pair<int, int>> steps;  // calls and cards shown, as they change
  bool reviewing = true;
  t.platform.onDispatch = [&](Game& game) {
    const std::pair<int, int> now{CallsMade(game), CardsPlayed(game)};
    if (game.Table.CardOwner[1] != 0 && (steps.empty() || steps.back() != now))
      steps.push_back(now);
    if (game.Replay.Running && game.FormContinue.Visible)
      reviewing = reviewing && game.FormContinue.Caption == "Reviewing";
    PressContinue(game);
  };
  std::string name = "end.cbf";
  LoadCbf(g, name);
  EXPECT_TRUE(reviewing);
  ASSERT_FALSE(steps.empty());
  // One call or one card at a time, each shown before the next.
  for (size_t i = 1; i < steps.size(); ++i) {
    const int calls = steps[i].first - steps[i - 1].first;
    const int cards = steps[i].second - steps[i - 1].second;
    EXPECT_TRUE((calls == 1 && cards == 0) || (calls == 0 && cards == 1) ||
                (steps[i].first == 0 && steps[i].second == 0))
        << "step " << i;
  }
  EXPECT_EQ(steps.back(), (std::pair<int, int>{10, 52}));
  EXPECT_EQ(g.Play.TricksPlayed, 13);
  // A replayed hand is explained but not written on the pad.
  EXPECT_NE(g.ReasonsText.find("The offense"), std::string::npos);
  for (int side = 1; side <= 2; ++side) EXPECT_EQ(g.ScorePad.AboveLine[side], 0);
  EXPECT_EQ(g.ScorePad.BelowLine[1][1], 0);
  EXPECT_FALSE(g.Replay.Running);
  EXPECT_FALSE(g.MDIDRAQ.MenuLoadCBF.Checked);
}
// A recorded pass that the penalty-double hook would have made a double (a
// pass over the opponents' six clubs): the replay keeps the file's auction.
TEST(LoadCbf, ARecordedCallStandsAsTheFileHasIt) {
  TestGame t;
  t.g.Table.HumanSeat = 0;
  WriteFile(t.folder.path() / "slam.cbf",
            CbfHeader() +
                "\r\n\r\nDEAL:     N5\r\n\r\nDEALER:   N\r\n\r\nVULN: NONE\r\n\r\n"
                "Cards:    S: S:J73 H:Q84 D:K95 C:AT62 \r\n"
                "          W: S:Q84 H:K95 D:AT62 C:J73 \r\n"
                "          N: S:K95 H:AT62 D:J73 C:Q84 \r\n"
                "          E: S:AT62 H:J73 D:Q84 C:K95 \r\n\r\n"
                "BIDS:      6c  p   p   p  \r\n\r\nPLAY: S  W  N  E\r\n     ............\r\n");
  t.platform.onDispatch = PressContinue;
  std::string name = "slam.cbf";
  LoadCbf(t.g, name);
  EXPECT_TRUE(t.platform.messages().empty());
  EXPECT_EQ(t.g.Auction.Calls[1][seat::North], 16);
  for (const int seat : {seat::East, seat::South, seat::West})
    EXPECT_EQ(t.g.Auction.Calls[1][seat], call::Pass) << SeatName(seat);
  EXPECT_EQ(t.g.Auction.Contract, 16);
  EXPECT_EQ(t.g.Auction.DoubledState, 0);
  EXPECT_EQ(t.g.Play.TricksPlayed, 13);
}
}  // namespace
