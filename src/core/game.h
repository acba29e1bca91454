// One game: every record, table and module state that the program keeps,
// the window models and the platform port. Routines take Game& (or const
// Game& when they only read). Two games can run side by side; a test builds a
// fresh one.
//
// Each subsystem keeps its state in a base of its own, so a name the game
// uses (g.Table, g.Auction, g.PauseAfterBid, g.FormTheHands) reads the same
// wherever it is defined.
#pragma once

#include "app/app_state.h"
#include "platform/platform.h"
#include "state/bidding_state.h"
#include "state/cardplay_state.h"
#include "state/core_state.h"
#include "state/planner_state.h"
#include "state/records.h"
#include "state/settings_record.h"
#include "state/suitcombo_state.h"
#include "state/take_back_state.h"
#include "tablewin/tablewin_state.h"

struct Game : CoreRecords,
              CoreState,
              SettingsRecord,
              BiddingState,
              CardPlayState,
              PlannerState,
              SuitComboState,
              TakeBackState,
              TableWinState,
              AppState {
  explicit Game(Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& platform() { return *platform_; }

 private:
  Platform* platform_;
};
