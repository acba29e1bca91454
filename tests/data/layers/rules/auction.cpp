// A project header in angle brackets is still a project header; the
// system's headers in angle brackets are not checked.
#include <sys/stat.h>
#include <vector>
#include <hand/cycle.h>
#include "rules/cards.h"
