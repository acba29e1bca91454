#include "core/game.h"

// Set by whoever builds the program for others (CMake PONTIVAR_REPORT_ADDRESS).
#ifndef PONTIVAR_REPORT_ADDRESS
#define PONTIVAR_REPORT_ADDRESS ""
#endif

Game::Game(Platform& platform) : platform_(&platform) {
  AppFolder = platform.AppFolder();
  ProblemReportAddress = PONTIVAR_REPORT_ADDRESS;
}
