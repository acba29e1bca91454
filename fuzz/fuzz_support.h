// What the fuzz harnesses share: a scratch application folder for the run
// and a check that stops the fuzzer with a message when a property fails.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

// Stops the run, so libFuzzer keeps the input that broke the property.
inline void Check(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

// A folder of this process for the files a harness writes, removed at exit.
// In memory when the system offers it (/dev/shm), since every safe write
// flushes to the disc.
// (Kept on the heap for the whole run, so that the removal at exit still
// finds it.)
inline const std::string& ScratchFolder() {
  static const std::string* const folder = [] {
    namespace fs = std::filesystem;
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                       : fs::temp_directory_path();
    const fs::path made = base / ("pontivar-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(made);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(ScratchFolder(), ec);
    });
    return new std::string(made.string());
  }();
  return *folder;
}

inline std::string Text(const unsigned char* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
