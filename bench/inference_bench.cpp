// The cost of the card-location inference per hand and per card: the play of
// recorded hands, card by card through the commit point (PlayCard), with the
// inference on and off. The difference between the two runs is the inference's cost:
// its first build when dummy goes down and its revision after every card.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "../tools/autoplay/autoplay_driver.h"
#include "core/queries.h"
#include "hand/card_commit.h"
#include "hand/deal.h"
#include "hand/hand_resets.h"
#include "tablewin/table_windows.h"

namespace {
// What a played hand needs to be played again: the cards, the auction's
// picture of each seat, the contract and every card in its trick.
struct RecordedHand {
  Arr<int, 1, 52> owner{};
  AuctionRecord auction;
  Arr<SeatProfileRecord, 1, 4> seats{};
  Arr2<SuitProfileRecord, 1, 4, 1, 4> suits{};
  PlayRecord play;
  int defenceLeadSuit = 0;
};

const std::vector<RecordedHand>& Hands() {
  static const std::vector<RecordedHand> hands = [] {
    std::vector<RecordedHand> recorded;
    const std::string folder =
        (std::filesystem::temp_directory_path() / "pontivar-inference-bench").string();
    std::filesystem::create_directories(folder);
    autoplay::Driver driver(folder, true);
    driver.onDeal = [&recorded](const Game& g) {
      if (!autoplay::HasContract(g) || g.Play.TricksPlayed != 13 || g.HandAborted) return;
      RecordedHand h;
      h.owner = g.Table.CardOwner;
      h.auction = g.Auction;
      h.seats = g.SeatProfiles;
      h.suits = g.SuitProfiles;
      h.play = g.Play;
      h.defenceLeadSuit = g.PlayPlan.DefenceLeadSuit;
      recorded.push_back(h);
    };
    driver.Run(300, 1, nullptr);
    return recorded;
  }();
  return hands;
}

// The hand's records as they stood when the auction ended.
void StartPlay(TableGame& g, const RecordedHand& h) {
  ResetForNewHand(g);
  g.CardPlayed.fill(false);
  g.Table.CardOwner = h.owner;
  RebuildHandsFromOwners(g);
  g.Auction = h.auction;
  g.SeatProfiles = h.seats;
  g.SuitProfiles = h.suits;
  for (int suit = 1; suit <= 4; ++suit)
    for (int seat = 1; seat <= 4; ++seat) {
      g.SuitProfiles[suit][seat].KnownVoid = false;
      g.SuitProfiles[suit][seat].Length = CountSuit(g, seat, suit);
    }
  PlayRecord& p = g.Play;
  p.Trump = h.play.Trump;
  p.Declarer = h.play.Declarer;
  p.Dummy = h.play.Dummy;
  p.LowLeadSuit = h.play.LowLeadSuit;
  p.PlayRunning = true;
  g.PlayPlan.DefenceLeadSuit = h.defenceLeadSuit;
  ArrangeHands(g);
}

void PlayTrick(TableGame& g, const RecordedHand& h, int trick) {
  const int leader = h.play.TrickLeaderSeat[trick];
  g.TrickLeader = leader;
  g.Table.SeatToAct = leader;
  g.SuitLed = 0;
  for (int i = 0, seat = leader; i < 4; ++i, seat = NextSeat(seat)) {
    int who = seat, card = h.play.PlayedCards[trick][seat];
    PlayCard(g, who, card);
    if (trick == 1 && i == 0) ExposeDummy(g);
  }
  CollectTrick(g);
}

// A game with nobody at the table, the inference on or off for every hand.
struct BenchGame {
  ScriptedPlatform platform{std::filesystem::temp_directory_path().string()};
  Program g{platform};
  explicit BenchGame(bool inference) {
    g.Table.HumanSeat = 0;
    g.Options.TurnOffErrors = true;
    g.Options.NewOffense = inference;
    platform.onDispatch = [this](Game&) {
      if (g.FormContinue.Visible) g.FormContinue.ComWaitForYou_Click(g);
    };
  }
};

void BM_PlayRecordedHands(benchmark::State& state) {
  const bool inference = state.range(0) != 0;
  const std::vector<RecordedHand>& hands = Hands();
  BenchGame bench(inference);
  Program& g = bench.g;
  long played = 0;
  for (auto _ : state) {
    for (const RecordedHand& h : hands) {
      StartPlay(g, h);
      for (int trick = 1; trick <= 13 && !g.HandAborted; ++trick) PlayTrick(g, h, trick);
      if (g.HandAborted || inference != g.ThinksStarted) {
        state.SkipWithError("a recorded hand did not replay as it was played");
        return;
      }
    }
    played += static_cast<long>(hands.size());
  }
  state.counters["hands_per_second"] =
      benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
  state.counters["hands_recorded"] = static_cast<double>(hands.size());
}

// The first build alone: dummy's exposure after the opening lead.
void BM_FirstBuild(benchmark::State& state) {
  const std::vector<RecordedHand>& hands = Hands();
  BenchGame bench(state.range(0) != 0);
  Program& g = bench.g;
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const RecordedHand& h = hands[next++ % hands.size()];
    StartPlay(g, h);
    const int leader = h.play.TrickLeaderSeat[1];
    g.TrickLeader = g.Table.SeatToAct = leader;
    int who = leader, card = h.play.PlayedCards[1][leader];
    PlayCard(g, who, card);
    state.ResumeTiming();
    ExposeDummy(g);
  }
}
}  // namespace

BENCHMARK(BM_PlayRecordedHands)->Arg(1)->Arg(0)->ArgName("inference")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstBuild)->Arg(1)->Arg(0)->ArgName("inference")->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
