/*
 * Answers the file and hand choices without asking the user: each takes the first candidate, or an
 * empty string when there is none.
 */
#include "services/app.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/game.h"

namespace fs = std::filesystem;

std::string ShowSelectFile(Game& g, const std::string& extension) {
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string wanted = "." + lower(extension);
  std::vector<std::string> files;
  std::error_code ec;
  // A folder that cannot be opened sets ec and ends the loop instead of throwing.
  for (fs::directory_iterator it(g.AppFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && lower(it->path().extension().string()) == wanted)
      files.push_back(name);
  }
  // Directory order is unspecified; sorting makes the pick repeatable, capitals first: "B.x"
  // before "a.x".
  std::sort(files.begin(), files.end());
  return files.empty() ? "" : files.front();
}

std::string ShowChooseHand(Game&, const std::vector<std::string>& names) {
  return names.empty() ? "" : names.front();
}
