// autoplay: plays deals with every seat by the computer through the real
// hand cycle, one line per deal, and exits non-zero when any hand ended
// through the internal-error protocol.
//
//   autoplay --hands N --first K [--old-offense] [--dir D] [--explain]
//   autoplay --cbf FILE [--dir D] [--explain]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "autoplay_driver.h"

namespace {
int Usage(const char* message) {
  if (message) std::cerr << "autoplay: " << message << "\n";
  std::cerr << "usage: autoplay --hands N --first K [--old-offense] [--dir D] [--explain]\n"
               "       autoplay --cbf FILE [--dir D] [--explain]\n"
               "  --hands N      deals to play (default 100)\n"
               "  --first K      hand number of the first deal, 0..32767 (default 1)\n"
               "  --old-offense  the classic declarer play instead of New Offense\n"
               "  --dir D        the application folder of the run (default: a folder\n"
               "                 'pontivar-autoplay' in the system's temporary folder)\n"
               "  --cbf FILE     replay the deals of a CBF file\n"
               "  --explain      after each deal's line, one line per call and card:\n"
               "                 two blanks, call or card, the seat, the call or card,\n"
               "                 a tab and the reasons (line breaks as \\n)\n"
               "Every deal is added to AutoPlay.cbf in the folder as it was played (a\n"
               "replayed deal: the file's calls and cards, then the live play).\n";
  return 2;
}

bool ReadInt(const char* text, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0';
}
}  // namespace

int main(int argc, char** argv) {
  long hands = 100, first = 1;
  bool oldOffense = false, explain = false;
  std::string dir, cbf;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--hands" && hasValue) {
      if (!ReadInt(argv[++i], hands) || hands < 0) return Usage("--hands needs a count");
    } else if (arg == "--first" && hasValue) {
      if (!ReadInt(argv[++i], first)) return Usage("--first needs a hand number");
    } else if (arg == "--old-offense") {
      oldOffense = true;
    } else if (arg == "--explain") {
      explain = true;
    } else if (arg == "--dir" && hasValue) {
      dir = argv[++i];
    } else if (arg == "--cbf" && hasValue) {
      cbf = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      return Usage(nullptr);
    } else {
      return Usage(("unknown argument " + arg).c_str());
    }
  }
  if (first < 0 || hands > 32768 || first + hands - 1 > 32767)
    return Usage("hand numbers run from 0 to 32767");

  namespace fs = std::filesystem;
  const fs::path folder = dir.empty() ? fs::temp_directory_path() / "pontivar-autoplay" : fs::path(dir);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder)) {
    std::cerr << "autoplay: cannot use the folder " << folder << "\n";
    return 2;
  }

  autoplay::Driver driver(folder.string(), !oldOffense);
  const auto print = [](const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
  };
  const auto start = std::chrono::steady_clock::now();
  autoplay::Result result;
  driver.keepDeals = true;
  driver.explain = explain;
  if (!cbf.empty()) {
    std::string why;
    if (!driver.Replay(cbf, result, print, why)) {
      std::cerr << "autoplay: " << why << "\n";
      return 2;
    }
  } else {
    result = driver.Run(static_cast<int>(hands), static_cast<int>(first), print);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& error : result.errors) std::cerr << "autoplay: " << error << "\n";
  std::printf("hands=%d aborted=%d seconds=%.2f\n", result.hands, result.aborted, seconds);
  return result.aborted == 0 ? 0 : 1;
}
