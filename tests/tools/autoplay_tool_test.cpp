// The autoplay tool as a program: its arguments, its exit status and the
// deal file that several runs at once add to.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/autoplay/autoplay_driver.h"
#include "app/settings_fixture.h"
#include "core/cbf.h"
#include "support/signatures.h"
#include "support/support.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
  int status = -1;
  std::string output;  // stdout and stderr together
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// With a number of seconds, a run that takes longer is ended (and fails).
// `before` comes before the program on the command line: variables of its
// environment ("env NAME=value"), or another user to run it as.
ToolRun Autoplay(const std::vector<std::string>& args, int seconds = 0,
                 const std::string& before = "") {
  std::string command = Quoted(PONTIVAR_AUTOPLAY);
  if (!before.empty()) command = before + " " + command;
  if (seconds > 0) command = "timeout -s KILL " + std::to_string(seconds) + " " + command;
  for (const std::string& arg : args) command += " " + Quoted(arg);
  ToolRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// True when the output holds the summary line of a run that played.
bool Played(const std::string& output) {
  return output.rfind("hands=", 0) == 0 || output.find("\nhands=") != std::string::npos;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(AutoplayTool, NumbersOutOfRangeAreRefusedWithTheReason) {
  TempFolder folder;
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--first", "99999999999999999999999"}, "--first needs a hand number from 0 to 32767"},
      {{"--first", "4294967295"}, "--first needs a hand number from 0 to 32767"},
      {{"--first", "32768"}, "--first needs a hand number from 0 to 32767"},
      {{"--first", "-1"}, "--first needs a hand number from 0 to 32767"},
      {{"--first", "12abc"}, "--first needs a hand number"},
      {{"--first", ""}, "--first needs a hand number"},
      {{"--hands", "0"}, "--hands needs a count of deals from 1 to 32768"},
      {{"--hands", "-3"}, "--hands needs a count of deals"},
      {{"--hands", "9223372036854775808"}, "--hands needs a count of deals"},
      {{"--hands", "4294967297"}, "--hands needs a count of deals"},
      {{"--first", "32000", "--hands", "800"}, "at most 768 deals from there"},
      {{"--hands"}, "--hands needs a value"},
      {{"--deals", "3"}, "unknown argument --deals"},
      {{"--signature", "--hands", "5"}, "--signature plays hands 1 to 200 in a folder of its own"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"--dir", folder.str()});
    const ToolRun run = Autoplay(args);
    EXPECT_EQ(run.status, 2) << c.args[0] << " " << run.output;
    EXPECT_EQ(run.output.rfind("autoplay: ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_FALSE(Played(run.output)) << "nothing is played";
  }
  EXPECT_FALSE(fs::exists(folder.path() / kAutoPlayFile));
}

// The signature a build prints is the one the Signature test pins, with
// each engine; the folder it plays in is gone afterwards.
TEST(AutoplayTool, TheSignatureIsTheValuePinnedForEachEngine) {
  TempFolder temporary;
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before ? before : "";
  setenv("TMPDIR", temporary.str().c_str(), 1);
  const struct {
    std::vector<std::string> args;
    std::uint64_t pinned;
  } engines[] = {{{"--signature"}, kNewOffenseSignature},
                 {{"--signature", "--old-offense"}, kClassicSignature}};
  for (const auto& e : engines) {
    const ToolRun run = Autoplay(e.args);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, autoplay::SignatureText(e.pinned) + "\n") << e.args.size();
  }
  if (before) setenv("TMPDIR", saved.c_str(), 1); else unsetenv("TMPDIR");
  EXPECT_TRUE(fs::is_empty(temporary.path()));
}

TEST(AutoplayTool, TheLastHandNumbersPlayAndTheDealsAreKept) {
  TempFolder folder;
  const ToolRun run = Autoplay({"--first", "32765", "--hands", "3", "--dir", folder.str()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.rfind("32765 ", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("\n32767 "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("hands=3 aborted=0"), std::string::npos) << run.output;
  EXPECT_EQ(CbfDealNames(ReadText(folder.path() / kAutoPlayFile)).size(), 3u);
}

TEST(AutoplayTool, ADealFileThatCannotBeWrittenFailsTheRunAndIsNamed) {
  TempFolder folder;
  const std::string file = (folder.path() / kAutoPlayFile).string();
  {
    FullDisc full;  // the run inherits the limit
    const ToolRun run = Autoplay({"--hands", "5", "--dir", folder.str()});
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("the deals could not be written to " + file), std::string::npos)
        << run.output;
  }
  EXPECT_FALSE(fs::exists(file));

  // A folder of that name: the deals cannot be added to it, played or
  // replayed.
  fs::create_directories(fs::path(file) / "inside");
  const std::string deals = (SourceDir() / "tests/data/cbf/played_to_the_end.cbf").string();
  for (const auto& args : {std::vector<std::string>{"--hands", "5", "--dir", folder.str()},
                           std::vector<std::string>{"--cbf", deals, "--dir", folder.str()}}) {
    const ToolRun run = Autoplay(args);
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("the deals could not be written to " + file), std::string::npos)
        << run.output;
  }
}

TEST(AutoplayTool, RunsAtOnceInOneFolderKeepEveryDealAndTheHeader) {
  TempFolder folder;
  constexpr int kRuns = 4, kRounds = 3, kHands = 150;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::function<bool()>> runs;
    for (int r = 0; r < kRuns; ++r)
      runs.push_back([&folder, r] {
        return Autoplay({"--hands", std::to_string(kHands), "--first",
                         std::to_string(1 + r * kHands), "--dir", folder.str()})
                   .status == 0;
      });
    ASSERT_EQ(RunInChildren(runs), 0);
  }
  const std::string text = ReadText(folder.path() / kAutoPlayFile);
  EXPECT_EQ(text.rfind(CbfHeader(), 0), 0u);
  EXPECT_EQ(Count(text, "DOCTYPE"), 1u);
  EXPECT_EQ(CbfDealNames(text).size(), static_cast<size_t>(kRuns * kRounds * kHands));
}

// A settings file of the game defaults, human at South, with some lines
// replaced: line number (from 1) and its text.
std::string SettingsFile(const TempFolder& folder, const std::map<int, std::string>& changes) {
  std::vector<std::string> lines = GameDefaultLines();
  for (const auto& [line, text] : changes) lines[line - 1] = text;
  const fs::path file = folder.path() / "options.ini";
  WriteText(file, FileOf(lines));
  return file.string();
}

// The output without the time the run took.
std::string Untimed(const std::string& output) {
  return output.substr(0, output.find(" seconds="));
}

// The first line where two outputs part, both ways, or an empty text when
// they agree.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream one(a), two(b);
  std::string x, y;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(one, x));
    const bool moreB = static_cast<bool>(std::getline(two, y));
    if (!moreA && !moreB) return "";
    if (moreA != moreB || x != y)
      return "line " + std::to_string(n) + ": '" + (moreA ? x : "") + "' against '" +
             (moreB ? y : "") + "'";
  }
}

