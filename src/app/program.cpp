#include "app/program.h"

#include "services/app.h"

ProgramPort::ProgramPort(Program& p) : TablePort(p), program_(p) {}

void ProgramPort::RunWalkThrough() { ::RunWalkThrough(program_); }

Program::Program(Platform& platform) : TableGame(platform) {
  SetPort(programPort_);
  MDIDRAQ.BindHandlers();
}
