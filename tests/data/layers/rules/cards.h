// A rule of the lowest layer: it includes nothing of the program.
#pragma once