TEST(AutoplayTool, ARefusedSettingsFileEndsTheRunBeforeAnyDeal) {
  TempFolder folder;
  const std::string missing = (folder.path() / "none.ini").string();
  const std::string damaged = SettingsFile(folder, {{7, "2,2,7,2"}});
  const struct {
    std::string file, says;
  } cases[] = {
      {missing, "autoplay: the settings file " + missing + " does not exist\n"},
      {damaged, "autoplay: the settings file " + damaged +
                    " is corrupt: line 7, item 3 (7) is not a whole number from 0 to 4\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Autoplay({"--settings", c.file, "--hands", "5", "--dir", folder.str()});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(run.output, c.says);
  }
  EXPECT_FALSE(fs::exists(folder.path() / kAutoPlayFile));
  const ToolRun empty = Autoplay({"--settings", "", "--dir", folder.str()});
  EXPECT_EQ(empty.status, 2);
  EXPECT_NE(empty.output.find("--settings needs the name of a settings file"), std::string::npos);
}

// A file whose options are the defaults plays the deals of a run without
// it, whatever seat and pauses it holds; New Offense is the file's unless
// --old-offense is given.
TEST(AutoplayTool, ASettingsFileOfTheDefaultsPlaysAsTheRunWithoutIt) {
  TempFolder folder;
  const std::vector<std::string> deals = {"--hands", "30", "--first", "1", "--explain"};
  const auto run = [&folder, &deals](std::vector<std::string> args) {
    args.insert(args.end(), deals.begin(), deals.end());
    args.insert(args.end(), {"--dir", folder.str()});
    const ToolRun r = Autoplay(args);
    EXPECT_EQ(r.status, 0) << r.output;
    return Untimed(r.output);
  };
  const std::string newOffense = run({}), classicDeclarer = run({"--old-offense"});
  ASSERT_NE(newOffense, classicDeclarer);
  const struct {
    const char* what;
    std::map<int, std::string> changes;
    std::vector<std::string> flags;
    const std::string& same;
  } cases[] = {
      {"the game defaults", {}, {}, newOffense},
      {"the user at North, waiting for Continue",
       {{4, "999,999,999,999,16711680"}, {6, "#TRUE#,#TRUE#"}, {12, "0,3,#FALSE#"}},
       {},
       newOffense},
      {"no user seat", {{12, "0,0,#FALSE#"}}, {}, newOffense},
      {"no user seat, classic play", {{12, "0,0,#FALSE#"}}, {"--old-offense"}, classicDeclarer},
      {"the classic play in the file", {{20, "#FALSE#,#FALSE#"}}, {}, classicDeclarer},
      {"--old-offense over the file's New Offense", {}, {"--old-offense"}, classicDeclarer},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.flags;
    args.insert(args.end(), {"--settings", SettingsFile(folder, c.changes)});
    EXPECT_EQ(FirstDifference(run(args), c.same), "") << c.what;
  }
}

TEST(AutoplayTool, TheBiddingOptionsOfASettingsFileChangeTheAuctions) {
  TempFolder folder;
  const auto auctions = [&folder](std::vector<std::string> args) {
    args.insert(args.end(), {"--hands", "60", "--first", "900", "--dir", folder.str()});
    const ToolRun r = Autoplay(args);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("hands=60 aborted=0"), std::string::npos) << r.output;
    std::vector<std::string> lines;
    std::istringstream text(r.output);
    // "hand dealer auction ..." on each deal's line, then the count.
    for (std::string hand, dealer, auction, rest; text >> hand >> dealer >> auction;) {
      if (hand.rfind("hands=", 0) != 0) lines.push_back(auction);
      std::getline(text, rest);
    }
    return lines;
  };
  const std::vector<std::string> defaults = auctions({});
  ASSERT_EQ(defaults.size(), 60u);
  const std::pair<const char*, std::map<int, std::string>> options[] = {
      {"five-card majors", {{8, "#FALSE#,#FALSE#"}}},
      {"Reckless", {{7, "4,4,4,4"}}},
      {"Timid", {{7, "0,0,0,0"}}},
  };
  for (const auto& [what, changes] : options) {
    const std::vector<std::string> played = auctions({"--settings", SettingsFile(folder, changes)});
    ASSERT_EQ(played.size(), defaults.size()) << what;
    EXPECT_NE(played, defaults) << what;
  }
}

