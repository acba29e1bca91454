// The play judged against double dummy: deals of fixed hand numbers are bid
// and played with every seat by the computer, once with each declarer engine
// (New Offense on and off), and every card is then judged in its own
// position by the double-dummy solver: a card costs its side the tricks the
// best card there would have taken and it does not. Per deal it prints the
// tricks the declaring side and the defenders lost that way; at the end, per
// engine, the totals, the means and the hands per second of the play.
//
//   double_dummy_bench [--hands N] [--first K] [--threads T] [--quiet]
//
// It reports and never fails: a deal it cannot judge is counted and named.
// The solver is the system's libdds, which only this benchmark links.
#include <dds/dll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../tools/autoplay/autoplay_driver.h"

namespace {

// ---- The solver's numbering: hands North 0, East 1, South 2, West 3;
// suits spades 0 .. clubs 3, no trump 4; ranks 2..14, a holding one bit per
// rank at the rank's own bit.
int DdsHand(int seat) {
  return (seat + 1) % 4;
}  // South 1 -> 2, West 2 -> 3, North 3 -> 0, East 4 -> 1
int DdsSuit(int suit) { return 4 - suit; }
int DdsStrain(int strain) { return strain == 5 ? 4 : 4 - strain; }
int DdsRank(int rank) { return rank + 1; }

// One played deal as the judge needs it: the cards in the order played with
// their seats, and the contract.
struct PlayedDeal {
  int hand = 0;
  std::string contract;
  int declarer = 0;
  int trump = 0;
  int made = 0;
  // 52 cards, trick by trick from each trick's leader.
  std::array<int, 52> card{};
  std::array<int, 52> seat{};
};

PlayedDeal Record(const Game& g) {
  PlayedDeal d;
  d.hand = g.Table.HandNumber;
  d.contract = autoplay::ContractText(g);
  d.declarer = g.Play.Declarer;
  d.trump = g.Play.Trump;
  d.made = g.TricksWon[SideOf(g.Play.Declarer)];
  int k = 0;
  for (int trick = 1; trick <= 13; ++trick) {
    int s = g.Play.TrickLeaderSeat[trick];
    for (int i = 0; i < 4; ++i, s = NextSeat(s)) {
      d.card[k] = g.Play.PlayedCards[trick][s];
      d.seat[k] = s;
      ++k;
    }
  }
  return d;
}

// The position before card k of the deal: the cards not yet played, the
// cards of the current trick and its leader.
deal PositionBefore(const PlayedDeal& d, int k) {
  deal dl{};
  dl.trump = DdsStrain(d.trump);
  const int start = k - k % 4;
  dl.first = DdsHand(d.seat[start]);
  for (int i = 0; i < 3; ++i) {
    dl.currentTrickSuit[i] = 0;
    dl.currentTrickRank[i] = 0;
  }
  for (int i = start; i < k; ++i) {
    dl.currentTrickSuit[i - start] = DdsSuit(SuitOf(d.card[i]));
    dl.currentTrickRank[i - start] = DdsRank(RankOf(d.card[i]));
  }
  for (int i = k; i < 52; ++i)
    dl.remainCards[DdsHand(d.seat[i])][DdsSuit(SuitOf(d.card[i]))] |= 1u
                                                                      << DdsRank(RankOf(d.card[i]));
  return dl;
}

// The cards the seat of card k may play there: its cards of the suit led,
// else all it holds.
int LegalChoices(const PlayedDeal& d, int k) {
  const int start = k - k % 4;
  const int led = SuitOf(d.card[start]);
  int all = 0, following = 0;
  for (int i = k; i < 52; ++i) {
    if (d.seat[i] != d.seat[k]) continue;
    ++all;
    if (SuitOf(d.card[i]) == led) ++following;
  }
  return k == start || following == 0 ? all : following;
}

// The tricks the side to play takes from here with the card played, and
// with the best card; false when the card is not among the solver's.
bool Scores(const futureTricks& ft, int card, int& played, int& best) {
  best = 0;
  played = -1;
  const int suit = DdsSuit(SuitOf(card));
  const unsigned bit = 1u << DdsRank(RankOf(card));
  for (int i = 0; i < ft.cards; ++i) {
    best = std::max(best, ft.score[i]);
    if (ft.suit[i] != suit) continue;
    if (ft.rank[i] == DdsRank(RankOf(card)) || (static_cast<unsigned>(ft.equals[i]) & bit) != 0)
      played = ft.score[i];
  }
  return played >= 0;
}

struct Judged {
  int declaringLost = 0;
  int defenceLost = 0;
  int doubleDummy = 0;  // the declaring side's tricks at the opening lead
  bool ok = true;
  std::string why;
};

std::string SolverText(int code) {
  char line[80] = {};
  ErrorMessage(code, line);
  return line;
}

// Judges a batch of deals: every card with a choice becomes one board of
// the solver, solved in chunks across its threads.
std::vector<Judged> Judge(const std::vector<PlayedDeal>& deals) {
  std::vector<Judged> out(deals.size());
  struct Board {
    std::size_t deal;
    int k;
  };
  std::vector<Board> work;
  for (std::size_t i = 0; i < deals.size(); ++i)
    for (int k = 0; k < 52; ++k)
      if (k == 0 || LegalChoices(deals[i], k) > 1) work.push_back({i, k});

  static struct boards batch;
  static solvedBoards solved;
  for (std::size_t from = 0; from < work.size(); from += MAXNOOFBOARDS) {
    const std::size_t n = std::min<std::size_t>(MAXNOOFBOARDS, work.size() - from);
    batch.noOfBoards = static_cast<int>(n);
    for (std::size_t j = 0; j < n; ++j) {
      const Board& b = work[from + j];
      batch.deals[j] = PositionBefore(deals[b.deal], b.k);
      batch.target[j] = -1;
      batch.solutions[j] = 3;
      batch.mode[j] = 1;
    }
    const int code = SolveAllChunksBin(&batch, &solved, 1);
    for (std::size_t j = 0; j < n; ++j) {
      const Board& b = work[from + j];
      Judged& r = out[b.deal];
      if (!r.ok) continue;
      if (code != RETURN_NO_FAULT) {
        r.ok = false;
        r.why = "the solver says: " + SolverText(code);
        continue;
      }
      const PlayedDeal& d = deals[b.deal];
      int played = 0, best = 0;
      if (!Scores(solved.solvedBoard[j], d.card[b.k], played, best)) {
        r.ok = false;
        r.why = "the solver does not list the card played " + CardNumberLabel(d.card[b.k]);
        continue;
      }
      const bool declaring = SideOf(d.seat[b.k]) == SideOf(d.declarer);
      if (b.k == 0) r.doubleDummy = 13 - best;  // the opening leader's side is the defence
      (declaring ? r.declaringLost : r.defenceLost) += best - played;
    }
  }
  // Each card's loss is the swing from its position to the next, so the
  // double-dummy result less the declaring side's losses plus the
  // defenders' is the result made; a deal that does not add up is named.
  for (std::size_t i = 0; i < deals.size(); ++i) {
    Judged& r = out[i];
    if (r.ok && r.doubleDummy - r.declaringLost + r.defenceLost != deals[i].made) {
      r.ok = false;
      r.why = "the losses do not add up to the tricks made";
    }
  }
  return out;
}

struct Options {
  int hands = 200;
  int first = 1;
  int threads = 4;
  bool quiet = false;
};

bool ReadInt(const char* text, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 32767) return false;
  value = static_cast<int>(v);
  return true;
}

