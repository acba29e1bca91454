// Safe writes: several processes writing one file at once lose nothing and
// never show half a file, a link planted in the folder is never written
// through, and a failed write leaves the old file and no litter.
#include "platform/safe_files.h"

#include <gtest/gtest.h>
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
    EXPECT_NE(why.find(name), std::string::npos) << why;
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
  EXPECT_NE(why.find("File too large"), std::string::npos) << why;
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
