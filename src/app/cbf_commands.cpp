#include "app/cbf_commands.h"

#include <string>

#include "core/cbf.h"
#include "core/game.h"
#include "services/app.h"

namespace {
constexpr const char* kNamePrompt =
    "Name may consist of characters, numbers,''-'', and/or ''_'' and can contain only 16 "
    "characters, sorry no spaces allowed.";
}  // namespace

bool SaveCbfFile(Game& g) {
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
