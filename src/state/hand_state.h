// State of the hand's own work that lives across calls: the rebuild of the
// auction for the bidding box's rebid (hand/auction_rebuild.cpp), the one
// writer and reader of it.
#pragma once

#include "rules/arr.h"

struct HandState {
  // While the auction before a rebid is rebuilt, the user's own calls of the
  // earlier rounds are played again from this copy of the call grid instead
  // of waiting for the bidding box.
  bool RebuildingAuction = false;
  Arr2<int, 0, 7, 1, 4> UsersEarlierCalls{};
};
