// autoplay: plays deals with every seat by the computer through the real
// hand cycle, one line per deal, and adds every deal to AutoPlay.cbf in its
// folder as it was played.
//
//   autoplay [--hands N] [--first K] [--old-offense] [--settings FILE] [--dir D] [--explain]
//   autoplay --cbf FILE [--old-offense] [--settings FILE] [--dir D] [--explain]
//   autoplay --signature [--old-offense]
//   autoplay --help
//
// --signature prints the signature of the bidding and play of hands 1 to 200
// with the engine chosen, the value the Signature test pins, so that a build
// can be compared with it without the test.
//
// Exit status, the lowest that applies: 0 when every deal was played to its
// end and written; 1 when a hand ended through the internal-error protocol;
// 2 for bad input: a wrong argument, a folder it cannot use, a settings file
// it refuses or a deal file it cannot read or that holds no deal (all before
// any deal), or a deal of the file that the reader refuses (once the others
// have been played); 3 when the deals or the output could not be written (a
// full disc, a deal file at the largest size the program reads).
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <pwd.h>
#include <string>
#include <unistd.h>

#include "autoplay_driver.h"

namespace {
constexpr int kUsageError = 2;
constexpr int kWriteError = 3;
constexpr long kLastHandNumber = 32767;

// The default folder of a run: the user's own cache folder
// ($XDG_CACHE_HOME, else ~/.cache), never a folder that every user of the
// machine shares. Empty when the user has no home folder.
std::filesystem::path DefaultFolder() {
  namespace fs = std::filesystem;
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && cache[0] == '/') return fs::path(cache) / "pontivar-autoplay";
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!home || home[0] != '/') return {};
  return fs::path(home) / ".cache" / "pontivar-autoplay";
}

std::string DefaultFolderText() {
  const std::filesystem::path folder = DefaultFolder();
  return folder.empty() ? "none: the user has no home folder" : folder.string();
}

// Makes the folder of the run when missing and checks that this user may
// make files in it; otherwise the reason.
bool UsableFolder(const std::filesystem::path& folder, std::string& why) {
  namespace fs = std::filesystem;
  std::error_code made, kind;
  fs::create_directories(folder, made);
  if (!fs::is_directory(folder, kind)) {
    why = fs::exists(folder, kind) ? "it is not a folder"
                                   : "it cannot be made (" + made.message() + ")";
    return false;
  }
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    const int error = errno;
    why = error == EROFS ? "it is on a disc that may only be read"
          : error == EACCES || error == EPERM
              ? "it may not be written (another user's folder?)"
              : std::string("it cannot be written: ") + std::strerror(error);
    return false;
  }
  return true;
}

constexpr const char* kUsageLines =
    "usage: autoplay [--hands N] [--first K] [--old-offense] [--settings FILE]\n"
    "                [--dir D] [--explain]\n"
    "       autoplay --cbf FILE [--old-offense] [--settings FILE] [--dir D] [--explain]\n"
    "       autoplay --signature [--old-offense]\n"
    "       autoplay --help\n";

// A wrong argument: the message and the usage lines on the error output,
// status 2.
int Usage(const std::string& message) {
  std::cerr << "autoplay: " << message << "\n"
            << kUsageLines << "autoplay --help tells more.\n";
  return kUsageError;
}

// --help: what every option does, a deal's line and the exit status.
int Help() {
  std::ostream& out = std::cout;
  out << kUsageLines
      << "Plays deals with every seat by the computer, one line per deal, and adds\n"
         "each deal to AutoPlay.cbf in the folder of the run.\n"
         "  --hands N      deals to play, 1..32768 (default 100)\n"
         "  --first K      hand number of the first deal, 0..32767 (default 1); the\n"
         "                 deals are hands K, K+1, ... up to hand 32767 at most\n"
         "  --old-offense  the classic declarer instead of New Offense: the play of\n"
         "                 the declaring side while the Play Options menu's New\n"
         "                 Offense is unchecked (its help is Help's \"Old Offense\")\n"
         "  --settings FILE\n"
         "                 play with a settings file read and checked as the game\n"
         "                 reads its draq.ini: its options (majors, aggressiveness,\n"
         "                 New Offense unless --old-offense), score and dealer; every\n"
         "                 seat stays the computer's and nothing pauses. A file of\n"
         "                 fewer than its 25 lines is read as an older version wrote\n"
         "                 it and played, the options it lacks as without the file\n"
         "                 (a note says so); a missing, unreadable or corrupt file is\n"
         "                 refused before any deal\n"
         "  --dir D        the folder of the run, made when missing; by default\n"
         "                 "
      << DefaultFolderText()
      << "\n"
         "  --cbf FILE     replay each deal of a CBF file: its calls and cards, then\n"
         "                 the computer plays the deal out\n"
         "  --explain      after each deal's line, one line per call and card:\n"
         "                 two blanks, call or card, the seat, the call or card,\n"
         "                 a tab and the reasons (line breaks as \\n)\n"
         "  --signature    print the signature of hands 1 to 200 with the engine\n"
         "                 chosen (0x and 16 hex digits), the value the Signature\n"
         "                 test pins; played in a folder of its own, removed after\n"
         "  --help         this text\n"
         "A deal's line, e.g. \"1 S 1c-x-1h-2d-2nt-3d-p-p-p 3D E 10 0 0 20 60 0 0\":\n"
         "  the hand number, the dealer (S W N E), the auction from the dealer (p\n"
         "  pass, x double, xx redouble, 1c..7nt; - for none), the contract (3D,\n"
         "  3N no trump, 4HX doubled, 4HXX redoubled; PASS when passed out), the\n"
         "  declarer (- for none), the tricks the declaring side won, then the\n"
         "  score pad after the deal: North-South above and below the line,\n"
         "  East-West above and below, and the rubbers won by North-South and by\n"
         "  East-West.\n"
         "The last line: hands=N aborted=A refused=R seconds=S: the deals played,\n"
         "how many of them ended through the internal-error protocol, the deals of\n"
         "a --cbf file that the reader refused, and the time the run took.\n"
         "The deals go into AutoPlay.cbf a batch about every second, so a run that\n"
         "is killed keeps the deals before the last batch.\n"
         "Exit status, the lowest that applies: 0 all well; 1 a hand ended through\n"
         "the internal-error protocol; 2 bad input: a wrong argument, a folder that\n"
         "cannot be used, a settings file refused, a deal file that cannot be read\n"
         "or holds no deal (all before any deal), or a deal the reader refuses (once\n"
         "the others are played); 3 the deals or the output could not be written.\n";
  out.flush();
  return 0;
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
      return Help();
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
  const fs::path folder = dir.empty() ? DefaultFolder() : fs::path(dir);
  if (folder.empty()) return Usage("there is no home folder for the default folder: give --dir");
  std::string unusable;
  if (!UsableFolder(folder, unusable)) {
    std::cerr << "autoplay: cannot use the folder " << folder.string() << ": " << unusable << "\n";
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
  std::printf("hands=%d aborted=%d refused=%d seconds=%.2f\n", result.hands, result.aborted,
              result.refused, seconds);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "autoplay: the output could not be written: " << std::strerror(errno) << "\n";
    return kWriteError;
  }
  if (result.aborted != 0) return 1;
  if (result.refused != 0) return kUsageError;
  return result.unwritten.empty() ? 0 : kWriteError;
}