int Usage(const char* message) {
  if (message) std::fprintf(stderr, "double_dummy_bench: %s\n", message);
  std::fprintf(stderr,
               "usage: double_dummy_bench [--hands N] [--first K] [--threads T] [--quiet]\n"
               "  --hands N    deals to play with each declarer engine (default 200)\n"
               "  --first K    hand number of the first deal (default 1)\n"
               "  --threads T  solver threads (default 4)\n"
               "  --quiet      the summary only, no line per deal\n");
  return 2;
}

void RunEngine(const Options& o, bool newOffense) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "pontivar-double-dummy-bench";
  std::error_code ec;
  fs::create_directories(folder, ec);
  autoplay::Driver driver(folder.string(), newOffense);
  std::vector<PlayedDeal> deals;
  int passedOut = 0;
  driver.onDeal = [&](const Game& g) {
    if (g.HandAborted || !autoplay::HasContract(g) || g.Play.TricksPlayed != 13) {
      if (!autoplay::HasContract(g)) ++passedOut;
      return;
    }
    deals.push_back(Record(g));
  };
  const auto start = std::chrono::steady_clock::now();
  const autoplay::Result result = driver.Run(o.hands, o.first, nullptr);
  const double playSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const auto solveStart = std::chrono::steady_clock::now();
  const std::vector<Judged> judged = Judge(deals);
  const double solveSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - solveStart).count();

  const char* engine = newOffense ? "new-offense" : "classic";
  long declaringLost = 0, defenceLost = 0;
  int counted = 0, unjudged = 0;
  for (std::size_t i = 0; i < deals.size(); ++i) {
    const PlayedDeal& d = deals[i];
    const Judged& r = judged[i];
    if (!r.ok) {
      ++unjudged;
      std::printf("%s hand %d not judged: %s\n", engine, d.hand, r.why.c_str());
      continue;
    }
    ++counted;
    declaringLost += r.declaringLost;
    defenceLost += r.defenceLost;
    if (!o.quiet)
      std::printf("%s hand %d %s %c made %d dd %d declaring-lost %d defence-lost %d\n", engine,
                  d.hand, d.contract.c_str(), autoplay::SeatLetter(d.declarer), d.made,
                  r.doubleDummy, r.declaringLost, r.defenceLost);
  }
  for (const std::string& error : result.errors) std::printf("%s %s\n", engine, error.c_str());
  std::printf(
      "%s: deals=%d played=%d passed-out=%d aborted=%d judged=%d not-judged=%d\n"
      "%s: declaring-side tricks lost %ld (%.3f a deal), defenders' tricks lost %ld (%.3f a "
      "deal)\n"
      "%s: play %.2f s, %.0f hands per second; solver %.1f s\n",
      engine, result.hands, static_cast<int>(deals.size()), passedOut, result.aborted, counted,
      unjudged, engine, declaringLost, counted ? double(declaringLost) / counted : 0.0, defenceLost,
      counted ? double(defenceLost) / counted : 0.0, engine, playSeconds,
      playSeconds > 0 ? result.hands / playSeconds : 0.0, solveSeconds);
  std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--hands" && hasValue) {
      if (!ReadInt(argv[++i], o.hands)) return Usage("--hands needs a count");
    } else if (arg == "--first" && hasValue) {
      if (!ReadInt(argv[++i], o.first)) return Usage("--first needs a hand number");
    } else if (arg == "--threads" && hasValue) {
      if (!ReadInt(argv[++i], o.threads) || o.threads < 1) return Usage("--threads needs a count");
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      return Usage(nullptr);
    } else {
      return Usage(("unknown argument " + arg).c_str());
    }
  }
  if (o.first + o.hands - 1 > 32767) return Usage("hand numbers run from 0 to 32767");
  SetMaxThreads(o.threads);
  RunEngine(o, true);
  RunEngine(o, false);
  FreeMemory();
  return 0;
}
