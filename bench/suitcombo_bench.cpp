// The cost of the suit-combination planner per suit plan: the driver's whole
// first-round plan of one suit on a dealt position (the declarer engine's
// model built once per position, as the planning pass builds it before it
// plans the suits), and the holding member's decision alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/game.h"
#include "hand/deal.h"
#include "planner/local_model.h"
#include "platform/scripted_platform.h"
#include "rules/types.h"
#include "suitcombo/members.h"
#include "suitcombo/suitcombo.h"

namespace {
constexpr int kPositions = 200;

// Hand n dealt, South declaring in his longest suit with North as dummy,
// declarer's view of the cards set to the true hands and the model built.
void SetUpPosition(Game& g, int n) {
  g.Table.Dealer = seat::West;
  g.DealRandom.ResetAndSeed(static_cast<unsigned>(n));
  ShuffleAndDeal(g);
  RebuildHandsFromOwners(g);
  g.Play.Declarer = seat::South;
  g.Play.Dummy = seat::North;
  int trump = 1, longest = -1;
  for (int suit = 1; suit <= 4; ++suit) {
    int count = 0;
    for (int rank = 1; rank <= 13; ++rank) {
      const int owner = g.Table.CardOwner[CardOf(suit, rank)];
      count += owner == seat::South || owner == seat::North;
    }
    if (count > longest) {
      longest = count;
      trump = suit;
    }
  }
  g.Play.Trump = trump;
  for (int seat = 1; seat <= 4; ++seat) g.SeatProfiles[seat].DeclaringSide = seat % 2 == 1;
  for (int card = 1; card <= 52; ++card)
    g.Thinks[RankOf(card)][SuitOf(card)][seat::South] = g.Table.CardOwner[card];
  ResetLocalModel(g);
  CreateLocalThinks(g);
}

void BM_SuitPlan(benchmark::State& state) {
  ScriptedPlatform platform;
  std::vector<std::unique_ptr<Game>> games;
  for (int n = 1; n <= kPositions; ++n) {
    games.push_back(std::make_unique<Game>(platform));
    SetUpPosition(*games.back(), n);
  }
  long plans = 0;
  size_t next = 0;
  for (auto _ : state) {
    Game& g = *games[next];
    next = (next + 1) % games.size();
    for (int suit = 1; suit <= 4; ++suit) {
      BeginSuitPlan(g, suit);  // no game plan is chosen: no suit is handed over
      FinishSuitPlan(g, suit);
    }
    plans += 4;
  }
  state.counters["suit_plans"] = benchmark::Counter(
      static_cast<double>(plans), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every member's decision, writes and sentence on holdings of its own
// lengths, in turn.
void BM_MemberDecision(benchmark::State& state) {
  struct Sample {
    const suitcombo::Member* member;
    suitcombo::Holding holding;
  };
  std::vector<Sample> samples;
  unsigned seed = 12345;
  auto draw = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  for (const suitcombo::MemberEntry& e : suitcombo::AllMembers()) {
    for (int k = 0; k < 64; ++k) {
      std::vector<int> ranks{13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
      for (size_t i = ranks.size() - 1; i > 0; --i) std::swap(ranks[i], ranks[draw() % (i + 1)]);
      std::vector<int> first(ranks.begin(), ranks.begin() + e.longCount);
      std::vector<int> second(ranks.begin() + e.longCount,
                              ranks.begin() + e.longCount + e.shortCount);
      std::sort(first.rbegin(), first.rend());
      std::sort(second.rbegin(), second.rend());
      const bool unequal = e.longCount != e.shortCount;
      const int declarerHand = k % 2 ? 1 : 3;
      const suitcombo::Holding h = suitcombo::HoldingOf(
          first, second, unequal ? declarerHand : 0, unequal ? 4 - declarerHand : 0, 1, 3);
      samples.push_back({e.member, h});
    }
  }
  size_t next = 0;
  long decisions = 0;
  for (auto _ : state) {
    const Sample& s = samples[next];
    next = (next + 1) % samples.size();
    const suitcombo::Decision d = suitcombo::Decide(*s.member, s.holding);
    benchmark::DoNotOptimize(suitcombo::WritesOf(d));
    benchmark::DoNotOptimize(suitcombo::SentenceOf(d, 4));
    ++decisions;
  }
  state.counters["decisions"] = benchmark::Counter(
      static_cast<double>(decisions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
}  // namespace

BENCHMARK(BM_SuitPlan);
BENCHMARK(BM_MemberDecision);
BENCHMARK_MAIN();
