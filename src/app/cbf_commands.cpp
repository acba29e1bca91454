#include "app/cbf_commands.h"

#include <string>

#include "core/cbf.h"
#include "app/program.h"
#include "core/saved_hand.h"
#include "hand/replay.h"
#include "app/file_dialogs.h"

namespace {
constexpr const char* kNamePrompt =
    "Name may consist of characters, numbers,''-'', and/or ''_'' and can contain only 16 "
    "characters, sorry no spaces allowed.";
}  // namespace

bool SaveCbfFile(Program& g) {
  std::string noName;
  if (g.Table.HumanSeat == 0) return SaveCbf(g, noName);
  if (!HandToSave(g)) return false;
  Platform& p = g.platform();
  const std::string defaultName = DefaultDealName(g);
  std::string dealName = defaultName;
  std::string target;
  bool append = false;
  for (;;) {
    const MsgAnswer add = p.MessageBox("Would you like to add this to a previous CBF file?",
                                       MsgButtons::YesNo, MsgIcon::Question);
    std::string chosen;
    if (add == MsgAnswer::Yes) {
      const std::string picked = ShowSelectFile(g, "CBF");
      // The chooser closed without a choice: nothing is saved.
      if (picked.empty()) return false;
      chosen = PlainFileName(picked);
      append = true;
    } else {
      std::string typed = p.InputBox("What would you like to call this file?");
      if (!HasCbfExtension(typed)) typed += ".cbf";
      chosen = PlainFileName(typed);
      append = false;
      if (HasCbfExtension(chosen) && chosen.size() > 4 && AppFileExists(g, chosen)) {
        // Replacing a file loses every deal it holds: only on the user's word.
        const MsgAnswer replace =
            p.MessageBox("The file " + chosen + " already exists. Replace it?",
                         MsgButtons::YesNo, MsgIcon::Question, kAppTitle, 2);
        if (replace != MsgAnswer::Yes) continue;
      }
    }
    if (HasCbfExtension(chosen) && chosen.size() > 4) {
      target = chosen;
      break;
    }
    if (p.MessageBox(kNotCbfMessage, MsgButtons::OKCancel) == MsgAnswer::Cancel) return false;
  }
  const std::string answer = p.InputBox(kNamePrompt, "Name of game to save", defaultName);
  if (!answer.empty() && answer != defaultName) dealName = CleanDealName(answer);
  return WriteDeal(g, target, dealName, append);
}

void LoadCbf(Program& g, std::string& fileName) {
  Platform& p = g.platform();
  g.Replay.Load();
  auto giveUp = [&g, &p](const std::string& message) {
    if (!message.empty()) p.MessageBox(message, MsgButtons::OK, MsgIcon::Exclamation);
    g.Replay.Unload();
  };
  std::string name = PlainFileName(fileName);
  if (fileName.empty()) {
    for (;;) {
      const std::string chosen = ShowSelectFile(g, "CBF");
      // The chooser closed without a choice: the command does nothing.
      if (chosen.empty()) return giveUp("");
      name = PlainFileName(chosen);
      if (HasCbfExtension(name)) break;
      if (p.MessageBox(kNotCbfMessage, MsgButtons::OKCancel, MsgIcon::None, kAppTitle, 2) !=
          MsgAnswer::OK)
        return giveUp("");
    }
  }
  std::string text, why;
  if (name.empty() || !ReadWholeFile(AppFilePath(g, name), text, &why))
    return giveUp("The file " + name + " could not be opened." + ReasonSentence(why));
  const CbfFile file(text);
  const std::vector<std::string>& names = file.names();
  if (names.empty()) return giveUp("The file " + name + " holds no deal.");
  // Deals are told apart by their place in the file: two may share a name.
  const int number = names.size() == 1 ? 0 : ShowChooseHand(g, names);
  if (number < 0) return giveUp("");
  CbfDeal deal;
  CbfError error;
  if (!file.Read(number, deal, error)) return giveUp(CbfErrorMessage(name, error));
  ReplayCbfDeal(g, deal);
}

void LoadLastHand(Program& g) {
  // The file the close wrote, spelled as it writes it: where the folder
  // also holds another spelling of the name, that is another file.
  std::string name = kSavedHandFile;
  const long before = g.ReplaysLoaded;
  LoadCbf(g, name);
  if (g.ReplaysLoaded == before) g.SavedHandMarker.clear();
}