// Deal files that --cbf cannot replay: nothing to replay is no success,
// and the reason is named.
TEST(AutoplayTool, ADealFileWithoutDealsOrTooLargeIsRefusedWithTheReason) {
  TempFolder folder;
  const fs::path empty = folder.path() / "empty.cbf", noDeal = folder.path() / "header.cbf",
                 large = folder.path() / "large.cbf";
  WriteText(empty, "");
  WriteText(noDeal, CbfHeader() + "\r\nREM nothing here\r\n");
  WriteText(large, CbfHeader());
  fs::resize_file(large, kLargestDealFile + 1);  // sparse: no room taken
  const struct {
    fs::path file;
    std::string says;
  } cases[] = {
      {empty, "the deal file " + empty.string() + " holds no deal"},
      {noDeal, "the deal file " + noDeal.string() + " holds no deal"},
      {large, "cannot read the deal file " + large.string() +
                  ": it is larger than 64 MiB, the most the program reads"},
      {folder.path() / "none.cbf", "cannot read the deal file " +
                                       (folder.path() / "none.cbf").string() +
                                       ": it does not exist"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Autoplay({"--cbf", c.file.string(), "--dir", folder.str()});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("autoplay: " + c.says + "\n"), std::string::npos) << run.output;
    EXPECT_FALSE(Played(run.output)) << run.output;
  }
}

