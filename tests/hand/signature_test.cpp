// The signature of the program's bidding and play: hands 1 to 200 with every
// seat by the computer, once with each declarer engine, hashed over the
// autoplay lines and the deal file the run writes. A commit that changes
// bidding or play on purpose updates the values below and says so in its
// message; any other change of them is a fault.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../../tools/autoplay/autoplay_driver.h"
#include "support/support.h"

namespace {
constexpr std::uint64_t kNewOffenseSignature = 0x228c47f8fc285450;
constexpr std::uint64_t kClassicSignature = 0x512af2418881ec12;

// 64-bit FNV-1a: small, fixed, and the same on every machine.
void Mix(std::uint64_t& hash, const std::string& text) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
}

std::string Hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016" PRIx64, value);
  return text;
}

std::uint64_t Signature(bool newOffense) {
  TempFolder folder;
  autoplay::Driver driver(folder.str(), newOffense);
  driver.keepDeals = true;
  std::uint64_t hash = 0xcbf29ce484222325ull;
  const autoplay::Result result =
      driver.Run(200, 1, [&hash](const std::string& line) { Mix(hash, line + "\n"); });
  EXPECT_EQ(result.hands, 200);
  EXPECT_EQ(result.aborted, 0);
  std::string deals;
  EXPECT_TRUE(ReadWholeFile(AppFilePath(driver.game(), kAutoPlayFile), deals));
  EXPECT_GT(deals.size(), 200u * 200u);
  Mix(hash, deals);
  return hash;
}
}  // namespace

TEST(Signature, HandsOneToTwoHundredWithNewOffense) {
  EXPECT_EQ(Hex(Signature(true)), Hex(kNewOffenseSignature));
}

TEST(Signature, HandsOneToTwoHundredWithTheClassicDeclarer) {
  EXPECT_EQ(Hex(Signature(false)), Hex(kClassicSignature));
}
