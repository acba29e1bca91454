// A folder that is in no layer: its includes are not looked at.
#pragma once
#include "gui/view.h"
