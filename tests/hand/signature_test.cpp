// The signature of the program's bidding and play: hands 1 to 200 with every
// seat by the computer, once with each declarer engine, hashed over the
// autoplay lines and the deal file the run writes. The values pinned are in
// support/signatures.h; `autoplay --signature [--old-offense]` prints the
// value of a build without this test.
#include <gtest/gtest.h>

#include <cstdint>

#include "../../tools/autoplay/autoplay_driver.h"
#include "support/signatures.h"
#include "support/support.h"

namespace {
std::uint64_t Signature(bool newOffense) {
  TempFolder folder;
  const autoplay::SignatureRun run = autoplay::PlaySignature(folder.str(), newOffense);
  EXPECT_EQ(run.result.hands, 200);
  EXPECT_EQ(run.result.aborted, 0);
  EXPECT_TRUE(run.dealsRead);
  EXPECT_GT(run.dealsSize, 200u * 200u);
  return run.value;
}
}  // namespace

TEST(Signature, HandsOneToTwoHundredWithNewOffense) {
  EXPECT_EQ(autoplay::SignatureText(Signature(true)), autoplay::SignatureText(kNewOffenseSignature));
}

TEST(Signature, HandsOneToTwoHundredWithTheClassicDeclarer) {
  EXPECT_EQ(autoplay::SignatureText(Signature(false)), autoplay::SignatureText(kClassicSignature));
}
