// One game: every record, table and engine state that the program keeps,
// the platform and the port to the floors above. Routines take Game& (or const
// Game& when they only read). Two games can run side by side; a test builds a
// fresh one. The windows are kept by the owners above (TableGame, Program).
//
// Each floor and engine keeps its state in a base of its own, so a name the
// game uses (g.Table, g.Auction, g.PauseAfterBid, g.Thinks) reads the same
// wherever it is defined.
#pragma once

#include "core/decisions.h"
#include "core/port.h"
#include "platform/platform.h"
#include "state/bidding_state.h"
#include "state/cardplay_state.h"
#include "state/core_state.h"
#include "state/hand_state.h"
#include "state/planner_state.h"
#include "state/records.h"
#include "state/settings_record.h"
#include "state/suitcombo_state.h"
#include "state/take_back_state.h"

struct Game : CoreRecords,
              CoreState,
              SettingsRecord,
              BiddingState,
              CardPlayState,
              PlannerState,
              SuitComboState,
              TakeBackState,
              HandState {
  explicit Game(Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& platform() { return *platform_; }
  Port& port() { return *port_; }

  // The reasons of the decision an engine is making now. It belongs to no
  // record the take-back keeps: a decision's text is handed on with it.
  ReasonsBuilder DecisionReasons;

 protected:
  // The owners above put their own port in place once they are built.
  void SetPort(Port& port) { port_ = &port; }

 private:
  Platform* platform_;
  DefaultPort defaultPort_{*this};
  Port* port_ = &defaultPort_;
};
