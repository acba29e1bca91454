// The autoplay tool's deal file: every deal played goes into AutoPlay.cbf,
// batch by batch as the run goes, and replaying that file gives the same
// auctions, contracts and tricks.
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
  EXPECT_EQ(r.aborted + r.refused, 0);
  EXPECT_EQ(second, first);
  EXPECT_FALSE(std::filesystem::exists(replayed.path() / kAutoPlayFile));
}

// The deals go into the file in batches as they are played, not at the end:
// a run that is killed keeps every deal before the batch under way. With
// batches of no length, every deal before the one ending is there, whole,
// in order, and the deals are the same as those of one write at the end.
TEST(AutoplayDealFile, DealsAreAddedInBatchesAsTheRunGoes) {
  TempFolder batched, atTheEnd;
  autoplay::Driver driver(batched.str());
  driver.keepDeals = true;
  driver.batchSeconds = 0;
  const std::string file = (batched.path() / kAutoPlayFile).string();
  int ended = 0;
  std::vector<size_t> heldAtEachEnd;
  driver.onDeal = [&](const Game&) {
    ++ended;
    std::string text;
    heldAtEachEnd.push_back(ReadWholeFile(file, text) ? CbfFile(text).names().size() : 0);
  };
  EXPECT_EQ(driver.Run(12, 40, nullptr).unwritten, "");
  for (int k = 0; k < ended; ++k) EXPECT_EQ(heldAtEachEnd[k], static_cast<size_t>(k)) << k;

  autoplay::Driver once(atTheEnd.str());
  once.keepDeals = true;
  once.batchSeconds = 1e9;
  once.Run(12, 40, nullptr);
  EXPECT_EQ(ReadText(file), ReadText(atTheEnd.path() / kAutoPlayFile));
}
}  // namespace
