// The autoplay tool's deal file: every deal played goes into AutoPlay.cbf,
// and replaying that file gives the same auctions, contracts and tricks.
#include <gtest/gtest.h>

#include <sstream>

#include "../../tools/autoplay/autoplay_driver.h"
#include "core/cbf.h"
#include "support/support.h"

namespace {
// The first six fields of a deal's line: hand, dealer, auction, contract,
// declarer, tricks. The pad is left out: a replayed deal is not scored.
std::string Played(const std::string& line) {
  std::istringstream in(line);
  std::string field, out;
  for (int i = 0; i < 6 && in >> field; ++i) out += field + " ";
  return out;
}

TEST(AutoplayDealFile, EveryDealIsKeptAndReplaysTheSame) {
  TempFolder played, replayed;
  std::vector<std::string> first, second;
  {
    autoplay::Driver driver(played.str());
    driver.keepDeals = true;
    const autoplay::Result r =
        driver.Run(120, 500, [&](const std::string& line) { first.push_back(Played(line)); });
    EXPECT_EQ(r.aborted, 0);
  }
  const std::string file = (played.path() / kAutoPlayFile).string();
  std::string text;
  ASSERT_TRUE(ReadWholeFile(file, text));
  EXPECT_EQ(CbfFile(text).names().size(), 120u);
  EXPECT_EQ(text.rfind(CbfHeader(), 0), 0u);

  autoplay::Driver driver(replayed.str());
  autoplay::Result r;
  std::string why;
  ASSERT_TRUE(driver.Replay(file, r, [&](const std::string& line) { second.push_back(Played(line)); },
                            why))
      << why;
  EXPECT_EQ(r.aborted, 0);
  EXPECT_EQ(second, first);
  EXPECT_FALSE(std::filesystem::exists(replayed.path() / kAutoPlayFile));
}
}  // namespace
