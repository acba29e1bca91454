// The settings reader on any bytes, as the program starts with them: it
// takes the file, moves an old one aside or rebuilds a damaged one (the user
// answering every question with its default button), and never crashes.
// Whatever file it leaves behind then starts the next run without a question
// and gives the same settings.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "app/settings.h"
#include "app/program.h"
#include "fuzz_support.h"
#include "platform/safe_files.h"
#include "platform/scripted_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = fuzz::ScratchFolder();
  std::error_code ec;
  std::filesystem::remove(folder + "/" + kOldSettingsFileName, ec);
  fuzz::Check(ReplaceFile(folder + "/" + kSettingsFileName, fuzz::Text(data, size)),
              "cannot write the input file");

  ScriptedPlatform first(folder);
  Program g(first);
  fuzz::Check(LoadSettings(g), "the first start ended the program");
  fuzz::Check(!g.ProgramEnded, "the first start ended the program");

  ScriptedPlatform second(folder);
  Program again(second);
  fuzz::Check(LoadSettings(again), "the second start ended the program");
  std::string asked;
  for (const std::string& text : second.messages()) asked += "\n" + text;
  fuzz::Check(asked.empty(), "the second start asked:" + asked);
  fuzz::Check(SettingsText(again) == SettingsText(g),
              "the second start has other settings than the first:\n" + SettingsText(g) +
                  "\nand\n" + SettingsText(again));
  return 0;
}
