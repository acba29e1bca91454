// The main window's handlers: start-up, shut-down and the frame's own
// events, and the items Exit and Deal. The window itself is
// the menu and frame model MDIDRAQ of the table windows.
#pragma once

struct Program;

void MainWindowLoad(Program& g);
// Every request to close the window (Exit, the close box, the desktop
// shutting down) goes through here: the closing questions, the settings
// written. A saved hand or settings file that cannot be written at the
// close is not given up unasked: the user tries again, stays in the
// program, or closes anyway. When the close goes ahead every wait unwinds
// (Game::Quitting) and the view then closes the window, which calls
// MainWindowUnload.
void RequestClose(Program& g);
void MainWindowUnload(Program& g);
void MainWindowResize(Program& g);
void MainWindowActivate(Program& g);
void MainWindowClick(Program& g);
void MainWindowMouseDown(Program& g);

void MenuExit_Click(Program& g);
// "&Deal": deals and plays hands until one ends. The pick-cards dialog
// plays a picked deal through it.
void MenuDeal_Click(Program& g);

// Binds every item of the program's menu to its handler, the program
// captured: the program does it once it is built.
void BindMenuHandlers(Program& g);
