#include "app/program.h"

Program::Program(Platform& platform) : TableGame(platform) { MDIDRAQ.BindHandlers(); }
