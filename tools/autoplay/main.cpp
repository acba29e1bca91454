// autoplay: plays deals with every seat by the computer through the real
// hand cycle, one line per deal, and adds every deal to AutoPlay.cbf in its
// folder as it was played.
//
//   autoplay --hands N --first K [--old-offense] [--settings FILE] [--dir D] [--explain]
//   autoplay --cbf FILE [--settings FILE] [--dir D] [--explain]
//   autoplay --signature [--old-offense]
//
// --signature prints the signature of the bidding and play of hands 1 to 200
// with the engine chosen, the value the Signature test pins, so that a build
// can be compared with it without the test.
//
// Exit status: 0 when every deal ended normally and was written; 1 when a
// hand ended through the internal-error protocol; 2 for a wrong argument, a
// folder it cannot use, a settings file it refuses, or a deal file it cannot
// read or that holds no deal; 3 when the deals or the output could not be
// written (a read-only folder, a full disc, a deal file at the largest size
// the program reads).
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "autoplay_driver.h"

namespace {
constexpr int kUsageError = 2;
constexpr int kWriteError = 3;
constexpr long kLastHandNumber = 32767;

int Usage(const std::string& message) {
  if (!message.empty()) std::cerr << "autoplay: " << message << "\n";
  std::cerr << "usage: autoplay --hands N --first K [--old-offense] [--settings FILE] [--dir D]\n"
               "                [--explain]\n"
               "       autoplay --cbf FILE [--settings FILE] [--dir D] [--explain]\n"
               "       autoplay --signature [--old-offense]\n"
               "  --hands N      deals to play, at least 1 (default 100)\n"
               "  --first K      hand number of the first deal, 0..32767 (default 1)\n"
               "  --old-offense  the classic declarer instead of New Offense: the play of\n"
               "                 the declaring side while the Play Options menu's New\n"
               "                 Offense is unchecked (its help is Help's \"Old Offense\")\n"
               "  --settings FILE\n"
               "                 play with a settings file read as the game reads its\n"
               "                 draq.ini: its options (majors, aggressiveness, New\n"
               "                 Offense unless --old-offense), score and dealer; every\n"
               "                 seat stays the computer's and nothing pauses\n"
               "  --dir D        the application folder of the run (default: a folder\n"
               "                 'pontivar-autoplay' in the system's temporary folder)\n"
               "  --cbf FILE     replay the deals of a CBF file\n"
               "  --explain      after each deal's line, one line per call and card:\n"
               "                 two blanks, call or card, the seat, the call or card,\n"
               "                 a tab and the reasons (line breaks as \\n)\n"
               "  --signature    print the signature of hands 1 to 200 with the engine\n"
               "                 chosen (0x and 16 hex digits), the value the Signature\n"
               "                 test pins; played in a folder of its own, removed after\n"
               "Every deal is added to AutoPlay.cbf in the folder as it was played (a\n"
               "replayed deal: the file's calls and cards, then the live play).\n"
               "Exit status: 0 all well, 1 a hand ended through the internal-error\n"
               "protocol, 2 a wrong argument or an unreadable file, 3 a file that could\n"
               "not be written.\n";
  return kUsageError;
}

// A whole decimal number from lo to hi; false for anything else: no digits,
// text after them, or a number out of range however many digits it has.
bool ReadNumber(const std::string& text, long lo, long hi, long& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  long long number = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, number);
  if (ec != std::errc() || ptr != end || number < lo || number > hi) return false;
  value = static_cast<long>(number);
  return true;
}

