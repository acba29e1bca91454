// The Qt program: builds the game with the Qt platform and runs the main window.
#pragma once

int RunPontivar(int argc, char** argv);
