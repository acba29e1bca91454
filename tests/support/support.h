// Test fixtures: a fresh game on the scripted platform, in an application
// folder of its own.
#pragma once

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/program.h"
#include "platform/scripted_platform.h"

// A temporary application folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// A disc that is full for as long as the object lives: no file the process
// writes can grow past a few bytes (the write fails as on a full disc), and
// the signal that would otherwise end the process is ignored.
class FullDisc {
 public:
  FullDisc();
  ~FullDisc();
  FullDisc(const FullDisc&) = delete;
  FullDisc& operator=(const FullDisc&) = delete;

 private:
  unsigned long long oldLimit_;
  void (*oldHandler_)(int);
};

// A whole file as it is on the disc (empty when it cannot be read), and a
// file written with exactly that text.
std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);

// Runs each body in a process of its own, all at once, for tests of several
// programs working in one folder; meanwhile `alongside` runs here again and
// again until every child has ended. The result is the number of bodies that
// did not return true.
int RunInChildren(const std::vector<std::function<bool()>>& bodies,
                  const std::function<void()>& alongside = nullptr);

// The whole program on a scripted platform whose application folder is a
// fresh temporary folder, its menu's marks showing the options as after the
// start-up.
struct TestGame {
  TempFolder folder;
  ScriptedPlatform platform{folder.str()};
  Program g{platform};
  TestGame() { g.MDIDRAQ.ShowOptions(g.Options, g.Replay); }
};

// No pause after a call, the auction, a card or a trick.
inline void NoPauses(Game& g) {
  g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
}

// Every byte of a record set to 1: each flag true, each number and table cell
// 0x01010101, a value no reset leaves by chance. A field added to a record
// later is dirtied too.
template <typename Record>
void Dirty(Record& r) {
  static_assert(std::is_trivially_copyable_v<Record>);
  std::memset(static_cast<void*>(&r), 1, sizeof r);
}

// Where the hand table's suit sets disagree with its slots, read slot by
// slot ("West Diamonds ranks"); empty when every seat's sets are right.
std::string HandSetsFault(const HandTable& hands);

// The folder of the source tree, for golden files.
std::filesystem::path SourceDir();
