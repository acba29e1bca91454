// The whole program: the game at the table with the main window, its menus
// and dialogs over it. The program, the autoplay tool and every test of a
// whole game build one.
#pragma once

#include "app/app_state.h"
#include "tablewin/table_game.h"

struct Program;

// The program's port: the table windows' arrangement, the walk-through
// going on from the hand's waits and keeping the focus, and the table
// windows' commands that start the work of a hand.
class ProgramPort : public TablePort {
 public:
  explicit ProgramPort(Program& p);
  void RunWalkThrough() override;
  void FocusWalkThrough() override;
  void StartHands() override;
  void TakeBackTrick() override;
  bool RebidRound(int round) override;
  void ReplaySavedHand() override;

 private:
  Program& program_;
};

struct Program : TableGame, AppState {
  // Puts the program's port in place and binds the menu items to their
  // handlers.
  explicit Program(Platform& platform);

 private:
  ProgramPort programPort_{*this};
};
