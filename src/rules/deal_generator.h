// The generator of the shuffle. A hand number must give the same cards in
// every version of the program, so this generator is fixed forever:
//
//   reset and seed with N:  std::mt19937 constructed with the seed N
//                           (the standard's Mersenne Twister, 32-bit, whose
//                           output sequence for a seed the C++ standard fixes);
//   each draw:              next() / 2^32, a number r with 0 <= r < 1,
//                           computed exactly in double precision.
//
// Never change the engine, the seeding or the scaling: every hand number
// played so far would deal other cards.
#pragma once

#include <cstdint>
#include <random>

struct DealGenerator {
  std::mt19937 engine{0u};

  // Back to the start state, then seeded with n.
  void ResetAndSeed(std::uint32_t n) { engine.seed(n); }
  double Draw() { return static_cast<double>(engine()) / 4294967296.0; }
};
