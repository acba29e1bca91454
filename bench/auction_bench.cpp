// Auctions per second with every seat by the computer: each auction deals a
// fixed hand number, values the four hands and runs the whole auction
// through the real role entries and the commit point of a call, with no
// pauses.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "hand/deal.h"
#include "app/program.h"
#include "hand/hand_cycle.h"
#include "platform/scripted_platform.h"

namespace {
constexpr int kHandNumbers = 2000;  // hands 1..2000, in turn

void BM_Auction(benchmark::State& state) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / "pontivar-auction-bench").string();
  std::filesystem::create_directories(folder);
  ScriptedPlatform platform(folder);
  Program g(platform);
  g.Table.HumanSeat = 0;
  g.SavedHumanSeat = 0;
  g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
  int next = 1;
  g.NextHandNumber = [&next](Game&) { return next; };

  long auctions = 0;
  const long callsBefore = g.CallsRecorded;
  for (auto _ : state) {
    g.HandAborted = false;
    g.Auction.AuctionRunning = true;
    NewDeal(g);
    RunAuction(g);
    if (g.HandAborted) {
      state.SkipWithError("an auction ended through the error protocol");
      break;
    }
    ++auctions;
    next = next % kHandNumbers + 1;
  }
  state.counters["auctions_per_second"] =
      benchmark::Counter(static_cast<double>(auctions), benchmark::Counter::kIsRate);
  state.counters["calls_per_auction"] =
      auctions == 0 ? 0.0 : static_cast<double>(g.CallsRecorded - callsBefore) / auctions;
}
}  // namespace

BENCHMARK(BM_Auction)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
