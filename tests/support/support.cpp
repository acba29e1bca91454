#include "support.h"

#include <atomic>
#include <random>

#include <unistd.h>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = fs::temp_directory_path() /
          ("pontivar-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(rd()));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path SourceDir() {
#ifdef PONTIVAR_SOURCE_DIR
  return fs::path(PONTIVAR_SOURCE_DIR);
#else
  return fs::current_path();
#endif
}
