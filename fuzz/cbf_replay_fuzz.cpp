// The whole replay of a deal file, as Load CBF and the autoplay tool do it:
// every deal the reader accepts replays at the table with the file's hands,
// dealer, calls and cards, the computer going on from where the file stops,
// and ends with no internal error; every deal it rejects is counted as such.
// The first byte of the input chooses the declarer engine: odd the classic
// declarer, even New Offense. It stays a part of the file, where it falls in
// the header line that the reader passes over (so the seeds, deal files as
// the program writes them, keep their meaning and start with New Offense).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../tools/autoplay/autoplay_driver.h"
#include "core/cbf.h"
#include "fuzz_support.h"
#include "platform/safe_files.h"

namespace {

// The file's calls and cards are where the hand put them.
void ExpectTheFilesPlay(const Game& g, const CbfDeal& deal, int number) {
  const std::string which = "deal " + std::to_string(number + 1) + ": ";
  fuzz::Check(g.Table.Dealer == deal.dealer, which + "another dealer");
  fuzz::Check(g.Table.CardOwner == deal.owner, which + "other hands");
  for (int round = 1; round <= 7; ++round)
    for (int seat = 1; seat <= 4; ++seat)
      if (deal.calls[round][seat] != -1)
        fuzz::Check(g.Auction.Calls[round][seat] == deal.calls[round][seat],
                    which + "the call of round " + std::to_string(round) + " seat " +
                        std::to_string(seat) + " is not the file's");
  for (int trick = 1; trick <= 13; ++trick)
    for (int seat = 1; seat <= 4; ++seat)
      if (deal.cards[trick][seat] != 0)
        fuzz::Check(g.Play.PlayedCards[trick][seat] == deal.cards[trick][seat],
                    which + "the card of trick " + std::to_string(trick) + " seat " +
                        std::to_string(seat) + " is not the file's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  const bool newOffense = size == 0 || data[0] % 2 == 0;
  const CbfFile file(text);
  // A few deals are enough: each one is a whole hand.
  if (file.names().empty() || file.names().size() > 4) return 0;
  std::vector<bool> accepted;
  std::vector<CbfDeal> deals;
  for (int k = 0; k < static_cast<int>(file.names().size()); ++k) {
    CbfDeal deal;
    CbfError error;
    accepted.push_back(file.Read(k, deal, error));
    deals.push_back(deal);
  }

  const std::string path = fuzz::ScratchFolder() + "/replay.cbf";
  fuzz::Check(ReplaceFile(path, text), "cannot write the input file");
  autoplay::Driver driver(fuzz::ScratchFolder(), newOffense);
  // The replayed deals end in the order of the file, the rejected ones left out.
  int next = 0;
  driver.onDeal = [&](const Game& g) {
    while (next < static_cast<int>(deals.size()) && !accepted[next]) ++next;
    fuzz::Check(next < static_cast<int>(deals.size()), "more deals ended than were accepted");
    ExpectTheFilesPlay(g, deals[next], next);
    ++next;
  };
  autoplay::Result result;
  std::string why;
  fuzz::Check(driver.Replay(path, result, nullptr, why), "the file cannot be read: " + why);
  const int rejected = static_cast<int>(std::count(accepted.begin(), accepted.end(), false));
  fuzz::Check(result.refused == rejected, "the deals refused are not the deals the reader rejects");
  fuzz::Check(result.hands == static_cast<int>(deals.size()) - rejected,
              "not every deal accepted was replayed");
  std::string errors;
  for (const std::string& e : result.errors) errors += "\n" + e;
  fuzz::Check(result.aborted == 0, "a replayed deal ended in an internal error:" + errors);
  return 0;
}
