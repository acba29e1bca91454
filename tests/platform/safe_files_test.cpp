// Safe writes: several processes writing one file at once lose nothing and
// never show half a file, a link planted in the folder is never written
// through, and a failed write leaves the old file and no litter; nothing
// waits on a pipe, any name the file system takes is written, a killed
// writer's litter goes, and a file kept within a largest size stays
// readable.
#include "platform/safe_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/support.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

const std::string kHeader = "DOCTYPE: CBF 1.1\r\nPROG: Pontivar\r\n";

TEST(SafeFiles, ProcessesAppendingAtOnceKeepEveryAdditionAndTheHeader) {
  TempFolder folder;
  const fs::path file = folder.path() / "AutoPlay.cbf";
  constexpr int kWriters = 4, kAdditions = 40;
  std::vector<std::function<bool()>> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.push_back([&, w] {
      for (int k = 0; k < kAdditions; ++k)
        if (!AppendToFile(file, "\r\n\r\nDEAL:     W" + std::to_string(w) + "-" +
                                    std::to_string(k) + "\r\n", kHeader))
          return false;
      return true;
    });
  ASSERT_EQ(RunInChildren(writers), 0);

  const std::string text = ReadText(file);
  EXPECT_EQ(text.rfind(kHeader, 0), 0u);
  EXPECT_EQ(text.find(kHeader, 1), std::string::npos);
  for (int w = 0; w < kWriters; ++w) {
    // Each writer's additions land whole and in its own order.
    size_t at = 0;
    for (int k = 0; k < kAdditions; ++k) {
      const std::string deal = "DEAL:     W" + std::to_string(w) + "-" + std::to_string(k) + "\r\n";
      at = text.find(deal, at);
      ASSERT_NE(at, std::string::npos) << deal;
    }
  }
  size_t deals = 0;
  for (size_t at = text.find("DEAL:"); at != std::string::npos; at = text.find("DEAL:", at + 1))
    ++deals;
  EXPECT_EQ(deals, static_cast<size_t>(kWriters * kAdditions));
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"AutoPlay.cbf"});
}

TEST(SafeFiles, AReaderRacingTwoWritersSeesOneWholeTextOrTheOther) {
  TempFolder folder;
  const fs::path file = folder.path() / "draq.ini";
  const std::string a(3000, 'a'), b(5000, 'b');
  WriteText(file, a);
  const std::function<bool()> writer = [&] {
    for (int k = 0; k < 60; ++k)
      if (!ReplaceFile(file, k % 2 ? a : b)) return false;
    return true;
  };
  int reads = 0, torn = 0;
  EXPECT_EQ(RunInChildren({writer, writer},
                          [&] {
                            const std::string seen = ReadText(file);
                            ++reads;
                            if (seen != a && seen != b) ++torn;
                          }),
            0);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
}

// Links planted where a writer of the fixed-name kind put its temporary
// file, and at the target itself: nothing is written outside the folder,
// and the target ends a plain file.
TEST(SafeFiles, APlantedLinkIsNeverWrittenThrough) {
  TempFolder folder, outside;
  const fs::path victim = outside.path() / "victim";
  WriteText(victim, "precious");
  for (const char* name : {"AutoPlay.cbf", "draq.ini"}) {
    const fs::path target = folder.path() / name;
    for (const std::string& plant : {"." + std::string(name) + ".tmp", std::string(name) + ".new"})
      fs::create_symlink(victim, folder.path() / plant);

    ASSERT_TRUE(ReplaceFile(target, "new text"));
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ReadText(target), "new text");
    ASSERT_TRUE(AppendToFile(target, " and more"));
    EXPECT_EQ(ReadText(target), "new text and more");
    EXPECT_FALSE(fs::is_symlink(target));

    // A link at the target: an addition refuses it, a replacement replaces
    // the link itself.
    fs::remove(target);
    fs::create_symlink(victim, target);
    std::string why;
    EXPECT_FALSE(AppendToFile(target, "stolen", kHeader, &why));
    EXPECT_EQ(why, "it is a link, not a plain file");
    ASSERT_TRUE(ReplaceFile(target, "own text"));
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ReadText(target), "own text");
  }
  EXPECT_EQ(ReadText(victim), "precious");
  EXPECT_EQ(Entries(outside.path()), std::vector<std::string>{"victim"});
}

