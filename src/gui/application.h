// The Qt program: the game on the Qt platform, in its main window.
#pragma once

struct Program;
class QtPlatform;
class MainWindowView;

int RunPontivar(int argc, char** argv);

// Starts the game in its window, waits for the user's commands until the
// program closes, and closes the window. The exit code of the program.
int RunGame(Program& g, QtPlatform& platform, MainWindowView& window);
