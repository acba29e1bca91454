// A replayed deal is the file's deal: every call and card the file records
// reaches the table as recorded, whatever the computer would have chosen
// there, through LoadCbf and through the autoplay tool's replay.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "../../tools/autoplay/autoplay_driver.h"
#include "core/cbf.h"
#include "app/cbf_commands.h"
#include "rules/auction.h"
#include "support/support.h"

namespace {
std::string HandText(const CbfDeal& deal, int seat) {
  std::string text = std::string(1, autoplay::SeatLetter(seat)) + ":";
  for (int suit = 4; suit >= 1; --suit) {
    text += std::string(" ") + "CDHS"[suit - 1] + ":";
    for (int rank = 13; rank >= 1; --rank)
      if (deal.owner[CardOf(suit, rank)] == seat) text += "23456789TJQKA"[rank - 1];
  }
  return text;
}

// A deal as a deal file writes it: its hands, its calls and its cards.
std::string DealFileText(const CbfDeal& deal) {
  std::string text = "\r\n\r\nDEAL: " + deal.name + "\r\n\r\nDEALER: " +
                     autoplay::SeatLetter(deal.dealer) + "\r\n\r\nVULN: NONE\r\n\r\nCards: ";
  for (int k = 0, seat = deal.dealer; k < 4; ++k, seat = NextSeat(seat))
    text += (k == 0 ? "" : "       ") + HandText(deal, seat) + "\r\n";
  text += "\r\nBIDS:";
  for (int round = 1; round <= 7 && deal.calls[round][deal.dealer] >= 0; ++round) {
    for (int k = 0, seat = deal.dealer; k < 4; ++k, seat = NextSeat(seat))
      if (deal.calls[round][seat] >= 0) text += " " + autoplay::CallCell(deal.calls[round][seat]);
    text += "\r\n";
  }
  text += "\r\nPLAY: " + std::string(1, autoplay::SeatLetter(deal.dealer)) + "\r\n";
  for (int trick = 1; trick <= 13 && deal.cards[trick][deal.dealer] != 0; ++trick) {
    for (int k = 0, seat = deal.dealer; k < 4; ++k, seat = NextSeat(seat)) {
      const int card = deal.cards[trick][seat];
      text += card == 0 ? " ..." : " " + CardNumberLabel(card).substr(1);
    }
    text += "\r\n";
  }
  return text;
}

// The deal with one call of its auction changed into another legal call and
// the auction closed with passes; no card is recorded.
CbfDeal WithOtherCall(CbfDeal deal, std::mt19937& random) {
  std::vector<std::pair<int, int>> turns;  // (round, seat) in call order
  for (int round = 1; round <= 7; ++round)
    for (int k = 0, seat = deal.dealer; k < 4; ++k, seat = NextSeat(seat))
      if (deal.calls[round][seat] >= 0) turns.push_back({round, seat});
  const size_t at = random() % turns.size();
  AuctionSoFar a;
  int passes = 0;
  CallGrid calls;
  FillAll(calls, -1);
  auto add = [&](int round, int seat, int code) {
    calls[round][seat] = code;
    passes = code == call::Pass ? passes + 1 : 0;
    if (IsBid(code)) a = {code, seat, 0};
    if (code == call::Double || code == call::Redouble) a.doubledState = code;
  };
  for (size_t i = 0; i < at; ++i) add(turns[i].first, turns[i].second, deal.calls[turns[i].first][turns[i].second]);
  const auto [round, seat] = turns[at];
  const int old = deal.calls[round][seat];
  std::vector<int> others;
  for (int code : {0, 1, 2})
    if (code != old && CallIsLegal(a, seat, code)) others.push_back(code);
  for (int code = 11; code <= 57 && others.size() < 6; ++code)
    if (code != old && CallIsLegal(a, seat, code)) others.push_back(code);
  add(round, seat, others[random() % others.size()]);
  int r = round, s = seat;
  while (!AuctionHasEnded(a.contract, passes)) {
    s = NextSeat(s);
    if (s == deal.dealer) ++r;
    if (r > 7) break;
    add(r, s, call::Pass);
  }
  deal.calls = calls;
  FillAll(deal.cards, 0);
  return deal;
}

std::vector<CbfDeal> PlayedDeals(int hands, int first) {
  TempFolder folder;
  autoplay::Driver driver(folder.str());
  driver.keepDeals = true;
  driver.Run(hands, first, nullptr);
  std::string text;
  EXPECT_TRUE(ReadWholeFile((folder.path() / kAutoPlayFile).string(), text));
  const CbfFile file(text);
  std::vector<CbfDeal> deals(file.names().size());
  for (size_t k = 0; k < deals.size(); ++k) {
    CbfError error;
    EXPECT_TRUE(file.Read(static_cast<int>(k), deals[k], error)) << error.reason;
  }
  return deals;
}

// Every call and card of the file, where the table's differ: empty when none.
std::string Differences(const Game& g, const CbfDeal& deal) {
  std::string out;
  for (int round = 1; round <= 7; ++round)
    for (int seat = 1; seat <= 4; ++seat)
      if (deal.calls[round][seat] >= 0 && g.Auction.Calls[round][seat] != deal.calls[round][seat])
        out += " round " + std::to_string(round) + " " + SeatName(seat) + " calls " +
               std::to_string(g.Auction.Calls[round][seat]) + " for " +
               std::to_string(deal.calls[round][seat]) + ";";
  for (int trick = 1; trick <= 13; ++trick)
    for (int seat = 1; seat <= 4; ++seat)
      if (deal.cards[trick][seat] != 0 && g.Play.PlayedCards[trick][seat] != deal.cards[trick][seat])
        out += " trick " + std::to_string(trick) + " " + SeatName(seat) + ";";
  return out;
}
}  // namespace

