// Module state of the suit-combination planner that lives across calls, reset for every hand.
#pragma once

struct SuitComboState {};
