// Damaged deal files: cut short, cards changed, lines lost or doubled, bad
// characters, very long lines and binary data. The reader must never crash
// or hang; it either rejects the deal with the line of the fault and leaves
// the table alone, or the deal it accepts is one that can have been played.
#include <gtest/gtest.h>

#include "support/choosers.h"

#include <random>

#include "cbf_test_deals.h"
#include "core/cbf.h"
#include "app/cbf_commands.h"

namespace fs = std::filesystem;
using namespace cbftest;

namespace {
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Mutate(const std::string& text, int kind) {
    std::string t = text;
    std::vector<std::string> lines = Lines(text);
    const int size = static_cast<int>(t.size());
    switch (kind) {
      case 0:  // cut short anywhere
        return t.substr(0, Below(size));
      case 1:  // one byte changed to any byte
        t[Below(size)] = static_cast<char>(Below(256));
        return t;
      case 2: {  // a rank on a hand line changed: a card doubled and one missing
        const std::string ranks = "AKQJT98765432";
        std::vector<size_t> places;
        for (size_t i = t.find("Cards:"); i < t.size() && i < t.find("PLAY:"); ++i)
          if (ranks.find(t[i]) != std::string::npos && t[i - 1] != ' ') places.push_back(i);
        if (!places.empty()) t[places[Below(static_cast<int>(places.size()))]] = ranks[Below(13)];
        return t;
      }
      case 3:  // a line lost
        lines.erase(lines.begin() + Below(static_cast<int>(lines.size())));
        return Join(lines);
      case 4: {  // a line doubled
        const int at = Below(static_cast<int>(lines.size()));
        lines.insert(lines.begin() + at, lines[at]);
        return Join(lines);
      }
      case 5: {  // a very long line
        std::string longLine(50000 + Below(100000), ' ');
        for (char& c : longLine) c = static_cast<char>(32 + Below(95));
        const int at = Below(static_cast<int>(lines.size()));
        if (Below(2) == 0)
          lines[at] += longLine;
        else
          lines.insert(lines.begin() + at, longLine);
        return Join(lines);
      }
      case 6: {  // binary data
        std::string junk(1 + Below(300), '\0');
        for (char& c : junk) c = static_cast<char>(Below(256));
        t.insert(static_cast<size_t>(Below(size)), junk);
        return t;
      }
      case 7: {  // two lines swapped
        const int a = Below(static_cast<int>(lines.size()));
        const int b = Below(static_cast<int>(lines.size()));
        std::swap(lines[a], lines[b]);
        return Join(lines);
      }
      case 8: {  // a cell or call changed to another one
        static const char* const pieces[] = {" p ", " x ", " xx", "7nt", "1c ", "...",
                                             " AS", " 2C", "   ", "SA ", "1 s", "9d "};
        const size_t from = t.find("BIDS:");
        if (from == std::string::npos) return t;
        const size_t at = from + 6 + static_cast<size_t>(Below(static_cast<int>(t.size() - from - 8)));
        t.replace(at, 3, pieces[Below(12)]);
        return t;
      }
      default:  // a character deleted
        t.erase(static_cast<size_t>(Below(size)), 1);
        return t;
    }
  }

 private:
  std::mt19937 random_;
};

// The deal the reader accepted is consistent: written from the table and read
// again, it is the same deal.
void ExpectPlayable(const CbfDeal& deal) {
  TestGame t;
  PutCbfDealOnTable(t.g, deal);
  t.g.Play.PlayRunning = true;
  t.g.Play.TricksPlayed = CompleteTricks(deal);
  const std::string again = CbfHeader() + CbfDealText(t.g, "again");
  CbfDeal reread;
  CbfError error;
  ASSERT_TRUE(ReadCbfDeal(again, "     again", reread, error)) << error.reason;
  EXPECT_EQ(reread.owner, deal.owner);
  EXPECT_EQ(reread.calls, deal.calls);
  EXPECT_EQ(reread.cards, deal.cards);
  EXPECT_EQ(reread.dealer, deal.dealer);
}

TEST(CbfMutations, NoCrashNoHangNoRecordChanged) {
  std::vector<std::string> bases;
  for (const char* file : kGoldenFiles) bases.push_back(ReadFile(Golden(file)));
  std::string three = bases[0];
  for (size_t i = 1; i < 3; ++i) three += bases[i].substr(CbfHeader().size());
  bases.push_back(three);

  TestGame t;
  Program& g = t.g;
  g.Table.Dealer = seat::North;
  DealBySuit(g);
  g.Auction.Calls[1][seat::North] = 21;
  g.Play.PlayedCards[1][seat::East] = 5;
  const TableRecord table = g.Table;
  const AuctionRecord auction = g.Auction;
  const PlayRecord play = g.Play;

  Mutator mutator(20240314u);
  int files = 0, rejected = 0, accepted = 0;
  for (int round = 0; round < 6; ++round)
    for (int kind = 0; kind < 10; ++kind)
      for (const std::string& base : bases) {
        const std::string text = mutator.Mutate(base, kind);
        ++files;
        SCOPED_TRACE("mutation " + std::to_string(kind) + " of file " + std::to_string(files));
        const std::vector<std::string> names = CbfDealNames(text);
        const size_t lines = Lines(text).size() + 1;
        for (size_t k = 0; k < names.size(); ++k) {
          CbfDeal deal;
          CbfError error;
          if (ReadCbfDealNumber(text, static_cast<int>(k), deal, error)) {
            ++accepted;
            ExpectPlayable(deal);
          } else {
            EXPECT_GE(error.line, 1);
            EXPECT_LE(static_cast<size_t>(error.line), lines + 1);
            EXPECT_FALSE(error.reason.empty());
          }
        }
        // Through the menu's load: a rejected file changes nothing.
        CbfDeal first;
        CbfError error;
        if (names.empty() || !ReadCbfDeal(text, names[0], first, error)) {
          ++rejected;
          WriteFile(t.folder.path() / "damaged.cbf", text);
          std::string name = "damaged.cbf";
          const size_t shown = t.platform.messages().size();
          ChooseFirstLines(t.platform);  // the first deal of the file
          LoadCbf(g, name);
          ASSERT_EQ(t.platform.messages().size(), shown + 1);
          EXPECT_NE(t.platform.messages().back().find("damaged.cbf"), std::string::npos);
          EXPECT_EQ(g.Table.CardOwner, table.CardOwner);
          EXPECT_EQ(g.Table.HandSlots, table.HandSlots);
          EXPECT_EQ(g.Table.Dealer, table.Dealer);
          EXPECT_EQ(g.Auction.Calls, auction.Calls);
          EXPECT_EQ(g.Play.PlayedCards, play.PlayedCards);
          EXPECT_FALSE(g.Replay.Running);
          EXPECT_FALSE(g.MDIDRAQ.MenuLoadCBF.Checked);
        }
      }
  EXPECT_GE(files, 400);
  // Much damage leaves a deal that can have been played (a line of text
  // that is no keyword, a shorter play, a blank more or less): such deals
  // were checked above. The rest is caught.
  EXPECT_GT(rejected, files / 3);
  EXPECT_GT(accepted, 0);
}
}  // namespace
