// The signature of the program's bidding and play with each declarer
// engine (autoplay::PlaySignature: hands 1 to 200, every seat by the
// computer). A commit that changes bidding or play on purpose updates these
// values and says so in its message; any other change of them is a fault.
// The Signature test checks them in the program, the tool tests that
// `autoplay --signature` prints them.
#pragma once

#include <cstdint>

constexpr std::uint64_t kNewOffenseSignature = 0x228c47f8fc285450;
constexpr std::uint64_t kClassicSignature = 0x512af2418881ec12;
