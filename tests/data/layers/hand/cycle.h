// The hand layer may include the game below it.
#pragma once
#include "core/records.h"
