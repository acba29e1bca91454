/*
 * Connects the table windows to the program's commands: the port's methods forward to free
 * functions or set the focus, and Program's constructor installs the port.
 */
#include "app/program.h"

#include "app/cbf_commands.h"
#include "app/main_window.h"
#include "app/walk_through.h"
#include "hand/auction_rebuild.h"
#include "hand/hand_cycle.h"
#include "hand/take_back.h"

ProgramPort::ProgramPort(Program& p) : TablePort(p), program_(p) {}

// The leading :: is needed: inside the class the method's own name hides the free function.
void ProgramPort::RunWalkThrough() { ::RunWalkThrough(program_); }

void ProgramPort::FocusWalkThrough() { program_.FormShowOff.HasFocus = true; }

void ProgramPort::StartHands() { NewGame(program_); }

void ProgramPort::TakeBackTrick() { ::TakeBackTrick(program_); }

bool ProgramPort::RebidRound(int round) { return ::RebidRound(program_, round); }

void ProgramPort::ReplaySavedHand() { LoadLastHand(program_); }

Program::Program(Platform& platform) : TableGame(platform) {
  SetPort(programPort_);
  BindMenuHandlers(*this);
}
