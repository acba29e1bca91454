// Module state of the bidding engine that lives across calls: the point-count
// explanation of each seat, written when the deal is valued and shown by the
// reasons window. Reset for every hand by ResetBiddingState (bidding.h).
#pragma once

#include <string>

#include "state/state_openings.h"
#include "state/state_rebids.h"
#include "rules/arr.h"

// How one suit of a hand was counted. Every string is a run of lines, each
// ending with CR LF.
struct SuitValueTextsRecord {
  std::string DummyShortnessLines;     // " 5 for a void", " 3 for a singleton", ...
  std::string HonourLines;             // " 4 for the Ace" .. " 1 for the Jack", highest first
  std::string DeclarerShortnessLines;  // " 3 for a void", " 2 for a singleton", ...
  std::string LengthLines;             // " 1 for five", " 3 +1 5th, +2 rest", ...
  friend bool operator==(const SuitValueTextsRecord&, const SuitValueTextsRecord&) = default;
};

// How one seat's points were counted.
struct HandValueTextsRecord {
  Arr<SuitValueTextsRecord, 1, 4> Suits{};
  // The trump-support adjustment, once the seat has been valued as dummy in a
  // trump suit (DummyTrumpAdjustment); empty until then.
  std::string TrumpSupportLines;
  friend bool operator==(const HandValueTextsRecord&, const HandValueTextsRecord&) = default;
};

// Each group of decision rules keeps its own state in a base of its own.
struct BiddingState : OpeningsState, RebidsState {
  Arr<HandValueTextsRecord, 1, 4> HandValueTexts{};  // [seat]
};