TEST(ReplayProperty, TheReplayedCallsAndCardsAreTheFilesWithNoInternalError) {
  std::mt19937 random(7);
  std::vector<CbfDeal> deals = PlayedDeals(300, 1);
  ASSERT_EQ(deals.size(), 300u);
  std::string text = CbfHeader();
  std::vector<CbfDeal> files;
  for (const CbfDeal& deal : deals) {
    files.push_back(deal);
    files.push_back(WithOtherCall(deal, random));
    files.back().name = "M" + deal.name;
  }
  for (const CbfDeal& deal : files) text += DealFileText(deal);
  TempFolder folder;
  const std::string path = (folder.path() / "mutated.cbf").string();
  ASSERT_TRUE(ReplaceFile(path, text));

  autoplay::Driver driver(folder.str());
  size_t next = 0;
  int differing = 0;
  driver.onDeal = [&](const Game& g) {
    ASSERT_LT(next, files.size());
    const std::string diff = Differences(g, files[next]);
    if (!diff.empty() && ++differing <= 10) ADD_FAILURE() << files[next].name << ":" << diff;
    ++next;
  };
  autoplay::Result result;
  std::string why;
  ASSERT_TRUE(driver.Replay(path, result, nullptr, why)) << why;
  EXPECT_EQ(next, files.size());
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(result.aborted, 0);
  for (size_t k = 0; k < result.errors.size() && k < 10; ++k) ADD_FAILURE() << result.errors[k];
}

namespace {
// The file's auction and the one the table ends with, both as autoplay writes
// them.
struct Auctions {
  std::string file, table;
};

std::string FileAuction(const std::string& path) {
  std::string text;
  EXPECT_TRUE(ReadWholeFile(path, text));
  CbfDeal deal;
  CbfError error;
  EXPECT_TRUE(CbfFile(text).Read(0, deal, error)) << error.reason;
  std::string out;
  for (int round = 1; round <= 7; ++round)
    for (int k = 0, seat = deal.dealer; k < 4; ++k, seat = NextSeat(seat))
      if (deal.calls[round][seat] >= 0)
        out += (out.empty() ? "" : "-") + autoplay::CallCell(deal.calls[round][seat]);
  return out;
}

// Replays the golden file through LoadCbf in a game where North-South have
// `partScore` below the line, with every seat by the computer.
Auctions ThroughLoadCbf(const std::string& name, int partScore) {
  TestGame t;
  Program& g = t.g;
  std::filesystem::copy_file(SourceDir() / "tests/data/cbf" / name, t.folder.path() / name);
  g.Table.HumanSeat = g.SavedHumanSeat = 0;
  NoPauses(g);
  // Nobody at the table: the replay bar's Continue steps the replay on.
  t.platform.onDispatch = [&t](Game&) {
    Program& game = t.g;
    if (!game.FormContinue.Visible) return;
    if (game.ContinueMode == ContinueLayout::ReplayBar)
      game.FormContinue.CommandReview_Click(game);
    else
      game.FormContinue.ComWaitForYou_Click(game);
  };
  g.ScorePad.PartScore[1] = partScore;
  // The replayed deal only: the program closes once it is over.
  std::string table;
  g.HandOver = [&table](Game& game) {
    table = autoplay::AuctionText(game);
    game.Quitting = true;
  };
  std::string file = name;
  LoadCbf(g, file);
  EXPECT_EQ(g.ErrorReports, 0) << g.LastErrorText;
  return {FileAuction((t.folder.path() / name).string()), table};
}

// The same through the autoplay tool's replay of a deal file.
Auctions ThroughAutoplay(const std::string& name, int partScore) {
  TempFolder folder;
  const std::string path = (SourceDir() / "tests/data/cbf" / name).string();
  autoplay::Driver driver(folder.str());
  driver.game().ScorePad.PartScore[1] = partScore;
  std::string table;
  driver.onDeal = [&table](const Game& g) { table = autoplay::AuctionText(g); };
  autoplay::Result result;
  std::string why;
  EXPECT_TRUE(driver.Replay(path, result, nullptr, why)) << why;
  EXPECT_EQ(result.aborted + result.refused, 0);
  return {FileAuction(path), table};
}
}  // namespace