TEST(SafeFiles, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  const fs::path file = folder.path() / "deals.cbf";
  WriteText(file, kHeader);
  std::string why;
  {
    FullDisc full;
    EXPECT_FALSE(AppendToFile(file, std::string(4000, 'x'), kHeader, &why));
    EXPECT_FALSE(ReplaceFile(file, std::string(4000, 'y')));
  }
  EXPECT_EQ(why, "the file would be larger than the system allows");
  EXPECT_EQ(ReadText(file), kHeader);
  // A folder in the target's place: the rename fails.
  const fs::path taken = folder.path() / "taken";
  fs::create_directories(taken / "inside");
  EXPECT_FALSE(ReplaceFile(taken, "text", &why));
  EXPECT_EQ(Entries(folder.path()), (std::vector<std::string>{"deals.cbf", "taken"}));
}

TEST(SafeFiles, AFileKeepsItsModeAndANewOneGetsTheUsualMode) {
  TempFolder folder;
  const fs::path kept = folder.path() / "kept.cbf";
  WriteText(kept, kHeader);
  fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(AppendToFile(kept, "more"));
  ASSERT_TRUE(ReplaceFile(kept, "other"));
  EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const mode_t mask = umask(022);
  ASSERT_TRUE(AppendToFile(folder.path() / "new.cbf", "deal", kHeader));
  umask(mask);
  EXPECT_EQ(fs::status(folder.path() / "new.cbf").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  EXPECT_EQ(ReadText(folder.path() / "new.cbf"), kHeader + "deal");
}

}  // namespace

namespace {

// Runs the body in a process of its own that is ended after five seconds:
// false when it did not return true by then (it hung on the file).
bool EndsInTime(const std::function<bool()>& body) {
  return RunInChildren({[&body] {
           alarm(5);
           return body();
         }}) == 0;
}

// What stands at a target's name that is not a plain file: an addition and
// a read refuse it at once with the reason, and never wait on it; a
// replacement, which never opens the target, puts the file in its place.
TEST(SafeFiles, APipeOrAFolderAtTheNameIsRefusedAtOnceWithTheReason) {
  const struct {
    const char* kind;
    std::function<void(const fs::path&)> make;
    const char* reason;
  } cases[] = {
      {"pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); },
       "it is a pipe, not a plain file"},
      {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); },
       "it is a folder, not a plain file"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path target = folder.path() / "AutoPlay.cbf";
    c.make(target);
    EXPECT_TRUE(EndsInTime([&] {
      std::string added, read, text;
      return !AppendToFile(target, "deal", kHeader, &added) && added == c.reason &&
             !ReadPlainFile(target, 1 << 20, text, &read) && read == c.reason;
    })) << c.kind;
    EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"AutoPlay.cbf"}) << c.kind;
  }
  TempFolder folder;
  const fs::path settings = folder.path() / "draq.ini";
  ASSERT_EQ(mkfifo(settings.c_str(), 0666), 0);
  EXPECT_TRUE(EndsInTime([&] { return ReplaceFile(settings, "settings"); }));
  EXPECT_EQ(ReadText(settings), "settings");
}

// Every name the file system accepts saves, the longest and those of
// characters of several bytes included, though the temporary file's name is
// longer than the target's; a longer name is refused with the reason.
TEST(SafeFiles, AnyNameTheFileSystemAcceptsIsWritten) {
  TempFolder folder;
  const std::string twoBytes = "\xc3\xa9";  // e acute
  std::vector<std::string> names;
  for (std::size_t length : {236u, 237u, 238u, 250u, 255u})
    names.push_back(std::string(length - 4, 'n') + ".cbf");
  std::string accented;
  while (accented.size() + twoBytes.size() <= 251) accented += twoBytes;
  names.push_back(accented + ".cbf");
  for (const std::string& name : names) {
    const fs::path target = folder.path() / name;
    std::string why;
    EXPECT_TRUE(ReplaceFile(target, kHeader, &why)) << name.size() << ": " << why;
    EXPECT_TRUE(AppendToFile(target, "deal", kHeader, &why)) << name.size() << ": " << why;
    EXPECT_EQ(ReadText(target), kHeader + "deal") << name.size();
    EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{name});
    fs::remove(target);
  }
  std::string why;
  EXPECT_FALSE(ReplaceFile(folder.path() / std::string(256, 'n'), "text", &why));
  EXPECT_EQ(why, "the name is too long for the file system");
  why.clear();
  EXPECT_FALSE(AppendToFile(folder.path() / "missing" / "deals.cbf", "deal", kHeader, &why));
  EXPECT_EQ(why, "the folder " + (folder.path() / "missing").string() + " does not exist");
}

