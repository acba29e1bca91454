// Hands per second of the whole hand cycle with every seat by the computer,
// for each declarer engine (New Offense on and off). Every iteration plays
// the same deals, hand numbers 1 to 500, on a fresh game, so that two builds
// (or two runs under different load) play exactly the same cards and their
// figures compare.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../tools/autoplay/autoplay_driver.h"

namespace {
constexpr int kHands = 500;

void BM_Autoplay(benchmark::State& state) {
  const bool newOffense = state.range(0) != 0;
  // A folder of this process's own: two benchmarks may run side by side.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("pontivar-autoplay-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  long played = 0;
  for (auto _ : state) {
    autoplay::Driver driver(folder.string(), newOffense);
    const autoplay::Result result = driver.Run(kHands, 1, nullptr);
    played += result.hands;
    if (result.aborted != 0) state.SkipWithError("a hand ended through the error protocol");
  }
  std::filesystem::remove_all(folder);
  state.counters["hands_per_second"] =
      benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}
}  // namespace

BENCHMARK(BM_Autoplay)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("new_offense")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_MAIN();
