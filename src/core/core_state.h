// Module state of the table core that lives across calls, beside the records.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/score_pad.h"

struct CoreState {
  FormScoreModel FormScore;
  // Set when the program closes from inside a wait: every loop unwinds.
  bool Quitting = false;
  // The one generator for randomness other than the deal (the hand number
  // drawn from the clock, coin tosses of the inference). Tests seed it.
  std::mt19937 Random{12345u};
  // The text of the last internal error, for tools that run without a user.
  std::string LastErrorText;
  // Deals LoadCbf has started to replay; a wait that a replay interrupted
  // tells by it that the abandoned-hand flag came from the replay.
  long ReplaysLoaded = 0;
};
