// The program's entry sits above every layer.
#include "gui/view.h"
