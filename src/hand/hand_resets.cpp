#include "hand/hand_resets.h"

#include "bidding/bidding.h"
#include "cardplay/cardplay.h"
#include "tablewin/table_game.h"
#include "core/resets.h"
#include "hand/take_back.h"
#include "planner/planner.h"
#include "tablewin/table_windows.h"

void ResetForNewHand(TableGame& g) {
  ResetHandState(g);
  ResetBiddingState(g);
  ResetDeclarerEngine(g);
  ResetInference(g);
  ResetTableWinState(g);
  ResetPlayCheckpoints(g);
  // The suit-combination planner starts afresh: no suit reason of an earlier
  // hand shows in this one.
  static_cast<SuitComboState&>(g) = SuitComboState{};
  ResetCardPlayState(g);
}
