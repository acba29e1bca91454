// Helpers for the settings-file tests: files in the test's application
// folder and the texts the program writes.
#pragma once

#include <string>
#include <vector>

#include "support/support.h"

// The lines of a text whose lines end with CR LF.
inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0, end;
  while ((end = text.find("\r\n", begin)) != std::string::npos) {
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 2;
  }
  return lines;
}

// Lines joined as the settings file holds them, each ending with CR LF.
inline std::string FileOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// The settings file of the game defaults with the human at South.
inline std::vector<std::string> GameDefaultLines() {
  return {
      R"("","","",#FALSE#)",
      R"(0,0,0,0,"")",
      "2159,#TRUE#,#TRUE#,#TRUE#,#TRUE#",
      "25,0,25,50,16711680",
      "#TRUE#,#FALSE#,#FALSE#,#FALSE#",
      "#FALSE#,#FALSE#",
      "2,2,2,2",
      "#TRUE#,#TRUE#",
      "#FALSE#,#FALSE#,#FALSE#,#FALSE#",
      "0,#FALSE#,#FALSE#",
      "#FALSE#,#FALSE#,#FALSE#,#FALSE#",
      "0,1,#FALSE#",
      "#FALSE#,#FALSE#,6",
      "57,0,0,2",
      "0,2340,5850",
      "0,0,0,0",
      "0,0,0,0",
      "0,0,0,0",
      "#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#",
      "#TRUE#,#FALSE#",
      "-20,1,1",
      "-20,2,2",
      "-20,3,3",
      "-20,0,0",
      "-20,0,0",
  };
}

struct SettingsGame : TestGame {
  std::filesystem::path ini() const { return folder.path() / "draq.ini"; }
  std::filesystem::path oldIni() const { return folder.path() / "draq.in_"; }
};