// A deal file the run cannot add to, refused at once with the reason: a
// pipe at its name (which is never waited on) and a file at the largest
// size the program reads, which stays as it was.
TEST(AutoplayTool, ADealFileThatCannotGrowIsNamedWithTheReason) {
  const struct {
    const char* cause;
    std::function<void(const fs::path&)> make;
    std::string reason;
  } cases[] = {
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); },
       "it is a pipe, not a plain file"},
      {"the largest size",
       [](const fs::path& p) {
         WriteText(p, CbfHeader());
         fs::resize_file(p, kLargestDealFile - 100);
       },
       "it would grow larger than 64 MiB, the most the program reads"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path file = folder.path() / kAutoPlayFile;
    c.make(file);
    const ToolRun run = Autoplay({"--hands", "3", "--dir", folder.str()}, 20);
    EXPECT_EQ(run.status, 3) << c.cause << ": " << run.output;
    EXPECT_NE(run.output.find("autoplay: the deals could not be written to " + file.string() +
                              " (" + c.reason + ")\n"),
              std::string::npos)
        << run.output;
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(fs::file_size(file), kLargestDealFile - 100);
    }
  }
}

// The deal file of the folder is AutoPlay.cbf as spelled, also beside other
// spellings of the name, a link among them: those stay as they were.
TEST(AutoplayTool, TheDealFileIsTheOneOfExactlyItsName) {
  TempFolder folder, elsewhere;
  const fs::path outside = elsewhere.path() / "outside.cbf";
  WriteText(outside, CbfHeader());
  const std::vector<std::string> others = {"AUTOPLAY.CBF", "autoplay.cbf", "Autoplay.Cbf",
                                           "AutoPlay.CBF", "autoPlay.cbf"};
  for (const std::string& name : others) WriteText(folder.path() / name, CbfHeader());
  fs::remove(folder.path() / "AUTOPLAY.CBF");
  fs::create_symlink(outside, folder.path() / "AUTOPLAY.CBF");
  WriteText(folder.path() / kAutoPlayFile, CbfHeader());
  const ToolRun run = Autoplay({"--hands", "2", "--dir", folder.str()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(CbfDealNames(ReadText(folder.path() / kAutoPlayFile)).size(), 2u);
  for (const std::string& name : others) EXPECT_EQ(ReadText(folder.path() / name), CbfHeader()) << name;
  EXPECT_TRUE(fs::is_symlink(folder.path() / "AUTOPLAY.CBF"));
}

// A deal the reader refuses is bad input: the others are played, it is
// counted apart from the hands that ended through the error protocol, and
// the run ends with the status of a file that cannot be read.
TEST(AutoplayTool, ADealTheReaderRefusesIsCountedApartAndEndsTheRunWithStatusTwo) {
  TempFolder folder;
  const std::string good = ReadText(SourceDir() / "tests/data/cbf/played_to_the_end.cbf");
  std::string bad = good.substr(CbfHeader().size());
  bad.replace(bad.find("DEALER:   S"), 11, "DEALER:   Q");
  const fs::path file = folder.path() / "bad.cbf";
  WriteText(file, CbfHeader() + bad + good.substr(CbfHeader().size()));
  const ToolRun run = Autoplay({"--cbf", file.string(), "--dir", folder.str()});
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("autoplay: deal 1: The deal cannot be loaded from " + file.string() +
                            ", line "),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("the dealer must be S, W, N or E"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.rfind("9 S ", 0), 0u) << "the second deal is played: " << run.output;
  EXPECT_NE(run.output.find("\nhands=1 aborted=0 refused=1 seconds="), std::string::npos)
      << run.output;
  EXPECT_EQ(CbfDealNames(ReadText(folder.path() / kAutoPlayFile)).size(), 1u);
}

// Without --dir the run's folder is the user's own cache folder, which the
// help names; nothing goes to the temporary folder every user shares.
TEST(AutoplayTool, TheDefaultFolderIsTheUsersOwnAndTheHelpNamesIt) {
  TempFolder home, otherHome, cache, shared;
  const auto inHome = [](const TempFolder& h) {
    return (h.path() / ".cache/pontivar-autoplay").string();
  };
  const std::string inCache = (cache.path() / "pontivar-autoplay").string();
  const struct {
    std::string env, folder;
  } cases[] = {
      {"env -u XDG_CACHE_HOME HOME=" + home.str(), inHome(home)},
      {"env XDG_CACHE_HOME=" + cache.str() + " HOME=" + home.str(), inCache},
      {"env XDG_CACHE_HOME=relative HOME=" + otherHome.str(), inHome(otherHome)},
  };
  for (const auto& c : cases) {
    const std::string env = c.env + " TMPDIR=" + shared.str();
    const ToolRun help = Autoplay({"--help"}, 0, env);
    EXPECT_EQ(help.status, 0) << help.output;
    EXPECT_NE(help.output.find("by default\n                 " + c.folder + "\n"),
              std::string::npos)
        << help.output;
    const ToolRun run = Autoplay({"--hands", "2"}, 0, env);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CbfDealNames(ReadText(fs::path(c.folder) / kAutoPlayFile)).size(), 2u) << c.env;
  }
  EXPECT_TRUE(fs::is_empty(shared.path()));
}

// A folder the run cannot write is refused before any deal, with the
// reason: another user's folder, and a file in the folder's place.
TEST(AutoplayTool, AFolderThatCannotBeWrittenIsRefusedBeforeAnyDeal) {
  TempFolder top;
  const fs::path theirs = top.path() / "theirs", file = top.path() / "a-file";
  fs::create_directory(theirs);
  WriteText(file, "");
  std::string asAnotherUser;
  if (geteuid() == 0) {
    // The folder is root's; the run is nobody's.
    fs::permissions(top.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    asAnotherUser = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  } else {
    fs::permissions(theirs, fs::perms::owner_write, fs::perm_options::remove);
  }
  const struct {
    fs::path folder;
    std::string before, reason;
  } cases[] = {
      {theirs, asAnotherUser, "it may not be written"},
      {file, "", "it is not a folder"},
      {file / "below", "", "it cannot be made"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Autoplay({"--hands", "3", "--dir", c.folder.string()}, 0, c.before);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(run.output.rfind("autoplay: cannot use the folder " + c.folder.string() + ": " +
                                   c.reason,
                               0),
              0u)
        << run.output;
    EXPECT_FALSE(Played(run.output)) << "nothing is played";
  }
  EXPECT_TRUE(fs::is_empty(theirs));
  fs::permissions(theirs, fs::perms::owner_all, fs::perm_options::add);
}

// The help is asked for: it goes to the standard output with status 0 and
// shows every option, what a deal's line holds and each exit status.
TEST(AutoplayTool, TheHelpShowsEveryOptionTheDealLineAndTheExitStatus) {
  const ToolRun run = Autoplay({"--help"});
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* shown :
       {"usage: autoplay [--hands N] [--first K]", "--settings FILE", "--explain", "--help",
        "--cbf FILE", "--signature", "(default 1)", "(default 100)",
        "\"1 S 1c-x-1h-2d-2nt-3d-p-p-p 3D E 10 0 0 20 60 0 0\"", "hands=N aborted=A refused=R",
        "fewer than its 25 lines", "a folder that\ncannot be used", "a deal the reader refuses"})
    EXPECT_NE(run.output.find(shown), std::string::npos) << shown << "\n" << run.output;
}

// What a settings file holds is shown in a message as printable text: the
// bytes of a binary file are escaped, and a long item is cut short.
TEST(AutoplayTool, TheBytesOfABinarySettingsFileAreNotPrintedRaw) {
  TempFolder folder;
  const std::string binary = "\x89PNG\r\x1a\x01\x7f\xff" + std::string(500, 'x');
  const std::string file = SettingsFile(folder, {{7, "2," + binary + ",2,2"}});
  const ToolRun run = Autoplay({"--settings", file, "--dir", folder.str()});
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("line 7, item 2 (\\x89PNG\\x0d\\x1a\\x01\\x7f\\xffxxx"),
            std::string::npos)
      << run.output;
  EXPECT_LT(run.output.size(), 400u) << run.output;
  for (size_t i = 0; i + 1 < run.output.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(run.output[i]);
    EXPECT_TRUE(c >= 32 && c < 127) << "byte " << i << ": " << int(c);
  }
}

}  // namespace