// Plays the signature's hands in a new folder in the system's temporary
// folder (a deal file already there would enter the hash), removes it, and
// prints the value.
int PrintSignature(bool newOffense) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string folder = (fs::temp_directory_path(ec) / "pontivar-signature-XXXXXX").string();
  if (ec || mkdtemp(folder.data()) == nullptr) {
    std::cerr << "autoplay: cannot make a folder for the signature in the temporary folder\n";
    return kUsageError;
  }
  const autoplay::SignatureRun run = autoplay::PlaySignature(folder, newOffense);
  fs::remove_all(folder, ec);
  for (const std::string& error : run.result.errors) std::cerr << "autoplay: " << error << "\n";
  if (!run.result.unwritten.empty() || !run.dealsRead) {
    std::cerr << "autoplay: the deal file of the signature could not be written or read back\n";
    return kWriteError;
  }
  std::printf("%s\n", autoplay::SignatureText(run.value).c_str());
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "autoplay: the output could not be written: " << std::strerror(errno) << "\n";
    return kWriteError;
  }
  return run.result.aborted != 0 || run.result.hands != autoplay::kSignatureHands ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv) {
  long hands = 100, first = 1;
  bool classicDeclarer = false, explain = false, signature = false, handsGiven = false,
       firstGiven = false;
  std::string dir, cbf, settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--hands" || arg == "--first" || arg == "--dir" ||
                            arg == "--cbf" || arg == "--settings";
    if (takesValue && i + 1 >= argc) return Usage(arg + " needs a value");
    if (arg == "--hands") {
      handsGiven = true;
      const std::string value = argv[++i];
      if (!ReadNumber(value, 1, kLastHandNumber + 1, hands))
        return Usage("--hands needs a count of deals from 1 to " +
                     std::to_string(kLastHandNumber + 1) + ", not '" + value + "'");
    } else if (arg == "--first") {
      firstGiven = true;
      const std::string value = argv[++i];
      if (!ReadNumber(value, 0, kLastHandNumber, first))
        return Usage("--first needs a hand number from 0 to " + std::to_string(kLastHandNumber) +
                     ", not '" + value + "'");
    } else if (arg == "--old-offense") {
      classicDeclarer = true;
    } else if (arg == "--explain") {
      explain = true;
    } else if (arg == "--signature") {
      signature = true;
    } else if (arg == "--dir") {
      dir = argv[++i];
    } else if (arg == "--cbf") {
      cbf = argv[++i];
    } else if (arg == "--settings") {
      settings = argv[++i];
      if (settings.empty()) return Usage("--settings needs the name of a settings file");
    } else if (arg == "--help" || arg == "-h") {
      return Usage("");
    } else {
      return Usage("unknown argument " + arg);
    }
  }
  if (signature) {
    if (handsGiven || firstGiven || explain || !dir.empty() || !cbf.empty() || !settings.empty())
      return Usage("--signature plays hands 1 to 200 in a folder of its own; it takes no other "
                   "argument than --old-offense");
    return PrintSignature(!classicDeclarer);
  }
  // Both are in range here, so the sum cannot overflow.
  if (cbf.empty() && first + hands - 1 > kLastHandNumber)
    return Usage("--hands " + std::to_string(hands) + " from hand " + std::to_string(first) +
                 " runs past hand " + std::to_string(kLastHandNumber) + ": at most " +
                 std::to_string(kLastHandNumber + 1 - first) + " deals from there");

  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder =
      dir.empty() ? fs::temp_directory_path(ec) / "pontivar-autoplay" : fs::path(dir);
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    std::cerr << "autoplay: cannot use the folder " << folder << "\n";
    return kUsageError;
  }

  autoplay::Driver driver(folder.string(), !classicDeclarer);
  if (!settings.empty()) {
    std::string message;
    const SettingsFileRead read = driver.UseSettings(settings, message);
    if (!message.empty()) std::cerr << "autoplay: " << message << "\n";
    if (read == SettingsFileRead::Refused) return kUsageError;
    if (classicDeclarer) driver.PlayNewOffense(false);
  }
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
      return kUsageError;
    }
  } else {
    result = driver.Run(static_cast<int>(hands), static_cast<int>(first), print);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& error : result.errors) std::cerr << "autoplay: " << error << "\n";
  if (!result.unwritten.empty()) std::cerr << "autoplay: " << result.unwritten << "\n";
  std::printf("hands=%d aborted=%d seconds=%.2f\n", result.hands, result.aborted, seconds);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "autoplay: the output could not be written: " << std::strerror(errno) << "\n";
    return kWriteError;
  }
  if (result.aborted != 0) return 1;
  return result.unwritten.empty() ? 0 : kWriteError;
}
