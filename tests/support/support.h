// Test fixtures: a fresh game on the scripted platform, in an application
// folder of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/game.h"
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

// A game with a scripted platform whose application folder is a fresh
// temporary folder.
struct TestGame {
  TempFolder folder;
  ScriptedPlatform platform{folder.str()};
  Game g{platform};
};

// The folder of the source tree, for golden files.
std::filesystem::path SourceDir();
