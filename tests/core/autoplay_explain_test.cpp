// The autoplay tool's explanations of every call and card, and the deal
// file its replay of a deal file writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../../tools/autoplay/autoplay_driver.h"
#include "core/cbf.h"
#include "support/support.h"

namespace {
std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

// The explanation lines of one deal: kind, seat letter, call or card, reasons.
struct Made {
  std::string kind, seat, what, reasons;
};

Made ParseMade(const std::string& line) {
  Made m;
  EXPECT_EQ(line.rfind("  ", 0), 0u) << line;
  const std::size_t tab = line.find('\t');
  EXPECT_NE(tab, std::string::npos) << line;
  std::istringstream head(line.substr(2, tab - 2));
  head >> m.kind >> m.seat >> m.what;
  m.reasons = line.substr(tab + 1);
  return m;
}

TEST(AutoplayExplain, ADealFileReplaysExplainedAndIsWrittenAsPlayed) {
  TempFolder folder;
  autoplay::Driver driver(folder.str());
  driver.keepDeals = true;
  driver.explain = true;
  std::vector<std::string> lines;
  autoplay::Result r;
  std::string why;
  const std::string file = (SourceDir() / "tests/data/cbf/one_spade_before_the_lead.cbf").string();
  ASSERT_TRUE(driver.Replay(file, r, [&](const std::string& l) { lines.push_back(l); }, why)) << why;
  EXPECT_EQ(r.aborted, 0);
  ASSERT_EQ(lines.size(), 1u + 4u + 52u);
  EXPECT_EQ(Fields(lines[0])[2], "1s-p-p-p");

  // The file's four calls, then every card; the opening lead is explained.
  const char* const calls[] = {"1s", "p", "p", "p"};
  for (int i = 0; i < 4; ++i) {
    const Made m = ParseMade(lines[1 + i]);
    EXPECT_EQ(m.kind, "call");
    EXPECT_EQ(m.seat, std::string(1, "SWNE"[i]));
    EXPECT_EQ(m.what, calls[i]);
  }
  const Made lead = ParseMade(lines[5]);
  EXPECT_EQ(lead.kind, "card");
  EXPECT_EQ(lead.seat, "W");
  EXPECT_EQ(lead.what.size(), 2u);
  EXPECT_FALSE(lead.reasons.empty());
  for (std::size_t i = 5; i < lines.size(); ++i) {
    EXPECT_EQ(ParseMade(lines[i]).kind, "card");
    EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos);
  }

  // AutoPlay.cbf holds the deal as it was played: the file's auction, then
  // the thirteen tricks of the live play.
  std::string text;
  ASSERT_TRUE(ReadWholeFile((folder.path() / kAutoPlayFile).string(), text));
  const CbfFile written(text);
  ASSERT_EQ(written.names().size(), 1u);
  CbfDeal deal;
  CbfError error;
  ASSERT_TRUE(written.Read(0, deal, error));
  EXPECT_NE(text.find("1s  p   p   p"), std::string::npos);
  EXPECT_EQ(text.find("..."), std::string::npos) << text;
}

// With each declarer engine: under New Offense the declaring side's cards
// carry the declarer engine's own texts, every other card what its engine
// wrote in ReasonsText.
TEST(AutoplayExplain, EveryCallAndCardOfAPlayedDealHasItsLineAndEveryCardItsReasons) {
  for (const bool newOffense : {false, true}) {
    SCOPED_TRACE(newOffense ? "New Offense" : "classic declarer");
    TempFolder folder;
    autoplay::Driver driver(folder.str(), newOffense);
    driver.explain = true;
    std::vector<std::string> lines;
    const autoplay::Result r = driver.Run(20, 1, [&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(r.aborted, 0);
    std::size_t i = 0;
    int deals = 0;
    while (i < lines.size()) {
      const std::vector<std::string> deal = Fields(lines[i++]);
      ++deals;
      const std::string auction = deal[2];
      const std::size_t calls =
          auction == "-" ? 0 : std::count(auction.begin(), auction.end(), '-') + 1;
      const std::size_t cards = deal[3] == "PASS" ? 0 : 52;
      std::size_t made = 0;
      while (i < lines.size() && lines[i].rfind("  ", 0) == 0) {
        const Made m = ParseMade(lines[i++]);
        EXPECT_EQ(m.kind, made < calls ? "call" : "card") << deal[0];
        if (m.kind == "card") {
          EXPECT_FALSE(m.reasons.empty()) << deal[0] << " " << m.what;
        }
        ++made;
      }
      EXPECT_EQ(made, calls + cards) << deal[0];
    }
    EXPECT_EQ(deals, 20);
  }
}

TEST(AutoplayExplain, LineBreaksOfTheReasonsAreWrittenAsBackslashN) {
  EXPECT_EQ(autoplay::Driver::ExplainLine("card", 2, "AS", "End Game.\r\nWe lead. \nx\ry"),
            "  card W AS\tEnd Game.\\nWe lead. \\nx\\ny");
}
}  // namespace
