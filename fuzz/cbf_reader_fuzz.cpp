// The deal-file reader on any bytes: it accepts a deal or rejects it with a
// line and a reason, never crashes or hangs; and a deal it accepts, written
// back by the writer and read again, is the same deal.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/cbf.h"
#include "app/program.h"
#include "fuzz_support.h"
#include "platform/scripted_platform.h"

namespace {

void ExpectWrittenBackTheSame(const CbfDeal& deal) {
  ScriptedPlatform platform(fuzz::ScratchFolder());
  Program g(platform);
  PutCbfDealOnTable(g, deal);
  g.Play.PlayRunning = true;
  g.Play.TricksPlayed = CompleteTricks(deal);
  const std::string again = CbfHeader() + CbfDealText(g, "again");
  CbfDeal reread;
  CbfError error;
  fuzz::Check(ReadCbfDealNumber(again, 0, reread, error),
              "the deal written back is rejected: line " + std::to_string(error.line) + ": " +
                  error.reason + "\n" + again);
  fuzz::Check(reread.owner == deal.owner, "the hands changed on the way back");
  fuzz::Check(reread.dealer == deal.dealer, "the dealer changed on the way back");
  fuzz::Check(reread.calls == deal.calls, "the calls changed on the way back");
  fuzz::Check(reread.cards == deal.cards, "the cards changed on the way back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  const CbfFile file(text);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  const int deals = static_cast<int>(file.names().size());
  for (int k = 0; k < deals && k < 16; ++k) {
    CbfDeal deal;
    CbfError error;
    if (file.Read(k, deal, error)) {
      ExpectWrittenBackTheSame(deal);
    } else {
      fuzz::Check(error.line >= 1 && error.line <= lines + 1,
                  "a rejection names line " + std::to_string(error.line) + " of " +
                      std::to_string(lines));
      fuzz::Check(!error.reason.empty(), "a rejection gives no reason");
    }
  }
  return 0;
}
