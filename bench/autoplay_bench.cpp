// Hands per second of the whole hand cycle with every seat by the computer,
// for each declarer engine (New Offense on and off).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tools/autoplay/autoplay_driver.h"

namespace {
void BM_Autoplay(benchmark::State& state) {
  const bool newOffense = state.range(0) != 0;
  const std::string folder =
      (std::filesystem::temp_directory_path() / "pontivar-autoplay-bench").string();
  std::filesystem::create_directories(folder);
  constexpr int kHands = 200;
  long played = 0;
  int first = 1;
  for (auto _ : state) {
    autoplay::Driver driver(folder, newOffense);
    const autoplay::Result result = driver.Run(kHands, first, nullptr);
    played += result.hands;
    first = first + kHands > 32000 ? 1 : first + kHands;
    if (result.aborted != 0) state.SkipWithError("a hand ended through the error protocol");
  }
  state.counters["hands_per_second"] =
      benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}
}  // namespace

BENCHMARK(BM_Autoplay)->Arg(1)->Arg(0)->ArgName("new_offense")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