// The temporary files that writers killed half-way left behind go with the
// next write in the folder; files that only look like them stay, and so
// does the temporary file of a writer still at work, which holds the lock.
TEST(SafeFiles, StaleTemporaryFilesGoWithTheNextWriteButALiveWritersStays) {
  TempFolder folder;
  const std::vector<std::string> stale = {".AutoPlay.cbf.0123456789ab.tmp",
                                          ".draq.ini.ffffffffffff.tmp", ".x.000000000000.tmp"};
  const std::vector<std::string> others = {".AutoPlay.cbf.0123456789AB.tmp", ".draq.ini.tmp",
                                           "AutoPlay.cbf.0123456789ab.tmp",
                                           ".AutoPlay.cbf.0123456789ab.tmp~", "..0123456789ab.tmp"};
  for (const std::string& name : stale) WriteText(folder.path() / name, std::string(5000, 'd'));
  for (const std::string& name : others) WriteText(folder.path() / name, "keep");
  fs::create_directory(folder.path() / ".a.cbf.aaaaaaaaaaaa.tmp");
  ASSERT_TRUE(ReplaceFile(folder.path() / "deals.cbf", kHeader));
  std::vector<std::string> left = others;
  left.push_back(".a.cbf.aaaaaaaaaaaa.tmp");
  left.push_back("deals.cbf");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Entries(folder.path()), left);

  // A writer that has made its temporary file and not yet renamed it,
  // holding the folder's lock meanwhile: the addition waits for it and
  // leaves its file alone.
  const fs::path target = folder.path() / "AutoPlay.cbf";
  const fs::path started = folder.path() / "started";
  const std::function<bool()> slowWriter = [&] {
    const int dir = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0 || ::flock(dir, LOCK_EX) != 0) return false;
    const fs::path temp = folder.path() / ".AutoPlay.cbf.aaaaaaaaaaaa.tmp";
    WriteText(temp, kHeader + "first");
    WriteText(started, "");
    usleep(300 * 1000);
    return ::rename(temp.c_str(), target.c_str()) == 0;
  };
  const std::function<bool()> addition = [&] {
    while (!fs::exists(started)) usleep(1000);
    return AppendToFile(target, " second", kHeader);
  };
  EXPECT_EQ(RunInChildren({slowWriter, addition}), 0);
  EXPECT_EQ(ReadText(target), kHeader + "first second");
}

// With a largest size, an addition that would pass it is refused with the
// reason and changes nothing, one that reaches it exactly is made; a read
// takes a file of that size and refuses a larger one.
TEST(SafeFiles, TheLargestSizeHoldsForAdditionsAndReads) {
  TempFolder folder;
  const fs::path file = folder.path() / "deals.cbf";
  const std::uintmax_t largest = 4096;
  std::string why;
  ASSERT_TRUE(AppendToFile(file, std::string(largest - kHeader.size() - 10, 'd'), kHeader, &why,
                           largest));
  EXPECT_FALSE(AppendToFile(file, std::string(11, 'e'), kHeader, &why, largest));
  EXPECT_EQ(why, "it would grow larger than 4 KiB, the most the program reads");
  EXPECT_EQ(fs::file_size(file), largest - 10);
  EXPECT_TRUE(AppendToFile(file, std::string(10, 'f'), kHeader, nullptr, largest));
  why.clear();
  std::string text;
  EXPECT_TRUE(ReadPlainFile(file, largest, text));
  EXPECT_EQ(text, ReadText(file));
  EXPECT_EQ(text.size(), largest);
  EXPECT_FALSE(ReadPlainFile(file, largest - 1, text, &why));
  EXPECT_EQ(why, "it is larger than 4095 bytes, the most the program reads");
  why.clear();
  EXPECT_FALSE(
      AppendToFile(folder.path() / "new.cbf", "deal", std::string(largest, 'h'), &why, largest));
  EXPECT_EQ(why, "it would grow larger than 4 KiB, the most the program reads");
  EXPECT_FALSE(fs::exists(folder.path() / "new.cbf"));
  why.clear();
  EXPECT_FALSE(ReadPlainFile(folder.path() / "new.cbf", largest, text, &why));
  EXPECT_EQ(why, "it does not exist");
}

}  // namespace
