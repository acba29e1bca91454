// Services the main window, the table and the score pad call of subsystems
// not built yet: the walk-through and the reasons window. Each stands in
// until its subsystem lands; the real one replaces the declaration and the
// body in standin_services.cpp.
#pragma once

struct Game;

// Walk-through: shows the current step and returns.
void RunWalkThrough(Game& g);
// Reasons window: unloads it.
void UnloadWhyWindow(Game& g);