TEST(Replay, AFilesPassWhereTheComputerWouldDoubleStaysAPass) {
  // West would double five clubs for penalties with the ace-queen-jack of
  // trumps; the file has West pass.
  for (const Auctions& a : {ThroughLoadCbf("pass_over_five_clubs.cbf", 0),
                            ThroughAutoplay("pass_over_five_clubs.cbf", 0)}) {
    EXPECT_EQ(a.file, "5c-p-p-p");
    EXPECT_EQ(a.table, a.file);
  }
}

TEST(Replay, AFilesBidWhereAPartScoreWouldStopStaysABid) {
  // With 40 below the line North-South's three spades is enough for game and
  // the computer's South would pass; the file has South raise to four.
  for (const Auctions& a : {ThroughLoadCbf("four_spades_over_a_part_score.cbf", 40),
                            ThroughAutoplay("four_spades_over_a_part_score.cbf", 40)}) {
    EXPECT_EQ(a.file, "p-p-1h-x-3c-p-3s-p-4s-p-p-p");
    EXPECT_EQ(a.table, a.file);
  }
}

TEST(Replay, AnAuctionThatEndsInTheSeventhRoundKeepsItsContractAndItsLead) {
  // Twenty-five bids from one club to five no trump, then three passes: the
  // third pass is the last call of the seventh round.
  TempFolder folder;
  autoplay::Driver driver(folder.str());
  std::string line;
  int lead = 0;
  driver.onDeal = [&lead](const Game& g) { lead = g.Play.PlayedCards[1][seat::West]; };
  autoplay::Result result;
  std::string why;
  ASSERT_TRUE(driver.Replay((SourceDir() / "tests/data/cbf/ends_in_round_seven.cbf").string(),
                            result, [&line](const std::string& l) { line = l; }, why))
      << why;
  EXPECT_EQ(result.aborted, 0);
  EXPECT_NE(line.find("-5nt-p-p-p 5N S "), std::string::npos) << line;
  EXPECT_EQ(lead, CardOf(suit::Spades, 12));
}

TEST(ReplayProperty, TheHandTablesSuitSetsStayTrueToItsSlotsInPlayedAndReplayedDeals) {
  TempFolder folder;
  autoplay::Driver driver(folder.str());
  driver.keepDeals = true;
  long checks = 0;
  std::vector<std::string> faults;
  // Set again for the replay: a run lets go of the commit points' hook.
  const auto watch = [&] {
    driver.game().CardCommitted = [&](Game& g, int, int) {
      ++checks;
      const std::string fault = HandSetsFault(g.Table.HandSlots);
      if (!fault.empty() && faults.size() < 10)
        faults.push_back("hand " + std::to_string(g.Table.HandNumber) + ": " + fault);
    };
  };
  watch();
  driver.onDeal = [&](const Game& g) {
    const std::string fault = HandSetsFault(g.Table.HandSlots);
    if (!fault.empty() && faults.size() < 10)
      faults.push_back("end of hand " + std::to_string(g.Table.HandNumber) + ": " + fault);
  };
  const autoplay::Result played = driver.Run(40, 1, nullptr);
  EXPECT_EQ(played.aborted, 0);
  const long live = checks;
  watch();
  autoplay::Result replayed;
  std::string why;
  ASSERT_TRUE(driver.Replay((folder.path() / kAutoPlayFile).string(), replayed, nullptr, why)) << why;
  EXPECT_EQ(replayed.aborted + replayed.refused, 0);
  EXPECT_GT(live, 1000);
  EXPECT_GT(checks - live, 1000) << "the replayed cards are checked too";
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}
