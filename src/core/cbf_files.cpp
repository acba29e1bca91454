// Deal files in the application folder: plain names, names compared without
// regard to letter case (the exact name first) and whole-file reads. The writes are those of
// platform/safe_files.h.
#include <cctype>
#include <filesystem>

#include "core/cbf.h"
#include "core/game.h"
#include "core/resets.h"

namespace fs = std::filesystem;

namespace {
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

std::string PlainFileName(const std::string& typed) {
  std::string name = typed;
  const size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
    name = name.substr(2);
  std::string plain;
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 32 && c != 127) plain += c;
  if (plain == "." || plain == "..") return "";
  return plain;
}

bool HasCbfExtension(const std::string& name) {
  return name.size() >= 4 && SameNameIgnoringCase(name.substr(name.size() - 4), ".cbf");
}

std::string AppFilePath(const Game& g, const std::string& plainName) {
  const fs::path folder(g.AppFolder);
  // The entry of exactly that name if there is one; otherwise, of the
  // entries that differ from it only in letter case, the first in byte
  // order, so that the same name always finds the same file whatever order
  // the folder lists them in.
  std::string found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry == plainName) return (folder / entry).string();
    if (SameNameIgnoringCase(entry, plainName) && (found.empty() || entry < found)) found = entry;
  }
  return (folder / (found.empty() ? plainName : found)).string();
}

bool AppFileExists(const Game& g, const std::string& plainName) {
  std::error_code ec;
  return fs::is_regular_file(AppFilePath(g, plainName), ec);
}

void RemoveAppFile(const Game& g, const std::string& plainName) {
  std::error_code ec;
  if (AppFileExists(g, plainName)) fs::remove(AppFilePath(g, plainName), ec);
}

bool ReadWholeFile(const std::string& path, std::string& text, std::string* why) {
  return ReadPlainFile(path, kLargestDealFile, text, why);
}

void PutCbfDealOnTable(Game& g, const CbfDeal& deal) {
  g.Table.Dealer = deal.dealer;
  g.Table.HandNumber = HandNumberOfName(deal.name, deal.dealer);
  g.Table.CardOwner = deal.owner;
  ClearHands(g);
  for (int card = 1; card <= 52; ++card) {
    const int seat = deal.owner[card];
    g.Table.HandSlots[++g.Table.CardsInHand[seat]][seat] = card;
  }
  g.Auction.Calls = deal.calls;
  g.Play.PlayedCards = deal.cards;
}
