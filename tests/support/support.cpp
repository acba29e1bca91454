/*
 * Helpers that give tests a private folder, whole-file reads and writes, child processes, a
 * simulated full disc and a check of the hand table. The folder and the full disc last as long as
 * their objects: the constructor changes the file system or the process limits, and the destructor
 * undoes it.
 */
#include "support.h"

#include <atomic>
#include <fstream>
#include <random>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rules/types.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The process id keeps programs running at once apart, the counter keeps objects within one
  // process apart, and the random number avoids a folder left by an earlier process with the same
  // id.
  path_ = fs::temp_directory_path() /
          ("pontivar-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(rd()));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal is not thrown out of the destructor, which would end the
  // program.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return text;
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

int RunInChildren(const std::vector<std::function<bool()>>& bodies,
                  const std::function<void()>& alongside) {
  std::vector<pid_t> running;
  for (const auto& body : bodies) {
    const pid_t pid = fork();
    // _exit skips the exit handlers and stream buffers the child copied from its parent, so
    // nothing is flushed or torn down twice.
    if (pid == 0) _exit(body() ? 0 : 1);
    running.push_back(pid);
  }
  int failed = 0;
  while (!running.empty()) {
    if (alongside) alongside();
    for (auto it = running.begin(); it != running.end();) {
      int status = 0;
      // Without `alongside` this blocks until the child ends; with it, a result of 0 means still
      // running, and the outer loop calls `alongside` again.
      const pid_t done = waitpid(*it, &status, alongside ? WNOHANG : 0);
      if (done == 0) {
        ++it;
        continue;
      }
      if (done != *it || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
      it = running.erase(it);
    }
  }
  return failed;
}

FullDisc::FullDisc() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  oldLimit_ = limit.rlim_cur;
  oldHandler_ = signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops; the untouched hard limit lets the destructor raise it again without
  // privileges.
  limit.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisc::~FullDisc() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(oldLimit_);
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, oldHandler_);
}

fs::path SourceDir() {
#ifdef PONTIVAR_SOURCE_DIR
  return fs::path(PONTIVAR_SOURCE_DIR);
#else
  return fs::current_path();
#endif
}

std::string HandSetsFault(const HandTable& hands) {
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 0; suit <= 4; ++suit) {
      unsigned slots = 0, ranks = 0;
      for (int slot = 1; slot <= 13; ++slot) {
        const int card = hands[slot][seat];
        const bool isCard = card >= 1 && card <= 52;
        // Empty slots (0) belong to no set, and a value outside 1 to 52 counts only under suit 0.
        // A card of the suit in slot 3 sets bit 2, value 4.
        if (card == 0 || (isCard ? SuitOf(card) != suit : suit != 0)) continue;
        slots |= 1u << (slot - 1);
        if (isCard) ranks |= RankBit(RankOf(card));
      }
      const std::string what = SeatName(seat) + " " + (suit == 0 ? "no-cards" : SuitWord(suit) + "s");
      if (slots != hands.SuitSlots(seat, suit)) return what + " slots";
      if (suit != 0 && ranks != hands.SuitRanks(seat, suit)) return what + " ranks";
    }
  return "";
}
